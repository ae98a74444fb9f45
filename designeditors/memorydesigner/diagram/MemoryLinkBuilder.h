#pragma once

#include "MemoryDiagram.h"

#include <designeditors/memorydesigner/MemoryRouteSearch.h>

#include <QCoreApplication>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class ConnectivityInterface;
class MainMemoryGraphicsItem;
class MemoryCollisionItem;
class MemoryColumn;
class MemoryColumnArranger;
class MemoryConnectionItem;
class MemoryGraph;

// Turns the master-to-memory routes into bands and places the boxes along them: an address space
// where its first band needs it, its memory maps at the addresses it sees them, colliding boxes
// moved down or into further columns.
class MemoryLinkBuilder
{
    Q_DECLARE_TR_FUNCTIONS(MemoryLinkBuilder)

public:
    using ItemList = QSharedPointer<QVector<MainMemoryGraphicsItem*>>;

    // The room kept below a placed box.
    static constexpr int ITEM_SPACING = 80;

    explicit MemoryLinkBuilder(QSharedPointer<MemoryColumnArranger> arranger);

    void setCondenseMemoryItems(bool condense);
    bool memoryItemsAreCondensed() const;
    void setFilterAddressSpaceChains(bool filter);
    bool addressSpaceChainsAreFiltered() const;

    void createConnections(QSharedPointer<MemoryGraph> graph, MemoryColumn* addressSpaceColumn,
        MemoryColumn* memoryMapColumn);
    // After a column width change: the bands that no longer reach their end box, and the markers.
    void redrawConnections();

    MainMemoryGraphicsItem* findMemoryGraphicsItem(QSharedPointer<ConnectivityInterface> interface,
        const QString& columnText) const;
    MainMemoryGraphicsItem* findLocalMemoryMapItem(QSharedPointer<ConnectivityInterface> interface) const;

    QVector<MemoryConnectionItem*> getConnections() const;
    QVector<MemoryCollisionItem*> getCollisions() const;
    // What the last build found worth telling the user, each once.
    QStringList getNotices() const;
    // The scene deleted the items: no list may name them any more.
    void forgetItems();

private:
    void createRouteConnection(const MemoryRouteSearch::Route& route);
    // A mirrored slave on the route whose remap range is 0 or not a number remaps no address.
    bool passesEmptyMirroredWindow(const MemoryRouteSearch::Route& route);
    void addNotice(const QString& notice);
    void arrangeColumns();
    void placeChainedAddressSpace(MainMemoryGraphicsItem* previous, quint64 sum, MainMemoryGraphicsItem* chained,
        const QVector<MainMemoryGraphicsItem*>& chain);
    void placeInFreeAddressSpaceColumn(MainMemoryGraphicsItem* item, qreal y, MemoryColumn* column,
        const QVector<MainMemoryGraphicsItem*>& chain);
    void moveToFreeAddressSpaceColumn(MainMemoryGraphicsItem* item, const QRectF& rect, int penWidth, qreal y,
        MemoryColumn* column);
    void moveOverlappingMemoryMap(MainMemoryGraphicsItem* mapItem, MainMemoryGraphicsItem* startItem);
    void separateNewItems(MainMemoryGraphicsItem* spaceItem, MainMemoryGraphicsItem* mapItem, qint64 offset);
    void moveClearOfAddressSpaces(MainMemoryGraphicsItem* spaceItem, MainMemoryGraphicsItem* mapItem,
        qint64 offset);
    // Returns the rows from the space's top down to the map's top once they are aligned.
    MemoryDiagram::RowOffset alignWithPlacedMemoryMap(MainMemoryGraphicsItem* spaceItem, MainMemoryGraphicsItem* mapItem,
        quint64 firstAddress);
    void separateAddressSpaces();
    void pullBackMemoryMaps();

    // The address space columns met stepping left from the column by its width, nearest first.
    QVector<MemoryColumn*> addressSpaceColumnsLeftOf(MemoryColumn* column) const;
    MemoryColumn* newAddressSpaceColumn();
    static void leaveColumn(MainMemoryGraphicsItem* item);
    static void setSceneY(MainMemoryGraphicsItem* item, qreal y);
    static QRectF rectWithConnections(MainMemoryGraphicsItem* item);
    static quint64 addressValue(const QString& text);

    bool condenseMemoryItems_ = true;
    bool filterAddressSpaceChains_ = true;
    QVector<MemoryConnectionItem*> connections_;
    QVector<MemoryCollisionItem*> collisions_;
    QStringList notices_;
    QSharedPointer<MemoryColumnArranger> arranger_;

    // The working state of one build.
    ItemList placedSpaceItems_;
    ItemList placedMapItems_;
    MemoryColumn* addressSpaceColumn_ = nullptr;
    MemoryColumn* memoryMapColumn_ = nullptr;
    // Scene units far down a 32-bit space lie beyond an int.
    qint64 y_ = 0;
    qint64 lowestEnd_ = 0;
};
