/*
 * Keeps the memory boxes of one diagram column and works out their vertical places. Arranging goes
 * down the column, condenses boxes, adds extensions where connections reach past a box, and closes
 * or opens the gaps between groups of connected address spaces. Boxes missing from a list of
 * placed ones can then be stacked below those in it. Positions are carried from box to box as
 * 64-bit whole numbers, with sums clamped, since the scene can grow very tall.
 */
#include "MemoryColumn.h"

#include "AddressSpaceGraphicsItem.h"
#include "MainMemoryGraphicsItem.h"
#include "MemoryConnectionItem.h"
#include "MemoryDiagram.h"
#include "MemoryExtensionGraphicsItem.h"
#include "MemoryMapGraphicsItem.h"

#include <designeditors/framework/VCollisionLayout.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QPen>

#include <algorithm>

namespace
{
// Compared with QGraphicsItem::type() in isItemAllowed, so they must equal what the box classes
// return there.
constexpr int ADDRESS_SPACE_ITEM_TYPE = QGraphicsItem::UserType + 31;
constexpr int MEMORY_MAP_ITEM_TYPE = QGraphicsItem::UserType + 30;

// How far a box reaches below its own rectangle, taken as the larger of the two parts and not
// their sum: 40 and 25 give 40.
qreal extensionHeight(MainMemoryGraphicsItem* item)
{
    const MemoryExtensionGraphicsItem* extension = item->getExtensionItem();
    const qreal extensionPart = extension ? extension->boundingRect().height() : 0;
    return std::max(extensionPart, qreal(item->getSubItemExtension()));
}
}

MemoryColumn::MemoryColumn(QSharedPointer<ColumnDesc> description, GraphicsColumnLayout* layout)
    : GraphicsColumn(description, layout, false)
{
    setItemLayout(QSharedPointer<IVGraphicsLayout<QGraphicsItem>>(new VCollisionLayout<QGraphicsItem>(0)));
}

int MemoryColumn::type() const
{
    return QGraphicsItem::UserType + 12;
}

bool MemoryColumn::isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const
{
    // Either of the two lowest bits admits both box types; the bits do not choose between them.
    if ((allowedItems & 0x3U) == 0 || item == nullptr)
    {
        return false;
    }
    return item->type() == ADDRESS_SPACE_ITEM_TYPE || item->type() == MEMORY_MAP_ITEM_TYPE;
}

QVector<MainMemoryGraphicsItem*> MemoryColumn::getMainMemoryItems() const
{
    QVector<MainMemoryGraphicsItem*> found;
    const QList<QGraphicsItem*> items = getItems();
    for (QGraphicsItem* item : items)
    {
        if (auto* memoryItem = dynamic_cast<MainMemoryGraphicsItem*>(item))
        {
            found.append(memoryItem);
        }
    }
    return found;
}

MainMemoryGraphicsItem* MemoryColumn::findGraphicsItemByMemoryItem(QSharedPointer<MemoryItem> memoryItem) const
{
    // Without this a null argument would match a box that has no memory item. The comparison below
    // is by pointer, so an equal but separate object is not found.
    if (!memoryItem)
    {
        return nullptr;
    }
    const QVector<MainMemoryGraphicsItem*> items = getMainMemoryItems();
    for (MainMemoryGraphicsItem* item : items)
    {
        if (item->getMemoryItem() == memoryItem)
        {
            return item;
        }
    }
    return nullptr;
}

// Sorted from top to bottom. A key holds one box, so of two boxes at the same y the one later in
// getItems stays.
QMap<qreal, MainMemoryGraphicsItem*> MemoryColumn::getMemoryItemsByY() const
{
    QMap<qreal, MainMemoryGraphicsItem*> itemsByY;
    const QVector<MainMemoryGraphicsItem*> items = getMainMemoryItems();
    for (MainMemoryGraphicsItem* item : items)
    {
        itemsByY.insert(item->scenePos().y(), item);
    }
    return itemsByY;
}

void MemoryColumn::changeWidth(qreal delta)
{
    const QList<QGraphicsItem*> items = getItems();
    const qreal x0 = items.isEmpty() ? 0 : items.first()->x();

    // Clamped at 0 because a negative value must not reach the conversion to unsigned: 200 with a
    // delta of -250 gives 0.
    const qreal newWidth = std::max(0.0, qreal(getColumnDesc()->getWidth()) + delta);
    setWidth(unsigned(newWidth));

    for (QGraphicsItem* item : items)
    {
        if (auto* mapItem = dynamic_cast<MemoryMapGraphicsItem*>(item))
        {
            mapItem->setX(x0);
            mapItem->changeWidth(delta);
        }
    }
}

