/*
 * Lays out the boxes of the memory diagram route by route and draws the bands that join address
 * spaces to memory maps. createConnections gets the routes from a search; createRouteConnection
 * adds up the addresses along a route, places its boxes and makes the band. Later passes resolve
 * overlaps within columns and redraw the bands. The steps share the lists of placed boxes, which
 * decide whether a box may still be positioned freely, and y_, the running scene height for the
 * next space. Bands, collisions and notices pile up until forgetItems empties them.
 */
#include "MemoryLinkBuilder.h"

#include "MainMemoryGraphicsItem.h"
#include "MemoryBoxIndex.h"
#include "MemoryCollisionItem.h"
#include "MemoryColumn.h"
#include "MemoryColumnArranger.h"
#include "MemoryConnectionItem.h"
#include "MemoryDiagram.h"
#include "MemoryExtensionGraphicsItem.h"
#include "MemorySceneTexts.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/ConnectivityInterface.h>
#include <designeditors/memorydesigner/MemoryGraph.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

#include <algorithm>

namespace
{
const QString ADDRESS_SPACE_COLUMN = QStringLiteral("Address Space");
const QString MEMORY_MAP_COLUMN = QStringLiteral("Memory Map");
const QString OVERLAP_COLUMN = QStringLiteral("Memory Map Overlap");

int penOf(MainMemoryGraphicsItem* item)
{
    return item->pen().width();
}

// Membership means being a direct child of the column. The null test keeps a box without a parent
// from counting as a member of a null column.
bool inColumn(MainMemoryGraphicsItem* item, MemoryColumn* column)
{
    return column && item->parentItem() == column;
}

// The rectangle the box and its sub-items would take at scene height y, found without moving it: a
// box at 100 asked about 160 has its rectangle shifted down by 60. This lets an overlap be tested
// before the move.
QRectF rectAtY(MainMemoryGraphicsItem* item, qreal y)
{
    QRectF rect = item->getSceneRectWithSubItems();
    rect.translate(0, y - item->scenePos().y());
    return rect;
}
}

MemoryLinkBuilder::MemoryLinkBuilder(QSharedPointer<MemoryColumnArranger> arranger)
    : arranger_(arranger)
{
}

void MemoryLinkBuilder::setCondenseMemoryItems(bool condense)
{
    condenseMemoryItems_ = condense;
}

bool MemoryLinkBuilder::memoryItemsAreCondensed() const
{
    return condenseMemoryItems_;
}

void MemoryLinkBuilder::setFilterAddressSpaceChains(bool filter)
{
    filterAddressSpaceChains_ = filter;
}

bool MemoryLinkBuilder::addressSpaceChainsAreFiltered() const
{
    return filterAddressSpaceChains_;
}

QVector<MemoryConnectionItem*> MemoryLinkBuilder::getConnections() const
{
    return connections_;
}

QVector<MemoryCollisionItem*> MemoryLinkBuilder::getCollisions() const
{
    return collisions_;
}

QStringList MemoryLinkBuilder::getNotices() const
{
    return notices_;
}

void MemoryLinkBuilder::addNotice(const QString& notice)
{
    // Several routes can pass through the same interface; its notice is kept once.
    if (!notices_.contains(notice))
    {
        notices_.append(notice);
    }
}

// Drops the pointers to boxes, bands and columns but keeps the arranger and the two settings. The
// lists of placed boxes become null here, not empty, so the placement methods can run only after
// createConnections has made new ones.
void MemoryLinkBuilder::forgetItems()
{
    connections_.clear();
    collisions_.clear();
    notices_.clear();
    placedSpaceItems_.clear();
    placedMapItems_.clear();
    addressSpaceColumn_ = nullptr;
    memoryMapColumn_ = nullptr;
}

