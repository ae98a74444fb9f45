/*
 * Builds the connection model of a design and of the designs nested in it: instances, the wires
 * between them, and what each port is assigned. parseHierarchy walks the levels breadth first, and
 * at each level reads the instances before the connections, because connections find their ends by
 * instance name. An instance with a design of its own is the same object in its parent's level and
 * as the top of its own level, so both levels write into the same port records. The parent fills
 * the upper assignments of those ports and the inner level the lower ones. An element that cannot
 * be resolved is reported and left out, whereas a repeated instance name or a cyclic instantiation
 * gives up the whole hierarchy.
 */
#include "MetaDesign.h"

#include "GenerationInput.h"
#include "MessagePasser.h"
#include "VerilogExpression.h"
#include "VerilogSyntax.h"
#include "ViewChoice.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/PortSlice.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierarchyCycleCheck.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>

#include <QSet>

#include <algorithm>

namespace
{
// A self-containing hierarchy stops here instead of running without end.
const int DESIGN_LIMIT = 1000;

// Text that is not a plain decimal number, or that overflows 64 bits, counts as 0: "7" gives 7,
// while "", "0x10" and "W-1" give 0.
qlonglong decimalOrZero(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

// Drops wires joining fewer than two assignments, then the assignments left with nothing to write.
void removeUnconnectedAssignments(QMap<QString, QSharedPointer<MetaPortAssignment>>& assignments)
{
    // The loop has no increment of its own because erase already returns the following entry;
    // advancing once more would skip one.
    for (auto assignment = assignments.begin(); assignment != assignments.end();)
    {
        const QSharedPointer<MetaPortAssignment> current = assignment.value();
        // The count is only read here and not lowered when a link is cut, so the outcome does not
        // depend on the order in which the ports are visited.
        if (current->wire && current->wire->assignmentCount < 2)
        {
            current->wire.clear();
        }

        // An assignment that loses its wire but has a default value stays, since the port is still
        // tied to that value.
        if (current->wire.isNull() && current->defaultValue.isEmpty())
        {
            assignment = assignments.erase(assignment);
        }
        else
        {
            ++assignment;
        }
    }
}

// A null list adds nothing. Values are added at the end, so the order of the calls decides which
// come first.
void appendValues(QList<QSharedPointer<ConfigurableElementValue>>& list,
                  const QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>& values)
{
    if (values)
    {
        list.append(*values);
    }
}

// One resolved port reference of an ad-hoc connection. References are gathered before any
// assignment is made, because their total number decides whether a wire is needed.
struct AdHocPort
{
    QSharedPointer<MetaPort> port;
    QSharedPointer<PartSelect> partSelect;
    // True for a port of the level's top, which is assigned from inside through its lower
    // assignments; false for a port of an instance, which is assigned through its upper ones.
    bool isTopPort = false;
};
}

// A null top instance is tolerated here, but the parse methods use both the top instance and the
// design without a check, so both must be set before parsing.
MetaDesign::MetaDesign(LibraryInterface* library, MessagePasser* messages, QSharedPointer<Design> design,
                       QSharedPointer<DesignConfiguration> designConfiguration,
                       QSharedPointer<MetaInstance> topInstance) :
    library(library),
    messages(messages),
    design(design),
    designConfiguration(designConfiguration),
    topInstance(topInstance),
    topFinder(QSharedPointer<ListParameterFinder>::create()),
    subInstances(QSharedPointer<QMap<QString, QSharedPointer<MetaInstance>>>::create()),
    interconnections(QSharedPointer<QList<QSharedPointer<MetaInterconnection>>>::create()),
    adHocWires(QSharedPointer<QList<QSharedPointer<MetaWire>>>::create())
{
    // Shared, so that the instances see the top's parameters as they are evaluated.
    if (topInstance)
    {
        topFinder->setParameterList(topInstance->getParameters());
        // The level's own component begins the list of enclosing ones; findHierarchy puts the
        // ancestors in front of it for nested levels.
        enclosingComponents.append(topInstance->getComponent()->getVlnv());
    }
}

// Returns the levels with the top first and parents before their sub-designs. The list is empty
// without a component or design, and after a refusal, which is also added to the refusals if that
// list is given. At the design limit the levels parsed so far are returned instead.
QList<QSharedPointer<MetaDesign>> MetaDesign::parseHierarchy(LibraryInterface* library, const GenerationInput& input,
                                                            QSharedPointer<View> topView, QStringList* refusals)
{
    QList<QSharedPointer<MetaDesign>> levels;
    if (input.component.isNull() || input.design.isNull())
    {
        return levels;
    }

    // A cycle through any hierarchical view, configured or not, is one that the library holds,
    // and a module that instantiates itself leaves no top for tools to elaborate.
    VLNV cycle;
    VLNV closingDesign;
    if (library
        && HierarchyCycleCheck(*library).findCycle(input.component->getVlnv(), *input.design, &cycle, &closingDesign))
    {
        const QString refusal = QStringLiteral("Design %1: Cyclic instantiation for vlnv %2 was found")
                                    .arg(closingDesign.toString(), cycle.toString(QStringLiteral(":")));
        // Messages and refusals are independent and both optional: the first tells the user, the
        // second tells the caller why the result is empty.
        if (input.messages)
        {
            emit input.messages->errorMessage(refusal);
        }
        if (refusals)
        {
            refusals->append(refusal);
        }
        return levels;
    }

    // Nothing instantiates the outermost component, so it gets no instance, no outer parameter
    // finder and no configurable values.
    QSharedPointer<MetaInstance> top =
        QSharedPointer<MetaInstance>::create(library, input.messages, input.component, topView);
    top->parseInstance(QSharedPointer<ComponentInstance>(), QSharedPointer<ParameterFinder>(),
                       QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>());

    // Breadth first through one queue; module names of sub-designs are numbered over the whole walk.
    QList<QSharedPointer<MetaDesign>> queue;
    queue.append(QSharedPointer<MetaDesign>::create(library, input.messages, input.design,
                                                    input.designConfiguration, top));
    int designCount = 0;
    QMap<QString, int> moduleNameUses;
    while (!queue.isEmpty())
    {
        const QSharedPointer<MetaDesign> level = queue.takeFirst();
        // Must come first: it fills the instances in which the connections are looked up, and the
        // sub-designs queued below.
        level->parseInstances();
        // A refusal at any depth also discards the levels collected before it, so the caller gets
        // no partial hierarchy.
        if (!level->refusal.isEmpty())
        {
            if (refusals)
            {
                refusals->append(level->refusal);
            }
            return QList<QSharedPointer<MetaDesign>>();
        }
        level->parseInterconnections();
        level->parseAdHocs();
        // Comes after all connections are read, because a later interconnection that shares a
        // record can still raise the count of a wire that had only one assignment.
        level->removeUnconnected();
        levels.append(level);

        // Counts the sub-designs found, without the outermost design. If one level finds 600 and a
        // later one 400, the limit is met at the later one: that level is still returned, but its
        // 400 sub-designs are neither queued nor renamed.
        designCount += level->subDesigns.size();
        if (designCount >= DESIGN_LIMIT)
        {
            level->sendError(QStringLiteral("Hit the limit: %1 DESIGNS IN ONE HIERARCHY!!!").arg(DESIGN_LIMIT));
            return levels;
        }

        for (const QSharedPointer<MetaDesign>& subDesign : level->subDesigns)
        {
            queue.append(subDesign);
            const QString moduleName = subDesign->topInstance->getModuleName();
            // The count is kept under the name before numbering, so two sub-designs whose module
            // is called fifo become fifo_0 and fifo_1, even under different parents. The outermost
            // module keeps its name.
            const int number = moduleNameUses.value(moduleName, 0);
            moduleNameUses.insert(moduleName, number + 1);
            // This top instance is the very object that the parent level holds among its
            // instances, so the instantiation in the parent shows the new name too.
            subDesign->topInstance->setModuleName(moduleName + QLatin1Char('_') + QString::number(number));
        }
    }
    return levels;
}

QSharedPointer<Design> MetaDesign::getDesign() const
{
    return design;
}

QSharedPointer<MetaInstance> MetaDesign::getTopInstance() const
{
    return topInstance;
}

// The shared map itself, not a copy, keyed by instance name; changes made through it change the
// model. Instances whose component was not found are absent.
QSharedPointer<QMap<QString, QSharedPointer<MetaInstance>>> MetaDesign::getSubInstances() const
{
    return subInstances;
}

// removeUnconnected cuts only the links held by the ports. A wire that joins a single assignment
// therefore stays in its record here, and its assignmentCount tells it apart.
QSharedPointer<QList<QSharedPointer<MetaInterconnection>>> MetaDesign::getInterconnections() const
{
    return interconnections;
}

QSharedPointer<QList<QSharedPointer<MetaWire>>> MetaDesign::getAdHocWires() const
{
    return adHocWires;
}

// The direct sub-designs only; deeper ones belong to the levels in this list.
QList<QSharedPointer<MetaDesign>> MetaDesign::getSubDesigns() const
{
    return subDesigns;
}

// Widens the wire to cover both its own range and the given one. The first bounds are taken over
// as text, in their own direction; from the second on, the result is numeric with the higher index
// on the left. So 7:0 joined by 15:8 becomes 15:0, and 0:7 joined by 0:3 becomes 7:0.
void MetaDesign::assignLargerBounds(QSharedPointer<MetaWire> wire, const QPair<QString, QString>& bounds)
{
    // One empty bound is enough to count the wire as not yet sized.
    if (wire->bounds.first.isEmpty() || wire->bounds.second.isEmpty())
    {
        wire->bounds = bounds;
        return;
    }

    const qlonglong givenLeft = decimalOrZero(bounds.first);
    const qlonglong givenRight = decimalOrZero(bounds.second);
    const qlonglong wireLeft = decimalOrZero(wire->bounds.first);
    const qlonglong wireRight = decimalOrZero(wire->bounds.second);
    const qlonglong high = std::max(std::max(givenLeft, givenRight), std::max(wireLeft, wireRight));
    const qlonglong low = std::min(std::min(givenLeft, givenRight), std::min(wireLeft, wireRight));
    wire->bounds = qMakePair(QString::number(high), QString::number(low));
}

// Fills the instances and sub-designs of this level. An instance without a usable component is
// reported and passed over, but a repeated name or a cycle sets the refusal and stops at once,
// leaving the level incomplete; parseHierarchy checks the refusal before it goes on.
void MetaDesign::parseInstances()
{
    QSet<QString> instanceNames;
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        if (instance.isNull())
        {
            continue;
        }

        // Two instances of a name are one to every connection, and one module cannot hold both.
        const QString instanceName = instance->getInstanceName();
        if (instanceNames.contains(instanceName))
        {
            refusal = QStringLiteral("Design %1: Component instance name '%2' is not unique.")
                          .arg(designName(), instanceName);
            sendError(refusal);
            return;
        }
        // Recorded before the component is looked up, so a second instance of the name is refused
        // even if the first had no component. The comparison is case sensitive: u_a and U_A are
        // two names.
        instanceNames.insert(instanceName);

        // The instance's own reference: the design's look-up by name ignores case and takes the
        // first instance of a name, which would model a later one with another component.
        const VLNV componentVLNV = instance->getComponentRef() ? VLNV(*instance->getComponentRef()) : VLNV();
        // A null library and a document of another type both end as a null component, reported
        // just below.
        const QSharedPointer<Component> component =
            library ? library->getModel(componentVLNV).dynamicCast<Component>() : QSharedPointer<Component>();
        if (component.isNull())
        {
            sendError(QStringLiteral("Design %1: Component of instance %2 was not found: %3")
                          .arg(designName(), instanceName, componentVLNV.toString()));
            continue;
        }
        // Only components on the path from the outermost one down to this level are compared. A
        // component used twice side by side passes; A containing B, which contains A again, is
        // refused.
        if (enclosingComponents.contains(componentVLNV))
        {
            refusal = QStringLiteral("Design %1: Cyclic instantiation for vlnv %2 was found")
                        .arg(designName(), componentVLNV.toString(QStringLiteral(":")));
            sendError(refusal);
            return;
        }

        // Stays null without a design configuration or when that names no view for the instance.
        // findHierarchy then looks for no sub-design, and the instance remains a leaf.
        QSharedPointer<View> activeView;
        auto configurableValues = QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>::create();
        appendValues(*configurableValues, instance->getConfigurableElementValues());
        if (designConfiguration)
        {
            const QString viewName = designConfiguration->getActiveView(instanceName);
            if (!viewName.isEmpty())
            {
                activeView = component->getModel()->findView(viewName);
            }

            // The instance's own values come first, so they win over those of the configuration.
            const QSharedPointer<ViewConfiguration> viewConfiguration =
                designConfiguration->getViewConfiguration(instanceName);
            if (viewConfiguration)
            {
                appendValues(*configurableValues, viewConfiguration->getViewConfigurableElements());
            }
        }

        QSharedPointer<MetaInstance> metaInstance =
            QSharedPointer<MetaInstance>::create(library, messages, component, activeView);
        // Without a view of the design's choice, the instance names the module that the
        // component's own file declares.
        if (activeView.isNull())
        {
            // Only the module name is taken from the default view; the active view stays null.
            metaInstance->nameModuleAfter(ViewChoice::defaultViewOf(component, VerilogSyntax::languageName));
        }
        // The finder covers the parameters of this level's top, not those of the outermost
        // component, so values are handed down one level at a time.
        metaInstance->parseInstance(instance, topFinder, configurableValues, topInstance->getDocumentFinder());
        subInstances->insert(instanceName, metaInstance);
        findHierarchy(metaInstance);
    }
}

