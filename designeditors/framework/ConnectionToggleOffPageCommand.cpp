/*
 * Flips a connection's off-page state with one shared toggle, which serves undo as well as redo
 * because a second toggle takes back the first.
 */
#include "ConnectionToggleOffPageCommand.h"

#include "GraphicsConnection.h"

#include <QGraphicsScene>

ConnectionToggleOffPageCommand::ConnectionToggleOffPageCommand(GraphicsConnection* connection, QUndoCommand* parent)
    : QUndoCommand(parent)
    , connection_(connection)
{
}

void ConnectionToggleOffPageCommand::undo()
{
    QUndoCommand::undo();
    toggle();
}

void ConnectionToggleOffPageCommand::redo()
{
    toggle();
    QUndoCommand::redo();
}

void ConnectionToggleOffPageCommand::toggle()
{
    // A connection outside a scene has no selection to clear.
    if (connection_->scene())
    {
        connection_->scene()->clearSelection();
    }
    connection_->toggleOffPage();
    connection_->setSelected(true);
}
