/*
 * Holds the picture as four maps of items keyed by offset: the two columns and, apart from them,
 * the items that start beyond the range. The constructor leaves them empty, so refresh must run
 * before the accessors have anything to return. The graphics scene owns the items; the maps only
 * point to them.
 */
#pragma once

#include <QGraphicsScene>
#include <QMultiMap>
#include <QSharedPointer>

class AddressSpace;
class AddressSpaceVisualizationItem;
class ExpressionParser;

// Draws an address space as two columns, its segments beside its local address blocks, the
// same address at the same height on both sides.
class AddressSpaceScene : public QGraphicsScene
{
    Q_OBJECT

public:
    using ItemMap = QMultiMap<quint64, AddressSpaceVisualizationItem*>;

    AddressSpaceScene(QSharedPointer<AddressSpace> addressSpace, QSharedPointer<ExpressionParser> expressionParser,
        QObject* parent = nullptr);
    ~AddressSpaceScene() override = default;

    // Rebuilds everything from the address space, so item pointers obtained earlier are no longer
    // valid afterwards.
    void refresh();

    // Both columns can also contain gap and conflict items, not just segments and blocks.
    const ItemMap& segmentColumn() const { return segments_; }
    const ItemMap& blockColumn() const { return blocks_; }
    const ItemMap& outOfRangeSegments() const { return outOfRangeSegments_; }
    const ItemMap& outOfRangeBlocks() const { return outOfRangeBlocks_; }

private:
    quint64 lastAddress() const;
    void createItems(quint64 last);
    void layOut(quint64 last);
    void prepareColumn(ItemMap& column, ItemMap& outOfRange, int side, quint64 last);
    AddressSpaceVisualizationItem* addGap(ItemMap& column, int side, quint64 first, quint64 last, bool conflicted);
    void handleOverlap(ItemMap& column, int side, AddressSpaceVisualizationItem* current,
        AddressSpaceVisualizationItem*& previous, AddressSpaceVisualizationItem*& previousConflict);
    void walkColumns();
    void placeOutOfRange(qreal y);

    QSharedPointer<AddressSpace> addressSpace_;
    QSharedPointer<ExpressionParser> expressionParser_;
    ItemMap segments_;
    ItemMap blocks_;
    ItemMap outOfRangeSegments_;
    ItemMap outOfRangeBlocks_;
    // Lowest point reached by walkColumns, read by layOut.
    qreal columnsBottom_ = 0;
};