// Adds a level when the instance's active view leads to a design, either directly or through a
// design configuration. A reference that cannot be resolved where it is reported below leaves the
// instance a leaf. The library is used without a null check, because this is called only for
// components that the library delivered.
void MetaDesign::findHierarchy(QSharedPointer<MetaInstance> instance)
{
    const QSharedPointer<View> view = instance->getActiveView();
    if (view.isNull())
    {
        return;
    }

    const QSharedPointer<Model> model = instance->getComponent()->getModel();
    const QSharedPointer<DesignInstantiation> designInstantiation =
        model->findDesignInstantiation(view->getDesignInstantiationRef());
    const QSharedPointer<DesignConfigurationInstantiation> configurationInstantiation =
        model->findDesignConfigurationInstantiation(view->getDesignConfigurationInstantiationRef());

    QSharedPointer<Design> subDesign;
    if (designInstantiation && designInstantiation->getDesignReference())
    {
        const VLNV reference = *designInstantiation->getDesignReference();
        subDesign = library->getModel(reference).dynamicCast<Design>();
        if (subDesign.isNull())
        {
            sendError(QStringLiteral("Design %1: Subdesign referred by instantiation did not exist: %2")
                          .arg(designName(), reference.toString()));
            return;
        }
    }

    QSharedPointer<DesignConfiguration> subConfiguration;
    if (configurationInstantiation && configurationInstantiation->getDesignConfigurationReference())
    {
        const VLNV reference = *configurationInstantiation->getDesignConfigurationReference();
        subConfiguration = library->getModel(reference).dynamicCast<DesignConfiguration>();
        if (subConfiguration.isNull())
        {
            sendError(QStringLiteral("Design %1: Design configuration referred by instantiation did not exist: %2")
                          .arg(designName(), reference.toString()));
            return;
        }

        // A configuration picks views and values by instance name. Applied to a design it was not
        // made for, it would configure unrelated instances that happen to share a name, so the
        // pair is rejected and no level is added.
        if (subDesign && subConfiguration->getDesignRef() != subDesign->getVlnv())
        {
            sendError(QStringLiteral("Design %1: Design configuration %2 of sub design %3 refers to different VLNV: %4")
                          .arg(designName(), subConfiguration->getVlnv().toString(), subDesign->getVlnv().toString(),
                               subConfiguration->getDesignRef().toString()));
            return;
        }
        // A view may name only a configuration, whose own reference then supplies the design.
        if (subDesign.isNull())
        {
            subDesign = library->getModel(subConfiguration->getDesignRef()).dynamicCast<Design>();
        }
    }

    if (subDesign)
    {
        // The instance itself becomes the top of the new level, which is what lets the two levels
        // share its ports and interfaces.
        const auto level = QSharedPointer<MetaDesign>::create(library, messages, subDesign, subConfiguration, instance);
        // The constructor knew only the instance's own component. With the ancestors in front, a
        // level inside C, inside B, inside A holds A, B and C, so an instance of any of them there
        // is recognised as a cycle.
        level->enclosingComponents = enclosingComponents + level->enclosingComponents;
        subDesigns.append(level);
    }
}

