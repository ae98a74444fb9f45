#pragma once

#include "AddressSpaceVisualizationItem.h"

// A range of the space that no segment (left column) or block (right column) covers.
class AddressSpaceGapItem : public AddressSpaceVisualizationItem
{
    Q_OBJECT

public:
    AddressSpaceGapItem(int side, const QString& addressSpaceWidth, QSharedPointer<ExpressionParser> expressionParser,
        QGraphicsItem* parent = nullptr);
    ~AddressSpaceGapItem() override = default;

    void refresh() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    void setOverlappingTop(quint64 address) override;
    void setOverlappingBottom(quint64 address) override;

    void setStartAddress(quint64 address);
    void setEndAddress(quint64 address);

private:
    quint64 start_ = 0;
    quint64 end_ = 0;
    int side_;
};
