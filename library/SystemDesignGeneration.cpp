/*
 * Imports hardware, software and API connections from a design hierarchy into a system design.
 * Generating walks the hierarchy and replaces the contents of the design; updating matches the old
 * imported items with the hierarchy, keeps those found, adds new ones and drops the rest. Hardware
 * is matched by uuid, software by its original name and the uuid of its hardware, and connections
 * by their two ends. The update needs this order, as software is looked up by the hardware and
 * connections by the software.
 */
#include "SystemDesignGeneration.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <algorithm>

namespace
{
using InstanceList = QList<QSharedPointer<ComponentInstance>>;

// The copy keeps the system design from sharing a reference object with the document it came from.
// A null reference stays null.
QSharedPointer<ConfigurableVLNVReference> copyReference(const QSharedPointer<ConfigurableVLNVReference>& reference)
{
    return reference ? QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(*reference))
                     : QSharedPointer<ConfigurableVLNVReference>();
}

bool holdsName(const InstanceList& instances, const QString& name)
{
    return std::any_of(instances.cbegin(), instances.cend(),
        [&name](const QSharedPointer<ComponentInstance>& instance) { return instance->getInstanceName() == name; });
}

// Tries the name itself, then the suffixes _1, _2 and so on until one is free: with cpu and cpu_1
// taken, another cpu becomes cpu_2.
QString uniqueName(const InstanceList& instances, const QString& name)
{
    if (!holdsName(instances, name))
    {
        return name;
    }
    int number = 1;
    while (holdsName(instances, name + QLatin1Char('_') + QString::number(number)))
    {
        ++number;
    }
    return name + QLatin1Char('_') + QString::number(number);
}

// Builds a fresh instance from chosen fields instead of copying the whole. The uuid has to come
// along, since updatedHardware recognises the instance by it and the mapping of imported software
// refers to it.
QSharedPointer<ComponentInstance> importedInstance(const ComponentInstance& hardware)
{
    QSharedPointer<ComponentInstance> instance(
        new ComponentInstance(hardware.getInstanceName(), copyReference(hardware.getComponentRef())));
    instance->setDisplayName(hardware.getDisplayName());
    instance->setDescription(hardware.getDescription());
    instance->setUuid(hardware.getUuid());
    instance->setImported(true);
    return instance;
}

// The path holds the references above this one, so a hierarchy that contains itself ends.
void collect(LibraryInterface* library, const VLNV& reference, InstanceList& instances, QList<VLNV>& path)
{
    // getDesignAndConfig overwrites its argument, so it gets a copy; the path must hold the
    // reference as it was passed in, or the check for a repeated one would compare different
    // things.
    VLNV resolved = reference;
    QSharedPointer<const Design> design;
    QSharedPointer<const DesignConfiguration> configuration;
    if (path.contains(reference) || !getDesignAndConfig(library, resolved, design, configuration))
    {
        return;
    }
    path.append(reference);

    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        if (instance->isDraft() || !instance->getComponentRef())
        {
            continue;
        }
        const auto component = library->getModel(*instance->getComponentRef()).dynamicCast<Component>();
        if (!component)
        {
            continue;
        }

        // A CPU without a hierarchy, or any component with COM interfaces, is taken as it stands
        // and not entered. A hierarchical CPU without COM interfaces is searched for what lies
        // inside it, like the remaining components.
        if ((component->isCpu() && !component->isHierarchical()) || !component->getComInterfaces().isEmpty())
        {
            // The new name goes to a copy, because the original instance belongs to the design
            // being walked.
            QSharedPointer<ComponentInstance> taken(new ComponentInstance(*instance));
            taken->setInstanceName(uniqueName(instances, instance->getInstanceName()));
            instances.append(taken);
        }
        else
        {
            // The active view is looked up by the name the instance has in this design, not by a
            // name made unique for the result. Without a configuration the view name is empty.
            const QString view =
                configuration ? configuration->getActiveView(instance->getInstanceName()) : QString();
            collect(library, component->getHierRef(view), instances, path);
        }
    }
    // Only references above the current one may block it. With the entry removed, a design used by
    // two sibling components is walked for both and gives its instances twice, under different
    // names.
    path.removeLast();
}

