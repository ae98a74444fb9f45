#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QUndoCommand>

class DesignDiagram;
class HWComponentItem;
class HWConnectionEndpoint;
class QGraphicsScene;

// A bus port of an instance taken out of the instance, with its connections and the physical
// ports its port maps name. Owns the port while done.
class PortDeleteCommand : public QUndoCommand
{
public:
    PortDeleteCommand(DesignDiagram* diagram, HWConnectionEndpoint* port, QUndoCommand* parent = nullptr);
    ~PortDeleteCommand() override;

    // Children first: the connections, then the physical ports.
    void redo() override;
    // The lines of the items the instance's new size moved back get the routes they had; the
    // children last.
    void undo() override;

private:
    // Not owned while on the instance.
    HWConnectionEndpoint* port_;
    HWComponentItem* componentItem_;
    QGraphicsScene* scene_;
    bool ownsPort_ = true;
    MovedRoutes movedRoutes_;
};
