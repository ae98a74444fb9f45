#pragma once

#include "RecordedConnection.h"

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class Design;
class GraphicsConnection;
class QGraphicsScene;

// A bus connection drawn between two interfaces, with its interconnection and route record.
class ConnectionAddCommand : public QUndoCommand
{
public:
    ConnectionAddCommand(QGraphicsScene* scene, GraphicsConnection* connection, QSharedPointer<Design> design);
    ~ConnectionAddCommand() override;

    // Children first; the design takes the records only when the ends accept each other. After an
    // undo the connection goes back onto the ends and route it had.
    void redo() override;
    void undo() override;

    // The caller deletes the undone connection itself.
    void releaseConnection();

private:
    // Owned while undone.
    GraphicsConnection* connection_;
    QSharedPointer<Design> design_;
    QGraphicsScene* scene_;
    bool ownsConnection_ = false;
    // Taken by undo as the connection leaves its ends.
    RecordedConnection::Placement placement_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<GraphicsConnection> alive_;
};
