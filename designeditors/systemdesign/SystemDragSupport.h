#pragma once

class DesignDiagram;
class QGraphicsItem;
class QGraphicsScene;
class QUndoCommand;

// What every drag of a system design item shares.
namespace SystemDragSupport
{
// The item's scene as a design diagram, or null elsewhere (the library's preview).
DesignDiagram* designDiagramOf(const QGraphicsItem* item);
bool isLocked(const QGraphicsItem* item);
// Every connection of the scene remembers its route before the move.
void rememberRoutes(QGraphicsScene* scene);
// Every connection whose route changed adds its route command under the parent.
void recordRouteChanges(QGraphicsScene* scene, QUndoCommand* parent);
// Within 1e-12 in both coordinates.
bool samePosition(double x1, double y1, double x2, double y2);
}