// The order of the passes matters: boxes are placed route by route, then moved between and within
// columns, and the bands are redrawn last, against the resulting positions. Without a graph or
// without either column the call does nothing and leaves the earlier state as it was.
void MemoryLinkBuilder::createConnections(QSharedPointer<MemoryGraph> graph, MemoryColumn* addressSpaceColumn,
    MemoryColumn* memoryMapColumn)
{
    if (!graph || addressSpaceColumn == nullptr || memoryMapColumn == nullptr)
    {
        return;
    }

    MemoryRouteSearch search;
    const QVector<MemoryRouteSearch::Route> routes = search.findRoutes(graph);

    addressSpaceColumn_ = addressSpaceColumn;
    memoryMapColumn_ = memoryMapColumn;
    placedSpaceItems_.reset(new QVector<MainMemoryGraphicsItem*>());
    placedMapItems_.reset(new QVector<MainMemoryGraphicsItem*>());
    y_ = ITEM_SPACING;
    lowestEnd_ = 0;

    for (const MemoryRouteSearch::Route& route : routes)
    {
        createRouteConnection(route);
    }

    arrangeColumns();
    separateAddressSpaces();
    // Runs after the columns are arranged and the address spaces separated, so that maps are
    // tested for room against the positions those passes leave behind.
    if (condenseMemoryItems_)
    {
        pullBackMemoryMaps();
    }

    addressSpaceColumn_->moveUnconnectedMemoryItems(placedSpaceItems_);
    memoryMapColumn_->moveUnconnectedMemoryItems(placedMapItems_);

    // Redrawing moves labels but adds, removes and restacks nothing: one list of the texts serves
    // every label, told of each label that moves.
    QScopedPointer<MemorySceneTexts> texts(addressSpaceColumn_->scene() ?
            new MemorySceneTexts(addressSpaceColumn_->scene()) : nullptr);
    // Built after the passes that move boxes between columns, so that the redrawing below works
    // with their new places.
    const MemoryBoxIndex boxes(arranger_->getColumnLayout().data());
    for (MainMemoryGraphicsItem* spaceItem : *placedSpaceItems_)
    {
        spaceItem->reDrawConnections(texts.data(), &boxes);
    }
    // Separate loops keep the stages apart: markers are made once the bands of the placed spaces
    // have been redrawn, and collisions are gathered after that.
    for (MainMemoryGraphicsItem* spaceItem : *placedSpaceItems_)
    {
        spaceItem->createOverlappingConnectionMarkers();
    }
    for (MainMemoryGraphicsItem* spaceItem : *placedSpaceItems_)
    {
        collisions_.append(spaceItem->getMemoryCollisions());
    }
}

// Builds a new index of the boxes, as they may have moved since the last drawing, and redraws the
// bands before it refreshes the collisions.
void MemoryLinkBuilder::redrawConnections()
{
    const MemoryBoxIndex boxes(arranger_->getColumnLayout().data());
    for (MemoryConnectionItem* connection : connections_)
    {
        connection->reDrawWhenDetached(&boxes);
    }
    for (MemoryCollisionItem* collision : collisions_)
    {
        collision->refresh();
    }
}

// Returns the first box that stands for the interface's connected memory in the columns the
// arranger gives for the text, or null. An interface without a memory or an instance has no box; a
// null result makes the caller skip the route, or the step of the chain.
MainMemoryGraphicsItem* MemoryLinkBuilder::findMemoryGraphicsItem(QSharedPointer<ConnectivityInterface> interface,
    const QString& columnText) const
{
    if (!interface || !interface->getConnectedMemory() || !interface->getInstance())
    {
        return nullptr;
    }
    const QVector<MemoryColumn*> columns = arranger_->getColumnsContaining(columnText);
    for (MemoryColumn* column : columns)
    {
        if (MainMemoryGraphicsItem* item = column->findGraphicsItemByMemoryItem(interface->getConnectedMemory()))
        {
            return item;
        }
    }
    return nullptr;
}

// On a route that starts and ends at the same interface the connected memory is the address space,
// so its map has to be found among the children. The first child of type memoryMap decides: if it
// has no box, later children are not tried.
MainMemoryGraphicsItem* MemoryLinkBuilder::findLocalMemoryMapItem(
    QSharedPointer<ConnectivityInterface> interface) const
{
    if (!interface || !interface->getConnectedMemory() || !interface->getInstance())
    {
        return nullptr;
    }
    QSharedPointer<MemoryItem> localMap;
    const QVector<QSharedPointer<MemoryItem>> children = interface->getConnectedMemory()->getChildItems();
    for (const QSharedPointer<MemoryItem>& child : children)
    {
        if (child->getType().compare(QLatin1String("memoryMap"), Qt::CaseInsensitive) == 0)
        {
            localMap = child;
            break;
        }
    }
    if (!localMap)
    {
        return nullptr;
    }
    const QVector<MemoryColumn*> columns = arranger_->getColumnsContaining(MEMORY_MAP_COLUMN);
    for (MemoryColumn* column : columns)
    {
        if (MainMemoryGraphicsItem* item = column->findGraphicsItemByMemoryItem(localMap))
        {
            return item;
        }
    }
    return nullptr;
}

