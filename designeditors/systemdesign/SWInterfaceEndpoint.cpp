/*
 * Answers for an endpoint from whichever interface it holds, trying COM before API and falling
 * back to the untyped name. The partner methods serve a change of type: releasePartners is called
 * while the old kind still stands, reconnectPartners once the new one is set. Both walk the
 * endpoint's connections and use otherEnd to find who sits opposite.
 */
#include "SWInterfaceEndpoint.h"

#include "SWOffPageConnectorItem.h"

#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>

namespace
{
// Either leaves it open, or both name the same.
template <typename Name> bool namedAlike(const Name& first, const Name& second)
{
    // An empty name agrees with everything: empty against X passes, X against X passes, X against
    // Y fails.
    return first.isEmpty() || second.isEmpty() || first == second;
}
}

SWInterfaceEndpoint::SWInterfaceEndpoint(QGraphicsItem* parent, const QString& untypedName)
    : SWConnectionEndpoint(parent), untypedName_(untypedName)
{
}

SWInterfaceEndpoint::SWInterfaceEndpoint(QGraphicsItem* parent, QSharedPointer<ApiInterface> apiInterface)
    : SWConnectionEndpoint(parent), apiInterface_(apiInterface)
{
}

SWInterfaceEndpoint::SWInterfaceEndpoint(QGraphicsItem* parent, QSharedPointer<ComInterface> comInterface)
    : SWConnectionEndpoint(parent), comInterface_(comInterface)
{
}

QString SWInterfaceEndpoint::name() const
{
    if (comInterface_)
    {
        return comInterface_->name();
    }
    if (apiInterface_)
    {
        return apiInterface_->name();
    }
    return untypedName_;
}

QString SWInterfaceEndpoint::description() const
{
    if (comInterface_)
    {
        return comInterface_->description();
    }
    if (apiInterface_)
    {
        return apiInterface_->description();
    }
    return QString();
}

void SWInterfaceEndpoint::setDescription(const QString& description)
{
    if (comInterface_)
    {
        comInterface_->setDescription(description);
    }
    else if (apiInterface_)
    {
        apiInterface_->setDescription(description);
    }
    emit contentChanged();
}

QSharedPointer<ComInterface> SWInterfaceEndpoint::getComInterface() const
{
    return comInterface_;
}

QSharedPointer<ApiInterface> SWInterfaceEndpoint::getApiInterface() const
{
    return apiInterface_;
}

ConnectionEndpoint* SWInterfaceEndpoint::getOffPageConnector() const
{
    return offPageConnector_;
}

void SWInterfaceEndpoint::onDisconnect(const ConnectionEndpoint* /*other*/)
{
    // Only the loss of the last connection counts: with two, removing one keeps the derived kind.
    // A locked type stays even with none. The empty VLNV stands for no type.
    if (!isTypeLocked() && getConnections().isEmpty())
    {
        setTypeDefinition(VLNV());
        updateInterface();
    }
}

void SWInterfaceEndpoint::renameInterface(const QString& name)
{
    if (comInterface_)
    {
        comInterface_->setName(name);
    }
    else if (apiInterface_)
    {
        apiInterface_->setName(name);
    }
    else
    {
        untypedName_ = name;
    }
}

bool SWInterfaceEndpoint::interfaceTypesAgree(const ConnectionEndpoint* other) const
{
    if (getType() == ENDPOINT_TYPE_API)
    {
        const QSharedPointer<ApiInterface> theirs = other->getApiInterface();
        // A missing interface on either side gives false, so after true a caller may dereference
        // both, as SWInterfaceItem::canConnect does.
        return apiInterface_ && theirs && namedAlike(apiInterface_->getApiType(), theirs->getApiType());
    }
    if (getType() == ENDPOINT_TYPE_COM)
    {
        const QSharedPointer<ComInterface> theirs = other->getComInterface();
        return comInterface_ && theirs && namedAlike(comInterface_->getComType(), theirs->getComType()) &&
            namedAlike(comInterface_->getTransferType(), theirs->getTransferType());
    }
    return false;
}

void SWInterfaceEndpoint::releasePartners()
{
    for (GraphicsConnection* connection : getConnections())
    {
        if (ConnectionEndpoint* partner = otherEnd(connection, this))
        {
            // The connection must be out of the partner's list while onDisconnect runs, because an
            // unlocked endpoint resets itself only when that list is empty. A partner with a
            // second connection therefore keeps its kind. The connection itself is not deleted and
            // goes back into the list afterwards.
            partner->removeConnection(connection);
            partner->onDisconnect(this);
            partner->addConnection(connection);
        }
    }
}

void SWInterfaceEndpoint::reconnectPartners()
{
    // An untyped endpoint has no kind to offer its partners, so nothing is judged anew.
    if (getType() == ENDPOINT_TYPE_UNDEFINED)
    {
        return;
    }
    for (GraphicsConnection* connection : getConnections())
    {
        if (ConnectionEndpoint* partner = otherEnd(connection, this))
        {
            // The partner goes first: if it is untyped it can take its kind from this endpoint
            // before this endpoint looks at it in turn.
            partner->onConnect(this);
            onConnect(partner);
        }
    }
}

ConnectionEndpoint* SWInterfaceEndpoint::otherEnd(GraphicsConnection* connection, const ConnectionEndpoint* end)
{
    ConnectionEndpoint* first = connection->endpoint1();
    ConnectionEndpoint* second = connection->endpoint2();
    // When the first end does not match, the given end is taken to be the second without a check.
    // The result can be null, which both callers test for.
    if (first == end || (first && first->getOffPageConnector() == end))
    {
        return second;
    }
    return first;
}
