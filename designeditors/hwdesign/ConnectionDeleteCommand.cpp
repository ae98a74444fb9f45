#include "ConnectionDeleteCommand.h"

#include "AdHocConnectionDeleteCommand.h"
#include "AdHocConnectionItem.h"
#include "HWConnection.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>

#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>

ConnectionDeleteCommand::ConnectionDeleteCommand(DesignDiagram* diagram, HWConnection* connection,
    QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), diagram_(diagram), alive_(connection)
{
    for (Association* association : connection_->getAssociations())
    {
        new AssociationRemoveCommand(association, diagram_, this);
    }
}

ConnectionDeleteCommand::~ConnectionDeleteCommand()
{
    if (ownsItem_ && alive_)
    {
        delete connection_;
    }
}

void ConnectionDeleteCommand::redo()
{
    connection_->setSelected(false);
    stackingPlace_.note(connection_);
    if (connection_->scene())
    {
        connection_->scene()->removeItem(connection_);
    }
    placement_ = connection_->placement();
    connection_->disconnectEnds();
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getInterconnections()->removeOne(connection_->getInterconnection());
        design->removeRoute(connection_->getConnectionRoute());
    }
    ownsItem_ = true;
    QUndoCommand::redo();
}

void ConnectionDeleteCommand::undo()
{
    QUndoCommand::undo();
    diagram_->addItem(connection_);
    stackingPlace_.restore(connection_);
    if (reattach())
    {
        connection_->endpoint1()->updateInterface();
        connection_->endpoint2()->updateInterface();
        if (QSharedPointer<Design> design = diagram_->getDesign())
        {
            design->getInterconnections()->append(connection_->getInterconnection());
            design->addRoute(connection_->getConnectionRoute());
        }
    }
    ownsItem_ = false;
}

bool ConnectionDeleteCommand::reattach()
{
    if (connection_->restorePlacement(placement_))
    {
        return true;
    }
    // Attaching names the connection after its ends; the restored one keeps its own name.
    const QString name = connection_->name();
    if (!connection_->connectEnds())
    {
        return false;
    }
    connection_->setName(name);
    return true;
}

void ConnectionDeleteCommand::deleteConnectionsOf(ConnectionEndpoint* endpoint, DesignDiagram* diagram,
    QList<GraphicsConnection*>& covered, QUndoCommand* parent)
{
    QList<GraphicsConnection*> connections = endpoint->getConnections();
    if (ConnectionEndpoint* connector = endpoint->getOffPageConnector())
    {
        connections.append(connector->getConnections());
    }
    for (GraphicsConnection* connection : connections)
    {
        if (covered.contains(connection))
        {
            continue;
        }
        if (auto* busConnection = dynamic_cast<HWConnection*>(connection))
        {
            new ConnectionDeleteCommand(diagram, busConnection, parent);
        }
        else if (auto* adHocConnection = dynamic_cast<AdHocConnectionItem*>(connection))
        {
            new AdHocConnectionDeleteCommand(diagram, adHocConnection, parent);
        }
        covered.append(connection);
    }
}
