/*
 * Draws an address space as a box with segments on the left and names on the right, and shortens
 * it by cutting out stretches of addresses where nothing begins or ends. A space without
 * connections condenses its segments by itself. One with connections gathers the whole group of
 * boxes it is linked to, builds one sorted list of addresses to keep, and applies the same cuts to
 * all of them so that linked addresses stay level. The compressed flag makes this happen once per
 * box.
 */
#include "AddressSpaceGraphicsItem.h"

#include "AddressSegmentGraphicsItem.h"
#include "MemoryBoxIndex.h"
#include "MemoryConnectionItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsTextItem>

#include <algorithm>

namespace
{
// Keeps the order of arrival, so a caller that compares neighbours has to sort the list
// afterwards.
void addOnce(QVector<quint64>& addresses, quint64 address)
{
    if (!addresses.contains(address))
    {
        addresses.append(address);
    }
}

void addAllOnce(QVector<quint64>& addresses, const QVector<quint64>& more)
{
    for (quint64 address : more)
    {
        addOnce(addresses, address);
    }
}
}

AddressSpaceGraphicsItem::AddressSpaceGraphicsItem(QSharedPointer<MemoryItem> memoryItem,
    const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
    bool filterSegments, QGraphicsItem* parent) :
    MainMemoryGraphicsItem(memoryItem, containingInstance, QStringLiteral("segment"), filterSegments,
        identifierChain, parent)
{
    setBrush(QBrush(UiColors::ADDRESS_SEGMENT, Qt::SolidPattern));

    // A space of range 0 still takes one row, so that its last address does not wrap.
    const quint64 rows = MemoryDiagram::rowCount(memoryItem->getRange().toULongLong());
    setRect(-125.5, 0, 251, qreal(rows) * MemoryDiagram::ADDRESS_HEIGHT);

    // Addresses are inclusive: 16 rows show 0 to 15.
    setupLabels(0, rows - 1);
    firstAddress_ = 0;
    lastAddress_ = rows - 1;
    setupToolTip(QStringLiteral("Address Space"));

    // The box is centred on x 0, so a segment of half its width, centred a quarter of the width to
    // the left, fills the left half.
    setupSubItems(-0.25 * boundingRect().width(), QStringLiteral("segment"), memoryItem);
    setLabelPositions();
}

void AddressSpaceGraphicsItem::setLabelPositions()
{
    const QRectF bounds = boundingRect();
    // With segments shown, the names start at x 0, the middle of the box, to the right of the
    // segments. The instance name goes half a label height below the name.
    placeNameLabels(subItemsAreFiltered() ? bounds.left() : 0, false, getNameLabel()->boundingRect().height() / 2);

    QGraphicsTextItem* firstLabel = firstAddressLabel();
    QGraphicsTextItem* lastLabel = lastAddressLabel();
    firstLabel->setPos(bounds.left() + bounds.width() - firstLabel->boundingRect().width(), bounds.top());
    lastLabel->setPos(bounds.left() + bounds.width() - lastLabel->boundingRect().width(),
        bounds.top() + bounds.height() - lastLabel->boundingRect().height());
    hideCrowdedLastAddressLabel();
}

void AddressSpaceGraphicsItem::condenseItemAndChildItems(ItemList)
{
    if (isCompressed())
    {
        return;
    }

    const quint64 newHeight = getMemoryConnections().isEmpty() ?
        setCondensedSubItemPositions(MemoryDiagram::MINIMUM_SUB_ITEM_HEIGHT) : condenseWithConnections();
    // A height of 0 means that nothing was condensed; the flag then stays unset and a later call
    // may try again.
    if (newHeight != 0)
    {
        changeHeight(qreal(newHeight));
        setCompressed(true);
    }
}

int AddressSpaceGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 31;
}

QVector<AddressSpaceGraphicsItem*> AddressSpaceGraphicsItem::getConnectedAddressSpaceItems() const
{
    QVector<AddressSpaceGraphicsItem*> spaces;
    const MemoryDiagram::ConnectionMap connections =
        getAllConnectionsFromConnectedItems(ItemList(new QVector<MainMemoryGraphicsItem*>()));
    for (MemoryConnectionItem* connection : connections)
    {
        for (MainMemoryGraphicsItem* end : {connection->getConnectionStartItem(), connection->getConnectionEndItem()})
        {
            // The cast gives null both for a missing end and for a box that is no address space,
            // so one test covers the two cases.
            auto* space = dynamic_cast<AddressSpaceGraphicsItem*>(end);
            if (space && space != this && !spaces.contains(space))
            {
                spaces.append(space);
            }
        }
    }
    return spaces;
}

MemoryDesignerChildGraphicsItem* AddressSpaceGraphicsItem::createNewSubItem(QSharedPointer<MemoryItem> subMemoryItem,
    bool isEmpty)
{
    auto* segment = new AddressSegmentGraphicsItem(subMemoryItem, isEmpty, getIdentifierChain(),
        getContainingInstance(), this);
    connect(segment, &MemoryDesignerGraphicsItem::openComponentDocument, this,
        &MemoryDesignerGraphicsItem::openComponentDocument, Qt::UniqueConnection);
    return segment;
}

