/*
 * Swaps the transfer type of the endpoint's COM interface between the old and new text, then
 * updates the endpoint and rechecks its connections.
 */
#include "EndpointTransferTypeChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/designconfiguration/ComInterface.h>

namespace
{
QString currentValue(const ConnectionEndpoint* endpoint)
{
    QSharedPointer<ComInterface> comInterface = endpoint->getComInterface();
    // A null string is the old value when there is no COM interface; apply() writes nothing until
    // one exists.
    return comInterface ? comInterface->getTransferType() : QString();
}
}

EndpointTransferTypeChangeCommand::EndpointTransferTypeChangeCommand(ConnectionEndpoint* endpoint,
    const QString& newTransferType)
    : EndpointValueCommand(endpoint, currentValue(endpoint), newTransferType, false, nullptr)
{
}

void EndpointTransferTypeChangeCommand::apply(const QString& value)
{
    if (QSharedPointer<ComInterface> comInterface = endpoint()->getComInterface())
    {
        comInterface->setTransferType(value);
    }
    endpoint()->updateInterface();
    endpoint()->revalidateConnections();
}
