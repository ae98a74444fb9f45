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
    connectionIndex_ = -1;
    takenReferences_.clear();
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return;
    }
    design->removeRoute(connection_->getConnectionRoute());
    const QSharedPointer<AdHocConnection> connection = connection_->getInterconnection();
    if (!connection_->hasOtherLines())
    {
        connectionIndex_ = design->getAdHocConnections()->indexOf(connection);
        if (connectionIndex_ >= 0)
        {
            design->getAdHocConnections()->removeAt(connectionIndex_);
        }
        return;
    }
    takeReferences(connection->getInternalPortReferences(), true);
    takeReferences(connection->getExternalPortReferences(), false);
}

void AdHocConnectionDeleteCommand::takeReferences(const QSharedPointer<QList<QSharedPointer<PortReference>>>& list,
    bool internal)
{
    const QList<QSharedPointer<PortReference>> alone = connection_->referencesOfThisLineAlone(internal);
    if (alone.isEmpty())
    {
        return;
    }
    for (int i = list->size() - 1; i >= 0; --i)
    {
        if (alone.contains(list->at(i)))
        {
            takenReferences_.append({list, i, list->takeAt(i)});
        }
    }
}

void AdHocConnectionDeleteCommand::putBackIntoDesign()
{
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return;
    }
    for (auto taken = takenReferences_.crbegin(); taken != takenReferences_.crend(); ++taken)
    {
        taken->list->insert(qMin(taken->index, taken->list->size()), taken->reference);
    }
    if (connectionIndex_ >= 0)
    {
        const QSharedPointer<QList<QSharedPointer<AdHocConnection>>> connections = design->getAdHocConnections();
        connections->insert(qMin(connectionIndex_, connections->size()), connection_->getInterconnection());
    }
    design->addRoute(connection_->getConnectionRoute());
}