// Resolves both ends of each interconnection, instance interfaces and interfaces of the top, then
// gives them a common record with one wire per logical port. Ends that cannot be found are
// reported and the rest carry on, as long as two remain.
void MetaDesign::parseInterconnections()
{
    for (const QSharedPointer<Interconnection>& connection : *design->getInterconnections())
    {
        if (connection.isNull())
        {
            continue;
        }

        const QString referrer = QStringLiteral("interconnection ") + connection->name();
        QList<QSharedPointer<ActiveInterface>> references = *connection->getActiveInterfaces();
        // The list was copied, so adding the start interface leaves the design document unchanged.
        references.append(connection->getStartInterface());

        QList<QSharedPointer<MetaInterface>> instanceInterfaces;
        for (const QSharedPointer<ActiveInterface>& reference : references)
        {
            if (reference.isNull())
            {
                continue;
            }
            const QSharedPointer<MetaInstance> instance = findInstance(reference->getComponentReference(), referrer);
            // findInstance has already reported the missing instance.
            if (instance.isNull())
            {
                continue;
            }
            const QSharedPointer<MetaInterface> found = instance->getInterfaces()->value(reference->getBusReference());
            if (found.isNull())
            {
                reportMissing(QStringLiteral("Bus interface ") + reference->getBusReference(), referrer, instance);
                continue;
            }
            instanceInterfaces.append(found);
        }

        QList<QSharedPointer<MetaInterface>> topInterfaces;
        for (const QSharedPointer<HierInterface>& reference : *connection->getHierInterfaces())
        {
            if (reference.isNull())
            {
                continue;
            }
            // A hierarchical interface is one of the component that this design implements, so it
            // is sought on the level's top instead of among the instances.
            const QSharedPointer<MetaInterface> found = topInstance->getInterfaces()->value(reference->getBusReference());
            if (found.isNull())
            {
                reportMissing(QStringLiteral("Bus interface ") + reference->getBusReference(), referrer, topInstance);
                continue;
            }
            topInterfaces.append(found);
        }

        // Both kinds count together: one instance interface joined to one interface of the top is
        // a full connection.
        if (instanceInterfaces.size() + topInterfaces.size() < 2)
        {
            sendError(QStringLiteral("Design %1: No bus interfaces were found for ad-hoc interconnection %2.")
                          .arg(designName(), connection->name()));
            continue;
        }

        // Interconnections that share an interface share one record and its wires.
        QSharedPointer<MetaInterconnection> record;
        // If bus1 joined interfaces a and b, and bus2 now joins b and c, then b already has the
        // record of bus1. So c is added to that record, and its wires keep names beginning with
        // bus1.
        for (const QSharedPointer<MetaInterface>& metaInterface : instanceInterfaces)
        {
            if (metaInterface->upperInterconnection)
            {
                record = metaInterface->upperInterconnection;
                break;
            }
        }
        for (const QSharedPointer<MetaInterface>& metaInterface : topInterfaces)
        {
            // The lower side is asked here because the upper one of a top interface belongs to the
            // level above, which has been parsed already.
            if (metaInterface->lowerInterconnection)
            {
                record = metaInterface->lowerInterconnection;
                break;
            }
        }
        if (record.isNull())
        {
            record = QSharedPointer<MetaInterconnection>::create();
            record->name = connection->name();
            record->hierarchicalInterfaces = topInterfaces;
            interconnections->append(record);
        }

        for (const QSharedPointer<MetaInterface>& metaInterface : instanceInterfaces)
        {
            metaInterface->upperInterconnection = record;
            assignWires(metaInterface, record, false);
        }
        for (const QSharedPointer<MetaInterface>& metaInterface : topInterfaces)
        {
            metaInterface->lowerInterconnection = record;
            assignWires(metaInterface, record, true);
        }
    }
}

