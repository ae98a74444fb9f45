#pragma once

#include <QPointF>
#include <QUndoCommand>

class ConnectionEndpoint;

// A port moved along the sides of its instance; positions are in the instance's coordinates.
class PortMoveCommand : public QUndoCommand
{
public:
    // The port stands at its new place when the command is made.
    PortMoveCommand(ConnectionEndpoint* port, const QPointF& oldPosition, QUndoCommand* parent = nullptr);
    PortMoveCommand(ConnectionEndpoint* port, const QPointF& oldPosition, const QPointF& newPosition,
        QUndoCommand* parent = nullptr);

    // Own move first, then the ports that moved along.
    void undo() override;
    void redo() override;

private:
    void moveTo(const QPointF& position);

    // Not owned.
    ConnectionEndpoint* port_;
    QPointF oldPosition_;
    QPointF newPosition_;
};
