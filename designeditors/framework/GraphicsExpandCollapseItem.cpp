/*
 * Keeps one open or closed flag, which a left press flips through expand() or collapse(); both
 * emit stateChanged, even when the state stays the same.
 */
#include "GraphicsExpandCollapseItem.h"

#include <QGraphicsSceneMouseEvent>

GraphicsExpandCollapseItem::GraphicsExpandCollapseItem(QGraphicsItem* parent)
    : QObject(), QGraphicsRectItem(parent)
{
}

void GraphicsExpandCollapseItem::expand()
{
    expanded_ = true;
    emit stateChanged(true);
}

bool GraphicsExpandCollapseItem::isExpanded() const
{
    return expanded_;
}

void GraphicsExpandCollapseItem::collapse()
{
    expanded_ = false;
    emit stateChanged(false);
}

bool GraphicsExpandCollapseItem::isCollapsed() const
{
    return !expanded_;
}

void GraphicsExpandCollapseItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mousePressEvent(event);
    // The base handler ignores a press on an item that is neither selectable nor movable;
    // accepting it keeps the press from items beneath.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (expanded_)
        collapse();
    else
        expand();
}