// Links assignments that the ports already hold to the wires of the interconnection; it creates
// wires where needed but no assignments. The hierarchical flag selects the inner side of a top's
// port instead of the outer side of an instance's port.
void MetaDesign::assignWires(QSharedPointer<MetaInterface> metaInterface,
                             QSharedPointer<MetaInterconnection> interconnection, bool hierarchical)
{
    for (const QSharedPointer<MetaPort>& port : metaInterface->ports)
    {
        QMap<QString, QSharedPointer<MetaPortAssignment>>& assignments =
            hierarchical ? port->lowerAssignments : port->upperAssignments;

        for (const QSharedPointer<PortAbstraction>& logicalPort : *metaInterface->abstractionDefinition->getLogicalPorts())
        {
            if (logicalPort.isNull())
            {
                continue;
            }
            const QString logicalName = logicalPort->getLogicalName();
            // One port can hold several assignments under the same logical name, one per slice.
            // The map keeps equal keys next to each other, so the loop starts at the first and
            // ends where the key changes.
            for (auto assignment = assignments.find(logicalName);
                 assignment != assignments.end() && assignment.key() == logicalName; ++assignment)
            {
                // Another interface's slice of the same port belongs to its own interconnection.
                if (assignment.value()->busInterface != metaInterface->busInterface)
                {
                    continue;
                }

                // The logical name is what brings different components together: if one maps DATA
                // to its port d_out and another to din, both find the same wire here.
                QSharedPointer<MetaWire> wire = interconnection->wires.value(logicalName);
                if (wire.isNull())
                {
                    // No separator: interconnection bus1 and logical port clk give bus1clk.
                    wire = QSharedPointer<MetaWire>::create();
                    wire->name = interconnection->name + logicalName;
                    interconnection->wires.insert(logicalName, wire);
                }

                ++wire->assignmentCount;
                assignment.value()->wire = wire;
                // The logical bounds size the wire, as physical indices may differ from port to
                // port. Slices at logical 7:0 and 15:8 make a wire of 15:0.
                assignLargerBounds(wire, assignment.value()->logicalBounds);

                // A port with several slices on the wire is listed once.
                if (hierarchical && !wire->hierarchicalPorts.contains(port))
                {
                    wire->hierarchicalPorts.append(port);
                }
            }
        }
    }
}

