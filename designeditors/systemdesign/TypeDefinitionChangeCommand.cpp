/*
 * Switches a SW endpoint's type definition between the one handed in and the one the endpoint held
 * at construction, so the command must be built after the definition was changed. For an endpoint
 * of another kind, undo and redo do nothing.
 */
#include "TypeDefinitionChangeCommand.h"

#include "SWConnectionEndpoint.h"

namespace
{
SWConnectionEndpoint* softwareEnd(ConnectionEndpoint* endpoint)
{
    return dynamic_cast<SWConnectionEndpoint*>(endpoint);
}
}

TypeDefinitionChangeCommand::TypeDefinitionChangeCommand(ConnectionEndpoint* endpoint, const VLNV& oldDefinition)
    : QUndoCommand(), endpoint_(endpoint), oldDefinition_(oldDefinition),
      newDefinition_(softwareEnd(endpoint) ? softwareEnd(endpoint)->getTypeDefinition() : VLNV())
{
}

void TypeDefinitionChangeCommand::undo()
{
    if (SWConnectionEndpoint* endpoint = softwareEnd(endpoint_))
    {
        endpoint->setTypeDefinition(oldDefinition_);
    }
}

void TypeDefinitionChangeCommand::redo()
{
    if (SWConnectionEndpoint* endpoint = softwareEnd(endpoint_))
    {
        endpoint->setTypeDefinition(newDefinition_);
    }
}
