/*
 * Adapts the address gap to a register's bits, with bit numbers as labels and a width taken from
 * its own range instead of the parent's.
 */
#pragma once

#include "MemoryGapItem.h"

// Bits of a register that no field covers.
class FieldGapItem : public MemoryGapItem
{
    Q_OBJECT

public:
    FieldGapItem(const QString& name, QSharedPointer<ExpressionParser> expressionParser,
        QGraphicsItem* parent = nullptr);
    ~FieldGapItem() override = default;

    void refresh() override;
    qint64 getBitWidth() const override;
    qreal itemTotalWidth() const override;
    void setDisplayOffset(quint64 address) override;
    void setDisplayLastAddress(quint64 address) override;
};
