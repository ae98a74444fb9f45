/*
 * Runs the child commands before the port is removed on redo, and adds the port back before they
 * are undone.
 */
#include "DeletePhysicalPortCommand.h"

DeletePhysicalPortCommand::DeletePhysicalPortCommand(QSharedPointer<Component> component,
    QSharedPointer<Port> port, QUndoCommand* parent)
    : PhysicalPortCommand(component, port, parent)
{
}

void DeletePhysicalPortCommand::redo()
{
    QUndoCommand::redo();
    removePort();
}

void DeletePhysicalPortCommand::undo()
{
    addPort();
    QUndoCommand::undo();
}
