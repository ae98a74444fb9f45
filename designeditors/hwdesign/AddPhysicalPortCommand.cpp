/*
 * Puts the port in before the child commands run on redo, and takes it out before they are
 * reversed on undo.
 */
#include "AddPhysicalPortCommand.h"

AddPhysicalPortCommand::AddPhysicalPortCommand(QSharedPointer<Component> component, QSharedPointer<Port> port,
    QUndoCommand* parent)
    : PhysicalPortCommand(component, port, parent)
{
}

void AddPhysicalPortCommand::redo()
{
    addPort();
    QUndoCommand::redo();
}

void AddPhysicalPortCommand::undo()
{
    removePort();
    QUndoCommand::undo();
}
