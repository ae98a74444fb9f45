/*
 * Keeps the design's interconnection lists, route records and port positions in step with the
 * connection items of the diagram. The item's class picks the API or the COM list, while the route
 * is looked up separately through SWGraphicsConnection. addToDesign() and removeFromDesign()
 * reverse each other except for list order: an interconnection taken out and put back stands last.
 */
#include "SWConnectionRecords.h"

#include "ApiGraphicsConnection.h"
#include "ComGraphicsConnection.h"
#include "SWInterfaceItem.h"
#include "SWPortItem.h"

#include <designeditors/framework/ComponentItem.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

namespace
{
QSharedPointer<ConnectionRoute> routeOf(GraphicsConnection* connection)
{
    // An item that is no software connection has no route, so the callers skip that step.
    auto* software = dynamic_cast<SWGraphicsConnection*>(connection);
    return software ? software->getRouteExtension() : QSharedPointer<ConnectionRoute>();
}
}

void SWConnectionRecords::addToDesign(GraphicsConnection* connection, const QSharedPointer<Design>& design)
{
    if (auto* api = dynamic_cast<ApiGraphicsConnection*>(connection))
    {
        // The list is extended as a local copy, so the design gets the new entry only when the
        // list is set back.
        QList<QSharedPointer<ApiInterconnection>> connections = design->getApiConnections();
        connections.append(api->getApiInterconnection());
        design->setApiConnections(connections);
    }
    else if (auto* com = dynamic_cast<ComGraphicsConnection*>(connection))
    {
        QList<QSharedPointer<ComInterconnection>> connections = design->getComConnections();
        connections.append(com->getComInterconnection());
        design->setComConnections(connections);
    }
    if (const QSharedPointer<ConnectionRoute> route = routeOf(connection))
    {
        design->addRoute(route);
    }
}

void SWConnectionRecords::removeFromDesign(GraphicsConnection* connection, const QSharedPointer<Design>& design)
{
    if (auto* api = dynamic_cast<ApiGraphicsConnection*>(connection))
    {
        QList<QSharedPointer<ApiInterconnection>> connections = design->getApiConnections();
        // Shared pointers compare by address, so a record with equal content in another object
        // stays in the list.
        connections.removeAll(api->getApiInterconnection());
        design->setApiConnections(connections);
    }
    else if (auto* com = dynamic_cast<ComGraphicsConnection*>(connection))
    {
        QList<QSharedPointer<ComInterconnection>> connections = design->getComConnections();
        connections.removeAll(com->getComInterconnection());
        design->setComConnections(connections);
    }
    if (const QSharedPointer<ConnectionRoute> route = routeOf(connection))
    {
        design->removeRoute(route);
    }
}

QSharedPointer<HierInterface> SWConnectionRecords::endReference(ConnectionEndpoint* endpoint)
{
    if (auto* port = dynamic_cast<SWPortItem*>(endpoint))
    {
        ComponentItem* owner = port->getOwnerItem();
        // An owner without an instance gives an empty instance name, yet the reference itself is
        // not null.
        const QString instanceName = owner && owner->getComponentInstance()
            ? owner->getComponentInstance()->getInstanceName() : QString();
        return QSharedPointer<ActiveInterface>::create(instanceName, port->name());
    }
    if (auto* top = dynamic_cast<SWInterfaceItem*>(endpoint))
    {
        return QSharedPointer<HierInterface>::create(top->name());
    }
    return QSharedPointer<HierInterface>();
}

void SWConnectionRecords::storeUntypedPortPosition(ConnectionEndpoint* endpoint, int endpointType)
{
    auto* port = dynamic_cast<SWPortItem*>(endpoint);
    ComponentItem* owner = port ? port->getOwnerItem() : nullptr;
    const QSharedPointer<ComponentInstance> instance = owner ? owner->getComponentInstance() : nullptr;
    // This one check also covers an endpoint that is no port and a port without an owner, as null
    // is passed along the chain; port can be used without a further test below it.
    if (!instance)
    {
        return;
    }
    const QString name = port->name();
    const QPointF position = port->pos();
    if (endpointType == ConnectionEndpoint::ENDPOINT_TYPE_API)
    {
        const QMap<QString, QPointF> comPositions = instance->getComInterfacePositions();
        // contains() is needed because value() gives (0, 0) for an absent name, which would match
        // a port at the origin. For a port at (0, 30), a COM entry at (0, 30) is removed, while
        // one at (0, 60) stays beside the new API entry.
        if (comPositions.contains(name) && comPositions.value(name) == position)
        {
            instance->removeComInterfacePosition(name);
        }
        instance->updateApiInterfacePosition(name, position);
    }
    else
    {
        const QMap<QString, QPointF> apiPositions = instance->getApiInterfacePositions();
        if (apiPositions.contains(name) && apiPositions.value(name) == position)
        {
            instance->removeApiInterfacePosition(name);
        }
        instance->updateComInterfacePosition(name, position);
    }
}
