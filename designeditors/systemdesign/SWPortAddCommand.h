#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QPointF>
#include <QUndoCommand>

class QGraphicsScene;
class SWPortItem;
class SystemComponentItem;

// A port added to an instance box: a new untyped one made at a scene position, or a given one.
// Its children, the moves of ports it pushed aside, are undone with it; redo re-adds the port and
// the box's layout pushes them aside again. Owns the port while undone.
class SWPortAddCommand : public QUndoCommand
{
public:
    SWPortAddCommand(SystemComponentItem* item, QPointF position, QUndoCommand* parent = nullptr);
    SWPortAddCommand(SystemComponentItem* item, SWPortItem* port, QUndoCommand* parent = nullptr);
    ~SWPortAddCommand() override;

    // The lines of the ports and items that moved back get the routes they had, last.
    void undo() override;
    void redo() override;

    // The port added; null before the first redo of a port still to be made.
    SWPortItem* port() const;

private:
    // Not owned.
    SystemComponentItem* item_;
    QPointF position_;
    SWPortItem* port_;
    QGraphicsScene* scene_;
    bool ownsPort_ = false;
    MovedRoutes movedRoutes_;
};
