/*
 * Puts a drawn ad-hoc connection into the scene and the design, and takes both back on undo.
 * Ownership of the item follows the scene: undo removes it and marks it as owned, redo gives it
 * back, and the destructor deletes it only while owned.
 */
#include "AdHocConnectionAddCommand.h"

#include "AdHocConnectionItem.h"

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>

#include <QGraphicsScene>

AdHocConnectionAddCommand::AdHocConnectionAddCommand(QGraphicsScene* scene, AdHocConnectionItem* connection,
    QSharedPointer<Design> design)
    : QUndoCommand(), scene_(scene), connection_(connection), design_(design), alive_(connection)
{
}

AdHocConnectionAddCommand::~AdHocConnectionAddCommand()
{
    if (ownsConnection_ && alive_)
    {
        delete connection_;
    }
}

void AdHocConnectionAddCommand::redo()
{
    QUndoCommand::redo();
    // The item may already stand in this scene, and Qt warns when an item is added to its scene
    // again.
    if (connection_->scene() != scene_)
    {
        scene_->addItem(connection_);
    }
    if (design_)
    {
        design_->getAdHocConnections()->append(connection_->getInterconnection());
        design_->addRoute(connection_->getConnectionRoute());
    }
    if (!connection_->restorePlacement(placement_))
    {
        connection_->connectEnds();
    }
    scene_->clearSelection();
    connection_->setVisible(true);
    ownsConnection_ = false;
}

void AdHocConnectionAddCommand::undo()
{
    // Read before disconnectEnds, as it describes the joined state that the next redo restores;
    // the first redo has only a default one.
    placement_ = connection_->placement();
    connection_->disconnectEnds();
    connection_->setSelected(false);
    if (connection_->scene())
    {
        connection_->scene()->removeItem(connection_);
    }
    ownsConnection_ = true;
    if (design_)
    {
        design_->getAdHocConnections()->removeAll(connection_->getInterconnection());
        design_->removeRoute(connection_->getConnectionRoute());
    }
    QUndoCommand::undo();
}

void AdHocConnectionAddCommand::releaseConnection()
{
    ownsConnection_ = false;
}
