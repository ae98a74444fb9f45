/*
 * Reads a connection's current name and description when constructed, so the command must be built
 * before the change is applied; undo writes back that old pair and redo writes the new one.
 */
#include "ConnectionChangeCommand.h"

#include "GraphicsConnection.h"

ConnectionChangeCommand::ConnectionChangeCommand(GraphicsConnection* connection, const QString& newName,
    const QString& newDescription)
    : QUndoCommand()
    , connection_(connection)
    , newName_(newName)
    , newDescription_(newDescription)
    , oldName_(connection->name())
    , oldDescription_(connection->description())
{
}

void ConnectionChangeCommand::undo()
{
    connection_->setName(oldName_);
    connection_->setDescription(oldDescription_);
}

void ConnectionChangeCommand::redo()
{
    connection_->setName(newName_);
    connection_->setDescription(newDescription_);
}
