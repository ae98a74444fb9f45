#pragma once

class ConnectionEndpoint;
class GraphicsConnection;

// The bookkeeping every off-page connector shares: a connection it holds is drawn off page, and
// the connector is shown exactly while it holds one.
namespace OffPageConnections
{
// After the connector took the connection into its list.
void attached(ConnectionEndpoint* connector, GraphicsConnection* connection);
// After the connector dropped the connection from its list.
void detached(ConnectionEndpoint* connector, GraphicsConnection* connection);
// The connector moved: its connections follow.
void reroute(ConnectionEndpoint* connector);
}
