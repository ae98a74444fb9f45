#pragma once

#include <QSharedPointer>

class ConnectionEndpoint;
class GraphicsConnection;
class HWDesignDiagram;
class QUndoCommand;

// The design records of a connection the user draws in a hardware diagram: an interconnection or
// an ad-hoc connection with its route, named by the connection's default name, and the command
// that adds them, which also completes a draft top-level interface at one end.
class HWConnectionRecords
{
public:
    explicit HWConnectionRecords(HWDesignDiagram* diagram);

    // The connection between the endpoints with its records; not yet in the design.
    GraphicsConnection* createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end);
    // Not yet run; an empty command when the user cancelled completing a draft.
    QSharedPointer<QUndoCommand> createAddCommand(GraphicsConnection* connection);

private:
    // Not owned.
    HWDesignDiagram* diagram_;
};
