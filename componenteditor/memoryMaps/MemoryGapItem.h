#pragma once

#include "MemoryVisualizationItem.h"

// A range of addresses that no child of the parent item covers, or, named "conflicted", one that
// two children claim.
class MemoryGapItem : public MemoryVisualizationItem
{
    Q_OBJECT

public:
    MemoryGapItem(QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~MemoryGapItem() override = default;

    void refresh() override;
    void updateDisplay() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    qint64 getBitWidth() const override;
    unsigned int getAddressUnitSize() const override;

    void setStartAddress(quint64 address);
    void setEndAddress(quint64 address);

private:
    quint64 start_ = 0;
    quint64 end_ = 0;
};