// Adds up the addresses along the route, then places the boxes and joins the last shown address
// space to the map with a band. The parts are kept apart: a is the base of the latest master, sum
// the bases of the masters before it, and remapOffset the offsets of mirrored slaves. With masters
// at 100 and 200 and a map that starts at 16, sum is 100, a is 200 and the band starts at 316.
void MemoryLinkBuilder::createRouteConnection(const MemoryRouteSearch::Route& route)
{
    if (route.isEmpty())
    {
        return;
    }
    const QSharedPointer<ConnectivityInterface> start = route.first();
    const QSharedPointer<ConnectivityInterface> end = route.last();
    const bool local = start == end;

    MainMemoryGraphicsItem* startItem = findMemoryGraphicsItem(start, ADDRESS_SPACE_COLUMN);
    MainMemoryGraphicsItem* endItem = local ? findLocalMemoryMapItem(end) : findMemoryGraphicsItem(end, MEMORY_MAP_COLUMN);
    // Tested before anything is moved, so a route that cannot be drawn leaves y_ and the placed
    // boxes as they were.
    if (startItem == nullptr || endItem == nullptr || passesEmptyMirroredWindow(route))
    {
        return;
    }

    if (!placedSpaceItems_->contains(startItem))
    {
        MemoryColumn::positionItemAt(startItem, y_, ITEM_SPACING);
    }

    // A local map is seen at the space's own addresses, so no base is added for it.
    quint64 a = local ? 0 : addressValue(start->getBaseAddress());
    quint64 sum = 0;
    quint64 remapOffset = 0;
    quint64 mirrorEnd = 0;
    bool hasMirror = false;
    bool chained = false;
    QVector<MainMemoryGraphicsItem*> chain({startItem});
    MainMemoryGraphicsItem* current = startItem;

    // The loop covers the interfaces between the two ends; a route of one or two interfaces skips
    // it.
    for (int i = 1; i < route.size() - 1; ++i)
    {
        const QSharedPointer<ConnectivityInterface>& interface = route.at(i);
        // The offsets of several windows add up, while the end comes from the last one: a range of
        // 1024 ends at 1023. passesEmptyMirroredWindow tests the same condition, and the two must
        // stay alike, or a range of 0 would reach the subtraction and wrap to the largest 64-bit
        // value.
        if (interface->getMode().compare(QLatin1String("mirroredSlave"), Qt::CaseInsensitive) == 0 &&
            !interface->getRemapAddress().isEmpty() && !interface->getRemapRange().isEmpty())
        {
            remapOffset = MemoryDiagram::addClamped(remapOffset, addressValue(interface->getRemapAddress()));
            // Not 0: a window that holds no address draws no band.
            mirrorEnd = addressValue(interface->getRemapRange()) - 1;
            hasMirror = true;
        }
        else if (interface->getMode().compare(QLatin1String("master"), Qt::CaseInsensitive) == 0)
        {
            // The base of the master before goes into sum first, and a takes the new base at the
            // end of the branch. The chained space therefore begins at the sum of the bases before
            // it, without its own.
            sum = MemoryDiagram::addClamped(sum, a);
            MainMemoryGraphicsItem* chainedItem = interface->getConnectedMemory() ?
                findMemoryGraphicsItem(interface, ADDRESS_SPACE_COLUMN) : nullptr;
            if (chainedItem)
            {
                chainedItem->changeAddressRange(sum);
                // With chains filtered out, current stays the start box. The band then hangs from
                // the start box, which is why its rows must include sum further down.
                if (filterAddressSpaceChains_)
                {
                    chainedItem->hide();
                }
                else
                {
                    placeChainedAddressSpace(current, sum, chainedItem, chain);
                    chain.append(chainedItem);
                    current = chainedItem;
                    chained = true;
                }
            }
            a = addressValue(interface->getBaseAddress());
        }
    }

    // The box may have been hidden as a link of a filtered chain on an earlier route, but here it
    // carries a band.
    current->setVisible(true);
    bool newlyPlaced = false;
    if (!placedSpaceItems_->contains(current))
    {
        placedSpaceItems_->append(current);
        newlyPlaced = true;
    }

    // Addresses beyond the 64-bit range do not exist: the sums stop at its top instead of
    // wrapping round to a band that ends before it starts.
    using MemoryDiagram::addClamped;
    const quint64 mapFirst = endItem->getFirstAddress();
    const quint64 mapLast = endItem->getLastAddress();
    const quint64 base = addClamped(addClamped(sum, remapOffset), a);
    // Behind a mirrored slave the band shows the window instead of the map's own range: base
    // address 4096, remap address 256 and range 1024 give 4352 to 5375. Without one, a map from 16
    // to 31 at base address 4096 gives 4112 to 4127.
    const quint64 firstAddress = addClamped(base, hasMirror ? 0 : mapFirst);
    const quint64 lastAddress = addClamped(base, hasMirror ? mirrorEnd : mapLast);
    // In rows, not scene units: 15 scene units a row overflow 64 bits from about 2^59 on.
    const quint64 yTransferRows = addClamped(addClamped(addClamped(a, remapOffset), hasMirror ? 0 : mapFirst),
        filterAddressSpaceChains_ ? sum : 0);
    // yTransferRows is where the band starts below the top of the space, offsetRows where the
    // map's box goes. Behind a mirrored slave they differ by the map's first address: with the
    // band at row 4352, a map that starts at 16 goes to row 4368.
    const quint64 offsetRows = addClamped(yTransferRows, hasMirror ? mapFirst : 0);
    const qreal offset = MemoryDiagram::rowsHeight(offsetRows);
    MemoryDiagram::RowOffset endRows = offsetRows;

    if (!placedMapItems_->contains(endItem))
    {
        const qreal currentBefore = current->scenePos().y();
        setSceneY(endItem, currentBefore + offset);
        // A space that was placed earlier or belongs to a chain is lined up with other boxes, so
        // the map gives way to another column. A space that is new and stands alone can slide down
        // together with its map.
        if (!newlyPlaced || chained)
        {
            moveOverlappingMemoryMap(endItem, current);
        }
        else
        {
            separateNewItems(current, endItem, offset);
        }
        // If the pair slid down, the space went along, and y_ follows by the same distance.
        y_ = MemoryDiagram::addClamped(y_, MemoryDiagram::wholeNumber(current->scenePos().y() - currentBefore));
        placedMapItems_->append(endItem);
    }
    else
    {
        // The map is already lined up with earlier bands, so the space moves to suit the map, and
        // the rows between the two come from the map's first band.
        endRows = alignWithPlacedMemoryMap(current, endItem, firstAddress);
        y_ = MemoryDiagram::subtractClamped(y_,
            MemoryDiagram::addClamped(MemoryDiagram::toSigned(current->getHeightWithSubItems()), qint64(ITEM_SPACING)));
    }

    // Both cases hand over base, unless the sum stopped at the top of the range. The subtraction
    // cannot wrap, because firstAddress is a clamped sum that includes mapFirst.
    endItem->changeAddressRange(firstAddress - (hasMirror ? 0 : mapFirst));

    // Read before the band is made, so that growth of the space's box through the new band shows
    // as a difference. y_ moves on by that growth when the new end is the lowest one so far.
    const qint64 endBefore = MemoryDiagram::toSigned(current->getSceneEndPoint());
    auto* connection = new MemoryConnectionItem(current, firstAddress, lastAddress, endItem,
        addressSpaceColumn_->scene(), yTransferRows);
    connection->setEndItemRows(endRows);
    connections_.append(connection);
    current->hideMemoryRangeLabels(firstAddress, lastAddress);
    endItem->hideMemoryRangeLabels(firstAddress, lastAddress);

    const qint64 endAfter = MemoryDiagram::toSigned(current->getSceneEndPoint());
    if (endAfter > lowestEnd_)
    {
        y_ = MemoryDiagram::addClamped(y_, endAfter - endBefore);
        lowestEnd_ = endAfter;
    }

    // The next space has to start below the map as well, even where the map reaches further down
    // than its space.
    const qreal mapBottom = endItem->getSceneRectWithSubItems().bottom() + ITEM_SPACING;
    if (qreal(y_) < mapBottom)
    {
        y_ = MemoryDiagram::wholeNumber(mapBottom);
    }
}

