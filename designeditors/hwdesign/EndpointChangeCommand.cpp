/*
 * Writes an interface mode into the endpoint's bus interface on undo and redo, then has the
 * endpoint recheck its connections and update itself; any child commands run before the write.
 */
#include "EndpointChangeCommand.h"

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/component/BusInterface.h>

namespace
{
General::InterfaceMode currentValue(const ConnectionEndpoint* endpoint)
{
    QSharedPointer<BusInterface> busInterface = endpoint->getBusInterface();
    // With no bus interface the mode count is kept as the old value, and apply() writes nothing
    // while the interface is missing.
    return busInterface ? busInterface->getInterfaceMode() : General::INTERFACE_MODE_COUNT;
}
}

EndpointChangeCommand::EndpointChangeCommand(ConnectionEndpoint* endpoint,
    General::InterfaceMode newMode, QUndoCommand* parent)
    : EndpointValueCommand(endpoint, currentValue(endpoint), newMode, true, parent)
{
}

void EndpointChangeCommand::apply(const General::InterfaceMode& value)
{
    if (QSharedPointer<BusInterface> busInterface = endpoint()->getBusInterface())
    {
        busInterface->setInterfaceMode(value);
    }
    endpoint()->revalidateConnections();
    endpoint()->updateInterface();
}
