#pragma once

#include <docmodel/designconfiguration/ColumnTypes.h>

#include <QPointF>

class QGraphicsItem;

// A graphics item that holds other items in a vertical stack: a column, or a mapping box of the
// system design. An item knows its stack only as its parent item.
class IGraphicsItemStack
{
public:
    virtual ~IGraphicsItemStack() = default;

    // Takes the item into the stack; a load keeps the item's stored position.
    virtual void addItem(QGraphicsItem* item, bool load) = 0;
    // Drops the item from the stack and re-lays the rest.
    virtual void removeItem(QGraphicsItem* item) = 0;
    // The user is dragging the item, a child of this stack.
    virtual void onMoveItem(QGraphicsItem* item) = 0;
    // The user dropped the item.
    virtual void onReleaseItem(QGraphicsItem* item) = 0;
    virtual void updateItemPositions() = 0;
    virtual QPointF mapStackToScene(const QPointF& pos) const = 0;
    virtual QPointF mapStackFromScene(const QPointF& pos) const = 0;
    virtual bool isItemAllowed(QGraphicsItem* item) const = 0;
    virtual ColumnTypes::ColumnContentType getContentType() const = 0;
};
