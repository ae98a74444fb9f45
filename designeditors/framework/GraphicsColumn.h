#pragma once

#include "IGraphicsItemStack.h"
#include "IVGraphicsLayout.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSharedPointer>

class ColumnDesc;
class GraphicsColumnLayout;
class QGraphicsTextItem;
class QUndoCommand;

// A column of a design diagram: a grey header carrying the column's name, and below it the items
// it stacks in the order its item layout keeps. Dragged sideways it reorders the columns, dragged
// at its right edge it resizes.
class GraphicsColumn : public QObject, public QGraphicsRectItem, public IGraphicsItemStack
{
    Q_OBJECT

public:
    // The lowest y of a stacked item.
    static constexpr qreal MIN_Y_PLACEMENT = 60;

    GraphicsColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout, bool itemsCanMoveBetweenColumns);
    ~GraphicsColumn() override;

    // Whether an item of this kind may stand in a column with the given allowed-items mask.
    virtual bool isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const = 0;
    // Remembers connection routes before the column moves; nothing here.
    virtual void storeConnectionRoutes();
    // The command of the column move that just ended.
    virtual QSharedPointer<QUndoCommand> createMoveUndoCommand();

    // The allowed items follow the content type for the fixed kinds; the item layout is renewed.
    void setColumnDesc(QSharedPointer<ColumnDesc> desc);
    QSharedPointer<ColumnDesc> getColumnDesc() const;
    QString name() const;
    QList<QGraphicsItem*> getItems() const;

    void setWidth(unsigned int width);
    // Keeps the header in sight while the view scrolls vertically.
    void setOffsetY(qreal y);
    // Whether every stacked item passes the mask.
    bool isAllowedItemsValid(unsigned int allowedItems) const;

    void addItem(QGraphicsItem* item, bool load = false) override;
    // Takes each item in turn as addItem without load does, each to the place that gives it. Items
    // of the top level that no stack holds yet are laid out before they join the column: in the
    // scene, every move of an item tells its lines, labels and records, so that adding them one at
    // a time to a column where each new one pushes the others down cost the square of the items.
    void addItems(const QList<QGraphicsItem*>& items);
    // Takes back an item that an undo command returns to the place it recorded. Where the items keep
    // the places the user gives them, the item takes its place without pushing the others aside:
    // the command gives every item that moved its own place. Where the column packs its items, it
    // packs them again.
    void restoreItem(QGraphicsItem* item);
    void removeItem(QGraphicsItem* item) override;
    void onMoveItem(QGraphicsItem* item) override;
    void onReleaseItem(QGraphicsItem* item) override;
    void updateItemPositions() override;
    // While held, the re-lays that items ask for as they grow are left out, and releasing re-lays
    // the column once: a design's load shows the ports its connections need one after the other,
    // and each would move every box below the one that grew, and the lines on them.
    void holdItemPositions(bool hold);
    QPointF mapStackToScene(const QPointF& pos) const override;
    QPointF mapStackFromScene(const QPointF& pos) const override;
    bool isItemAllowed(QGraphicsItem* item) const override;
    ColumnTypes::ColumnContentType getContentType() const override;

protected:
    // Every connection of the scene remembers its route.
    void storeAllConnectionRoutes();
    // The move command with a route child for every connection whose route changed.
    QSharedPointer<QUndoCommand> createMoveUndoCommandWithRoutes();

    // Lets a derived column arrange its items otherwise than its content type chose.
    void setItemLayout(QSharedPointer<IVGraphicsLayout<QGraphicsItem>> itemLayout);

    GraphicsColumnLayout* getLayout() const;
    QPointF getOldPosition() const;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // The item joins the list and the layout places it; it becomes a child of the column only when
    // joinNow is set.
    void stackItem(QGraphicsItem* item, bool joinNow);
    void updateNameLabel();
    void setStackedItemsX();
    void moveItemToColumn(QGraphicsItem* item, GraphicsColumn* column);
    int halfWidth() const;
    // Locked only in a design diagram that refuses edits.
    bool isLocked() const;
    bool isNearRightEdge(const QPointF& pos) const;

    // Not owned.
    GraphicsColumnLayout* layout_;
    QSharedPointer<ColumnDesc> desc_;
    QGraphicsTextItem* nameLabel_;
    QSharedPointer<IVGraphicsLayout<QGraphicsItem>> itemLayout_;
    QList<QGraphicsItem*> items_;
    QPointF oldPos_;
    bool nearResizeArea_ = false;
    unsigned int oldWidth_ = 0;
    bool held_ = false;
    bool itemsCanMoveBetweenColumns_;
};
