/*
 * Draws one line of an ad-hoc connection and keeps the port references in its record in step with
 * the line's two ends. When the ends change, recordEnds either renames references in the record,
 * refuses the drop, or splits the line off into a connection of its own. The choice rests on
 * matching ends to references by name and on the other lines that share the record, because one
 * reference may serve several of them.
 */
#include "AdHocConnectionItem.h"

#include "HWConnectionEndpoint.h"

#include <designeditors/framework/ComponentItem.h>

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QPen>

#include <algorithm>

namespace
{
// Internal references name an instance's port, external ones a port of the design's component.
bool names(const QSharedPointer<PortReference>& reference, bool internal, const ConnectionEndpoint* end)
{
    // The kinds must agree first: an internal reference fits only an end that is not hierarchical.
    // The instance name counts for internal references alone, so a reference to port clk of
    // instance a does not match clk of instance b.
    return internal == !end->isHierarchical() && reference->getPortRef() == end->name() &&
        (!internal || reference->getComponentRef() == RecordedConnection::ownerName(end));
}

// The connection's references to instances' ports, or to the ports of the design's component.
QSharedPointer<AdHocConnection::PortReferenceList> referencesOf(const AdHocConnection& connection, bool internal)
{
    return internal ? connection.getInternalPortReferences() : connection.getExternalPortReferences();
}
}

