#pragma once

#include <QPointF>
#include <QUndoCommand>

class ConnectionEndpoint;

// A port moved along the sides of its instance; positions are in the instance's coordinates.
class PortMoveCommand : public QUndoCommand
{
public:
    // The port stands at its new place when the command is made, and every port that moved with it
    // has a command of its own under the same parent: each takes exactly its recorded place.
    PortMoveCommand(ConnectionEndpoint* port, const QPointF& oldPosition, QUndoCommand* parent = nullptr);
    // A move to a place taken from elsewhere: the instance re-places the port and moves the others
    // out of its way.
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
    bool keepsRecordedPlace_ = false;
};
