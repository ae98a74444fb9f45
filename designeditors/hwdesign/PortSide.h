#pragma once

class QGraphicsItem;
class QPointF;

// The place proposed for a port of an instance: on the left side of the box when x is below 0,
// else on the right side, on the diagram's grid.
QPointF snapPortToSide(const QGraphicsItem* port, const QPointF& proposed);
