#include "AdHocConnectionItem.h"

#include "HWConnectionEndpoint.h"
#include "OffPageConnectorItem.h"

#include <designeditors/framework/ComponentItem.h>

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QPen>

#include <algorithm>

namespace
{
// Internal references name an instance's port, external ones a port of the design's component.
bool names(const QSharedPointer<PortReference>& reference, bool internal, const ConnectionEndpoint* end)
{
    return internal == !end->isHierarchical() && reference->getPortRef() == end->name() &&
        (!internal || reference->getComponentRef() == RecordedConnection::ownerName(end));
}
}

AdHocConnectionItem::AdHocConnectionItem(HWConnectionEndpoint* endpoint1, HWConnectionEndpoint* endpoint2,
    QSharedPointer<AdHocConnection> connection, QSharedPointer<ConnectionRoute> route, DesignDiagram* parent)
    : RecordedConnection(endpoint1, endpoint2, true, connection, route, parent),
      connection_(connection)
{
    if (connection_->name().isEmpty())
    {
        connection_->setName(GraphicsConnection::name());
        route->setName(GraphicsConnection::name());
    }
    QPen linePen = pen();
    linePen.setWidth(1);
    setPen(linePen);
}

int AdHocConnectionItem::type() const
{
    return TYPE;
}

void AdHocConnectionItem::standFor(QSharedPointer<NameGroup> element)
{
    connection_ = element.dynamicCast<AdHocConnection>();
    RecordedConnection::standFor(element);
}

void AdHocConnectionItem::recordEnds(QSharedPointer<Design>)
{
    GraphicsConnection::nameAfterEnds();
    nameEndsInRecord();
}

void AdHocConnectionItem::changeConnectionComponentReference(const QString& oldName, const QString& newName)
{
    for (const QSharedPointer<PortReference>& reference : *connection_->getInternalPortReferences())
    {
        if (reference->getComponentRef() == oldName)
        {
            reference->setComponentRef(newName);
        }
    }
}

QSharedPointer<AdHocConnection> AdHocConnectionItem::getInterconnection() const
{
    return connection_;
}

bool AdHocConnectionItem::hasOtherLines() const
{
    return !otherLines().isEmpty();
}

QList<QSharedPointer<PortReference>> AdHocConnectionItem::referencesOfThisLineAlone(bool internal) const
{
    QList<QSharedPointer<PortReference>> alone;
    const QSharedPointer<QList<QSharedPointer<PortReference>>> references =
        internal ? connection_->getInternalPortReferences() : connection_->getExternalPortReferences();
    for (const QSharedPointer<PortReference>& reference : *references)
    {
        for (const ConnectionEndpoint* end : {endpoint1(), endpoint2()})
        {
            if (end && names(reference, internal, end))
            {
                if (!endsAnotherLineAt(end))
                {
                    alone.append(reference);
                }
                break;
            }
        }
    }
    return alone;
}

void AdHocConnectionItem::keepOwnRouteInStep()
{
    keepsOwnRoute_ = true;
    routeChanged();
}

void AdHocConnectionItem::routeChanged()
{
    RecordedConnection::routeChanged();
    // Written only when it changes: writing moves the route behind the connection's other
    // extensions. A route of fewer than two points draws nothing and leaves the stored one.
    if (keepsOwnRoute_ && route().size() >= 2 && connection_->getRoute() != route())
    {
        connection_->setRoute(route());
    }
}

bool AdHocConnectionItem::endsAnotherLineAt(const ConnectionEndpoint* end) const
{
    // A port's lines end at it or, drawn off page, at its connector.
    const ConnectionEndpoint* port = end;
    if (end->type() == OffPageConnectorItem::TYPE)
    {
        port = dynamic_cast<const ConnectionEndpoint*>(end->parentItem());
    }
    if (!port)
    {
        return false;
    }
    QList<GraphicsConnection*> lines = port->getConnections();
    if (const ConnectionEndpoint* connector = port->getOffPageConnector())
    {
        lines.append(connector->getConnections());
    }
    return std::any_of(lines.cbegin(), lines.cend(), [this](const GraphicsConnection* line) {
        const auto* adHoc = dynamic_cast<const AdHocConnectionItem*>(line);
        return adHoc && adHoc != this && adHoc->connection_ == connection_ && adHoc->scene() == scene();
    });
}

void AdHocConnectionItem::nameEndsInRecord()
{
    struct Reference
    {
        QSharedPointer<PortReference> reference;
        bool internal;
    };
    QList<Reference> references;
    for (const QSharedPointer<PortReference>& reference : *connection_->getInternalPortReferences())
    {
        references.append({reference, true});
    }
    for (const QSharedPointer<PortReference>& reference : *connection_->getExternalPortReferences())
    {
        references.append({reference, false});
    }

    const QList<ConnectionEndpoint*> ends({endpoint1(), endpoint2()});
    QList<ConnectionEndpoint*> unnamedEnds;
    for (ConnectionEndpoint* end : ends)
    {
        if (std::none_of(references.cbegin(), references.cend(),
                [end](const Reference& entry) { return names(entry.reference, entry.internal, end); }))
        {
            unnamedEnds.append(end);
        }
    }
    QList<Reference> staleReferences;
    for (const Reference& entry : references)
    {
        if (!names(entry.reference, entry.internal, ends.first()) &&
            !names(entry.reference, entry.internal, ends.last()))
        {
            staleReferences.append(entry);
        }
    }
    // A record shared with further connections names ports this line does not end at: left alone.
    if (unnamedEnds.isEmpty() || staleReferences.size() != unnamedEnds.size())
    {
        return;
    }

    for (int i = 0; i < unnamedEnds.size(); ++i)
    {
        ConnectionEndpoint* end = unnamedEnds.at(i);
        const Reference& stale = staleReferences.at(i);
        const bool internal = !end->isHierarchical();
        stale.reference->setPortRef(end->name());
        stale.reference->setComponentRef(internal ? ownerName(end) : QString());
        if (stale.internal != internal)
        {
            (stale.internal ? connection_->getInternalPortReferences() : connection_->getExternalPortReferences())
                ->removeAll(stale.reference);
            (internal ? connection_->getInternalPortReferences() : connection_->getExternalPortReferences())
                ->append(stale.reference);
        }
    }
}
