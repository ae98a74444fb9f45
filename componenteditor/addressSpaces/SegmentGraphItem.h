#pragma once

#include "AddressSpaceVisualizationItem.h"

class Segment;

// A segment in the left column of the address space picture, its addresses at the right.
class SegmentGraphItem : public AddressSpaceVisualizationItem
{
    Q_OBJECT

public:
    SegmentGraphItem(QSharedPointer<Segment> segment, const QString& addressSpaceWidth,
        QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~SegmentGraphItem() override = default;

    void refresh() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    void setOverlappingTop(quint64 address) override;
    void setOverlappingBottom(quint64 address) override;

private:
    QSharedPointer<Segment> segment_;
};
