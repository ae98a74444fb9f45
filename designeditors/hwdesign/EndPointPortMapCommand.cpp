/*
 * Switches an endpoint's interface between two complete port map lists and has the endpoint update
 * after each switch. The old list is read at construction, so the command must be created before
 * the list changes.
 */
#include "EndPointPortMapCommand.h"

#include "HWConnectionEndpoint.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/PortMap.h>

EndPointPortMapCommand::EndPointPortMapCommand(HWConnectionEndpoint* endpoint,
    QList<QSharedPointer<PortMap>> newPortMaps, QUndoCommand* parent)
    : QUndoCommand(parent), endpoint_(endpoint), newPortMaps_(newPortMaps)
{
    QSharedPointer<BusInterface> busInterface = endpoint->getBusInterface();
    if (busInterface && busInterface->getPortMaps())
    {
        // Copies the list but shares the maps in it, so an edit inside a map also shows after
        // undo.
        oldPortMaps_ = *busInterface->getPortMaps();
    }
}

void EndPointPortMapCommand::undo()
{
    apply(oldPortMaps_);
}

void EndPointPortMapCommand::redo()
{
    apply(newPortMaps_);
}

void EndPointPortMapCommand::apply(const QList<QSharedPointer<PortMap>>& portMaps)
{
    QSharedPointer<BusInterface> busInterface = endpoint_->getBusInterface();
    if (!endpoint_->isBus() || !busInterface || !busInterface->getPortMaps())
    {
        return;
    }
    *busInterface->getPortMaps() = portMaps;
    endpoint_->updateInterface();
}