// Looks over the interfaces between the ends for a window without addresses and reports the first
// one. addressValue gives 0 both for "0" and for text it cannot read, so the range is parsed once
// more to choose the notice: "0" takes the first text, "abc" the second.
bool MemoryLinkBuilder::passesEmptyMirroredWindow(const MemoryRouteSearch::Route& route)
{
    for (int i = 1; i < route.size() - 1; ++i)
    {
        const QSharedPointer<ConnectivityInterface>& interface = route.at(i);
        if (interface->getMode().compare(QLatin1String("mirroredSlave"), Qt::CaseInsensitive) == 0 &&
            !interface->getRemapAddress().isEmpty() && !interface->getRemapRange().isEmpty() &&
            addressValue(interface->getRemapRange()) == 0)
        {
            const QString instance = interface->getInstance() ? interface->getInstance()->getName() : QString();
            bool isNumber = false;
            interface->getRemapRange().toULongLong(&isNumber, 10);
            addNotice(isNumber ?
                    tr("The mirrored slave interface %1 of %2 remaps a window of range 0, which holds no "
                       "address: no connection is drawn through it.").arg(interface->getName(), instance) :
                    tr("The remap range of the mirrored slave interface %1 of %2 is not a number, so its "
                       "window holds no address: no connection is drawn through it.")
                        .arg(interface->getName(), instance));
            return true;
        }
    }
    return false;
}

