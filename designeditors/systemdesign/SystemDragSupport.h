#pragma once

class DesignDiagram;
class IGraphicsItemStack;
class QGraphicsItem;
class QPointF;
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
// The box moved as a whole: the connections of its ports and their off-page connectors follow.
void rerouteBoxPorts(QGraphicsItem* box);
// The end of a box's drag: the stack it stands in places it, and one command with the changed
// routes goes to the diagram's undo list when anything moved. The command runs once when asked.
void finishBoxMove(QGraphicsItem* box, const QPointF& scenePositionAtPress, IGraphicsItemStack* stackAtPress,
    bool runCommand);
}
