#pragma once

#include <QUndoCommand>

class ConnectionEndpoint;
class GraphicsConnection;

// One end of a connection moved to another endpoint. Which end is decided on every step, so the
// command works whichever end was exchanged.
class ConnectionExchangeCommand : public QUndoCommand
{
public:
    ConnectionExchangeCommand(GraphicsConnection* connection, ConnectionEndpoint* oldEndpoint,
        ConnectionEndpoint* newEndpoint, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    GraphicsConnection* connection_;
    ConnectionEndpoint* oldEndpoint_;
    ConnectionEndpoint* newEndpoint_;
};
