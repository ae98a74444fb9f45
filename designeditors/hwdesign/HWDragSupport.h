#pragma once

class DesignDiagram;
class QGraphicsItem;
class QGraphicsScene;
class QUndoCommand;

// The pieces that every drag of a hardware endpoint shares.
namespace HWDragSupport
{
// The item's scene as a design diagram, or null when it is in another scene.
DesignDiagram* designDiagramOf(const QGraphicsItem* item);
// The item lies in a design diagram that refuses edits.
bool isLocked(const QGraphicsItem* item);
// Every connection of the scene remembers its route before the move.
void beginRouteUpdates(QGraphicsScene* scene);
// Every connection whose route changed adds its route command under the parent.
void endRouteUpdates(QGraphicsScene* scene, QUndoCommand* parent);
}
