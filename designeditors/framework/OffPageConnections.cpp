/*
 * Switches a connection between off-page and normal drawing as a connector takes or drops it, and
 * shows or hides the connector to match.
 */
#include "OffPageConnections.h"

#include "ConnectionEndpoint.h"
#include "GraphicsConnection.h"

void OffPageConnections::attached(ConnectionEndpoint* connector, GraphicsConnection* connection)
{
    if (connection->getRoutingMode() != GraphicsConnection::ROUTING_MODE_OFFPAGE)
    {
        connection->setRoutingMode(GraphicsConnection::ROUTING_MODE_OFFPAGE);
        connection->setDefaultColor();
    }
    // Outside the check, since a connection may arrive already in off-page mode while the
    // connector is still hidden.
    connector->setVisible(true);
}

void OffPageConnections::detached(ConnectionEndpoint* connector, GraphicsConnection* connection)
{
    if (connection->getRoutingMode() != GraphicsConnection::ROUTING_MODE_NORMAL)
    {
        connection->setRoutingMode(GraphicsConnection::ROUTING_MODE_NORMAL);
        connection->setVisible(true);
        connection->setDefaultColor();
    }
    // Other connections may still hang here; only the last one to leave hides the connector.
    if (connector->getConnections().isEmpty())
    {
        connector->setVisible(false);
    }
}

void OffPageConnections::reroute(ConnectionEndpoint* connector)
{
    for (GraphicsConnection* connection : connector->getConnections())
    {
        connection->updatePosition();
    }
}
