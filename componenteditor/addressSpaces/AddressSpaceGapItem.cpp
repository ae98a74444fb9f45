/*
 * Shows an uncovered address range as a white box whose side decides which corners carry the
 * addresses: nonzero writes them at the right, zero at the left.
 */
#include "AddressSpaceGapItem.h"

AddressSpaceGapItem::AddressSpaceGapItem(int side, const QString& addressSpaceWidth,
    QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : AddressSpaceVisualizationItem(addressSpaceWidth, expressionParser, parent),
      side_(side)
{
    setDefaultBrush(QBrush(Qt::white));
    setNamePosition(side_ != 0 ? NAME_RIGHT : NAME_LEFT, NAME_MIDDLE);
    setName(QStringLiteral("..."));
    setToolTip(tr("This memory block is unassigned."));
}

void AddressSpaceGapItem::refresh()
{
    // Goes through both setters, so a trimmed range falls back to the full start and end; a new
    // start or end shows only after this call.
    setOverlappingTop(start_);
    setOverlappingBottom(end_);
    layOutLabels();
}

quint64 AddressSpaceGapItem::getOffset() const
{
    return start_;
}

quint64 AddressSpaceGapItem::getLastAddress() const
{
    return end_;
}

void AddressSpaceGapItem::setOverlappingTop(quint64 address)
{
    firstShown_ = address;
    // The right corners are rewritten together; on the left, the bottom address waits for
    // setOverlappingBottom.
    if (side_ != 0)
        showRightAddresses();
    else
        showLeftTopAddress();
}

void AddressSpaceGapItem::setOverlappingBottom(quint64 address)
{
    lastShown_ = address;
    if (side_ != 0)
        showRightAddresses();
    else
        showLeftBottomAddress();
}

void AddressSpaceGapItem::setStartAddress(quint64 address)
{
    start_ = address;
}

void AddressSpaceGapItem::setEndAddress(quint64 address)
{
    end_ = address;
}