qreal MemoryColumn::getMaximumNeededChangeInFieldWidth() const
{
    // Starting at 0 means the result never asks for a narrower column, and a column without maps
    // needs no change.
    qreal needed = 0;
    const QList<QGraphicsItem*> items = getItems();
    for (QGraphicsItem* item : items)
    {
        if (auto* mapItem = dynamic_cast<MemoryMapGraphicsItem*>(item))
        {
            needed = std::max(needed, mapItem->getMaximumNeededChangeInFieldWidth());
        }
    }
    return needed;
}

void MemoryColumn::arrangeItems(bool condense, qint64& y, MemoryColumn* addressSpaceColumn,
    ItemList placedSpaceItems, ItemList movedItems)
{
    qint64 previousLowest = 0;
    qint64 shift = 0;
    QVector<MainMemoryGraphicsItem*> handled;

    // The order is fixed before anything moves, so boxes shifted during the loop are still visited
    // in their old order.
    const QMap<qreal, MainMemoryGraphicsItem*> itemsByY = getMemoryItemsByY();
    for (MainMemoryGraphicsItem* item : itemsByY)
    {
        if (!item->isVisible())
        {
            continue;
        }

        // Measured before condensing, so that the shift computed further down covers both the
        // shrinking and the move of the group.
        const qint64 lowestBefore = MemoryDiagram::wholeNumber(item->getLowestPointOfConnectedItems());
        if (condense && !item->isCompressed())
        {
            item->condenseItemAndChildItems(movedItems);
        }

        extendMemoryItem(item, y);

        auto* spaceItem = dynamic_cast<AddressSpaceGraphicsItem*>(item);
        if (condense && spaceItem && placedSpaceItems->contains(item) && this == addressSpaceColumn &&
            !handled.contains(item))
        {
            // Clamped: the blocks of a space far down may lie beyond the 64-bit range of scene units.
            using MemoryDiagram::addClamped;
            using MemoryDiagram::subtractClamped;
            const qint64 top = MemoryDiagram::wholeNumber(item->sceneBoundingRect().top() + item->pen().width());
            if (top != previousLowest)
            {
                // The gap is what would remain if this group moved by the same shift as the one
                // before. With the previous group ending at 500, a shift of -200 and a top at 680,
                // the gap is -20; were BLOCK_SPACING 30, the shift would become -150 and the box
                // start at 530.
                const qint64 gap = subtractClamped(addClamped(top, shift), previousLowest);
                if (gap < BLOCK_SPACING)
                {
                    shift = addClamped(shift, subtractClamped(BLOCK_SPACING, gap));
                }
                item->moveConnectedItems(qreal(shift));
                // The whole group has just moved with this box. Its other address spaces are
                // marked as handled, or each would move the group again on its turn.
                const QVector<AddressSpaceGraphicsItem*> connected = spaceItem->getConnectedAddressSpaceItems();
                for (AddressSpaceGraphicsItem* other : connected)
                {
                    handled.append(other);
                }
                handled.append(item);
            }
            previousLowest = MemoryDiagram::wholeNumber(item->getLowestPointOfConnectedItems());
            // The next group starts from the distance this group's lowest point travelled: from
            // 700 to 500 gives -200.
            shift = subtractClamped(previousLowest, lowestBefore);
            y = addClamped(previousLowest, qint64(BLOCK_SPACING));
        }

        item->fitSubItemLabels();
        item->markOverlappingSubItems();
    }
}