MemoryDesignerChildGraphicsItem* AddressSpaceGraphicsItem::createEmptySubItem(quint64 beginAddress, quint64 rangeEnd)
{
    QSharedPointer<MemoryItem> emptyItem(new MemoryItem(QStringLiteral("Empty"), QStringLiteral("segment")));
    emptyItem->setOffset(QString::number(beginAddress));
    // Both ends belong to the gap: 16 to 31 gives 31 - 16 + 1 = 16 addresses.
    emptyItem->setRange(QString::number(rangeEnd - beginAddress + 1));
    return createNewSubItem(emptyItem, true);
}

quint64 AddressSpaceGraphicsItem::condenseWithConnections()
{
    ItemList visited(new QVector<MainMemoryGraphicsItem*>({this}));
    const MemoryDiagram::ConnectionMap connections = getAllConnectionsFromConnectedItems(visited);
    // Asked before the cuts, while the boxes still lie where rounding may already have touched
    // their positions; the cuts would pull them closer.
    const bool beyondExactScene = liesBeyondExactScene(connections);

    QVector<quint64> unCut = getUnCutAddressesFromConnections(connections);
    // The loop below cuts between neighbours, so the addresses must rise.
    std::sort(unCut.begin(), unCut.end());

    // The search has filled the list with every box it reached. It starts again with this box
    // alone, so that the others do not count as handled already.
    visited->clear();
    visited->append(this);
    for (MemoryConnectionItem* connection : connections)
    {
        connection->condenseToUnCutAddresses(visited, unCut);
    }

    quint64 previous = getShownFirstAddress();
    quint64 cut = 0;
    ItemList moved(new QVector<MainMemoryGraphicsItem*>());
    for (quint64 address : unCut)
    {
        // Only a gap upwards is cut: an address below the previous one would wrap into a huge gap.
        if (address > previous && address - previous > 2)
        {
            // Two steps remain of each gap. With 0, 15 and 100 kept, the cuts are 15 - 0 - 2 = 13
            // and 100 - 15 - 2 = 83.
            const quint64 gap = address - previous - 2;
            // Only cuts that begin before this box's last address shorten it. If that address is
            // 15, the second cut of the example still moves connected boxes, but cut stays at 13.
            if (previous < getShownLastAddress())
            {
                cut += gap;
            }
            for (MemoryConnectionItem* connection : connections)
            {
                connection->compressConnectionAtCut(moved, this, previous, address,
                    -MemoryDiagram::rowsHeight(gap), true);
            }
            // Needs a loop of its own, because followCut reads the list of moved boxes, which is
            // complete only after every connection has been through the loop above.
            for (MemoryConnectionItem* connection : connections)
            {
                connection->followCut(*moved, this, address, gap);
            }
            // Emptied for each cut, since the same box may have to move again at the next one.
            moved->clear();
        }
        previous = address;
    }
    if (beyondExactScene)
    {
        placeConnectedItemsAtTheirRows(connections);
    }
    // Built once the boxes have reached their final places, as the bands are drawn against the
    // positions it holds.
    const MemoryBoxIndex boxes(getColumnLayout(), scene());
    for (MemoryConnectionItem* connection : connections)
    {
        connection->finishDeferredRedraw(&boxes);
        if (beyondExactScene)
        {
            connection->reDrawWhenDetached(&boxes);
        }
    }

    if (!subItemsAreFiltered())
    {
        // The 2 is the same remainder that the cuts above leave, which keeps the segments in step
        // with the box.
        condenseChildItems(unCut, 2);
    }

    // In rows while the box still has the height of its rows: far up a space the scene units of
    // the rows are not whole in a double, the rows are.
    const qreal pen = boundingRect().height() - rect().height();
    const quint64 rows = getShownRowCount();
    // An exact comparison is meant: only a height that came straight from the row count may be
    // worked out in rows. With 16 rows and 13 cut, the result is three rows plus the pen.
    if (rect().height() == MemoryDiagram::rowsHeight(rows))
    {
        return MemoryDiagram::wholeUnsigned(
            MemoryDiagram::rowsHeight(MemoryDiagram::RowOffset(rows) - MemoryDiagram::RowOffset(cut)) + pen);
    }
    return MemoryDiagram::wholeUnsigned(boundingRect().height() - MemoryDiagram::rowsHeight(cut));
}

QVector<quint64> AddressSpaceGraphicsItem::getUnCutAddressesFromConnections(
    const MemoryDiagram::ConnectionMap& connections) const
{
    QVector<quint64> unCut = getUnCutAddressesFromSubItems();
    for (auto it = connections.cbegin(); it != connections.cend(); ++it)
    {
        MemoryConnectionItem* connection = it.value();
        // The map's keys are the connections' first addresses, so key and last address keep both
        // edges of each band. The end box may be this one; addOnce drops the repeats.
        addOnce(unCut, it.key());
        addOnce(unCut, connection->getLastAddress());

        MainMemoryGraphicsItem* start = connection->getConnectionStartItem();
        if (start && start != this)
        {
            addAllOnce(unCut, start->getUnCutAddressesFromSubItems());
        }
        if (MainMemoryGraphicsItem* end = connection->getConnectionEndItem())
        {
            addAllOnce(unCut, end->getUnCutAddressesFromSubItems());
        }
    }
    return unCut;
}
