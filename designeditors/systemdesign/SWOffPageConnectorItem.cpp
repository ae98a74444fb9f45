/*
 * Stands in for its parent endpoint on an off-page connection: interfaces, type, type definition
 * and stub calls are passed to the parent, so the connector holds no interface of its own.
 */
#include "SWOffPageConnectorItem.h"

SWOffPageConnectorItem::SWOffPageConnectorItem(SWConnectionEndpoint* parent)
    : OffPageConnectorBase<SWConnectionEndpoint>(parent)
{
    ConnectionEndpoint::setDirection(QVector2D(0.0f, -1.0f));
    // Callers of getType() get the parent's current type, not the value set here.
    setType(parent->getType());
    SWConnectionEndpoint::updateInterface();
}

QSharedPointer<BusInterface> SWOffPageConnectorItem::getBusInterface() const
{
    return QSharedPointer<BusInterface>();
}

QSharedPointer<Port> SWOffPageConnectorItem::getPort() const
{
    return QSharedPointer<Port>();
}

QSharedPointer<ComInterface> SWOffPageConnectorItem::getComInterface() const
{
    return parentEndpoint()->getComInterface();
}

QSharedPointer<ApiInterface> SWOffPageConnectorItem::getApiInterface() const
{
    return parentEndpoint()->getApiInterface();
}

int SWOffPageConnectorItem::getType() const
{
    return parentEndpoint()->getType();
}

void SWOffPageConnectorItem::setTypeDefinition(const VLNV& type)
{
    parentEndpoint()->setTypeDefinition(type);
}

VLNV SWOffPageConnectorItem::getTypeDefinition() const
{
    return parentEndpoint()->getTypeDefinition();
}

void SWOffPageConnectorItem::showConnectionStub()
{
    parentEndpoint()->showConnectionStub();
}

void SWOffPageConnectorItem::hideConnectionStub()
{
    parentEndpoint()->hideConnectionStub();
}

// The owner needs its type set before this call, as the constructor asks for it; SWPortItem
// therefore calls setType() before initialize().
SWOffPageConnectorItem* SWOffPageConnectorItem::createFor(SWConnectionEndpoint* owner)
{
    auto* connector = new SWOffPageConnectorItem(owner);
    placeAboveOwner(connector);
    return connector;
}
