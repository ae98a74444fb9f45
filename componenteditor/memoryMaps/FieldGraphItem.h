/*
 * Represents one field of a register by its bits, counted from the least significant. The offset
 * and last address are bit numbers here, and the item reads them from the field it shares with the
 * component.
 */
#pragma once

#include "MemoryVisualizationItem.h"

class Field;

// A field in the row below its register, as wide as its share of the register's bits.
class FieldGraphItem : public MemoryVisualizationItem
{
    Q_OBJECT

public:
    FieldGraphItem(QSharedPointer<Field> field, QSharedPointer<ExpressionParser> expressionParser,
        QGraphicsItem* parent = nullptr);
    ~FieldGraphItem() override = default;

    void refresh() override;
    void updateDisplay() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    qint64 getBitWidth() const override;
    unsigned int getAddressUnitSize() const override;
    bool isPresent() const override;
    void setWidth(qreal width) override;
    // Takes the bit for the left label, the highest one shown; the next setter takes the lowest,
    // for the right.
    void setDisplayOffset(quint64 address) override;
    void setDisplayLastAddress(quint64 address) override;
    void setConflicted(bool conflicted) override;

private:
    QSharedPointer<Field> field_;
    quint64 shownMostSignificantBit_ = 0;
    quint64 shownLeastSignificantBit_ = 0;
};
