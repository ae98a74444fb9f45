/*
 * Deletes one line of an ad-hoc connection together with the association lines attached to it, and
 * brings all of it back on undo. Redo first records what depends on the line's present state,
 * namely stacking, placement and the design entries it alone accounts for, and only then detaches
 * the item. Undo needs those records, so it runs only after a redo.
 */
#include "AdHocConnectionDeleteCommand.h"

#include "AdHocConnectionItem.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/DesignDiagram.h>

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>

AdHocConnectionDeleteCommand::AdHocConnectionDeleteCommand(DesignDiagram* diagram, AdHocConnectionItem* connection,
    QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), diagram_(diagram), alive_(connection)
{
    for (Association* association : connection_->getAssociations())
    {
        // The new command registers itself with this one as its parent, which runs and deletes it,
        // so the pointer is not kept.
        new AssociationRemoveCommand(association, diagram_, this);
    }
}

AdHocConnectionDeleteCommand::~AdHocConnectionDeleteCommand()
{
    if (ownsItem_ && alive_)
    {
        delete connection_;
    }
}

void AdHocConnectionDeleteCommand::redo()
{
    connection_->setSelected(false);
    stackingPlace_.note(connection_);
    placement_ = connection_->placement();
    // Must come before the ends are disconnected and the item leaves the scene: the check for
    // other lines looks in the line's scene, and its own references are found by comparing them
    // with its present ends.
    takeOutOfDesign();
    connection_->disconnectEnds();
    if (connection_->scene())
    {
        connection_->scene()->removeItem(connection_);
    }
    ownsItem_ = true;
    QUndoCommand::redo();
}

void AdHocConnectionDeleteCommand::undo()
{
    QUndoCommand::undo();
    diagram_->addItem(connection_);
    stackingPlace_.restore(connection_);
    diagram_->clearSelection();
    putBackIntoDesign();
    if (!connection_->restorePlacement(placement_))
    {
        // Attaching names the connection after its ends; the restored one keeps its own name.
        const QString name = connection_->name();
        if (connection_->connectEnds())
        {
            connection_->setName(name);
        }
    }
    connection_->setVisible(true);
    ownsItem_ = false;
}

void AdHocConnectionDeleteCommand::takeOutOfDesign()
{
    // Redo can run again after an undo, so entries of the former run are dropped first.
    takenConnection_.clear();
    takenInternals_.clear();
    takenExternals_.clear();
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return;
    }
    design->removeRoute(connection_->getConnectionRoute());
    const QSharedPointer<AdHocConnection> connection = connection_->getInterconnection();
    if (!connection_->hasOtherLines())
    {
        takenConnection_.takeOne(*design->getAdHocConnections(), connection);
        return;
    }
    // With lines A-B and A-C, deleting A-B takes out only the reference to B, since A-C still ends
    // at A. Deleting A-C afterwards finds no other line and takes the whole connection above.
    for (const bool internal : {true, false})
    {
        const QList<QSharedPointer<PortReference>> alone = connection_->referencesOfThisLineAlone(internal);
        (internal ? takenInternals_ : takenExternals_)
            .take(internal ? *connection->getInternalPortReferences() : *connection->getExternalPortReferences(),
                [&alone](const QSharedPointer<PortReference>& reference) { return alone.contains(reference); });
    }
}

void AdHocConnectionDeleteCommand::putBackIntoDesign()
{
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return;
    }
    const QSharedPointer<AdHocConnection> connection = connection_->getInterconnection();
    // Put back in the reverse order of taking. Redo filled either the connection's entry or the
    // reference lists, so the others have nothing to return.
    takenExternals_.putBack(*connection->getExternalPortReferences());
    takenInternals_.putBack(*connection->getInternalPortReferences());
    takenConnection_.putBack(*design->getAdHocConnections());
    design->addRoute(connection_->getConnectionRoute());
}
