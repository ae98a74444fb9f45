/*
 * Renames an endpoint and points a fixed list of hierarchical references at the same name, so both
 * stay in step through undo and redo.
 */
#include "EndpointNameChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/design/HierInterface.h>

EndpointNameChangeCommand::EndpointNameChangeCommand(ConnectionEndpoint* endpoint, const QString& newName,
    QList<QSharedPointer<HierInterface>> affectedInterfaces, QUndoCommand* parent)
    : QUndoCommand(parent),
      endpoint_(endpoint),
      oldName_(endpoint->name()),
      newName_(newName),
      affectedInterfaces_(affectedInterfaces)
{
}

void EndpointNameChangeCommand::undo()
{
    QUndoCommand::undo();
    apply(oldName_);
}

void EndpointNameChangeCommand::redo()
{
    QUndoCommand::redo();
    apply(newName_);
}

void EndpointNameChangeCommand::apply(const QString& name)
{
    endpoint_->setName(name);
    for (const QSharedPointer<HierInterface>& reference : affectedInterfaces_)
    {
        // Undo gives each listed reference the old name, so the list must hold just those
        // references that named this endpoint before the rename.
        reference->setBusReference(name);
    }
}
