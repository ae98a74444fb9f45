/*
 * Takes a bus connection out of the scene and the design and can put it back as it was. Redo
 * records the stacking place, the design entries and the placement, each before the step that
 * would destroy it; undo uses these records to rebuild the line. Association lines are handled by
 * child commands, which redo runs last and undo first. A static helper creates the fitting delete
 * commands for all connections at an endpoint, for use by commands that delete whole items.
 */
#include "ConnectionDeleteCommand.h"

#include "AdHocConnectionDeleteCommand.h"
#include "AdHocConnectionItem.h"
#include "HWConnection.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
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
    // The command deletes the connection only if it holds it and the guarded pointer shows that it
    // still exists; otherwise it would be deleted twice.
    if (ownsItem_ && alive_)
    {
        delete connection_;
    }
}

void ConnectionDeleteCommand::redo()
{
    connection_->setSelected(false);
    // The place among the other items can be noted only while the connection is still in the
    // scene.
    stackingPlace_.note(connection_);
    takeOutOfDesign();
    if (connection_->scene())
    {
        connection_->scene()->removeItem(connection_);
    }
    // The placement has to be taken before the ends are disconnected, or undo would have no ends
    // to go back to.
    placement_ = connection_->placement();
    connection_->disconnectEnds();
    ownsItem_ = true;
    QUndoCommand::redo();
}

void ConnectionDeleteCommand::undo()
{
    QUndoCommand::undo();
    diagram_->addItem(connection_);
    stackingPlace_.restore(connection_);
    // If the ends cannot be attached again, the line is still back in the scene, but the design
    // gets neither its route nor its interfaces.
    if (reattach())
    {
        connection_->endpoint1()->updateInterface();
        connection_->endpoint2()->updateInterface();
        putBackIntoDesign();
    }
    ownsItem_ = false;
}

void ConnectionDeleteCommand::takeOutOfDesign()
{
    // Each redo fills these records anew, so entries left from an earlier redo must not remain.
    takenInterconnection_.clear();
    takenActives_.clear();
    takenHierarchicals_.clear();
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return;
    }
    design->removeRoute(connection_->getConnectionRoute());
    const QSharedPointer<Interconnection> interconnection = connection_->getInterconnection();
    // Take an interconnection of A, B and C drawn as the lines A-B and A-C. Deleting A-B takes out
    // B alone, since A-C still ends at A. Deleting A-C after that finds no other line and takes
    // the whole interconnection. Undone in reverse order, the interconnection returns first and
    // then B.
    if (connection_->otherLines().isEmpty())
    {
        takenInterconnection_.takeOne(*design->getInterconnections(), interconnection);
        return;
    }
    const QList<QSharedPointer<HierInterface>> alone = connection_->interfacesOfThisLineAlone();
    takenActives_.take(*interconnection->getActiveInterfaces(),
        [&alone](const QSharedPointer<ActiveInterface>& active) { return alone.contains(active); });
    takenHierarchicals_.take(*interconnection->getHierInterfaces(),
        [&alone](const QSharedPointer<HierInterface>& hierarchical) { return alone.contains(hierarchical); });
}

void ConnectionDeleteCommand::putBackIntoDesign()
{
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return;
    }
    const QSharedPointer<Interconnection> interconnection = connection_->getInterconnection();
    // Whichever case applied on redo, all three records are put back; those that took nothing were
    // left empty.
    takenHierarchicals_.putBack(*interconnection->getHierInterfaces());
    takenActives_.putBack(*interconnection->getActiveInterfaces());
    takenInterconnection_.putBack(*design->getInterconnections());
    design->addRoute(connection_->getConnectionRoute());
}

bool ConnectionDeleteCommand::reattach()
{
    // The recorded ends are preferred because they also bring back the route; connectEnds is tried
    // only if that fails.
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

// The caller's list is both read and extended, so passing the same list for several endpoints
// keeps a connection from being deleted twice, even if both of its ends are among them.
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
        // A connection of neither kind gets no command but is listed as well, so it is not looked
        // at again.
        covered.append(connection);
    }
}
