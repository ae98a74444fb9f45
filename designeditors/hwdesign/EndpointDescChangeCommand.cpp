/*
 * Reads the endpoint's description at construction and writes the old or new text back through the
 * endpoint itself, with no connection check and no children run.
 */
#include "EndpointDescChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

namespace
{
QString currentValue(const ConnectionEndpoint* endpoint)
{
    return endpoint->description();
}
}

EndpointDescChangeCommand::EndpointDescChangeCommand(ConnectionEndpoint* endpoint, const QString& newDescription)
    : EndpointValueCommand(endpoint, currentValue(endpoint), newDescription, false, nullptr)
{
}

void EndpointDescChangeCommand::apply(const QString& value)
{
    endpoint()->setDescription(value);
}
