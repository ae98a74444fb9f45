/*
 * Swaps two instance items by means of child commands built once, in the constructor, from the
 * state found there. The children swap the places, then exchange the connections between ports of
 * the same name, then hand over the association lines and swap the names. Redo first puts the new
 * item on the old one's spot; undo reverses the children and then mends the instance names that
 * the returned connections carry.
 */
#include "ReplaceComponentCommand.h"

#include "BusPortItem.h"
#include "ComponentChangeNameCommand.h"
#include "HWComponentItem.h"
#include "HWConnectionEndpoint.h"
#include "PortMoveCommand.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationChangeEndpointCommand.h>
#include <designeditors/framework/ConnectionExchangeCommand.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/ItemMoveCommand.h>

namespace
{
// Pairs ports by name within one kind, so a bus port never matches an ad-hoc port of the same
// name. A null result, also given when the target is no HWComponentItem, means that the endpoint
// is left out of the exchange.
ConnectionEndpoint* counterpartOf(ConnectionEndpoint* endpoint, HWComponentItem* target)
{
    if (!target)
    {
        return nullptr;
    }
    if (endpoint->isBus())
    {
        return target->getBusPort(endpoint->name());
    }
    if (endpoint->isAdHoc())
    {
        return target->getAdHocPort(endpoint->name());
    }
    return nullptr;
}

bool hasConnections(ConnectionEndpoint* endpoint)
{
    ConnectionEndpoint* connector = endpoint->getOffPageConnector();
    return !endpoint->getConnections().isEmpty() || (connector && !connector->getConnections().isEmpty());
}

// Each connection by itself: the lines of one connection share its name, and so may a bus and an
// ad-hoc connection.
void exchangeConnections(ConnectionEndpoint* from, ConnectionEndpoint* to, QList<GraphicsConnection*>& exchanged,
    QUndoCommand* parent)
{
    for (GraphicsConnection* connection : from->getConnections())
    {
        // The list is carried through both passes, so a connection already dealt with from one
        // item is not exchanged back from the other.
        if (!exchanged.contains(connection))
        {
            new ConnectionExchangeCommand(connection, from, to, parent);
            exchanged.append(connection);
        }
    }
}
}

ReplaceComponentCommand::ReplaceComponentCommand(ComponentItem* oldItem, ComponentItem* newItem,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QObject(), QUndoCommand(parent), oldPosition_(oldItem->scenePos()), newItem_(newItem), oldItem_(oldItem)
{
    // Both moves read their positions now, before either item has moved. With the old item at
    // (100, 50) and the new one at (300, 50), the new item goes to (100, 50) and the old one to
    // (300, 50).
    new ItemMoveCommand(newItem, newItem->scenePos(), newItem->getParentStack(), oldItem->scenePos(),
        oldItem->getParentStack(), this);
    new ItemMoveCommand(oldItem, oldItem->scenePos(), oldItem->getParentStack(), newItem->scenePos(),
        newItem->getParentStack(), this);

    QList<GraphicsConnection*> exchangedConnections;
    exchangeEndpoints(oldItem, newItem, exchangedConnections);
    // The second pass takes the new item's own connections to the old item, skipping those the
    // first pass handled.
    exchangeEndpoints(newItem, oldItem, exchangedConnections);

    // One way only: associations that the new item already has stay with it.
    for (Association* association : oldItem->getAssociations())
    {
        new AssociationChangeEndpointCommand(association, oldItem, newItem, this);
    }

    // Read before the rename commands are made. With names a and b, the old item becomes b and the
    // new item becomes a.
    const QString oldName = oldItem->name();
    new ComponentChangeNameCommand(oldItem, newItem->name(), design, this);
    new ComponentChangeNameCommand(newItem, oldName, design, this);
}

void ReplaceComponentCommand::redo()
{
    // Without a parent, an item's position is its scene position, which is what was recorded. The
    // parent must therefore be cleared before the position is set.
    newItem_->setParentItem(nullptr);
    newItem_->setPos(oldPosition_);
    QUndoCommand::redo();
}

void ReplaceComponentCommand::undo()
{
    QUndoCommand::undo();
    // The names swap back before the connections return, so a returned connection still names
    // the new item as its end.
    for (ConnectionEndpoint* endpoint : oldItem_->getEndpoints())
    {
        QList<GraphicsConnection*> connections = endpoint->getConnections();
        if (ConnectionEndpoint* connector = endpoint->getOffPageConnector())
        {
            connections.append(connector->getConnections());
        }
        for (GraphicsConnection* connection : connections)
        {
            // A connection that also ends at the new item has good reason to name it, so its
            // reference is left alone.
            const bool toNewItem = (connection->endpoint1() && connection->endpoint1()->getOwnerItem() == newItem_) ||
                (connection->endpoint2() && connection->endpoint2()->getOwnerItem() == newItem_);
            if (!toNewItem)
            {
                // Both items have their former names again here. With old item a and new item b, a
                // returned connection that says b is made to say a.
                connection->changeConnectionComponentReference(newItem_->name(), oldItem_->name());
            }
        }
    }
}

void ReplaceComponentCommand::exchangeEndpoints(ComponentItem* from, ComponentItem* to,
    QList<GraphicsConnection*>& exchangedConnections)
{
    auto* target = dynamic_cast<HWComponentItem*>(to);
    for (ConnectionEndpoint* endpoint : from->getEndpoints())
    {
        // Only endpoints with lines, direct or off page, are paired; the others neither move a
        // port nor exchange anything.
        ConnectionEndpoint* counterpart = hasConnections(endpoint) ? counterpartOf(endpoint, target) : nullptr;
        if (!counterpart)
        {
            continue;
        }
        // The counterpart takes the endpoint's place within its own instance. If both ports of a
        // pair have lines, each pass adds one such move and the two places are swapped.
        new PortMoveCommand(counterpart, counterpart->pos(), endpoint->pos(), this);
        exchangeConnections(endpoint, counterpart, exchangedConnections, this);
        ConnectionEndpoint* fromConnector = endpoint->getOffPageConnector();
        ConnectionEndpoint* toConnector = counterpart->getOffPageConnector();
        // Off-page lines pass from connector to connector, so both ports must have one.
        if (fromConnector && toConnector)
        {
            exchangeConnections(fromConnector, toConnector, exchangedConnections, this);
        }
    }
}
