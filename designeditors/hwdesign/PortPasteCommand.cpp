/*
 * Puts an already made port on an instance and takes it off again, keeping the same object
 * throughout. The command deletes the port only if destroyed while undone.
 */
#include "PortPasteCommand.h"

#include "HWComponentItem.h"
#include "HWConnectionEndpoint.h"

#include <QGraphicsScene>

PortPasteCommand::PortPasteCommand(HWComponentItem* component, HWConnectionEndpoint* port, QUndoCommand* parent)
    : QUndoCommand(parent), component_(component), port_(port), scene_(component->scene())
{
}

PortPasteCommand::~PortPasteCommand()
{
    if (ownsPort_)
    {
        delete port_;
    }
}

void PortPasteCommand::redo()
{
    QUndoCommand::redo();
    movedRoutes_.record(scene_, [this]() { component_->addPort(port_); });
    port_->updateInterface();
    ownsPort_ = false;
}

void PortPasteCommand::undo()
{
    component_->removePort(port_);
    port_->setParentItem(nullptr);
    // Asked anew, since the port may have left the scene with its parent.
    if (port_->scene())
    {
        port_->scene()->removeItem(port_);
    }
    ownsPort_ = true;
    QUndoCommand::undo();
    movedRoutes_.restore();
}
