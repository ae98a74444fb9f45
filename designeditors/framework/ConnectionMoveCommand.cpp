/*
 * Swaps a connection between two stored states: a route and, for the longer constructor, both ends
 * and the name as well. The constructors read the new state from the connection itself, so they
 * must run after the drag has changed it. Undo and redo let the children run, then hand the
 * matching state to apply.
 */
#include "ConnectionMoveCommand.h"

#include "ConnectionEndpoint.h"
#include "GraphicsConnection.h"

ConnectionMoveCommand::ConnectionMoveCommand(GraphicsConnection* connection, const QList<QPointF>& oldRoute,
    QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), changesEnds_(false)
{
    oldState_.route = oldRoute;
    newState_.route = connection->route();
}

ConnectionMoveCommand::ConnectionMoveCommand(GraphicsConnection* connection, const QList<QPointF>& oldRoute,
    ConnectionEndpoint* oldEndpoint1, ConnectionEndpoint* oldEndpoint2, const QString& oldName,
    QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), changesEnds_(true)
{
    oldState_ = State{oldEndpoint1, oldEndpoint2, oldName, oldRoute};
    newState_ = State{connection->endpoint1(), connection->endpoint2(), connection->name(), connection->route()};
}

void ConnectionMoveCommand::undo()
{
    QUndoCommand::undo();
    apply(oldState_);
}

void ConnectionMoveCommand::redo()
{
    QUndoCommand::redo();
    apply(newState_);
}

void ConnectionMoveCommand::apply(const State& state)
{
    // The shorter constructor leaves the ends in both states null and the names empty, so they
    // must not reach the connection.
    if (changesEnds_)
    {
        if (connection_->endpoint1() != state.endpoint1 || connection_->endpoint2() != state.endpoint2)
        {
            connection_->reconnectEnds(state.endpoint1, state.endpoint2);
        }
        if (connection_->name() != state.name)
        {
            connection_->setName(state.name);
        }
    }
    connection_->setRoute(state.route);
}
