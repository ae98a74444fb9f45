/*
 * Takes a port off its instance box, along with its connections, as one undoable step. The
 * constructor turns the connections into child commands once. Redo runs these first, then removes
 * the port, its position entries and its scene item; undo brings the port back before the
 * connections.
 */
#include "SWPortDeleteCommand.h"

#include "ApiConnectionDeleteCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionDeleteCommand.h"
#include "ComGraphicsConnection.h"
#include "SWPortItem.h"
#include "SystemComponentItem.h"

#include <docmodel/design/ComponentInstance.h>

#include <QGraphicsScene>

// The port must still be on its box and in its scene here, as both are read from it and kept for
// undo.
SWPortDeleteCommand::SWPortDeleteCommand(SWPortItem* port, QSharedPointer<Design> design, QUndoCommand* parent)
    : QUndoCommand(parent), port_(port), item_(dynamic_cast<SystemComponentItem*>(port->parentItem())),
      scene_(port->scene())
{
    QList<GraphicsConnection*> connections = port_->getConnections();
    if (ConnectionEndpoint* connector = port_->getOffPageConnector())
    {
        connections.append(connector->getConnections());
    }
    // An untyped port takes the connections of both kinds: they would be left without their end.
    const bool untyped = !port_->getApiInterface() && !port_->getComInterface();
    for (GraphicsConnection* connection : connections)
    {
        // A port with an API interface takes only its API connections along, one with just a COM
        // interface only its COM ones.
        if (connection->type() == ApiGraphicsConnection::TYPE && (untyped || port_->getApiInterface()))
        {
            new ApiConnectionDeleteCommand(static_cast<ApiGraphicsConnection*>(connection), design, this);
        }
        else if (connection->type() == ComGraphicsConnection::TYPE && (untyped || !port_->getApiInterface()))
        {
            new ComConnectionDeleteCommand(static_cast<ComGraphicsConnection*>(connection), design, this);
        }
    }
}

SWPortDeleteCommand::~SWPortDeleteCommand()
{
    if (ownsPort_)
    {
        delete port_;
    }
}

void SWPortDeleteCommand::undo()
{
    // Redo took the port out of the scene, so it has to return before the box takes it back.
    if (scene_ && port_->scene() != scene_)
    {
        scene_->addItem(port_);
    }
    item_->addPort(port_);
    movedRoutes_.restore();
    ownsPort_ = false;
    // Stored as an API position whatever the type, as the box reads an untyped port's place there.
    item_->getComponentInstance()->updateApiInterfacePosition(port_->name(), port_->pos());
    // The connections come last because they need the port in place as their end.
    QUndoCommand::undo();
}

void SWPortDeleteCommand::redo()
{
    // The connections go while the port is still on the box.
    QUndoCommand::redo();
    // Removal runs inside the recording so that undo can restore the routes it changes.
    movedRoutes_.record(scene_, [this]() { item_->removePort(port_); });
    const QSharedPointer<ComponentInstance> instance = item_->getComponentInstance();
    if (instance->getApiInterfacePositions().contains(port_->name()))
    {
        instance->removeApiInterfacePosition(port_->name());
    }
    if (instance->getComInterfacePositions().contains(port_->name()))
    {
        instance->removeComInterfacePosition(port_->name());
    }
    if (port_->scene())
    {
        port_->scene()->removeItem(port_);
    }
    // An item removed from its scene belongs to the caller, so the destructor must delete it.
    ownsPort_ = true;
}
