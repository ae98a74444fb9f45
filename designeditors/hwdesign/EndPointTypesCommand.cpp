/*
 * Sets the bus type and abstraction type of an endpoint's interface and renews its connections
 * around the change. Undo and redo both run the child commands first and then go through apply(),
 * which disconnects the partners, replaces the types, sets the type lock and connects the partners
 * again.
 */
#include "EndPointTypesCommand.h"

#include "HWConnectionEndpoint.h"

#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>

namespace
{
ConnectionEndpoint* partnerOf(const GraphicsConnection* connection, const ConnectionEndpoint* endpoint)
{
    // Null when the connection has no other end, which the callers check.
    return connection->endpoint1() == endpoint ? connection->endpoint2() : connection->endpoint1();
}
}

EndPointTypesCommand::EndPointTypesCommand(ConnectionEndpoint* endpoint, const VLNV& newBusType,
    const VLNV& newAbstractionType, QUndoCommand* parent)
    : QUndoCommand(parent), endpoint_(endpoint), newBusType_(newBusType), newAbstractionType_(newAbstractionType)
{
    // Whatever the interface lacks leaves an empty VLNV as the old value, and undo writes that
    // back.
    if (QSharedPointer<BusInterface> busInterface = endpoint->getBusInterface())
    {
        oldBusType_ = busInterface->getBusType();
        if (!busInterface->getAbstractionTypes()->isEmpty())
        {
            QSharedPointer<ConfigurableVLNVReference> reference =
                busInterface->getAbstractionTypes()->first()->getAbstractionRef();
            if (reference)
            {
                oldAbstractionType_ = *reference;
            }
        }
    }
}

void EndPointTypesCommand::undo()
{
    QUndoCommand::undo();
    apply(oldBusType_, oldAbstractionType_);
    endpoint_->updateInterface();
}

void EndPointTypesCommand::redo()
{
    QUndoCommand::redo();
    apply(newBusType_, newAbstractionType_);
    endpoint_->updateInterface();
}

void EndPointTypesCommand::apply(const VLNV& busType, const VLNV& abstractionType)
{
    QSharedPointer<BusInterface> busInterface = endpoint_->getBusInterface();
    if (!busInterface)
    {
        return;
    }

    // Partners are told to disconnect before the types change, while the interface still has the
    // old ones; without a chosen mode this step is skipped.
    if (busInterface->getInterfaceMode() != General::INTERFACE_MODE_COUNT)
    {
        for (GraphicsConnection* connection : endpoint_->getConnections())
        {
            if (ConnectionEndpoint* partner = partnerOf(connection, endpoint_))
            {
                partner->onDisconnect(endpoint_);
            }
        }
    }

    busInterface->setBusType(ConfigurableVLNVReference(busType));
    // Exactly one abstraction type, also when its reference is empty.
    auto abstraction = QSharedPointer<AbstractionType>::create();
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(abstractionType));
    // Further abstraction types are dropped: an interface with three ends up with one.
    busInterface->getAbstractionTypes()->clear();
    busInterface->getAbstractionTypes()->append(abstraction);

    if (auto* hwEndpoint = dynamic_cast<HWConnectionEndpoint*>(endpoint_))
    {
        // A valid bus type locks the endpoint's type, and going back to an empty one on undo
        // unlocks it.
        hwEndpoint->setTypeLocked(busType.isValid());
    }
    if (!busType.isValid())
    {
        return;
    }
    for (GraphicsConnection* connection : endpoint_->getConnections())
    {
        if (ConnectionEndpoint* partner = partnerOf(connection, endpoint_))
        {
            // Both ends are notified, and only now that the new types are in place.
            partner->onConnect(endpoint_);
            endpoint_->onConnect(partner);
        }
    }
}
