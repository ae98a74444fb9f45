/*
 * Places the sub-items of a memory box in rows by address and keeps them in a map sorted by first
 * address. setupSubItems() gets the items from the derived class's factory methods, adds fillers
 * for the gaps and stores both kinds through positionNewSubItem(). The later steps (labels,
 * overlap marks, heights, condensing) walk that map, so they have nothing to work on until it is
 * filled. A sub-item that is itself such a layout is found by a cast, and the same step is then
 * run on its own sub-items.
 */
#include "SubMemoryLayout.h"

#include "MemoryConnectionItem.h"
#include "MemoryDesignerChildGraphicsItem.h"
#include "MemoryDiagram.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsTextItem>

// No sub-items are made here: the factory methods are pure virtual and cannot be reached until the
// derived class is under construction. The main item may be null, in which case the methods that
// measure against it return early.
SubMemoryLayout::SubMemoryLayout(QSharedPointer<MemoryItem>, const QString& subItemType,
    bool filterSubItems, MemoryDesignerGraphicsItem* mainItem) :
    mainGraphicsItem_(mainItem),
    subItemType_(subItemType),
    filterSubItems_(filterSubItems)
{
}

QString SubMemoryLayout::getSubItemType() const
{
    return subItemType_;
}

bool SubMemoryLayout::subItemsAreFiltered() const
{
    return filterSubItems_;
}

void SubMemoryLayout::setFilterSubItems(bool filterSubItems)
{
    // Changes just the flag. Sub-items already in the map stay there, so it has to be set before
    // setupSubItems() to decide whether they are made.
    filterSubItems_ = filterSubItems;
}

void SubMemoryLayout::setupSubItems(qreal subItemPositionX, const QString& subItemType,
    QSharedPointer<MemoryItem> memoryItem)
{
    if (filterSubItems_ || !mainGraphicsItem_)
    {
        return;
    }

    const quint64 mainFirst = mainGraphicsItem_->getShownFirstAddress();
    const quint64 mainLast = mainGraphicsItem_->getShownLastAddress();

    // Holds the real children apart from subMemoryItems_, which also receives fillers while this
    // map is being walked.
    SubItemMap placed;
    if (memoryItem)
    {
        for (const QSharedPointer<MemoryItem>& child : memoryItem->getChildItems())
        {
            if (child->getType().compare(subItemType, Qt::CaseInsensitive) != 0)
            {
                continue;
            }
            MemoryDesignerChildGraphicsItem* subItem = createNewSubItem(child, false);
            if (!subItem)
            {
                continue;
            }
            // A sub-item that starts or ends past the box's last address is coloured as invalid,
            // yet still placed at its address.
            if (subItem->getShownFirstAddress() > mainLast || subItem->getShownLastAddress() > mainLast)
            {
                subItem->setBrush(QBrush(UiColors::INVALID_ITEM, Qt::SolidPattern));
            }
            positionNewSubItem(subItemPositionX, mainFirst, subItem->getShownFirstAddress(), subItem);
            placed.insert(subItem->getShownFirstAddress(), subItem);
        }
    }

    if (!placed.isEmpty())
    {
        // The last address covered so far. In a box of 0..99 with children 10..19 and 30..39, the
        // fillers are 0..9, 20..29 and 40..99.
        quint64 cursor = mainFirst;
        const quint64 lowestFirst = placed.firstKey();
        if (mainFirst < lowestFirst)
        {
            positionNewSubItem(subItemPositionX, mainFirst, mainFirst, createEmptySubItem(mainFirst, lowestFirst - 1));
            cursor = lowestFirst - 1;
        }
        for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        {
            const quint64 subFirst = it.key();
            if (cursor + 1 < subFirst)
            {
                positionNewSubItem(subItemPositionX, mainFirst, cursor + 1, createEmptySubItem(cursor + 1, subFirst - 1));
            }
            // The maximum matters for a child lying inside an earlier one: after 0..49 and then
            // 10..19 the cursor stays at 49. Otherwise a filler would be drawn over addresses
            // already covered.
            cursor = qMax(cursor, it.value()->getShownLastAddress());
        }
        if (cursor < mainLast)
        {
            positionNewSubItem(subItemPositionX, mainFirst, cursor + 1, createEmptySubItem(cursor + 1, mainLast));
        }
    }

    // Without a matching child, a single filler spans the whole box. The test is on the stored
    // map, so items left from an earlier call also prevent it.
    if (subMemoryItems_.isEmpty())
    {
        positionNewSubItem(subItemPositionX, mainFirst, mainFirst, createEmptySubItem(mainFirst, mainLast));
    }
}

