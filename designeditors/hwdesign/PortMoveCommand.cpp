/*
 * Moves a port between two recorded positions and lets the parent item settle it there. Both
 * constructors lead to one shared move step, and a flag set by the first decides whether the
 * instance takes the place as recorded or arranges its ports anew.
 */
#include "PortMoveCommand.h"

#include "HWComponentItem.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>

PortMoveCommand::PortMoveCommand(ConnectionEndpoint* port, const QPointF& oldPosition, QUndoCommand* parent)
    : PortMoveCommand(port, oldPosition, port->pos(), parent)
{
    keepsRecordedPlace_ = true;
}

PortMoveCommand::PortMoveCommand(ConnectionEndpoint* port, const QPointF& oldPosition, const QPointF& newPosition,
    QUndoCommand* parent)
    : QUndoCommand(parent), port_(port), oldPosition_(oldPosition), newPosition_(newPosition)
{
}

void PortMoveCommand::undo()
{
    moveTo(oldPosition_);
    QUndoCommand::undo();
}

void PortMoveCommand::redo()
{
    moveTo(newPosition_);
    QUndoCommand::redo();
}

void PortMoveCommand::moveTo(const QPointF& position)
{
    port_->setPos(position);
    // An instance box re-sorts its sides and stores the place; any other parent keeps the position.
    auto* box = dynamic_cast<HWComponentItem*>(port_->parentItem());
    // Without the flag an instance box falls through to the general branch too, and there the port
    // may push others aside.
    if (box && keepsRecordedPlace_)
    {
        box->placePort(port_);
    }
    else if (auto* owner = dynamic_cast<ComponentItem*>(port_->parentItem()))
    {
        owner->onMovePort(port_);
    }
}