// Goes from the last column to the first, address spaces before memory maps, and hands one list of
// moved items through both loops. The name is tested for containing the text, so columns named
// "Memory Map Overlap" take part in the second loop.
void MemoryLinkBuilder::arrangeColumns()
{
    ItemList movedItems(new QVector<MainMemoryGraphicsItem*>());
    const QVector<MemoryColumn*> columns = arranger_->getMemoryColumns();
    for (int i = columns.size() - 1; i >= 0; --i)
    {
        if (columns.at(i)->name().contains(ADDRESS_SPACE_COLUMN, Qt::CaseInsensitive))
        {
            columns.at(i)->arrangeItems(condenseMemoryItems_, y_, addressSpaceColumn_, placedSpaceItems_, movedItems);
        }
    }
    for (int i = columns.size() - 1; i >= 0; --i)
    {
        if (columns.at(i)->name().contains(MEMORY_MAP_COLUMN, Qt::CaseInsensitive))
        {
            columns.at(i)->arrangeItems(condenseMemoryItems_, y_, addressSpaceColumn_, placedSpaceItems_, movedItems);
        }
    }
}

// Lines a chained space up with the space before it and joins the two with a band. The chained box
// goes to the height of the previous one, the previous one takes that height in a column further
// left, and then the chained box drops by the rows of the band's first address. A box placed by an
// earlier route is given no new height, and when both were placed no second band is made.
void MemoryLinkBuilder::placeChainedAddressSpace(MainMemoryGraphicsItem* previous, quint64 sum,
    MainMemoryGraphicsItem* chained, const QVector<MainMemoryGraphicsItem*>& chain)
{
    const bool chainedWasPlaced = placedSpaceItems_->contains(chained);
    const bool previousWasPlaced = placedSpaceItems_->contains(previous);
    const qreal previousY = previous->scenePos().y();

    if (!chainedWasPlaced)
    {
        const QRectF rect = rectAtY(chained, previousY);
        bool overlaps = false;
        for (MainMemoryGraphicsItem* placed : *placedSpaceItems_)
        {
            if (placed != previous && placed != chained && inColumn(placed, addressSpaceColumn_) &&
                MemoryColumn::rectanglesOverlap(rect, penOf(chained), placed->getSceneRectWithSubItems(),
                    penOf(placed)))
            {
                overlaps = true;
                break;
            }
        }
        if (overlaps)
        {
            moveToFreeAddressSpaceColumn(chained, rect, penOf(chained), previousY, addressSpaceColumn_);
        }
        else
        {
            setSceneY(chained, previousY);
        }
        chained->hideFirstAndLastSubItemRangeLabels();
    }

    if (!previousWasPlaced)
    {
        // Has to come before the chained box drops: previous takes over its height, and would
        // otherwise end up level with it instead of above it.
        placeInFreeAddressSpaceColumn(previous, chained->scenePos().y(), addressSpaceColumn_, chain);
        placedSpaceItems_->append(previous);
        const qint64 needed =
            MemoryDiagram::addClamped(MemoryDiagram::toSigned(previous->getHeightWithSubItems()), qint64(ITEM_SPACING));
        if (y_ < needed)
        {
            y_ = needed;
        }
    }

    // The band is as long as the chained space and starts where that space begins in the previous
    // one. With a previous space shown from 0, a sum of 256 and a chained space of 1024 addresses
    // it runs from 256 to 1279, and the chained box drops by 256 rows, which is 3840 scene units.
    const quint64 first = MemoryDiagram::addClamped(previous->getShownFirstAddress(), sum);
    const quint64 last =
        MemoryDiagram::addClamped(first, chained->getShownLastAddress() - chained->getShownFirstAddress());

    if (!chainedWasPlaced)
    {
        setSceneY(chained, chained->scenePos().y() + MemoryDiagram::rowsHeight(first));
    }

    if (!(chainedWasPlaced && previousWasPlaced))
    {
        auto* connection = new MemoryConnectionItem(previous, first, last, chained, addressSpaceColumn_->scene(), first);
        // A chained space placed before its previous one carries it at its own height.
        connection->setEndItemRows(chainedWasPlaced ? 0 : first);
        connections_.append(connection);
        previous->hideMemoryRangeLabels(first, last);
    }
}

// Tries the address space columns to the left, nearest first. Where the box does not fit, one
// other box of the same chain in that column is pushed further left and the column is tried again;
// boxes outside the chain are not pushed. The recursion goes on from the candidate column, so it
// has fewer columns to its left. If none has room, a new column is made.
void MemoryLinkBuilder::placeInFreeAddressSpaceColumn(MainMemoryGraphicsItem* item, qreal y, MemoryColumn* column,
    const QVector<MainMemoryGraphicsItem*>& chain)
{
    leaveColumn(item);
    setSceneY(item, y);

    const QVector<MemoryColumn*> candidates = addressSpaceColumnsLeftOf(column);
    for (MemoryColumn* candidate : candidates)
    {
        const QRectF rect = item->getSceneRectWithSubItems();
        if (!candidate->itemOverlapsAnotherColumnItem(item, rect, penOf(item)))
        {
            candidate->addItem(item);
            return;
        }
        for (MainMemoryGraphicsItem* chainItem : chain)
        {
            if (chainItem != item && inColumn(chainItem, candidate))
            {
                placeInFreeAddressSpaceColumn(chainItem, chainItem->scenePos().y(), candidate, chain);
                break;
            }
        }
        if (!candidate->itemOverlapsAnotherColumnItem(item, rect, penOf(item)))
        {
            candidate->addItem(item);
            return;
        }
    }

    newAddressSpaceColumn()->addItem(item);
}

