#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QPointF>
#include <QUndoCommand>

class BusPortItem;
class HWComponentItem;
class QGraphicsScene;

// A bus interface drawn on a draft instance. The port made by the first redo is the one put back
// by every later redo, so that what refers to it stays valid.
class PortAddCommand : public QUndoCommand
{
public:
    // The place is rounded to the grid.
    PortAddCommand(HWComponentItem* component, const QPointF& scenePosition);
    ~PortAddCommand() override;

    // The ports pushed aside are already where the new one put them: no child runs here.
    void redo() override;
    // The new port goes first, then the others move back; then the lines of the ports and items
    // that moved back get the routes they had.
    void undo() override;

private:
    // Not owned.
    HWComponentItem* component_;
    QPointF position_;
    BusPortItem* port_ = nullptr;
    QGraphicsScene* scene_;
    bool ownsPort_ = false;
    MovedRoutes movedRoutes_;
};