void SubMemoryLayout::positionNewSubItem(qreal subItemPositionX, quint64 mainItemBaseAddress,
    quint64 subItemBaseAddress, MemoryDesignerChildGraphicsItem* subItem)
{
    // A factory method may return null for an item it does not make; nothing is then placed or
    // stored.
    if (!subItem)
    {
        return;
    }
    // A sub-item below the box's first address is drawn above the box rather than far below it.
    const qreal rows = subItemBaseAddress >= mainItemBaseAddress ? qreal(subItemBaseAddress - mainItemBaseAddress) :
        -qreal(mainItemBaseAddress - subItemBaseAddress);
    subItem->setPos(subItemPositionX, rows * MemoryDiagram::ADDRESS_HEIGHT);
    // A multi-map keeps several sub-items with one base address, which markOverlappingSubItems()
    // needs in order to compare them.
    subMemoryItems_.insert(subItemBaseAddress, subItem);
}

SubMemoryLayout::SubItemMap SubMemoryLayout::getSubMemoryItems() const
{
    return subMemoryItems_;
}

void SubMemoryLayout::changeChildItemRanges(quint64 offset)
{
    // The map keys are not updated here. Code that needs the current addresses has to ask the
    // items, not the keys.
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        subItem->changeAddressRange(offset);
    }
}

void SubMemoryLayout::addConnectionToSubItems(MemoryConnectionItem* connection)
{
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        // Both ranges include their ends, so a connection over 10..20 also belongs to a sub-item
        // at 20..30.
        if (connection->getLastAddress() >= subItem->getShownFirstAddress() &&
            subItem->getShownLastAddress() >= connection->getFirstAddress())
        {
            subItem->addMemoryConnection(connection);
        }
    }
}

void SubMemoryLayout::fitSubItemLabels()
{
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        subItem->fitLabel(subItem->getNameLabel());
        // The cast gives null for a sub-item with no layout of its own, which ends the recursion
        // there.
        if (auto* subLayout = dynamic_cast<SubMemoryLayout*>(subItem))
        {
            subLayout->fitSubItemLabels();
        }
    }
}

void SubMemoryLayout::markOverlappingSubItems()
{
    const QBrush overlapBrush(UiColors::INVALID_ITEM, Qt::SolidPattern);
    for (auto it = subMemoryItems_.cbegin(); it != subMemoryItems_.cend(); ++it)
    {
        MemoryDesignerChildGraphicsItem* subItem = it.value();
        if (auto* subLayout = dynamic_cast<SubMemoryLayout*>(subItem))
        {
            subLayout->markOverlappingSubItems();
        }

        const quint64 first = subItem->getShownFirstAddress();
        const quint64 last = subItem->getShownLastAddress();
        // Starting after the current item compares each pair once; both items of an overlapping
        // pair are coloured.
        for (auto other = it + 1; other != subMemoryItems_.cend(); ++other)
        {
            MemoryDesignerChildGraphicsItem* comparison = other.value();
            const quint64 otherFirst = comparison->getShownFirstAddress();
            const quint64 otherLast = comparison->getShownLastAddress();
            // The map runs by rising first address, so after one sub-item that starts past this
            // range, the rest do too.
            if (otherFirst > last)
            {
                break;
            }
            if ((otherFirst >= first && otherFirst <= last) || (otherLast >= first && otherLast <= last) ||
                (first >= otherFirst && first <= otherLast))
            {
                subItem->setBrush(overlapBrush);
                comparison->setBrush(overlapBrush);
            }
        }
    }
}

