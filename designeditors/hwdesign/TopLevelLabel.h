#pragma once

class QGraphicsTextItem;
class QVector2D;

// The name label of a top-level interface: across the item's axis, on the side its direction
// leaves open, and never past the scene's left edge. Placed anew when the item moves.
void positionTopLevelLabel(QGraphicsTextItem* label, const QVector2D& direction);

// A proposed position on the diagram's grid.
class QPointF;
QPointF roundTopLevelPosition(const QPointF& position);
