/*
 * Stands in for its parent endpoint while connections are drawn off-page. Taking a connection
 * switches it to off-page routing and shows the connector; giving it back restores normal routing,
 * and the last one to leave hides the connector again.
 */
#include "TestOffPageConnector.h"

#include <designeditors/framework/GraphicsConnection.h>

namespace
{
const qreal CONNECTOR_DISTANCE = 30;

TestEndpoint::Options connectorOptions(const TestEndpoint* parentEndpoint)
{
    TestEndpoint::Options options;
    // Only the type is carried over. The offPageConnector option stays false, which keeps the base
    // constructor from building a connector for the connector without end.
    options.endpointType = parentEndpoint->getType();
    return options;
}
}

TestOffPageConnector::TestOffPageConnector(TestEndpoint* parentEndpoint)
    : TestEndpoint(parentEndpoint->name(), parentEndpoint, connectorOptions(parentEndpoint)),
      parentEndpoint_(parentEndpoint)
{
    setPos(0, -CONNECTOR_DISTANCE);
    setFlag(ItemStacksBehindParent);
    hide();
}

int TestOffPageConnector::type() const
{
    return Type;
}

void TestOffPageConnector::addConnection(GraphicsConnection* connection)
{
    TestEndpoint::addConnection(connection);
    if (!connection->isOffPage())
    {
        connection->setRoutingMode(GraphicsConnection::ROUTING_MODE_OFFPAGE);
        connection->setDefaultColor();
    }
    show();
}

void TestOffPageConnector::removeConnection(GraphicsConnection* connection)
{
    TestEndpoint::removeConnection(connection);
    if (connection->isOffPage())
    {
        connection->setRoutingMode(GraphicsConnection::ROUTING_MODE_NORMAL);
        // Shown again explicitly, whatever visibility it had while routed off-page.
        connection->setVisible(true);
        connection->setDefaultColor();
    }
    // Tested after the base class has dropped the connection: with two attached, removing one
    // leaves the connector visible.
    if (getConnections().isEmpty())
    {
        hide();
    }
}

QString TestOffPageConnector::name() const
{
    // Asks the parent each time, so a rename there shows here at once; the name passed to the base
    // constructor is just the one at creation.
    return parentEndpoint_->name();
}

ComponentItem* TestOffPageConnector::getOwnerItem() const
{
    return parentEndpoint_->getOwnerItem();
}

QSharedPointer<Component> TestOffPageConnector::getOwnerComponent() const
{
    return parentEndpoint_->getOwnerComponent();
}

ConnectionEndpoint* TestOffPageConnector::getOffPageConnector() const
{
    return nullptr;
}

bool TestOffPageConnector::isHierarchical() const
{
    return parentEndpoint_->isHierarchical();
}
