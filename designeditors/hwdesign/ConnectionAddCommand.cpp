/*
 * Puts a drawn connection into the scene, attaches its ends and enters its interconnection and
 * route in the design. Undo reverses this but keeps the connection object with its placement, so
 * that a later redo can reuse it.
 */
#include "ConnectionAddCommand.h"

#include "HWConnection.h"

#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>

#include <QGraphicsScene>

ConnectionAddCommand::ConnectionAddCommand(QGraphicsScene* scene, GraphicsConnection* connection,
    QSharedPointer<Design> design)
    : QUndoCommand(), connection_(connection), design_(design), scene_(scene), alive_(connection)
{
}

ConnectionAddCommand::~ConnectionAddCommand()
{
    if (ownsConnection_ && alive_)
    {
        delete connection_;
    }
}

void ConnectionAddCommand::redo()
{
    QUndoCommand::redo();
    // A connection already in this scene is not added again.
    if (connection_->scene() != scene_)
    {
        scene_->addItem(connection_);
    }
    auto* busConnection = dynamic_cast<HWConnection*>(connection_);
    // The recorded placement is tried first; connectEnds is the fallback, and the sole way for a
    // connection that is not an HWConnection.
    const bool attached =
        (busConnection && busConnection->restorePlacement(placement_)) || connection_->connectEnds();
    if (attached && busConnection && design_)
    {
        design_->getInterconnections()->append(busConnection->getInterconnection());
        design_->addRoute(busConnection->getConnectionRoute());
    }
    ownsConnection_ = false;
}

void ConnectionAddCommand::undo()
{
    if (connection_->scene())
    {
        scene_->removeItem(connection_);
    }
    connection_->setSelected(false);
    auto* busConnection = dynamic_cast<HWConnection*>(connection_);
    if (busConnection)
    {
        // Must be read before disconnectEnds, after which the connection no longer has the ends to
        // record.
        placement_ = busConnection->placement();
    }
    connection_->disconnectEnds();
    ownsConnection_ = true;
    if (busConnection && design_)
    {
        design_->getInterconnections()->removeAll(busConnection->getInterconnection());
        design_->removeRoute(busConnection->getConnectionRoute());
    }
    QUndoCommand::undo();
}

void ConnectionAddCommand::releaseConnection()
{
    ownsConnection_ = false;
}