quint64 SubMemoryLayout::getSubItemExtension() const
{
    if (!mainGraphicsItem_ || filterSubItems_)
    {
        return 0;
    }

    // The extension is the largest overhang below a box's bottom edge, in whole scene units. With
    // the bottom at 460, an overflowing sub-item that ends at 500 gives 40.
    const qint64 bottom = MemoryDiagram::wholeNumber(mainGraphicsItem_->sceneBoundingRect().bottom());
    quint64 extension = 0;
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        auto* subLayout = dynamic_cast<SubMemoryLayout*>(subItem);
        if (subLayout && !subLayout->subItemsAreFiltered())
        {
            extension = qMax(extension, subLayout->getSubItemExtension());
        }
        else if (subItem->getShownLastAddress() > mainGraphicsItem_->getShownLastAddress())
        {
            const qint64 reach =
                MemoryDiagram::subtractClamped(MemoryDiagram::wholeNumber(subItem->sceneBoundingRect().bottom()), bottom);
            // The sign is checked before the conversion, as a negative reach would turn into a
            // huge unsigned extension.
            if (reach > 0)
            {
                extension = qMax(extension, quint64(reach));
            }
        }
    }
    return extension;
}

quint64 SubMemoryLayout::getHeightWithSubItems() const
{
    if (!mainGraphicsItem_)
    {
        return 0;
    }
    return MemoryDiagram::wholeUnsigned(mainGraphicsItem_->boundingRect().height() + qreal(getSubItemExtension()));
}

QRectF SubMemoryLayout::getSceneRectWithSubItems() const
{
    if (!mainGraphicsItem_)
    {
        return QRectF();
    }
    QRectF rect = mainGraphicsItem_->sceneBoundingRect();
    const qreal height = qreal(getHeightWithSubItems());
    // Only the height may grow, and the top edge stays. The comparison keeps rounding to whole
    // units from making the rectangle shorter than the box.
    if (height > rect.height())
    {
        rect.setHeight(height);
    }
    return rect;
}

quint64 SubMemoryLayout::setCondensedSubItemPositions(qreal minimumSubItemHeight)
{
    if (filterSubItems_)
    {
        return MemoryDiagram::wholeUnsigned(minimumSubItemHeight);
    }

    // Stacks the sub-items in address order without gaps and returns the height of the stack,
    // which a surrounding layout uses as the height of this box.
    qreal y = 0;
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        if (auto* subLayout = dynamic_cast<SubMemoryLayout*>(subItem))
        {
            // The nested stack is laid out first because its total height becomes the height of
            // this sub-item, and the next position depends on it.
            subItem->changeHeight(qreal(subLayout->setCondensedSubItemPositions(minimumSubItemHeight)));
        }
        else if (subItem->getShownLastAddress() - subItem->getShownFirstAddress() > 1 &&
            subItem->getShownLastAddress() > subItem->getShownFirstAddress())
        {
            subItem->changeHeight(minimumSubItemHeight);
        }
        subItem->setPos(subItem->x(), y);
        // Read after the height change, so the next sub-item starts below the new bottom edge.
        // Rounding at each step keeps fractions from the outline from adding up down the stack.
        const QRectF bounds = subItem->boundingRect();
        y = qreal(MemoryDiagram::wholeNumber(y + bounds.top() + bounds.height()));
    }
    return MemoryDiagram::wholeUnsigned(y);
}

