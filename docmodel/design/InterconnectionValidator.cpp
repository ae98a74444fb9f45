/*
 * Decides whether a connection of a design is valid, and separately lists what is wrong with it as
 * translated messages. The validate and hasValid methods stop at the first problem, while the
 * findErrors methods walk the same data and append to the caller's vector. Both follow a reference
 * the same way: the name leads to a component instance, the instance to its component in the
 * library, and the component to the bus interface of the given name. Rules changed on one side
 * usually need the same change on the other. Rules for names, isPresent and instance lookup come
 * from ConnectionChecks.
 */
#include "InterconnectionValidator.h"

#include "ActiveInterface.h"
#include "ComponentInstance.h"
#include "ConnectionChecks.h"
#include "Interconnection.h"
#include "MonitorInterconnection.h"
#include "MonitorInterface.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>

#include <QObject>

namespace
{
// Returns the first bus interface whose name matches exactly, case included, or null when none
// does. Null entries in the list are skipped.
QSharedPointer<BusInterface> findBusInterface(const Component& component, const QString& name)
{
    for (const QSharedPointer<BusInterface>& busInterface : *component.getBusInterfaces())
    {
        if (busInterface && busInterface->name() == name)
        {
            return busInterface;
        }
    }
    return QSharedPointer<BusInterface>();
}

// Builds the phrase that later messages insert as their identifier, for example interconnection
// 'clk_bus'.
QString interconnectionIdentifier(const QString& name)
{
    return QObject::tr("interconnection '%1'").arg(name);
}

// With a path a reference names an instance of a sub-design; the path tells it apart.
QString monitoredInstance(const MonitorInterface& monitor)
{
    // Path "sub1" with reference "uart" gives "sub1/uart", while an empty path gives plain "uart".
    // The result serves as the key in uniqueness checks, so the same instance name under two paths
    // does not count as a duplicate.
    return monitor.getPath().isEmpty() ? monitor.getComponentReference()
                                       : monitor.getPath() + QLatin1Char('/') + monitor.getComponentReference();
}

QString monitorIdentifier(const QString& name)
{
    return QObject::tr("monitor interconnection '%1'").arg(name);
}

// Reads a null list as an empty one, so callers can loop without a test. The returned QList shares
// its data with the source until one of them changes, which makes the copy cheap and keeps a
// running loop apart from later edits to the source.
template <typename T>
QList<QSharedPointer<T>> listOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    return list ? *list : QList<QSharedPointer<T>>();
}
}

// Starts with an empty instance list, so until changeComponentInstances is called no instance is
// on hand for a reference to match.
InterconnectionValidator::InterconnectionValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library)
    : parser_(parser), library_(library), availableInstances_(new QList<QSharedPointer<ComponentInstance>>())
{
}

InterconnectionValidator::~InterconnectionValidator() = default;

void InterconnectionValidator::changeComponentInstances(
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> instances)
{
    // A null list is accepted here, because the lookup reads it through listOf and then sees no
    // instances.
    availableInstances_ = instances;
}

// The null test must come first, since the later checks dereference the connection. Evaluation
// stops at the first failed check, so the cheap name test runs before the lookups in the instances
// and the library.
bool InterconnectionValidator::validateInterconnection(QSharedPointer<Interconnection> interconnection) const
{
    return interconnection && hasValidName(interconnection->name())
        && hasValidIsPresent(interconnection->getIsPresent()) && hasValidStartInterface(interconnection)
        && hasValidInterfaces(interconnection);
}

bool InterconnectionValidator::hasValidName(const QString& name) const
{
    return ConnectionChecks::isValidName(name);
}

bool InterconnectionValidator::hasValidIsPresent(const QString& isPresent) const
{
    // The parser is dereferenced without a test, so the validator must have been built with a
    // non-null one.
    return ConnectionChecks::isValidIsPresent(*parser_, isPresent);
}

bool InterconnectionValidator::hasValidStartInterface(QSharedPointer<Interconnection> interconnection) const
{
    return activeInterfaceIsValid(interconnection->getStartInterface());
}

