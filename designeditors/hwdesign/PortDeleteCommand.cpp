/*
 * Takes a port out of its instance together with all that depends on it. The constructor only
 * gathers child commands, for the connections and for the mapped physical ports; redo runs them
 * before the port leaves, and undo puts the port back before they reverse. The port object
 * survives in between, so the children can keep referring to it.
 */
#include "PortDeleteCommand.h"

#include "ConnectionDeleteCommand.h"
#include "DeletePhysicalPortCommand.h"
#include "HWComponentItem.h"
#include "HWConnection.h"
#include "HWConnectionEndpoint.h"

#include <designeditors/framework/DesignDiagram.h>

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>

#include <QGraphicsScene>

PortDeleteCommand::PortDeleteCommand(DesignDiagram* diagram, HWConnectionEndpoint* port, QUndoCommand* parent)
    : QUndoCommand(parent),
      port_(port),
      componentItem_(dynamic_cast<HWComponentItem*>(port->parentItem())),
      scene_(port->scene())
{
    // Lines drawn off page hang on the port's connector instead of the port, so both lists are
    // needed to find every line.
    QList<GraphicsConnection*> connections = port_->getConnections();
    if (ConnectionEndpoint* connector = port_->getOffPageConnector())
    {
        connections.append(connector->getConnections());
    }
    for (GraphicsConnection* connection : connections)
    {
        if (auto* busConnection = dynamic_cast<HWConnection*>(connection))
        {
            // The parent passed here takes the child over, runs it and deletes it.
            new ConnectionDeleteCommand(diagram, busConnection, this);
        }
    }

    QSharedPointer<BusInterface> busInterface = port_->getBusInterface();
    // A port outside an instance, or one without port maps, has only connections to take along.
    if (!componentItem_ || !busInterface || !busInterface->getPortMaps())
    {
        return;
    }
    QSharedPointer<Component> component = componentItem_->getComponentModel();
    for (const QSharedPointer<PortMap>& portMap : *busInterface->getPortMaps())
    {
        QSharedPointer<PortMap::PhysicalPort> physical = portMap ? portMap->getPhysicalPort() : nullptr;
        QSharedPointer<Port> physicalPort = physical && component ? component->getPort(physical->name) : nullptr;
        // A port map whose name matches no port of the component adds no child.
        if (physicalPort)
        {
            new DeletePhysicalPortCommand(component, physicalPort, this);
        }
    }
}

PortDeleteCommand::~PortDeleteCommand()
{
    if (ownsPort_)
    {
        delete port_;
    }
}

void PortDeleteCommand::redo()
{
    QUndoCommand::redo();
    movedRoutes_.record(scene_, [this]() {
        if (componentItem_)
        {
            componentItem_->removePort(port_);
        }
        if (port_->scene())
        {
            port_->scene()->removeItem(port_);
        }
    });
    ownsPort_ = true;
}

void PortDeleteCommand::undo()
{
    if (componentItem_)
    {
        componentItem_->addPort(port_);
    }
    else if (scene_)
    {
        scene_->addItem(port_);
    }
    movedRoutes_.restore();
    ownsPort_ = false;
    // The children run last because the connections need the port back in place first.
    QUndoCommand::undo();
}
