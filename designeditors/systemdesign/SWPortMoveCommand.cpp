/*
 * Sets a port's position and then lets the parent box settle it, with undo and redo sharing that
 * one step and differing just in the position they pass. When the parent is not a
 * SystemComponentItem, the port stays where it was set.
 */
#include "SWPortMoveCommand.h"

#include "SWPortItem.h"
#include "SystemComponentItem.h"

SWPortMoveCommand::SWPortMoveCommand(SWPortItem* port, const QPointF& oldPosition, QUndoCommand* parent)
    : SWPortMoveCommand(port, oldPosition, port->pos(), parent)
{
}

SWPortMoveCommand::SWPortMoveCommand(SWPortItem* port, const QPointF& oldPosition, const QPointF& newPosition,
    QUndoCommand* parent)
    : QUndoCommand(parent), port_(port), oldPosition_(oldPosition), newPosition_(newPosition)
{
}

void SWPortMoveCommand::undo()
{
    place(oldPosition_);
    QUndoCommand::undo();
}

void SWPortMoveCommand::redo()
{
    place(newPosition_);
    QUndoCommand::redo();
}

void SWPortMoveCommand::place(const QPointF& position)
{
    port_->setPos(position);
    if (auto* box = dynamic_cast<SystemComponentItem*>(port_->parentItem()))
    {
        box->onMovePort(port_);
    }
}