// A connection needs a start interface and at least one other end, either active or hierarchical.
// The start is only tested for null here; its references are the concern of
// hasValidStartInterface.
bool InterconnectionValidator::hasValidInterfaces(QSharedPointer<Interconnection> interconnection) const
{
    const QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
    const auto activeInterfaces = listOf(interconnection->getActiveInterfaces());
    const auto hierInterfaces = listOf(interconnection->getHierInterfaces());
    if (!start || (activeInterfaces.isEmpty() && hierInterfaces.isEmpty()))
    {
        return false;
    }

    ReferenceRecord record;
    // The start goes into the record before the loop, so an active interface that repeats it is a
    // duplicate. With start (cpu, bus0), an active (cpu, bus0) is rejected while (cpu, bus1)
    // passes this test.
    record.insert(start->getComponentReference(), start->getBusReference());
    for (const QSharedPointer<ActiveInterface>& active : activeInterfaces)
    {
        // The validity check has to stand first: it returns false for a null entry, and only then
        // may the references be read from it.
        if (!activeInterfaceIsValid(active)
            || !referenceCombinationIsUnique(record, active->getComponentReference(), active->getBusReference()))
        {
            return false;
        }
        record.insert(active->getComponentReference(), active->getBusReference());
    }

    // Hierarchical interfaces carry no component reference, so their bus references are compared
    // only with each other and never with the pairs in the record. Two entries with an empty bus
    // reference also count as a repeat.
    QStringList busReferences;
    for (const QSharedPointer<HierInterface>& hier : hierInterfaces)
    {
        if (!hier || busReferences.contains(hier->getBusReference()) || !hasValidIsPresent(hier->getIsPresent()))
        {
            return false;
        }
        busReferences.append(hier->getBusReference());
    }
    return true;
}

// Runs every check even after one has failed, so a single call can report several problems.
// Messages are appended and what the vector already holds is kept. A null connection adds nothing.
void InterconnectionValidator::findErrorsInInterconnection(QVector<QString>& errors,
    QSharedPointer<Interconnection> interconnection, const QString& context) const
{
    if (!interconnection)
    {
        return;
    }
    // Built only after the null test, as it needs the connection's name. The name check does not
    // use it, because its message already quotes the name.
    const QString identifier = interconnectionIdentifier(interconnection->name());
    findErrorsInName(errors, interconnection->name(), QStringLiteral("interconnection"), context);
    findErrorsInIsPresent(errors, interconnection->getIsPresent(), identifier, context);
    findErrorsInStartInterface(errors, interconnection, identifier, context);
    findErrorsInInterfaces(errors, interconnection, identifier, context);
}

// Follows the same order as validateInterconnection, with the monitored interface in the place of
// the start and the monitors in the place of the other ends.
bool InterconnectionValidator::validateMonitorInterconnection(QSharedPointer<MonitorInterconnection> connection) const
{
    return connection && hasValidName(connection->name()) && hasValidIsPresent(connection->getIsPresent())
        && hasValidMonitoredActiveInterface(connection) && hasValidMonitorInterfaces(connection);
}

bool InterconnectionValidator::hasValidMonitoredActiveInterface(
    QSharedPointer<MonitorInterconnection> connection) const
{
    return monitorInterfaceIsValid(connection->getMonitoredActiveInterface());
}

// At least one monitor interface is required, and none may repeat the monitored interface or
// another monitor.
bool InterconnectionValidator::hasValidMonitorInterfaces(QSharedPointer<MonitorInterconnection> connection) const
{
    const auto monitors = listOf(connection->getMonitorInterfaces());
    if (monitors.isEmpty())
    {
        return false;
    }
    ReferenceRecord record;
    // A missing monitored interface does not fail this check; hasValidMonitoredActiveInterface
    // rejects it. When there is one, it is recorded first so that a monitor pointing at the same
    // place is found as a duplicate.
    if (const QSharedPointer<MonitorInterface> monitored = connection->getMonitoredActiveInterface())
    {
        record.insert(monitoredInstance(*monitored), monitored->getBusReference());
    }
    for (const QSharedPointer<MonitorInterface>& monitor : monitors)
    {
        // As with active interfaces, the validity check guards the dereference that follows it.
        // The key includes the path, so ("sub1/uart", bus0) and ("sub2/uart", bus0) may stand side
        // by side.
        if (!monitorInterfaceIsValid(monitor)
            || !referenceCombinationIsUnique(record, monitoredInstance(*monitor), monitor->getBusReference()))
        {
            return false;
        }
        record.insert(monitoredInstance(*monitor), monitor->getBusReference());
    }
    return true;
}