// Takes the nearest column to the left whatever stands there, and pushes the boxes that overlap on
// to the next one by calling itself. rect must already describe the item at height y, as it is not
// worked out again after the move; it may include the item's bands.
void MemoryLinkBuilder::moveToFreeAddressSpaceColumn(MainMemoryGraphicsItem* item, const QRectF& rect,
    int penWidth, qreal y, MemoryColumn* column)
{
    leaveColumn(item);
    setSceneY(item, y);

    const QVector<MemoryColumn*> candidates = addressSpaceColumnsLeftOf(column);
    if (!candidates.isEmpty())
    {
        MemoryColumn* candidate = candidates.first();
        bool moved = true;
        // Pushing a box on changes the column's contents, so the list is read afresh after each
        // push until nothing overlaps.
        while (moved)
        {
            moved = false;
            const QVector<MainMemoryGraphicsItem*> others = candidate->getMainMemoryItems();
            for (MainMemoryGraphicsItem* other : others)
            {
                const QRectF otherRect = rectWithConnections(other);
                if (other != item && MemoryColumn::rectanglesOverlap(rect, penWidth, otherRect, penOf(other)))
                {
                    moveToFreeAddressSpaceColumn(other, otherRect, penOf(other), other->scenePos().y(), candidate);
                    moved = true;
                    break;
                }
            }
        }
        candidate->addItem(item);
        return;
    }

    newAddressSpaceColumn()->addItem(item);
}

// Leaves the map where it is if the main map column has room, else takes the first overlap column
// with room, else a new one. The space and its chained start items are handed to the overlap test
// along with the map. If no column can be made, the map stays where it is.
void MemoryLinkBuilder::moveOverlappingMemoryMap(MainMemoryGraphicsItem* mapItem, MainMemoryGraphicsItem* startItem)
{
    QVector<MainMemoryGraphicsItem*> startItems({startItem});
    startItems.append(startItem->getChainedStartItems());

    const QRectF rect = mapItem->getSceneRectWithSubItems();
    const int pen = penOf(mapItem);
    if (!memoryMapColumn_->memoryMapOverlapsInColumn(mapItem, rect, pen, startItems, placedMapItems_))
    {
        return;
    }

    const QVector<MemoryColumn*> overlapColumns = arranger_->getMemoryMapOverlapColumns();
    for (MemoryColumn* column : overlapColumns)
    {
        if (!column->memoryMapOverlapsInColumn(mapItem, rect, pen, startItems, placedMapItems_))
        {
            column->addItem(mapItem);
            return;
        }
    }
    if (MemoryColumn* column = arranger_->createMemoryMapOverlapColumn())
    {
        column->addItem(mapItem);
    }
}

// Moves a new space and its map down together until the map overlaps no other placed map. The map
// stays offset below the space: with an offset of 60 and a placed map that ends at 500, the map
// goes to 500 and the space to 440. A move can bring a new overlap, so the test then starts again
// from the first placed map.
void MemoryLinkBuilder::separateNewItems(MainMemoryGraphicsItem* spaceItem, MainMemoryGraphicsItem* mapItem,
    qint64 offset)
{
    bool moved = true;
    while (moved)
    {
        moved = false;
        for (MainMemoryGraphicsItem* placed : *placedMapItems_)
        {
            const QRectF placedRect = placed->getSceneRectWithSubItems();
            if (placed != mapItem && MemoryColumn::rectanglesOverlap(mapItem->getSceneRectWithSubItems(),
                penOf(mapItem), placedRect, penOf(placed)))
            {
                setSceneY(mapItem, qreal(MemoryDiagram::wholeNumber(placedRect.bottom())));
                setSceneY(spaceItem, mapItem->scenePos().y() - qreal(offset));
                moveClearOfAddressSpaces(spaceItem, mapItem, offset);
                // The space was moved directly, so its stack is told of the move and then of the
                // release.
                if (auto* stack = dynamic_cast<IGraphicsItemStack*>(spaceItem->parentItem()))
                {
                    stack->onMoveItem(spaceItem);
                    stack->onReleaseItem(spaceItem);
                }
                moved = true;
                break;
            }
        }
    }
}