QVector<quint64> SubMemoryLayout::getUnCutAddressesFromSubItems() const
{
    // Collects the first and last addresses that condensing has to keep. The list follows the
    // order of the walk: it is not sorted, and nested lists may repeat an address.
    QVector<quint64> addresses;
    if (!mainGraphicsItem_)
    {
        return addresses;
    }

    addresses.append(mainGraphicsItem_->getShownFirstAddress());
    if (mainGraphicsItem_->getShownLastAddress() != mainGraphicsItem_->getShownFirstAddress())
    {
        addresses.append(mainGraphicsItem_->getShownLastAddress());
    }
    if (filterSubItems_)
    {
        return addresses;
    }

    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        if (!addresses.contains(subItem->getShownFirstAddress()))
        {
            addresses.append(subItem->getShownFirstAddress());
        }
        if (!addresses.contains(subItem->getShownLastAddress()))
        {
            addresses.append(subItem->getShownLastAddress());
        }
        auto* subLayout = dynamic_cast<SubMemoryLayout*>(subItem);
        if (subLayout && !subLayout->subItemsAreFiltered())
        {
            addresses.append(subLayout->getUnCutAddressesFromSubItems());
        }
    }
    return addresses;
}

void SubMemoryLayout::condenseChildItems(QVector<quint64> unCutAddresses, int cutModifier)
{
    if (!mainGraphicsItem_)
    {
        return;
    }

    quint64 lastSubItemAddress = mainGraphicsItem_->getShownLastAddress();
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        if (auto* subLayout = dynamic_cast<SubMemoryLayout*>(subItem))
        {
            // Nested sub-items are condensed before the sub-item that holds them is compressed.
            subLayout->condenseChildItems(unCutAddresses, cutModifier);
        }
        subItem->compressToUnCutAddresses(unCutAddresses, cutModifier);
        // Sub-items may reach past the box, so cuts are gathered down to the lowest end among them
        // all.
        lastSubItemAddress = qMax(lastSubItemAddress, subItem->getShownLastAddress());
    }

    // The cuts in address order, each with the address below which it lies.
    const quint64 mainFirst = mainGraphicsItem_->getShownFirstAddress();
    QVector<QPair<quint64, quint64>> cuts;
    quint64 previous = mainFirst;
    // Each address is paired with the one before it, so the list must arrive in rising order.
    for (quint64 address : unCutAddresses)
    {
        if (previous >= lastSubItemAddress)
        {
            break;
        }
        if (address > mainFirst)
        {
            const quint64 cut = MemoryDiagram::gapBeyond(previous, address, cutModifier);
            if (cut > 0)
            {
                cuts.append(qMakePair(previous, cut));
            }
        }
        previous = address;
    }

    // Each sub-item moves up by every cut above it at once, in rows while it stands at the rows of
    // its address: far up a space scene units are not whole in a double, rows are.
    int nextCut = 0;
    quint64 cutAbove = 0;
    for (MemoryDesignerChildGraphicsItem* subItem : subMemoryItems_)
    {
        const quint64 subFirst = subItem->getShownFirstAddress();
        // Cuts and sub-items both rise by address, so one pass is enough. With cuts of 5 rows
        // after 10 and 20 rows after 40, sub-items at 10, 30 and 50 move up by 0, 5 and 25. The
        // comparison is strict because a cut lies below its address and leaves an item at that
        // address in place.
        while (nextCut < cuts.size() && cuts.at(nextCut).first < subFirst)
        {
            cutAbove = MemoryDiagram::addClamped(cutAbove, cuts.at(nextCut).second);
            ++nextCut;
        }
        if (cutAbove == 0)
        {
            continue;
        }
        const quint64 rowsDown = subFirst >= mainFirst ? subFirst - mainFirst : 0;
        if (subFirst >= mainFirst && subItem->y() == MemoryDiagram::rowsHeight(rowsDown))
        {
            // The new position comes from the row number in one step: 50 rows down with 25 cut
            // gives row 25.
            subItem->setY(
                MemoryDiagram::rowsHeight(MemoryDiagram::RowOffset(rowsDown) - MemoryDiagram::RowOffset(cutAbove)));
        }
        else
        {
            // A sub-item that is not at the row of its address, or starts below the box's first
            // address, keeps its distance from that row and is just moved.
            subItem->moveBy(0, -MemoryDiagram::rowsHeight(cutAbove));
        }
    }
}