void InterconnectionValidator::findErrorsInMonitorInterconnection(QVector<QString>& errors,
    QSharedPointer<MonitorInterconnection> connection, const QString& context) const
{
    if (!connection)
    {
        return;
    }
    const QString identifier = monitorIdentifier(connection->name());
    findErrorsInName(errors, connection->name(), QStringLiteral("monitor interconnection"), context);
    findErrorsInIsPresent(errors, connection->getIsPresent(), identifier, context);
    findErrorsInMonitoredActiveInterface(errors, connection, identifier, context);
    findErrorsInMonitorInterfaces(errors, connection, identifier, context);
}

// Searches the list as it is at the time of the call, so instances added or renamed since
// changeComponentInstances are taken into account.
QSharedPointer<ComponentInstance> InterconnectionValidator::getReferencedComponentInstance(
    const QString& instanceName) const
{
    return ConnectionChecks::findInstance(listOf(availableInstances_), instanceName);
}

// The instance passed in may be null, since callers look up the component before they test the
// instance or without testing it at all.
QSharedPointer<const Component> InterconnectionValidator::getReferencedComponent(
    QSharedPointer<ComponentInstance> instance) const
{
    return ConnectionChecks::findComponent(library_, instance);
}

bool InterconnectionValidator::busReferenceIsValid(QSharedPointer<const Component> component,
    const QString& busReference) const
{
    // An empty reference is refused before the search, so it cannot match a bus interface that has
    // an empty name.
    return !busReference.isEmpty() && component && findBusInterface(*component, busReference);
}

// The bus interface must not be null. Without at least one abstraction type no port is accepted.
// Otherwise the port name must equal the name of a logical port in one of the port maps; maps
// without a logical port are skipped.
bool InterconnectionValidator::singleExcludePortIsValid(const QString& portName,
    QSharedPointer<BusInterface> busInterface) const
{
    const auto abstractionTypes = busInterface->getAbstractionTypes();
    if (!abstractionTypes || abstractionTypes->isEmpty())
    {
        return false;
    }
    for (const QSharedPointer<PortMap>& portMap : listOf(busInterface->getPortMaps()))
    {
        if (portMap && portMap->getLogicalPort() && portMap->getLogicalPort()->name == portName)
        {
            return true;
        }
    }
    return false;
}

// An absent or empty list is valid, as nothing is excluded. The component is dereferenced, so
// callers must have made sure that it exists.
bool InterconnectionValidator::excludePortsAreValid(QSharedPointer<const Component> component,
    QSharedPointer<ActiveInterface> activeInterface) const
{
    const QSharedPointer<QStringList> excludePorts = activeInterface->getExcludePorts();
    if (!excludePorts || excludePorts->isEmpty())
    {
        return true;
    }
    // A missing bus interface is the bus reference's problem.
    const QSharedPointer<BusInterface> busInterface = findBusInterface(*component, activeInterface->getBusReference());
    if (!busInterface)
    {
        return true;
    }
    // One unknown port makes the whole list invalid.
    for (const QString& port : *excludePorts)
    {
        if (!singleExcludePortIsValid(port, busInterface))
        {
            return false;
        }
    }
    return true;
}

bool InterconnectionValidator::activeInterfaceIsValid(QSharedPointer<ActiveInterface> activeInterface) const
{
    if (!activeInterface)
    {
        return false;
    }
    // Both lookups run before either result is tested. In the return expression the component test
    // has to stay ahead of excludePortsAreValid, which dereferences the component.
    const QSharedPointer<ComponentInstance> instance =
        getReferencedComponentInstance(activeInterface->getComponentReference());
    const QSharedPointer<const Component> component = getReferencedComponent(instance);
    return instance && component && busReferenceIsValid(component, activeInterface->getBusReference())
        && hasValidIsPresent(activeInterface->getIsPresent()) && excludePortsAreValid(component, activeInterface);
}

