/*
 * Draws a segment, or the filler for a gap between segments, as a box half as wide as its parent,
 * with its labels reaching to the right edge.
 */
#include "AddressSegmentGraphicsItem.h"

#include "MainMemoryGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>


// The parent must not be null and must already have its final width, since half of it is read
// here.
AddressSegmentGraphicsItem::AddressSegmentGraphicsItem(QSharedPointer<MemoryItem> segmentItem, bool isEmpty,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
    MainMemoryGraphicsItem* parentItem) :
    MemoryDesignerChildGraphicsItem(segmentItem, QStringLiteral("Segment"), segmentItem->getOffset().toULongLong(),
        segmentItem->getRange().toULongLong(), parentItem->boundingRect().width() / 2, identifierChain,
        containingInstance, parentItem)
{
    setColors(UiColors::ADDRESS_SEGMENT, isEmpty);
    setLabelPositions();
}

void AddressSegmentGraphicsItem::setLabelPositions()
{
    const QRectF bounds = boundingRect();
    placeNameAndRangeLabels(bounds.left() + bounds.width());
}

int AddressSegmentGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 32;
}
