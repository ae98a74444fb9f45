/*
 * Draws a segment from its offset and range expressions. refresh() evaluates them again and resets
 * the name, the shown addresses and the tooltip; the overlap setters can afterwards change the
 * shown addresses alone, leaving the segment as it is.
 */
#include "SegmentGraphItem.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/VisualizedValues.h>
#include <docmodel/component/Segment.h>

SegmentGraphItem::SegmentGraphItem(QSharedPointer<Segment> segment, const QString& addressSpaceWidth,
    QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : AddressSpaceVisualizationItem(addressSpaceWidth, expressionParser, parent),
      segment_(segment)
{
    setDefaultBrush(QBrush(UiColors::ADDRESS_SEGMENT));
    setNamePosition(NAME_RIGHT, NAME_MIDDLE);
}

void SegmentGraphItem::refresh()
{
    setName(segment_->name());
    const quint64 first = getOffset();
    const quint64 last = getLastAddress();
    // Drops the addresses shown for an earlier overlap in favour of the segment's own.
    setOverlappingTop(first);
    setOverlappingBottom(last);
    setToolTip(QStringLiteral("<b>Name: </b>") + segment_->name() + QStringLiteral("<br>")
        + QStringLiteral("<b>Offset: </b>") + addressText(first) + QStringLiteral("<br>")
        + QStringLiteral("<b>Last address: </b>") + addressText(last) + QStringLiteral("<br>")
        + QStringLiteral("<b>Size [AUB]: </b>")
        + QString::number(VisualizedValues::unsignedValue(parser(), segment_->getRange())));
    layOutLabels();
}

quint64 SegmentGraphItem::getOffset() const
{
    return VisualizedValues::unsignedValue(parser(), segment_->getAddressOffset());
}

quint64 SegmentGraphItem::getLastAddress() const
{
    const quint64 offset = getOffset();
    const quint64 range = VisualizedValues::unsignedValue(parser(), segment_->getRange());
    if (offset + range == 0)
        return 0;
    // Offset 0x100 with range 0x10 gives 0x10F. A range of 0 gives the offset itself, as
    // subtracting one would put the last address at 0xFF, below the first.
    return range == 0 ? offset : offset + range - 1;
}

void SegmentGraphItem::setOverlappingTop(quint64 address)
{
    firstShown_ = address;
    // lastShown_ still holds its previous value here, so refresh() calls both setters before it
    // lays out the labels.
    showRightAddresses();
}

void SegmentGraphItem::setOverlappingBottom(quint64 address)
{
    lastShown_ = address;
    showRightAddresses();
}
