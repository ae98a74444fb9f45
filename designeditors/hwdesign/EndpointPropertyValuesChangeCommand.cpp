/*
 * Replaces the property values of the endpoint's COM interface as one whole map, old or new, and
 * then updates the endpoint; connections are not rechecked here.
 */
#include "EndpointPropertyValuesChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/designconfiguration/ComInterface.h>

namespace
{
QMap<QString, QString> currentValue(const ConnectionEndpoint* endpoint)
{
    QSharedPointer<ComInterface> comInterface = endpoint->getComInterface();
    // Without a COM interface the old value is an empty map, and apply() leaves the model alone
    // while that is so.
    return comInterface ? comInterface->getPropertyValues() : QMap<QString, QString>();
}
}

EndpointPropertyValuesChangeCommand::EndpointPropertyValuesChangeCommand(ConnectionEndpoint* endpoint,
    const QMap<QString, QString>& newValues)
    : EndpointValueCommand(endpoint, currentValue(endpoint), newValues, false, nullptr)
{
}

void EndpointPropertyValuesChangeCommand::apply(const QMap<QString, QString>& value)
{
    if (QSharedPointer<ComInterface> comInterface = endpoint()->getComInterface())
    {
        comInterface->setPropertyValues(value);
    }
    endpoint()->updateInterface();
}