bool InterconnectionValidator::monitorInterfaceIsValid(QSharedPointer<MonitorInterface> monitorInterface) const
{
    if (!monitorInterface)
    {
        return false;
    }
    // With a path the references name an instance of the sub-design at that path, which this
    // design does not hold.
    if (!monitorInterface->getPath().isEmpty())
    {
        // All that can be checked for such a monitor is that both references are filled in;
        // neither the instance list nor the library is consulted.
        return !monitorInterface->getComponentReference().isEmpty() && !monitorInterface->getBusReference().isEmpty();
    }
    const QSharedPointer<ComponentInstance> instance =
        getReferencedComponentInstance(monitorInterface->getComponentReference());
    const QSharedPointer<const Component> component = getReferencedComponent(instance);
    // A monitor without a path must name an instance of this design and a bus interface of that
    // instance's component. Unlike an active interface, it has no isPresent or excluded ports
    // tested here.
    return instance && component && busReferenceIsValid(component, monitorInterface->getBusReference());
}

bool InterconnectionValidator::referenceCombinationIsUnique(ReferenceRecord record, const QString& componentReference,
    const QString& busReference) const
{
    // Compares key and value together, so one instance may appear several times with different bus
    // references. The record comes by value, but Qt containers share their data until changed, so
    // no entries are copied.
    return !record.contains(componentReference, busReference);
}

void InterconnectionValidator::findErrorsInName(QVector<QString>& errors, const QString& name,
    const QString& elementName, const QString& context) const
{
    if (!hasValidName(name))
    {
        // Passing all values to one arg call fills the places in a single pass. In a chain of
        // calls, a name that itself contains "%1" would be taken for a place to fill.
        errors.append(QObject::tr("Invalid name '%1' set for %2 within %3").arg(name, elementName, context));
    }
}

// The expression itself is not quoted in the message; the identifier tells the user which element
// to look at.
void InterconnectionValidator::findErrorsInIsPresent(QVector<QString>& errors, const QString& isPresent,
    const QString& identifier, const QString& context) const
{
    if (!hasValidIsPresent(isPresent))
    {
        errors.append(QObject::tr("Invalid isPresent set for %1 within %2").arg(identifier, context));
    }
}

void InterconnectionValidator::findErrorsInStartInterface(QVector<QString>& errors,
    QSharedPointer<Interconnection> interconnection, const QString& identifier, const QString& context) const
{
    const QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
    // A start with both references empty is treated like a missing one and gets a single message.
    // If just one of them is empty, the detailed check below names the one that is absent.
    if (!start || (start->getComponentReference().isEmpty() && start->getBusReference().isEmpty()))
    {
        errors.append(QObject::tr("No active interface set for %1 within %2").arg(identifier, context));
        return;
    }
    findErrorsInActiveInterface(errors, start, identifier, context);
}

