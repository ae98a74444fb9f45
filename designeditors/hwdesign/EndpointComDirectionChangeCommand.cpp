/*
 * Swaps the direction of the endpoint's COM interface between the value read at construction and
 * the new one; the endpoint then updates itself and rechecks its connections.
 */
#include "EndpointComDirectionChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/designconfiguration/ComInterface.h>

namespace
{
DirectionTypes::Direction currentValue(const ConnectionEndpoint* endpoint)
{
    QSharedPointer<ComInterface> comInterface = endpoint->getComInterface();
    // An endpoint without a COM interface yields the invalid direction as its old value; apply()
    // skips the write as long as there is no interface.
    return comInterface ? comInterface->getDirection() : DirectionTypes::DIRECTION_INVALID;
}
}

EndpointComDirectionChangeCommand::EndpointComDirectionChangeCommand(ConnectionEndpoint* endpoint,
    DirectionTypes::Direction newDirection)
    : EndpointValueCommand(endpoint, currentValue(endpoint), newDirection, false, nullptr)
{
}

void EndpointComDirectionChangeCommand::apply(const DirectionTypes::Direction& value)
{
    if (QSharedPointer<ComInterface> comInterface = endpoint()->getComInterface())
    {
        comInterface->setDirection(value);
    }
    endpoint()->updateInterface();
    endpoint()->revalidateConnections();
}
