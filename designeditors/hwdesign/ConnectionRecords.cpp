/*
 * Takes a snapshot of the records around one connection line when it is constructed and writes
 * that snapshot back in restore(). The constructor notes the name of each given element, then
 * sorts the elements by dynamic type, so that interconnections and ad-hoc connections also have
 * their references noted. The snapshot keeps shared pointers to the objects next to copies of
 * their strings and lists, so restore() puts the same objects back with their former values. It
 * has to be built before the records change.
 */
#include "ConnectionRecords.h"

#include "RecordedConnection.h"

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

// The line must not be null here, because its element is read at once; the design may be null, and
// its lists are then left out.
ConnectionRecords::ConnectionRecords(RecordedConnection* line, const QList<QSharedPointer<NameGroup>>& elements,
    const QList<QSharedPointer<ConnectionRoute>>& routes, QSharedPointer<Design> design)
    : line_(line), standsFor_(line->element()), design_(design)
{
    for (const QSharedPointer<NameGroup>& element : elements)
    {
        names_.append({element, element->name()});
        if (const auto interconnection = element.dynamicCast<Interconnection>())
        {
            noteBus(interconnection);
        }
        else if (const auto connection = element.dynamicCast<AdHocConnection>())
        {
            noteAdHoc(connection);
        }
    }
    for (const QSharedPointer<ConnectionRoute>& route : routes)
    {
        routeNames_.append({route, route->name()});
    }
    if (design_)
    {
        // These are copies of the list contents, so connections later added to or removed from the
        // design do not reach them.
        designInterconnections_ = *design_->getInterconnections();
        designAdHocConnections_ = *design_->getAdHocConnections();
    }
}

void ConnectionRecords::restore() const
{
    for (const auto& name : names_)
    {
        name.first->setName(name.second);
    }
    for (const Bus& bus : buses_)
    {
        bus.interconnection->setStartInterface(bus.start);
        *bus.interconnection->getActiveInterfaces() = bus.actives;
        *bus.interconnection->getHierInterfaces() = bus.hierarchicals;
        for (const Interface& interface : bus.interfaces)
        {
            // The interface objects are shared with the design, so putting the pointers back does
            // not undo a changed reference inside them; the strings are written back one by one.
            interface.reference->setBusReference(interface.busName);
            if (const auto active = interface.reference.dynamicCast<ActiveInterface>())
            {
                active->setComponentReference(interface.instanceName);
            }
        }
    }
    for (const AdHoc& adHoc : adHocs_)
    {
        *adHoc.connection->getInternalPortReferences() = adHoc.internals;
        *adHoc.connection->getExternalPortReferences() = adHoc.externals;
        for (const Port& port : adHoc.ports)
        {
            port.reference->setPortRef(port.portName);
            port.reference->setComponentRef(port.instanceName);
        }
    }
    for (const auto& route : routeNames_)
    {
        route.first->setName(route.second);
    }
    if (design_)
    {
        *design_->getInterconnections() = designInterconnections_;
        *design_->getAdHocConnections() = designAdHocConnections_;
    }
    // The pointer turns null when the line is destroyed; the design records are restored all the
    // same.
    if (line_)
    {
        line_->standFor(standsFor_);
    }
}

void ConnectionRecords::noteBus(QSharedPointer<Interconnection> interconnection)
{
    Bus bus {interconnection, interconnection->getStartInterface(), *interconnection->getActiveInterfaces(),
        *interconnection->getHierInterfaces(), {}};
    // An interconnection without a start is kept with a null start and gets null back.
    if (bus.start)
    {
        bus.interfaces.append(interfaceOf(bus.start));
    }
    for (const QSharedPointer<ActiveInterface>& active : qAsConst(bus.actives))
    {
        bus.interfaces.append(interfaceOf(active));
    }
    for (const QSharedPointer<HierInterface>& hierarchical : qAsConst(bus.hierarchicals))
    {
        bus.interfaces.append(interfaceOf(hierarchical));
    }
    buses_.append(bus);
}

void ConnectionRecords::noteAdHoc(QSharedPointer<AdHocConnection> connection)
{
    AdHoc adHoc {connection, *connection->getInternalPortReferences(), *connection->getExternalPortReferences(), {}};
    // Internal and external references are noted in one list: two internal and one external give
    // three entries in ports.
    for (const QSharedPointer<PortReference>& reference : adHoc.internals + adHoc.externals)
    {
        adHoc.ports.append(Port {reference, reference->getPortRef(), reference->getComponentRef()});
    }
    adHocs_.append(adHoc);
}

ConnectionRecords::Interface ConnectionRecords::interfaceOf(QSharedPointer<HierInterface> reference)
{
    // Only an active interface has a component reference to note; for others the instance name
    // stays empty and restore() skips it.
    const auto active = reference.dynamicCast<ActiveInterface>();
    return Interface {reference, active ? active->getComponentReference() : QString(), reference->getBusReference()};
}
