#include "AdHocConnectionDeleteCommand.h"

#include "AdHocConnectionItem.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/DesignDiagram.h>

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>

AdHocConnectionDeleteCommand::AdHocConnectionDeleteCommand(DesignDiagram* diagram, AdHocConnectionItem* connection,
    QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), diagram_(diagram), alive_(connection)
{
    for (Association* association : connection_->getAssociations())
    {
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
    connection_->disconnectEnds();
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getAdHocConnections()->removeOne(connection_->getInterconnection());
        design->removeRoute(connection_->getConnectionRoute());
    }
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
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getAdHocConnections()->append(connection_->getInterconnection());
        design->addRoute(connection_->getConnectionRoute());
    }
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