void MemoryColumn::extendMemoryItem(MainMemoryGraphicsItem* item, qint64& y)
{
    MemoryConnectionItem* first = item->getFirstConnection();
    MemoryConnectionItem* last = item->getLastConnection();
    if (first == nullptr || last == nullptr)
    {
        return;
    }

    const QRectF bounds = item->boundingRect();
    const qreal pen = item->pen().width();
    const qreal firstTop = item->mapFromScene(first->sceneBoundingRect().topLeft()).y() + pen;
    const qreal lastBottom = item->mapFromScene(last->sceneBoundingRect().bottomLeft()).y();

    // The connections stay within the box, so it needs no extension.
    if (lastBottom <= bounds.bottom() && bounds.top() <= firstTop)
    {
        return;
    }

    // For a box from 0 to 100, connections reaching 160 give an extension from 100 to 160, and
    // connections starting at -40 give one from -40 to 0. If they pass both edges, one extension
    // spans -40 to 160, behind or over the whole height of the box.
    const qreal extensionTop = firstTop < bounds.top() ? firstTop : bounds.bottom();
    const qreal extensionBottom = lastBottom > bounds.bottom() ? lastBottom : bounds.top();

    auto* extension = new MemoryExtensionGraphicsItem(bounds.left() + pen, extensionTop, bounds.width() - pen,
        extensionBottom - extensionTop, item->getContainingInstance(), item);
    item->setExtensionItem(extension);
    // One signal is connected to the other, so a request to open a document from the extension is
    // sent on as the box's own.
    QObject::connect(extension, &MemoryDesignerGraphicsItem::openComponentDocument, item,
        &MemoryDesignerGraphicsItem::openComponentDocument, Qt::UniqueConnection);

    // Only growth downwards pushes the next position; a part above the box leaves y as it is.
    if (lastBottom > bounds.bottom())
    {
        y = MemoryDiagram::addClamped(y, MemoryDiagram::wholeNumber(lastBottom - bounds.bottom()));
    }
}

void MemoryColumn::moveUnconnectedMemoryItems(ItemList placedItems)
{
    qreal lowest = 0;
    for (MainMemoryGraphicsItem* placed : *placedItems)
    {
        // Each box in the list counts, whichever column it stands in, so the stack starts below
        // them all. An empty list leaves lowest at 0 and the stack starts at BLOCK_SPACING.
        lowest = std::max(lowest, placed->sceneBoundingRect().bottom() + extensionHeight(placed));
    }
    qint64 y = lowest > 0 ? MemoryDiagram::addClamped(MemoryDiagram::wholeNumber(lowest), qint64(UNCONNECTED_GAP)) :
                            BLOCK_SPACING;

    const QVector<MainMemoryGraphicsItem*> items = getMainMemoryItems();
    for (MainMemoryGraphicsItem* item : items)
    {
        if (item->isVisible() && !placedItems->contains(item))
        {
            positionItemAt(item, y, UNCONNECTED_SPACING);
        }
    }
}

// Advances y for the next box: at y 100, a height of 60 with its sub-items and a gap of 10 leave y
// at 170.
void MemoryColumn::positionItemAt(MainMemoryGraphicsItem* item, qint64& y, qreal gap)
{
    item->setY(qreal(y));
    y = MemoryDiagram::wholeNumber(qreal(item->getHeightWithSubItems()) + gap + qreal(y));
}

bool MemoryColumn::memoryMapOverlapsInColumn(MainMemoryGraphicsItem* mapItem, const QRectF& rect, int penWidth,
    const QVector<MainMemoryGraphicsItem*>& startItems, ItemList placedMapItems) const
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children)
    {
        auto* other = dynamic_cast<MemoryMapGraphicsItem*>(child);
        // A map counts as an obstacle only if it is already placed and connected to one of the
        // start items; the others may still move or belong to another group.
        if (other && other != mapItem && placedMapItems->contains(other) && other->hasConnectionFromItems(startItems) &&
            rectanglesOverlap(rect, penWidth, other->getSceneRectWithSubItems(), other->pen().width()))
        {
            return true;
        }
    }
    return false;
}

bool MemoryColumn::itemOverlapsAnotherColumnItem(MainMemoryGraphicsItem* item, const QRectF& rect,
    int penWidth) const
{
    const QMap<qreal, MainMemoryGraphicsItem*> itemsByY = getMemoryItemsByY();
    for (MainMemoryGraphicsItem* other : itemsByY)
    {
        // Unlike the check for maps, this one asks neither whether the other box is placed nor
        // whether it is visible or connected.
        if (other != item &&
            rectanglesOverlap(rect, penWidth, other->getSceneRectWithSubItems(), other->pen().width()))
        {
            return true;
        }
    }
    return false;
}

// Only the vertical extents count, each without its outline: 0 to 100 with a pen of 1 is tested as
// 1 to 99. Horizontal positions play no part.
bool MemoryColumn::rectanglesOverlap(const QRectF& first, int firstPen, const QRectF& second, int secondPen)
{
    return MemoryDiagram::bandsOverlap(first.top() + firstPen, first.bottom() - firstPen, second.top() + secondPen,
        second.bottom() - secondPen);
}