// The configuration is that of the system design, so the view active there decides which software
// is imported for the instance. The result is null if the component cannot be read or no design is
// found behind the view.
QSharedPointer<const Design> designBehind(LibraryInterface* library, const ComponentInstance& instance,
    const QSharedPointer<DesignConfiguration>& configuration)
{
    if (!instance.getComponentRef())
    {
        return QSharedPointer<const Design>();
    }
    const auto component =
        library->getModelReadOnly(*instance.getComponentRef()).dynamicCast<const Component>();
    if (!component)
    {
        return QSharedPointer<const Design>();
    }
    const QString view = configuration ? configuration->getActiveView(instance.getInstanceName()) : QString();
    VLNV reference = component->getHierRef(view);
    QSharedPointer<const Design> design;
    QSharedPointer<const DesignConfiguration> unused;
    // The return value is not needed: design starts null and is set only when a design could be
    // read.
    getDesignAndConfig(library, reference, design, unused);
    return design;
}

// Import reference and mapping together form the key. The instance name would not do, as
// importedSW puts the hardware's name before it.
QSharedPointer<SWInstance> findImportedSW(const QList<QSharedPointer<SWInstance>>& instances,
    const QString& importRef, const QString& mapping)
{
    for (const QSharedPointer<SWInstance>& instance : instances)
    {
        if (instance->getImportRef() == importRef && instance->getMapping() == mapping)
        {
            return instance;
        }
    }
    return QSharedPointer<SWInstance>();
}

// Software app on hardware cpu_1 becomes cpu_1_app, with app as import reference and display name
// and the uuid of cpu_1 as mapping. The prefix tells the same software apart on two processors,
// and the two references let findImportedSW find it again.
QSharedPointer<SWInstance> importedSW(const SWInstance& software, const ComponentInstance& hardware)
{
    QSharedPointer<SWInstance> instance(new SWInstance(software));
    instance->setPosition(QPointF(0, 0));
    instance->setImportRef(software.getInstanceName());
    instance->setMapping(hardware.getUuid());
    instance->setDisplayName(software.getInstanceName());
    instance->setInstanceName(hardware.getInstanceName() + QLatin1Char('_') + software.getInstanceName());
    return instance;
}

// Follows the naming in importedSW, so that an end at app with the prefix cpu_1 points to
// cpu_1_app. The bus reference stays as it is.
QSharedPointer<ActiveInterface> prefixed(const ActiveInterface& end, const QString& prefix)
{
    return QSharedPointer<ActiveInterface>(new ActiveInterface(
        prefix + QLatin1Char('_') + end.getComponentReference(), end.getBusReference()));
}

QSharedPointer<ApiInterconnection> importedConnection(const ApiInterconnection& connection,
    const ComponentInstance& hardware)
{
    QSharedPointer<ApiInterconnection> imported(new ApiInterconnection(connection));
    const QString prefix = hardware.getInstanceName();
    imported->setName(prefix + QLatin1Char('_') + connection.name());
    if (connection.getStartInterface())
    {
        imported->setStartInterface(prefixed(*connection.getStartInterface(), prefix));
    }
    // An end that is not an active interface gets no prefix and stays as the copy of the
    // connection has it.
    if (const auto end = connection.getEndInterface().dynamicCast<ActiveInterface>();
        end && !connection.getActiveInterfaces()->isEmpty())
    {
        imported->setInterface(prefixed(*end, prefix));
    }
    imported->setImported(true);
    return imported;
}