// Here the space leads and the map follows at the same offset. The map can land on another placed
// map that way, which is why separateNewItems tests again after this call.
void MemoryLinkBuilder::moveClearOfAddressSpaces(MainMemoryGraphicsItem* spaceItem, MainMemoryGraphicsItem* mapItem,
    qint64 offset)
{
    bool moved = true;
    while (moved)
    {
        moved = false;
        for (MainMemoryGraphicsItem* placed : *placedSpaceItems_)
        {
            if (placed != spaceItem && spaceItem->collidesWithItem(placed))
            {
                const qreal below = qreal(MemoryDiagram::wholeNumber(
                    placed->getSceneRectWithSubItems().bottom() + ITEM_SPACING));
                setSceneY(spaceItem, below);
                setSceneY(mapItem, spaceItem->scenePos().y() + qreal(offset));
                moved = true;
                break;
            }
        }
    }
}

// Moves a space to the height where its band meets the first band of a map that is already placed,
// and returns how many rows the map lies below the top of the space. If that first band starts at
// row 16 with the map at row 20, the map lies 4 rows below the band, so a firstAddress of 100
// returns 104. The sum is signed and 128 bits wide, so it neither wraps nor loses rows.
MemoryDiagram::RowOffset MemoryLinkBuilder::alignWithPlacedMemoryMap(MainMemoryGraphicsItem* spaceItem,
    MainMemoryGraphicsItem* mapItem, quint64 firstAddress)
{
    leaveColumn(spaceItem);

    const MemoryDiagram::ConnectionMap mapConnections = mapItem->getMemoryConnections();
    // first() needs a map that is not empty. Without a band there is nothing to line up with, and
    // the space goes to the main column.
    if (mapConnections.isEmpty())
    {
        addressSpaceColumn_->addItem(spaceItem);
        return firstAddress;
    }
    // The space's top goes firstAddress rows above the top of the map's first band, and the map
    // lies that band's own rows below it.
    MemoryConnectionItem* firstBand = mapConnections.first();
    const MemoryDiagram::RowOffset endRows =
        MemoryDiagram::RowOffset(firstAddress) + firstBand->getEndItemRows() - firstBand->getYTransferRows();
    const qreal target = firstBand->sceneBoundingRect().top() - MemoryDiagram::rowsHeight(firstAddress) + 1;
    const qreal shift = target - spaceItem->sceneBoundingRect().top() - penOf(spaceItem);

    // The columns are tested with the rectangle the space will have after the shift, because the
    // shift itself is made once a column has been chosen.
    const QRectF rect = rectAtY(spaceItem, spaceItem->scenePos().y() + shift);
    MemoryColumn* free = nullptr;
    const QVector<MemoryColumn*> columns = arranger_->getAddressSpaceColumns();
    for (MemoryColumn* column : columns)
    {
        if (!column->itemOverlapsAnotherColumnItem(spaceItem, rect, penOf(spaceItem)))
        {
            free = column;
            break;
        }
    }
    if (free == nullptr)
    {
        free = newAddressSpaceColumn();
    }
    free->addItem(spaceItem);
    spaceItem->moveConnectedItems(shift);
    return endRows;
}

// Parts address spaces that overlap within a column by moving the one placed later to the left.
// The rectangles include the bands, so two boxes that stand clear of each other are still parted
// when a band of one reaches the other.
void MemoryLinkBuilder::separateAddressSpaces()
{
    const QVector<MainMemoryGraphicsItem*> placed = *placedSpaceItems_;
    for (int i = placed.size() - 1; i >= 1; --i)
    {
        MainMemoryGraphicsItem* item = placed.at(i);
        for (int j = i - 1; j >= 1; --j)
        {
            MainMemoryGraphicsItem* earlier = placed.at(j);
            // Read again for each pair, because an earlier pair may have moved the item to another
            // column.
            auto* column = dynamic_cast<MemoryColumn*>(item->parentItem());
            if (column == nullptr || earlier->parentItem() != column)
            {
                continue;
            }
            const QRectF rect = rectWithConnections(item);
            if (MemoryColumn::rectanglesOverlap(rect, penOf(item), rectWithConnections(earlier), penOf(earlier)))
            {
                moveToFreeAddressSpaceColumn(item, rect, penOf(item), item->scenePos().y(), column);
            }
        }
    }
}

