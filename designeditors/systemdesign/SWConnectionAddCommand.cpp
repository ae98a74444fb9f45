/*
 * Puts a drawn connection into the scene and the design, and takes it out again. redo() adds the
 * item, attaches its ends and then stores its records; undo() reverses this and makes the command
 * the item's owner. Ownership follows the last step run, which decides whether the destructor
 * deletes the connection.
 */
#include "SWConnectionAddCommand.h"

#include "SWGraphicsConnection.h"
#include "SWConnectionRecords.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <QGraphicsScene>

SWConnectionAddCommand::SWConnectionAddCommand(QGraphicsScene* scene, SWGraphicsConnection* connection,
    QSharedPointer<Design> design, int endpointType)
    : QUndoCommand(), connection_(connection), scene_(scene), design_(design), endpointType_(endpointType),
      alive_(connection)
{
}

SWConnectionAddCommand::~SWConnectionAddCommand()
{
    // alive_ turns null when the connection's QObject parent has deleted it, which keeps
    // connection_ from being deleted twice.
    if (ownsConnection_ && alive_)
    {
        delete connection_;
    }
}

void SWConnectionAddCommand::undo()
{
    if (connection_->scene() == scene_)
    {
        scene_->removeItem(connection_);
    }
    connection_->setSelected(false);
    connection_->disconnectEnds();
    SWConnectionRecords::removeFromDesign(connection_, design_);
    ownsConnection_ = true;
}

void SWConnectionAddCommand::redo()
{
    // The item may already stand in the scene at the first redo, so it is added only when it does
    // not.
    if (connection_->scene() != scene_)
    {
        scene_->addItem(connection_);
    }
    // Attaching renames the connection after its ends; a redo keeps the name it had.
    const QString name = connection_->name();
    if (connection_->connectEnds())
    {
        // An unnamed connection keeps the name that attaching gave it.
        if (!name.isEmpty())
        {
            connection_->setName(name);
        }
        // Attaching may give an untyped end its type; only an end still untyped is placed here.
        if (connection_->endpoint1()->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
        {
            SWConnectionRecords::storeUntypedPortPosition(connection_->endpoint1(), endpointType_);
        }
        else if (connection_->endpoint2()->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
        {
            SWConnectionRecords::storeUntypedPortPosition(connection_->endpoint2(), endpointType_);
        }
        SWConnectionRecords::addToDesign(connection_, design_);
    }
    ownsConnection_ = false;
}
