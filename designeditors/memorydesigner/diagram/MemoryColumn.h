#pragma once

#include <designeditors/framework/GraphicsColumn.h>

#include <QMap>
#include <QRectF>
#include <QSharedPointer>
#include <QVector>

class ColumnDesc;
class GraphicsColumnLayout;
class MainMemoryGraphicsItem;
class MemoryItem;

// A column of the memory diagram that holds address space or memory map boxes. Items keep the
// places the link builder gives them; the column only resolves collisions.
class MemoryColumn : public GraphicsColumn
{
    Q_OBJECT

public:
    // The bands look through the layout for boxes of the columns they cross.
    using GraphicsColumn::getLayout;

    using ItemList = QSharedPointer<QVector<MainMemoryGraphicsItem*>>;

    // The space below the lowest connected box where the boxes no route reaches start.
    static constexpr int UNCONNECTED_GAP = 200;
    static constexpr int UNCONNECTED_SPACING = 20;
    // The least room kept between blocks of connected boxes.
    static constexpr int BLOCK_SPACING = 80;

    MemoryColumn(QSharedPointer<ColumnDesc> description, GraphicsColumnLayout* layout);
    ~MemoryColumn() override = default;

    int type() const override;
    bool isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const override;
    using GraphicsColumn::isItemAllowed;

    MainMemoryGraphicsItem* findGraphicsItemByMemoryItem(QSharedPointer<MemoryItem> memoryItem) const;
    // Top to bottom; of several items at one y the last one listed stays.
    QMap<qreal, MainMemoryGraphicsItem*> getMemoryItemsByY() const;

    // Widens the column and its memory maps by delta, keeping the maps' left edge.
    void changeWidth(qreal delta);
    qreal getMaximumNeededChangeInFieldWidth() const;

    void arrangeItems(bool condense, qint64& y, MemoryColumn* addressSpaceColumn, ItemList placedSpaceItems,
        ItemList movedItems);
    // Gives the item an extension box for the part of its connections it does not cover.
    static void extendMemoryItem(MainMemoryGraphicsItem* item, qint64& y);
    // Stacks the visible boxes that are not placed below the lowest placed box.
    void moveUnconnectedMemoryItems(ItemList placedItems);
    // The item goes to y; y moves below it by its height with sub-items and the gap.
    static void positionItemAt(MainMemoryGraphicsItem* item, qint64& y, qreal gap);

    bool memoryMapOverlapsInColumn(MainMemoryGraphicsItem* mapItem, const QRectF& rect, int penWidth,
        const QVector<MainMemoryGraphicsItem*>& startItems, ItemList placedMapItems) const;
    bool itemOverlapsAnotherColumnItem(MainMemoryGraphicsItem* item, const QRectF& rect, int penWidth) const;

    // The vertical overlap rule of the memory diagram: touching rectangles do not overlap,
    // identical ones do.
    static bool rectanglesOverlap(const QRectF& first, int firstPen, const QRectF& second, int secondPen);
    // The item's main memory boxes of the column, in the column's order.
    QVector<MainMemoryGraphicsItem*> getMainMemoryItems() const;
};
