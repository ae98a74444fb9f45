#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QUndoCommand>

class HWComponentItem;
class HWConnectionEndpoint;
class QGraphicsScene;

// A pasted bus port put on a draft instance. Owns the port while undone.
class PortPasteCommand : public QUndoCommand
{
public:
    PortPasteCommand(HWComponentItem* component, HWConnectionEndpoint* port, QUndoCommand* parent = nullptr);
    ~PortPasteCommand() override;

    // Children first.
    void redo() override;
    // Children last, in reverse; then the lines of the ports and items that moved back get the
    // routes they had.
    void undo() override;

private:
    // Not owned.
    HWComponentItem* component_;
    HWConnectionEndpoint* port_;
    QGraphicsScene* scene_;
    bool ownsPort_ = false;
    MovedRoutes movedRoutes_;
};