// The hardware list is taken by value because matched entries are removed from it; what remains
// after the loop is new. Imported A and B against hardware B and C give B kept, A dropped and C
// added.
InstanceList updatedHardware(const Design& design, InstanceList hardware)
{
    InstanceList result;
    for (const QSharedPointer<ComponentInstance>& instance : *design.getComponentInstances())
    {
        if (!instance->isImported())
        {
            result.append(instance);
            continue;
        }
        for (int i = 0; i < hardware.size(); ++i)
        {
            if (hardware.at(i)->getUuid() == instance->getUuid())
            {
                // Copying the instance of the system design, not the one from the hierarchy, keeps
                // what the user has changed on it; only the component reference is renewed.
                QSharedPointer<ComponentInstance> kept(new ComponentInstance(*instance));
                kept->setComponentRef(copyReference(hardware.at(i)->getComponentRef()));
                result.append(kept);
                hardware.removeAt(i);
                // Leaving at once keeps the index off the shortened list and lets one hardware
                // entry serve a single instance.
                break;
            }
        }
    }
    for (const QSharedPointer<ComponentInstance>& instance : hardware)
    {
        result.append(importedInstance(*instance));
    }
    return result;
}
}

// The design should be null on entry, since a configuration with an invalid design reference
// leaves it untouched and the result depends on it. The other arguments can change even on
// failure: a configuration whose design cannot be read returns false with configuration set and
// the reference already replaced. Callers that still need their reference pass a copy.
bool getDesignAndConfig(LibraryInterface* library, VLNV& reference, QSharedPointer<const Design>& design,
    QSharedPointer<const DesignConfiguration>& configuration)
{
    reference.setType(library->getDocumentType(reference));
    if (!reference.isValid())
    {
        return false;
    }
    if (reference.getType() == VLNV::DESIGN)
    {
        design = library->getModelReadOnly(reference).dynamicCast<const Design>();
        return !design.isNull();
    }
    if (reference.getType() == VLNV::DESIGNCONFIGURATION)
    {
        configuration = library->getModelReadOnly(reference).dynamicCast<const DesignConfiguration>();
        if (!configuration)
        {
            return false;
        }
        reference = configuration->getDesignRef();
        if (reference.isValid())
        {
            design = library->getModelReadOnly(reference).dynamicCast<const Design>();
        }
        return !design.isNull();
    }
    return false;
}

void collectHWInstances(LibraryInterface* library, const VLNV& reference, InstanceList& instances)
{
    QList<VLNV> path;
    collect(library, reference, instances, path);
}

// Software and connections are emptied as well, so this suits a new design; updateSystemDesign
// keeps the user's items. A reference that cannot be resolved gives a design without instances.
void generateSystemDesign(LibraryInterface* library, const VLNV& hwReference, QSharedPointer<Design> design)
{
    InstanceList hardware;
    collectHWInstances(library, hwReference, hardware);

    QSharedPointer<InstanceList> instances(new InstanceList);
    for (const QSharedPointer<ComponentInstance>& instance : hardware)
    {
        instances->append(importedInstance(*instance));
    }
    design->setComponentInstances(instances);
    design->setSWInstances({});
    design->setApiConnections({});
}

