/*
 * With box edges at -40 and 40, a proposed x of -3 becomes -40 and 0 becomes 40; without a parent
 * the position is only rounded.
 */
#include "PortSide.h"

#include "TopLevelLabel.h"

#include <QGraphicsRectItem>

QPointF snapPortToSide(const QGraphicsItem* port, const QPointF& proposed)
{
    QPointF position = proposed;
    if (const QGraphicsItem* owner = port->parentItem())
    {
        const auto* box = dynamic_cast<const QGraphicsRectItem*>(owner);
        const QRectF edges = box ? box->rect() : owner->boundingRect();
        position.setX(position.x() < 0 ? edges.x() : edges.x() + edges.width());
    }
    return roundTopLevelPosition(position);
}
