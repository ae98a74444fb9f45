/*
 * Swaps one end of a connection between two endpoints. Each step tests only the first end; if that
 * is not the endpoint to replace, the second is replaced unchecked, so one end must hold it when a
 * step runs.
 */
#include "ConnectionExchangeCommand.h"

#include "GraphicsConnection.h"

ConnectionExchangeCommand::ConnectionExchangeCommand(GraphicsConnection* connection,
    ConnectionEndpoint* oldEndpoint, ConnectionEndpoint* newEndpoint, QUndoCommand* parent)
    : QUndoCommand(parent)
    , connection_(connection)
    , oldEndpoint_(oldEndpoint)
    , newEndpoint_(newEndpoint)
{
}

void ConnectionExchangeCommand::undo()
{
    if (newEndpoint_ == connection_->endpoint1())
    {
        connection_->setEndpoint1(oldEndpoint_);
    }
    else
    {
        connection_->setEndpoint2(oldEndpoint_);
    }
}

void ConnectionExchangeCommand::redo()
{
    if (oldEndpoint_ == connection_->endpoint1())
    {
        connection_->setEndpoint1(newEndpoint_);
    }
    else
    {
        connection_->setEndpoint2(newEndpoint_);
    }
}