AdHocConnectionItem::AdHocConnectionItem(HWConnectionEndpoint* endpoint1, HWConnectionEndpoint* endpoint2,
    QSharedPointer<AdHocConnection> connection, QSharedPointer<ConnectionRoute> route, DesignDiagram* parent)
    : RecordedConnection(endpoint1, endpoint2, true, connection, route, parent),
      connection_(connection)
{
    if (connection_->name().isEmpty())
    {
        const QString name = uniqueDefaultName();
        // The qualified call bypasses overrides of setName, so the record and the route are given
        // the name separately below.
        GraphicsConnection::setName(name);
        connection_->setName(name);
        route->setName(name);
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
    // The element must be an ad-hoc connection: the cast gives null for any other type, and the
    // other methods dereference this pointer.
    connection_ = element.dynamicCast<AdHocConnection>();
    RecordedConnection::standFor(element);
}

void AdHocConnectionItem::recordEnds(QSharedPointer<Design> design)
{
    // Without a design there is no list to hold a split-off connection, so the record then simply
    // follows the ends.
    ConnectionEndpoint* kept = design ? endLeavingWithTheLine() : nullptr;
    if (!kept)
    {
        GraphicsConnection::nameAfterEnds();
        nameEndsInRecord();
        return;
    }
    // The kept end's reference would have to leave with this line, yet another line needs it. With
    // top level ports P and Q and instance ports A and B, the lines are P-A, P-B, Q-A and Q-B;
    // dragging P-A from A to C keeps P, where P-B still ends.
    if (endsAnotherLineAt(kept))
    {
        refuseDrop(tr("The line's end stays where it was: %1 joins each of its ports of the top level to each of "
                      "its other ports, so one of its lines cannot end elsewhere alone.")
                       .arg(name()));
        return;
    }
    takeOutOfConnection(*design, kept);
}

void AdHocConnectionItem::changeConnectionComponentReference(const QString& oldName, const QString& newName)
{
    // External references are passed over, as they name a port of the design's component and no
    // instance.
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
                // A reference matches at most one end here: the break stops after the first match,
                // so it is not listed twice.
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
    // Brings the stored route in line at once instead of at the next change.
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

// With lines P-A and P-B, dragging the first line's end from P to an unnamed port Q leaves P in
// use by the second. No reference is stale, so A is returned as the kept end. Dragging the end
// from A to C instead makes A's reference stale, and null lets it be renamed.
ConnectionEndpoint* AdHocConnectionItem::endLeavingWithTheLine() const
{
    const bool firstNamed = !referenceNaming(endpoint1()).reference.isNull();
    const bool secondNamed = !referenceNaming(endpoint2()).reference.isNull();
    if (firstNamed && secondNamed)
    {
        return endThatStayed();
    }
    // An end on a port the connection does not name, while no reference lost its port: the other
    // end left a port that another line keeps.
    return staleReferences().isEmpty() ? (firstNamed ? endpoint1() : endpoint2()) : nullptr;
}

ConnectionEndpoint* AdHocConnectionItem::endThatStayed() const
{
    const QList<ConnectionEndpoint*> before = endsBeforeDrop();
    // Without two former ends there is nothing to compare with, as when the line is attached for
    // the first time.
    if (before.size() != 2 || !before.first() || !before.last())
    {
        return nullptr;
    }
    const QList<const ConnectionEndpoint*> formerPorts {portOf(before.first()), portOf(before.last())};
    const bool firstStayed = formerPorts.contains(portOf(endpoint1()));
    const bool secondStayed = formerPorts.contains(portOf(endpoint2()));
    // Ports are compared, not endpoint objects. For a line A-B now ending at A and C, only the
    // first end is found among the former ports and is returned. Both found means a drop back,
    // neither found means that no end stayed; both cases give null.
    if (firstStayed == secondStayed)
    {
        return nullptr;
    }
    return firstStayed ? endpoint1() : endpoint2();
}

QList<AdHocConnectionItem::Reference> AdHocConnectionItem::references() const
{
    QList<Reference> result;
    for (const QSharedPointer<PortReference>& reference : *connection_->getInternalPortReferences())
    {
        result.append({reference, true});
    }
    for (const QSharedPointer<PortReference>& reference : *connection_->getExternalPortReferences())
    {
        result.append({reference, false});
    }
    return result;
}

AdHocConnectionItem::Reference AdHocConnectionItem::referenceNaming(const ConnectionEndpoint* end) const
{
    for (const Reference& entry : references())
    {
        if (names(entry.reference, entry.internal, end))
        {
            return entry;
        }
    }
    return Reference {};
}

QList<AdHocConnectionItem::Reference> AdHocConnectionItem::staleReferences() const
{
    QList<const ConnectionEndpoint*> ends {endpoint1(), endpoint2()};
    for (const RecordedConnection* other : otherLines())
    {
        // The ends of all lines sharing the record are pooled, so a reference still used by
        // another line does not count as stale. Null ends are skipped in the test below.
        ends.append({other->endpoint1(), other->endpoint2()});
    }
    QList<Reference> stale;
    for (const Reference& entry : references())
    {
        if (std::none_of(ends.cbegin(), ends.cend(),
                [&entry](const ConnectionEndpoint* end) { return end && names(entry.reference, entry.internal, end); }))
        {
            stale.append(entry);
        }
    }
    return stale;
}

void AdHocConnectionItem::nameEndsInRecord()
{
    QList<ConnectionEndpoint*> unnamedEnds;
    for (ConnectionEndpoint* end : {endpoint1(), endpoint2()})
    {
        if (!referenceNaming(end).reference)
        {
            unnamedEnds.append(end);
        }
    }
    // Only a reference that stood for a former end is renamed; a record naming further ports the
    // picture does not show is left as it is.
    const QList<Reference> stale = staleReferences();
    if (unnamedEnds.isEmpty() || stale.size() != unnamedEnds.size())
    {
        return;
    }

    // Pairs ends and references by position, which the equal counts checked above make possible.
    for (int i = 0; i < unnamedEnds.size(); ++i)
    {
        ConnectionEndpoint* end = unnamedEnds.at(i);
        const Reference& entry = stale.at(i);
        const bool internal = !end->isHierarchical();
        entry.reference->setPortRef(end->name());
        entry.reference->setComponentRef(internal ? ownerName(end) : QString());
        // An end moved from an instance's port to one of the design's component turns an internal
        // reference into an external one, so it changes lists. The entry holds a shared pointer of
        // its own, which keeps the reference alive between removal and append.
        if (entry.internal != internal)
        {
            referencesOf(*connection_, entry.internal)->removeAll(entry.reference);
            referencesOf(*connection_, internal)->append(entry.reference);
        }
    }
}

void AdHocConnectionItem::takeOutOfConnection(Design& design, ConnectionEndpoint* kept)
{
    auto own = QSharedPointer<AdHocConnection>::create(freeDefaultName(design));
    // The reference of the end the line keeps goes with it; the new end gets one of its own. The
    // first end on an instance comes first, as for a line drawn between the ends.
    for (ConnectionEndpoint* end : {endpoint1(), endpoint2()})
    {
        const bool internal = !end->isHierarchical();
        QSharedPointer<PortReference> reference = end == kept ? referenceNaming(end).reference : nullptr;
        // Moving the same object over, instead of making a new one, preserves what else it holds,
        // such as its part select.
        if (reference)
        {
            referencesOf(*connection_, internal)->removeAll(reference);
        }
        else
        {
            reference = QSharedPointer<PortReference>::create(end->name(), internal ? ownerName(end) : QString());
        }
        referencesOf(*own, internal)->append(reference);
    }
    design.getAdHocConnections()->append(own);
    keepsOwnRoute_ = false;
    // The record is switched before the name is set, so that the new name reaches the new
    // connection and the old one keeps its name for its remaining lines.
    standFor(own);
    setName(own->name());
}