// Works in two passes per connection: first the references are resolved to ports, then each port
// gets an assignment. Two or more ports share a new wire; a single port gets none and depends on
// its tie-off.
void MetaDesign::parseAdHocs()
{
    // Ids in tied values and part selects are resolved among the parameters of this level's top.
    const IPXactSystemVerilogParser parser(topFinder);
    for (const QSharedPointer<AdHocConnection>& connection : *design->getAdHocConnections())
    {
        if (connection.isNull())
        {
            continue;
        }

        const QString referrer = QStringLiteral("ad-hoc connection ") + connection->name();
        QList<AdHocPort> collected;
        for (const QSharedPointer<PortReference>& reference : *connection->getInternalPortReferences())
        {
            if (reference.isNull())
            {
                continue;
            }
            const QSharedPointer<MetaInstance> instance = findInstance(reference->getComponentRef(), referrer);
            if (instance.isNull())
            {
                continue;
            }
            const QSharedPointer<MetaPort> port = instance->getPorts()->value(reference->getPortRef());
            if (port.isNull())
            {
                reportMissing(QStringLiteral("Port ") + reference->getPortRef(), referrer, instance);
                continue;
            }
            collected.append({port, reference->getPartSelect(), false});
        }

        QList<QSharedPointer<MetaPort>> topPorts;
        for (const QSharedPointer<PortReference>& reference : *connection->getExternalPortReferences())
        {
            if (reference.isNull())
            {
                continue;
            }
            const QSharedPointer<MetaPort> port = topInstance->getPorts()->value(reference->getPortRef());
            if (port.isNull())
            {
                reportMissing(QStringLiteral("Port ") + reference->getPortRef(), referrer, topInstance);
                continue;
            }
            collected.append({port, reference->getPartSelect(), true});
            topPorts.append(port);
        }

        if (collected.isEmpty())
        {
            sendError(QStringLiteral("Design %1: No ports were found for ad-hoc connection %2.")
                          .arg(designName(), connection->name()));
            continue;
        }

        const QString tiedValue = connection->getTiedValue();
        // These two words are not expressions, so they bypass writtenTiedValue and are resolved
        // for each port further down.
        const bool tiedByKeyword = tiedValue == QLatin1String("open") || tiedValue == QLatin1String("default");
        const QString tie = tiedByKeyword ? tiedValue : writtenTiedValue(*connection, parser);
        // Remembers that a given value was turned down, which writtenTiedValue has reported, so
        // that the loop below adds no second message for the same connection.
        const bool tieRefused = !tiedByKeyword && tie.isEmpty() && !tiedValue.trimmed().isEmpty();
        QSharedPointer<MetaWire> wire;
        if (collected.size() > 1)
        {
            wire = QSharedPointer<MetaWire>::create();
            wire->name = connection->name();
            wire->hierarchicalPorts = topPorts;
            // Several ports tied to one value share a wire that the value drives.
            if (!tiedByKeyword)
            {
                wire->tiedValue = tie;
            }
            adHocWires->append(wire);
        }

        for (const AdHocPort& entry : collected)
        {
            QString tieOff = tie;
            if (tiedValue == QLatin1String("open"))
            {
                tieOff.clear();
            }
            else if (tiedValue == QLatin1String("default"))
            {
                // The default belongs to the port, so ports of one connection may each get another
                // value; that is why the shared wire carries none in this case.
                tieOff = entry.port->defaultValue;
            }

            // With a wire the assignment is made even if the tie-off is empty. With neither wire
            // nor tie-off there would be nothing to write, so the port is passed over.
            if (wire)
            {
                ++wire->assignmentCount;
            }
            else if (tieOff.isEmpty())
            {
                if (!tieRefused)
                {
                    sendError(QStringLiteral("Design %1: Ad-hoc connection %2 needs either more ports or a tie-off.")
                                  .arg(designName(), connection->name()));
                }
                continue;
            }

            QSharedPointer<MetaPortAssignment> assignment = QSharedPointer<MetaPortAssignment>::create();
            assignment->wire = wire;
            assignment->defaultValue = tieOff;
            // The connection's name takes the place that a logical port name has for bus
            // interfaces, so a port used by several ad-hoc connections keeps an assignment for
            // each name.
            insertAssignment(entry.isTopPort ? entry.port->lowerAssignments : entry.port->upperAssignments,
                             connection->name(), assignment);

            // Part selects are expressions of the design, evaluated in the top's parameters.
            const MetaPort& port = *entry.port;
            // The port's bounds are shifted by its index offset before the part select is applied:
            // bounds 7 and 0 with an offset of 8 go in as 15 and 8. The resulting slice then
            // passes through writtenSlice, which is given the port as well.
            const PortSlice physical = MetaInstance::writtenSlice(
                PortSlice::ofPort(entry.partSelect, QString::number(decimalOrZero(port.vectorBounds.first) + port.indexOffset),
                                  QString::number(decimalOrZero(port.vectorBounds.second) + port.indexOffset), parser),
                port);
            // An ad-hoc connection has no logical range of its own, so a null range is passed and
            // the logical slice follows from the physical one.
            const PortSlice logical = PortSlice::ofLogical(QSharedPointer<Range>(), physical, parser);
            assignment->physicalBounds = qMakePair(QString::number(physical.left), QString::number(physical.right));
            assignment->logicalBounds = qMakePair(QString::number(logical.left), QString::number(logical.right));

            if (wire)
            {
                // The wire grows to the widest port: logical bounds 7:0 and 3:0 give a wire of
                // 7:0.
                assignLargerBounds(wire, assignment->logicalBounds);
            }
        }
    }
}

