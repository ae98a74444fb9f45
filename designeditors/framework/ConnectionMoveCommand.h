#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

class ConnectionEndpoint;
class GraphicsConnection;

// A connection's route before and after a drag. After an end drag that attached the connection
// elsewhere it also brings back the former ends and name. Its children, what the attach changed
// in the design's records, run first both ways, so that the name it compares is the records'.
class ConnectionMoveCommand : public QUndoCommand
{
public:
    // The new route is the connection's route now.
    ConnectionMoveCommand(GraphicsConnection* connection, const QList<QPointF>& oldRoute,
        QUndoCommand* parent = nullptr);
    // The new ends and name are the connection's now.
    ConnectionMoveCommand(GraphicsConnection* connection, const QList<QPointF>& oldRoute,
        ConnectionEndpoint* oldEndpoint1, ConnectionEndpoint* oldEndpoint2, const QString& oldName,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    struct State
    {
        QPointer<ConnectionEndpoint> endpoint1;
        QPointer<ConnectionEndpoint> endpoint2;
        QString name;
        QList<QPointF> route;
    };

    void apply(const State& state);

    // Not owned.
    GraphicsConnection* connection_;
    bool changesEnds_;
    State oldState_;
    State newState_;
};
