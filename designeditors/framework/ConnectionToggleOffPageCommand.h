#pragma once

#include <QUndoCommand>

class GraphicsConnection;

// A connection toggled between its endpoints and their off-page connectors; the creator has
// toggled it already. The connection ends up as the only selected item.
class ConnectionToggleOffPageCommand : public QUndoCommand
{
public:
    ConnectionToggleOffPageCommand(GraphicsConnection* connection, QUndoCommand* parent = nullptr);

    // Undoes the children first.
    void undo() override;
    // Redoes the children last.
    void redo() override;

private:
    void toggle();

    // Not owned.
    GraphicsConnection* connection_;
};
