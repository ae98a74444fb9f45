/*
 * Swaps the dependency direction of the endpoint's API interface between the value read at
 * construction and the new one, then updates the endpoint and rechecks its connections.
 */
#include "EndpointDependencyDirectionChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/designconfiguration/ApiInterface.h>

namespace
{
DependencyDirection currentValue(const ConnectionEndpoint* endpoint)
{
    QSharedPointer<ApiInterface> apiInterface = endpoint->getApiInterface();
    // Provider is the fallback when there is no API interface; apply() makes the same check again,
    // so it is not written while the interface is missing.
    return apiInterface ? apiInterface->getDependencyDirection() : DEPENDENCY_PROVIDER;
}
}

EndpointDependencyDirectionChangeCommand::EndpointDependencyDirectionChangeCommand(ConnectionEndpoint* endpoint,
    DependencyDirection newDirection)
    : EndpointValueCommand(endpoint, currentValue(endpoint), newDirection, false, nullptr)
{
}

void EndpointDependencyDirectionChangeCommand::apply(const DependencyDirection& value)
{
    if (QSharedPointer<ApiInterface> apiInterface = endpoint()->getApiInterface())
    {
        apiInterface->setDependencyDirection(value);
    }
    endpoint()->updateInterface();
    endpoint()->revalidateConnections();
}