void updateSystemDesign(LibraryInterface* library, const VLNV& hwReference, QSharedPointer<Design> design,
    QSharedPointer<DesignConfiguration> configuration)
{
    // Without the hierarchy nothing can be matched; dropping the imported items would lose the
    // user's positions and mappings.
    VLNV resolved = hwReference;
    QSharedPointer<const Design> hwDesign;
    QSharedPointer<const DesignConfiguration> hwConfiguration;
    // Resolved here only as a test, because the empty list from collectHWInstances would not tell
    // an unreadable hierarchy from one without matching hardware.
    if (!getDesignAndConfig(library, resolved, hwDesign, hwConfiguration))
    {
        return;
    }

    InstanceList hardware;
    collectHWInstances(library, hwReference, hardware);
    const InstanceList instances = updatedHardware(*design, hardware);

    QList<QSharedPointer<SWInstance>> software;
    // Old imported software waits here until a hardware instance claims it; what is left at the
    // end is not carried over. The user's own software goes straight into the result.
    QList<QSharedPointer<SWInstance>> oldImported;
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        (instance->isImported() ? oldImported : software).append(instance);
    }
    QList<QSharedPointer<ApiInterconnection>> oldConnections = design->getApiConnections();
    QList<QSharedPointer<ApiInterconnection>> connections;

    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        const QSharedPointer<const Design> swDesign = designBehind(library, *instance, configuration);
        if (!swDesign)
        {
            continue;
        }
        for (const QSharedPointer<SWInstance>& swInstance : swDesign->getSWInstances())
        {
            const QSharedPointer<SWInstance> existing =
                findImportedSW(oldImported, swInstance->getInstanceName(), instance->getUuid());
            if (existing)
            {
                // The old object is reused, so its name and position survive and only the
                // component reference follows the hierarchy. Taking it off the old list keeps it
                // from being claimed twice.
                existing->setComponentRef(copyReference(swInstance->getComponentRef()));
                oldImported.removeOne(existing);
                software.append(existing);
            }
            else
            {
                software.append(importedSW(*swInstance, *instance));
            }
        }
        for (const QSharedPointer<ApiInterconnection>& connection : swDesign->getApiConnections())
        {
            // All software of this hardware must be in the list by now, because the search
            // translates the ends of the connection through it.
            const int found = findImportedApiConnection(oldConnections, software, connection, instance->getUuid());
            // A connection of the user's own with the same ends is not taken as the import; it
            // stays in the old list and is added by the loop further down.
            if (found >= 0 && oldConnections.at(found)->isImported())
            {
                connections.append(oldConnections.takeAt(found));
            }
            else
            {
                connections.append(importedConnection(*connection, *instance));
            }
        }
    }
    for (const QSharedPointer<ApiInterconnection>& connection : oldConnections)
    {
        if (!connection->isImported())
        {
            connections.append(connection);
        }
    }

    design->setComponentInstances(QSharedPointer<InstanceList>(new InstanceList(instances)));
    design->setSWInstances(software);
    design->setApiConnections(connections);
}

// Works in two steps. The ends are first translated from the software design to the system design:
// app with the hardware key of cpu_1 may yield cpu_1_app. Then a connection between the two
// translated names with equal bus references is sought. Start and end are compared in that order,
// so one drawn the other way round does not match.
int findImportedApiConnection(const QList<QSharedPointer<ApiInterconnection>>& connections,
    const QList<QSharedPointer<SWInstance>>& swInstances, const QSharedPointer<ApiInterconnection>& connection,
    const QString& hwKey)
{
    const QSharedPointer<ActiveInterface> start = connection->getStartInterface();
    const auto end = connection->getEndInterface().dynamicCast<ActiveInterface>();
    // Only a connection with active interfaces at both ends can be matched; for others
    // updateSystemDesign makes a new import each time.
    if (!start || !end || connection->getActiveInterfaces()->isEmpty())
    {
        return -1;
    }
    const QSharedPointer<SWInstance> first = findImportedSW(swInstances, start->getComponentReference(), hwKey);
    const QSharedPointer<SWInstance> second = findImportedSW(swInstances, end->getComponentReference(), hwKey);
    if (!first || !second)
    {
        return -1;
    }

    for (int i = 0; i < connections.size(); ++i)
    {
        const QSharedPointer<ApiInterconnection>& candidate = connections.at(i);
        const QSharedPointer<ActiveInterface> candidateStart = candidate->getStartInterface();
        const auto candidateEnd = candidate->getEndInterface().dynamicCast<ActiveInterface>();
        if (candidateStart && candidateEnd && !candidate->getActiveInterfaces()->isEmpty()
            && candidateStart->getComponentReference() == first->getInstanceName()
            && candidateEnd->getComponentReference() == second->getInstanceName()
            && candidateStart->getBusReference() == start->getBusReference()
            && candidateEnd->getBusReference() == end->getBusReference())
        {
            return i;
        }
    }
    return -1;
}