// Reports on the same rules as hasValidInterfaces but carries on after a problem, so every
// non-null interface is examined.
void InterconnectionValidator::findErrorsInInterfaces(QVector<QString>& errors,
    QSharedPointer<Interconnection> interconnection, const QString& identifier, const QString& context) const
{
    const QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
    const auto activeInterfaces = listOf(interconnection->getActiveInterfaces());
    const auto hierInterfaces = listOf(interconnection->getHierInterfaces());
    if (!start || (activeInterfaces.isEmpty() && hierInterfaces.isEmpty()))
    {
        errors.append(QObject::tr("No active interfaces or hierarchical interfaces set for %1 within %2")
                          .arg(identifier, context));
        return;
    }

    ReferenceRecord record;
    record.insert(start->getComponentReference(), start->getBusReference());
    for (const QSharedPointer<ActiveInterface>& active : activeInterfaces)
    {
        // A null entry has no references that a message could quote.
        if (!active)
        {
            continue;
        }
        // Only the first use of a pair is recorded, and each later one gives a message. If three
        // active interfaces share a pair that the start does not use, two messages result.
        if (!referenceCombinationIsUnique(record, active->getComponentReference(), active->getBusReference()))
        {
            errors.append(QObject::tr("Component reference '%1' and bus reference '%2' pair is not unique in "
                                      "active interfaces of %3 within %4.")
                              .arg(active->getComponentReference(), active->getBusReference(), identifier, context));
        }
        else
        {
            record.insert(active->getComponentReference(), active->getBusReference());
        }
        // Runs for duplicates as well, so a repeated reference that also names an unknown instance
        // is reported for both reasons.
        findErrorsInActiveInterface(errors, active, identifier, context);
    }

    QStringList busReferences;
    for (const QSharedPointer<HierInterface>& hier : hierInterfaces)
    {
        if (!hier)
        {
            continue;
        }
        // Same scheme as above with the bus reference alone: the first use is stored and each
        // repeat is reported.
        if (busReferences.contains(hier->getBusReference()))
        {
            errors.append(QObject::tr("Bus reference '%1' is not unique in hierarchical interfaces of %2 within %3.")
                              .arg(hier->getBusReference(), identifier, context));
        }
        else
        {
            busReferences.append(hier->getBusReference());
        }
        findErrorsInIsPresent(errors, hier->getIsPresent(), identifier, context);
    }
}

void InterconnectionValidator::findErrorsInActiveInterface(QVector<QString>& errors,
    QSharedPointer<ActiveInterface> activeInterface, const QString& identifier, const QString& context) const
{
    const QString elementName = QObject::tr("active interface");
    // The component found here is handed on to the bus and port checks. When it is null they stay
    // silent, so one unresolved instance does not bring further messages that merely follow from
    // it.
    const QSharedPointer<const Component> component = findErrorsInComponentReference(errors,
        activeInterface->getComponentReference(), elementName, identifier, context);
    findErrorsInBusReference(errors, component, activeInterface->getBusReference(), elementName, identifier, context);
    // Here the identifier stands where the context would.
    findErrorsInIsPresent(errors, activeInterface->getIsPresent(), elementName, identifier);
    findErrorsInExcludePorts(errors, component, activeInterface, identifier);
}

QSharedPointer<const Component> InterconnectionValidator::findErrorsInComponentReference(QVector<QString>& errors,
    const QString& componentReference, const QString& elementName, const QString& identifier,
    const QString& context) const
{
    // An empty reference gets its own message and ends the check, instead of being reported as an
    // instance that was not found.
    if (componentReference.isEmpty())
    {
        errors.append(QObject::tr("No component reference set for %1 in %2 within %3")
                          .arg(elementName, identifier, context));
        return QSharedPointer<const Component>();
    }
    const QSharedPointer<ComponentInstance> instance = getReferencedComponentInstance(componentReference);
    if (!instance)
    {
        errors.append(QObject::tr("Component instance '%1' referenced by the %2 in %3 within %4 was not found")
                          .arg(componentReference, elementName, identifier, context));
    }
    return getReferencedComponent(instance);
}

void InterconnectionValidator::findErrorsInBusReference(QVector<QString>& errors,
    QSharedPointer<const Component> component, const QString& busReference, const QString& elementName,
    const QString& identifier, const QString& context) const
{
    // Without a component there is nothing to search for the bus interface, even when the
    // reference is empty.
    if (!component)
    {
        return;
    }
    // Tested apart from the lookup, because busReferenceIsValid refuses empty references too and
    // the user would then read that a bus interface with no name was not found.
    if (busReference.isEmpty())
    {
        errors.append(QObject::tr("No bus reference set for %1 in %2 within %3").arg(elementName, identifier, context));
    }
    else if (!busReferenceIsValid(component, busReference))
    {
        errors.append(QObject::tr("Bus interface '%1' referenced by the %2 in %3 within %4 was not found")
                          .arg(busReference, elementName, identifier, context));
    }
}

