/*
 * Builds a replacement out of child commands, all created in the constructor with this command as
 * parent. QUndoCommand owns them, runs them in the order of creation on redo and in reverse on
 * undo, so the order of the statements is the order of the edits. The new box is first moved or
 * added, then connections change over, and at last the old box goes, unless it is kept.
 * Connections without a matching port on the other box are deleted.
 */
#include "ReplaceSystemComponentCommand.h"

#include "ApiConnectionDeleteCommand.h"
#include "ApiConnectionExchangeCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionDeleteCommand.h"
#include "ComConnectionExchangeCommand.h"
#include "ComGraphicsConnection.h"
#include "SWPortItem.h"
#include "SWPortMoveCommand.h"
#include "SystemComponentAddCommand.h"
#include "SystemComponentDeleteCommand.h"
#include "SystemComponentItem.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationChangeEndpointCommand.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionExchangeCommand.h>
#include <designeditors/framework/ItemMoveCommand.h>

#include <QStringList>

ReplaceSystemComponentCommand::ReplaceSystemComponentCommand(ComponentItem* oldItem, ComponentItem* newItem,
    bool existing, bool keepOld, QSharedPointer<Design> design)
    : QObject(), QUndoCommand(), oldItem_(oldItem), newItem_(newItem), existing_(existing)
{
    if (existing_)
    {
        // Boxes of different types do not trade places; only their connections are exchanged.
        if (oldItem_->type() == newItem_->type())
        {
            new ItemMoveCommand(newItem_, newItem_->scenePos(), newItem_->getParentStack(), oldItem_->scenePos(),
                oldItem_->getParentStack(), this);
            if (keepOld)
            {
                // Both moves take their positions now, before either has run, so a kept old box
                // goes to where the new one stood: boxes at y 40 and 150 end at 150 and 40.
                new ItemMoveCommand(oldItem_, oldItem_->scenePos(), oldItem_->getParentStack(),
                    newItem_->scenePos(), newItem_->getParentStack(), this);
            }
        }
    }
    else
    {
        auto* add = new SystemComponentAddCommand(oldItem_->getParentStack(), newItem_, design, this);
        // The child's signals are passed on as this command's own, so a listener needs to connect
        // only here.
        connect(add, &SystemComponentAddCommand::componentInstantiated,
            this, &ReplaceSystemComponentCommand::componentInstantiated, Qt::UniqueConnection);
        connect(add, &SystemComponentAddCommand::componentInstanceRemoved,
            this, &ReplaceSystemComponentCommand::componentInstanceRemoved, Qt::UniqueConnection);
    }

    // Queued ahead of the removal below, so the matched connections have left the old box by the
    // time it is deleted.
    exchangeEndpoints(oldItem_, newItem_, design);

    if (keepOld)
    {
        // The connections are read while the commands are still being built, so this pass sees
        // those the new box had at the start, not the ones the first pass will bring to it.
        exchangeEndpoints(newItem_, oldItem_, design);
    }
    else
    {
        auto* removal = new SystemComponentDeleteCommand(oldItem_, design, this);
        connect(removal, &SystemComponentDeleteCommand::componentInstantiated,
            this, &ReplaceSystemComponentCommand::componentInstantiated, Qt::UniqueConnection);
        connect(removal, &SystemComponentDeleteCommand::componentInstanceRemoved,
            this, &ReplaceSystemComponentCommand::componentInstanceRemoved, Qt::UniqueConnection);
        // Association lines change over only when the old box goes; a kept box keeps its own.
        for (Association* association : oldItem_->getAssociations())
        {
            new AssociationChangeEndpointCommand(association, oldItem_, newItem_, this);
        }
    }
}

void ReplaceSystemComponentCommand::redo()
{
    // Skipped only for an existing box of another type, which stays where it is. Otherwise the new
    // box is placed on the old one before the children run; without a parent its position is in
    // scene coordinates, so the old box's scene position can be set as it is.
    if (oldItem_->type() == newItem_->type() || !existing_)
    {
        const QPointF position = oldItem_->scenePos();
        newItem_->setParentItem(nullptr);
        newItem_->setPos(position);
    }
    QUndoCommand::redo();
}

void ReplaceSystemComponentCommand::exchangeEndpoints(ComponentItem* from, ComponentItem* to,
    const QSharedPointer<Design>& design)
{
    auto* target = dynamic_cast<SystemComponentItem*>(to);
    // A connection between two ports of the same box turns up at both of them. Its name is noted
    // at the first, so it gets one delete command and not two.
    QStringList handledNames;
    for (ConnectionEndpoint* endpoint : from->getEndpoints())
    {
        ConnectionEndpoint* connector = endpoint->getOffPageConnector();
        const QList<GraphicsConnection*> connections = endpoint->getConnections();
        const QList<GraphicsConnection*> offPageConnections =
            connector ? connector->getConnections() : QList<GraphicsConnection*>();
        if (connections.isEmpty() && offPageConnections.isEmpty())
        {
            // A port without connections needs no counterpart, so its absence on the other box
            // costs nothing.
            continue;
        }

        // A box that is not a SystemComponentItem offers no counterparts, so all connections found
        // here go to deletion.
        SWPortItem* counterpart = target ? target->getSWPortMatchingEndpoint(endpoint) : nullptr;
        if (counterpart)
        {
            // Port positions are relative to their box, so the counterpart takes the same spot on
            // its own box. The move is queued before the exchanges, which then find the port in
            // its place.
            new SWPortMoveCommand(counterpart, counterpart->pos(), endpoint->pos(), this);
            for (GraphicsConnection* connection : connections)
            {
                exchangeConnection(connection, endpoint, counterpart);
            }
            for (GraphicsConnection* connection : offPageConnections)
            {
                // Off-page connections go from connector to connector, not to the port itself, and
                // so stay off-page.
                exchangeConnection(connection, connector, counterpart->getOffPageConnector());
            }
            continue;
        }

        for (GraphicsConnection* connection : connections + offPageConnections)
        {
            if (!handledNames.contains(connection->name()))
            {
                deleteConnection(connection, design);
                handledNames.append(connection->name());
            }
        }
    }
}

void ReplaceSystemComponentCommand::exchangeConnection(GraphicsConnection* connection, ConnectionEndpoint* from,
    ConnectionEndpoint* to)
{
    // The type value decides which static_cast is valid. COM and API connections need their own
    // commands because an interconnection record follows the line; the rest take the framework's
    // plain exchange.
    if (connection->type() == ComGraphicsConnection::TYPE)
    {
        new ComConnectionExchangeCommand(static_cast<ComGraphicsConnection*>(connection), from, to, this);
    }
    else if (connection->type() == ApiGraphicsConnection::TYPE)
    {
        new ApiConnectionExchangeCommand(static_cast<ApiGraphicsConnection*>(connection), from, to, this);
    }
    else
    {
        new ConnectionExchangeCommand(connection, from, to, this);
    }
}

void ReplaceSystemComponentCommand::deleteConnection(GraphicsConnection* connection,
    const QSharedPointer<Design>& design)
{
    if (connection->type() == ComGraphicsConnection::TYPE)
    {
        // Not stored: the parent passed last owns the command and runs it with the others.
        new ComConnectionDeleteCommand(static_cast<ComGraphicsConnection*>(connection), design, this);
    }
    else if (connection->type() == ApiGraphicsConnection::TYPE)
    {
        new ApiConnectionDeleteCommand(static_cast<ApiGraphicsConnection*>(connection), design, this);
    }
}
