/*
 * Makes the connector a second face of its parent endpoint: interface, port and mode are read from
 * and written to the parent, so the two cannot disagree. Only type and brush are copies.
 */
#include "OffPageConnectorItem.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

OffPageConnectorItem::OffPageConnectorItem(HWConnectionEndpoint* parent)
    : OffPageConnectorBase<HWConnectionEndpoint>(parent, QVector2D(0.0f, -1.0f))
{
    setType(parent->getType());
    // The brush is a copy that goes stale when the parent's changes, until updateInterface takes
    // it again.
    setBrush(parent->brush());
}

void OffPageConnectorItem::updateInterface()
{
    setBrush(parentEndpoint()->brush());
}

QSharedPointer<BusInterface> OffPageConnectorItem::getBusInterface() const
{
    return parentEndpoint()->getBusInterface();
}

QSharedPointer<Port> OffPageConnectorItem::getPort() const
{
    return parentEndpoint()->getPort();
}

void OffPageConnectorItem::setInterfaceMode(General::InterfaceMode mode)
{
    parentEndpoint()->setInterfaceMode(mode);
}

General::InterfaceMode OffPageConnectorItem::getInterfaceMode() const
{
    return parentEndpoint()->getInterfaceMode();
}

// Deliberately empty, so a width limit has no effect on the connector.
void OffPageConnectorItem::shortenNameLabel(qreal /*width*/)
{
}

OffPageConnectorItem* OffPageConnectorItem::createFor(HWConnectionEndpoint* owner)
{
    auto* connector = new OffPageConnectorItem(owner);
    placeAboveOwner(connector);
    return connector;
}