// Tries to move maps that stand outside the main map column to the left, which the condensed
// layout asks for. Columns are tried from the nearest on, and the first with room takes the map;
// an address space column, or a place without a column, ends the search.
void MemoryLinkBuilder::pullBackMemoryMaps()
{
    QSharedPointer<GraphicsColumnLayout> layout = arranger_->getColumnLayout();
    if (!layout)
    {
        return;
    }
    const QVector<MainMemoryGraphicsItem*> placed = *placedMapItems_;
    for (MainMemoryGraphicsItem* mapItem : placed)
    {
        auto* oldColumn = dynamic_cast<MemoryColumn*>(mapItem->parentItem());
        if (oldColumn == nullptr || oldColumn == memoryMapColumn_)
        {
            continue;
        }

        QRectF rect = mapItem->sceneBoundingRect();
        const MemoryExtensionGraphicsItem* extension = mapItem->getExtensionItem();
        const qreal extensionHeight = extension ? extension->boundingRect().height() : 0;
        // The larger of the two overhangs counts, not their sum: a map 300 high with overhangs of
        // 40 and 25 is tested as 340 high.
        rect.setHeight(rect.height() + std::max(extensionHeight, qreal(mapItem->getSubItemExtension())));
        const QVector<MainMemoryGraphicsItem*> startItems = mapItem->getChainedStartItems();

        const int width = int(oldColumn->boundingRect().width());
        // Steps by the width of the old column, which takes the columns to be equally wide. A
        // width of 0 would probe the same place without end, so the loop does not start then.
        for (qreal x = oldColumn->scenePos().x() - width; width > 0 && x >= 0; x -= width)
        {
            auto* candidate = dynamic_cast<MemoryColumn*>(layout->findColumnAt(QPointF(x, 0)));
            if (candidate == nullptr || candidate->name().contains(ADDRESS_SPACE_COLUMN, Qt::CaseInsensitive))
            {
                break;
            }
            if (!candidate->memoryMapOverlapsInColumn(mapItem, rect, penOf(mapItem), startItems, placedMapItems_))
            {
                candidate->addItem(mapItem);
                // A graphics item deletes its children with it, so the column is deleted only once
                // its list is empty, and it leaves the layout first so that the layout does not
                // keep a pointer to it. oldColumn is invalid afterwards, and the break leaves the
                // loop that uses it.
                if (oldColumn->getItems().isEmpty() && oldColumn->name().contains(OVERLAP_COLUMN, Qt::CaseInsensitive))
                {
                    layout->removeColumn(oldColumn);
                    delete oldColumn;
                }
                break;
            }
        }
    }
}

// Lists the address space columns to the left, nearest first, by probing in steps of the column's
// own width: from 600 with a width of 200 it probes 400, 200 and 0. Other columns are passed over
// without ending the walk. A null layout or a width of 0 gives an empty list, which the callers
// answer with a new column.
QVector<MemoryColumn*> MemoryLinkBuilder::addressSpaceColumnsLeftOf(MemoryColumn* column) const
{
    QVector<MemoryColumn*> found;
    QSharedPointer<GraphicsColumnLayout> layout = arranger_->getColumnLayout();
    const qreal width = column->boundingRect().width();
    for (qreal x = column->scenePos().x() - width; layout && width > 0 && x >= 0; x -= width)
    {
        auto* candidate = dynamic_cast<MemoryColumn*>(layout->findColumnAt(QPointF(x, 0)));
        if (candidate && candidate->name().contains(ADDRESS_SPACE_COLUMN, Qt::CaseInsensitive))
        {
            found.append(candidate);
        }
    }
    return found;
}

// The arranger has to return a column here. The z value of -1 paints it under siblings that keep
// the default of 0.
MemoryColumn* MemoryLinkBuilder::newAddressSpaceColumn()
{
    MemoryColumn* column = arranger_->createAddressSpaceColumn();
    column->setZValue(-1);
    return column;
}

// A box without a parent, or with a parent that is no stack, has nothing to leave, and the call
// does nothing.
void MemoryLinkBuilder::leaveColumn(MainMemoryGraphicsItem* item)
{
    if (auto* stack = dynamic_cast<IGraphicsItemStack*>(item->parentItem()))
    {
        stack->removeItem(item);
    }
}

// Qt keeps a position relative to the parent, so the parent's scene height is taken off: under a
// parent at 50, a scene height of 200 becomes 150.
void MemoryLinkBuilder::setSceneY(MainMemoryGraphicsItem* item, qreal y)
{
    const qreal parentY = item->parentItem() ? item->parentItem()->scenePos().y() : 0;
    item->setY(y - parentY);
}

// A band can reach below its box, so the bottom is the lower of the box's end and the last band's
// end. A box without bands keeps its own rectangle.
QRectF MemoryLinkBuilder::rectWithConnections(MainMemoryGraphicsItem* item)
{
    QRectF rect = item->getSceneRectWithSubItems();
    if (MemoryConnectionItem* last = item->getLastConnection())
    {
        rect.setBottom(std::max(rect.bottom(), last->sceneBoundingRect().bottom()));
    }
    return rect;
}

// Reads decimal digits. The text "x" in either case and text that is not a decimal number, such as
// "0x10", give 0, so a caller that must tell these from a real 0 has to parse the text itself.
quint64 MemoryLinkBuilder::addressValue(const QString& text)
{
    if (text.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
    {
        return 0;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    return ok ? value : 0;
}
