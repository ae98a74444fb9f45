#include "PortMoveCommand.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>

PortMoveCommand::PortMoveCommand(ConnectionEndpoint* port, const QPointF& oldPosition, QUndoCommand* parent)
    : QUndoCommand(parent), port_(port), oldPosition_(oldPosition), newPosition_(port->pos())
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
    if (ComponentItem* owner = port_->getOwnerItem())
    {
        owner->onMovePort(port_);
    }
}