// A tied value is written into the design as the expression it is, or as its value where it names
// a parameter; one that is no expression ties nothing.
QString MetaDesign::writtenTiedValue(const AdHocConnection& connection, const ExpressionParser& parser) const
{
    const QString tiedValue = connection.getTiedValue();
    // No result means an invalid expression. The caller receives an empty string for it, which
    // drives no wire and ties no port.
    const std::optional<QString> written = VerilogExpression::writtenValue(tiedValue, parser);
    if (!written)
    {
        sendError(QStringLiteral("Design %1: The tied value %2 of ad-hoc connection %3 is no valid expression; no port "
                                 "is tied to it.").arg(designName(), tiedValue, connection.name()));
    }
    return written.value_or(QString());
}

// Each level cleans only the sides it filled itself. The lower assignments of an instance are
// filled when its own design is parsed, later in the walk, and the upper ones of the top were
// handled by the parent level.
void MetaDesign::removeUnconnected()
{
    for (const QSharedPointer<MetaInstance>& instance : *subInstances)
    {
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            removeUnconnectedAssignments(port->upperAssignments);
        }
    }
    for (const QSharedPointer<MetaPort>& port : *topInstance->getPorts())
    {
        removeUnconnectedAssignments(port->lowerAssignments);
    }
}

// Returns null after reporting, so callers only have to skip. An instance that the design does
// contain is also missing here if its component was not found, so that one cause can lead to
// several messages.
QSharedPointer<MetaInstance> MetaDesign::findInstance(const QString& instanceName, const QString& referrer) const
{
    const QSharedPointer<MetaInstance> instance = subInstances->value(instanceName);
    if (instance.isNull())
    {
        sendError(QStringLiteral("Design %1: Instance %2 referred by %3 does not exist.")
                      .arg(designName(), instanceName, referrer));
    }
    return instance;
}

// The element text carries its kind, as in "Port clk"; the owner appears by the VLNV of its
// component, not by its instance name.
void MetaDesign::reportMissing(const QString& element, const QString& referrer,
                               const QSharedPointer<MetaInstance>& owner) const
{
    sendError(QStringLiteral("Design %1: %2 referred by %3 does not exist within component %4.")
                  .arg(designName(), element, referrer, owner->getComponent()->getVlnv().toString()));
}

QString MetaDesign::designName() const
{
    return design->getVlnv().toString();
}

// Without a message receiver the text is dropped. Refusals still reach the caller, because they
// are also kept in a member that parseHierarchy reads.
void MetaDesign::sendError(const QString& message) const
{
    if (messages)
    {
        emit messages->errorMessage(message);
    }
}