void InterconnectionValidator::findErrorsInExcludePorts(QVector<QString>& errors,
    QSharedPointer<const Component> component, QSharedPointer<ActiveInterface> activeInterface,
    const QString& identifier) const
{
    const QSharedPointer<QStringList> excludePorts = activeInterface->getExcludePorts();
    if (!component || !excludePorts || excludePorts->isEmpty())
    {
        return;
    }
    const QSharedPointer<BusInterface> busInterface = findBusInterface(*component, activeInterface->getBusReference());
    // Nothing is added here, as findErrorsInBusReference has already reported a bus interface that
    // does not exist.
    if (!busInterface)
    {
        return;
    }
    for (const QString& port : *excludePorts)
    {
        // Each port that fails adds a message, where excludePortsAreValid stops at the first.
        if (!singleExcludePortIsValid(port, busInterface))
        {
            errors.append(QObject::tr("Logical port referenced in active interface in %1 was not found in the port "
                                      "maps of the referenced bus interface %2")
                              .arg(identifier, busInterface->name()));
        }
    }
}

void InterconnectionValidator::findErrorsInMonitoredActiveInterface(QVector<QString>& errors,
    QSharedPointer<MonitorInterconnection> connection, const QString& identifier, const QString& context) const
{
    const QString elementName = QObject::tr("monitored active interface");
    const QSharedPointer<MonitorInterface> monitored = connection->getMonitoredActiveInterface();
    // Both references empty means that nothing was chosen, so one message replaces two separate
    // ones about the missing parts.
    if (!monitored || (monitored->getComponentReference().isEmpty() && monitored->getBusReference().isEmpty()))
    {
        errors.append(QObject::tr("No %1 set for %2 within %3").arg(elementName, identifier, context));
        return;
    }
    findErrorsInSingleMonitorInterface(errors, monitored, elementName, identifier, context);
}

void InterconnectionValidator::findErrorsInMonitorInterfaces(QVector<QString>& errors,
    QSharedPointer<MonitorInterconnection> connection, const QString& identifier, const QString& context) const
{
    const auto monitors = listOf(connection->getMonitorInterfaces());
    if (monitors.isEmpty())
    {
        errors.append(QObject::tr("No monitor interfaces set for %1 within %2").arg(identifier, context));
        return;
    }
    ReferenceRecord record;
    // The record is filled as in hasValidMonitorInterfaces, so both sides agree on what counts as
    // a duplicate.
    if (const QSharedPointer<MonitorInterface> monitored = connection->getMonitoredActiveInterface())
    {
        record.insert(monitoredInstance(*monitored), monitored->getBusReference());
    }
    for (const QSharedPointer<MonitorInterface>& monitor : monitors)
    {
        if (!monitor)
        {
            continue;
        }
        if (!referenceCombinationIsUnique(record, monitoredInstance(*monitor), monitor->getBusReference()))
        {
            errors.append(QObject::tr("Component reference '%1' and bus reference '%2' pair is not unique in "
                                      "monitor interfaces of %3 within %4.")
                              .arg(monitor->getComponentReference(), monitor->getBusReference(), identifier, context));
        }
        else
        {
            record.insert(monitoredInstance(*monitor), monitor->getBusReference());
        }
        // A duplicate monitor still has its own references checked.
        findErrorsInSingleMonitorInterface(errors, monitor, QObject::tr("monitor interface"), identifier, context);
    }
}

void InterconnectionValidator::findErrorsInSingleMonitorInterface(QVector<QString>& errors,
    QSharedPointer<MonitorInterface> monitor, const QString& elementName, const QString& identifier,
    const QString& context) const
{
    // The monitor must not be null here; both callers test it first. With a path, each empty
    // reference gives its own message, so there can be two.
    if (!monitor->getPath().isEmpty())
    {
        if (monitor->getComponentReference().isEmpty())
        {
            errors.append(QObject::tr("No component reference set for %1 in %2 within %3")
                              .arg(elementName, identifier, context));
        }
        if (monitor->getBusReference().isEmpty())
        {
            errors.append(QObject::tr("No bus reference set for %1 in %2 within %3").arg(elementName, identifier, context));
        }
        // Going on would look for the sub-design's instance among those of this design and report
        // it as not found.
        return;
    }
    const QSharedPointer<const Component> component = findErrorsInComponentReference(errors,
        monitor->getComponentReference(), elementName, identifier, context);
    findErrorsInBusReference(errors, component, monitor->getBusReference(), elementName, identifier, context);
}
