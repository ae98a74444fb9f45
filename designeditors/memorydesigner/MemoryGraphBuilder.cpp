/*
 * Builds the memory graph of a component and the instances below it, walking the designs depth
 * first. An instance first gets a record with its memory items, then its bus interfaces, which
 * look up their memories in that record, then the edges inside the component, and then the design
 * of its active view. A design's interconnections follow its instances, as they join interfaces
 * made there. The recursion carries the parameter finders that give expressions their values, the
 * path of open levels that stops cycles, and the budget for expanding register arrays.
 */
#include "MemoryGraphBuilder.h"

#include "ConnectivityInstance.h"
#include "ConnectivityInterface.h"
#include "MemoryGraph.h"
#include "MemoryItem.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/Segment.h>
#include <docmodel/component/SlaveInterface.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <expressions/ComponentInstanceParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/MultipleParameterFinder.h>
#include <expressions/ParameterCache.h>

#include <limits>

namespace
{
const QString TOP_NAME = QStringLiteral("top");
const QString ADDRESS_SPACE_TYPE = QStringLiteral("addressSpace");
const QString SEGMENT_TYPE = QStringLiteral("segment");
const QString MEMORY_MAP_TYPE = QStringLiteral("memoryMap");
const QString REMAP_TYPE = QStringLiteral("memoryRemap");
const QString ADDRESS_BLOCK_TYPE = QStringLiteral("addressBlock");
const QString REGISTER_TYPE = QStringLiteral("register");
const QString FIELD_TYPE = QStringLiteral("field");
const qint64 DEFAULT_ADDRESS_UNIT_BITS = 8;

// Address arithmetic in signed 64 bits: a result that leaves that range gives 0, like any other
// value that is not a usable integer.
qint64 add(qint64 first, qint64 second)
{
    qint64 sum = 0;
    // The builtin reports whether the exact sum fits; adding 1 to the largest 64-bit value gives 0
    // here instead of undefined behaviour.
    return __builtin_add_overflow(first, second, &sum) ? 0 : sum;
}

bool canDivide(qint64 dividend, qint64 divisor)
{
    // Besides zero, the smallest value divided by -1 is excluded: its quotient is one more than
    // the largest 64-bit value, and C++ leaves both / and % undefined for it.
    return divisor != 0 && !(divisor == -1 && dividend == std::numeric_limits<qint64>::min());
}

qint64 divide(qint64 dividend, qint64 divisor)
{
    return canDivide(dividend, divisor) ? dividend / divisor : 0;
}

qint64 remainder(qint64 dividend, qint64 divisor)
{
    // The sign follows the dividend, as for % in C++: 13 and 8 give 5, -3 and 8 give -3.
    return canDivide(dividend, divisor) ? dividend % divisor : 0;
}

// An evaluated value as an integer; 0 when it is not a decimal integer in signed 64 bits.
qint64 toInteger(const QString& value)
{
    bool isNumber = false;
    // Base 10 is fixed, so a text such as "0x20" or "4.5" is no number here and ends as 0.
    const qint64 result = value.toLongLong(&isNumber, 10);
    return isNumber ? result : 0;
}

QString number(qint64 value)
{
    return QString::number(value);
}

// A record with the VLNV "vendor:lib:name:1.0", the UUID "u1" and the name "cpu_0" gives
// "vendor.lib.name.1.0.u1.cpu_0". The UUID keeps the items of two instances of one component
// apart.
QString identifierPrefix(const QSharedPointer<ConnectivityInstance>& record)
{
    QString vlnv = record->getVlnv();
    vlnv.replace(QLatin1Char(':'), QLatin1Char('.'));
    return vlnv + QLatin1Char('.') + record->getInstanceUuid() + QLatin1Char('.') + record->getName();
}

QString childIdentifier(const QString& parentIdentifier, const QString& name)
{
    return parentIdentifier + QLatin1Char('.') + name;
}

QSharedPointer<MemoryItem> makeItem(const NameGroup& element, const QString& type,
    const QString& identifier)
{
    const auto item = QSharedPointer<MemoryItem>::create(element.name(), type);
    item->setIdentifier(identifier);
    item->setDisplayName(element.displayName());
    return item;
}

// An empty view name stands for the only view; otherwise the first view of that name.
QSharedPointer<View> findView(const QSharedPointer<const Component>& component, const QString& viewName)
{
    const auto views = component->getViews();
    if (!views)
    {
        return QSharedPointer<View>();
    }
    // Instances without a design configuration come with an empty view name, so their hierarchy is
    // followed when the component has a single view. With several views the loop below looks for
    // the empty name itself.
    if (viewName.isEmpty() && views->size() == 1)
    {
        return views->first();
    }
    for (const QSharedPointer<View>& view : *views)
    {
        if (view && view->name() == viewName)
        {
            return view;
        }
    }
    return QSharedPointer<View>();
}

template <typename Instantiation>
QSharedPointer<Instantiation> findByName(
    const QSharedPointer<QList<QSharedPointer<Instantiation>>>& list, const QString& name)
{
    if (list)
    {
        for (const QSharedPointer<Instantiation>& item : *list)
        {
            if (item && item->name() == name)
            {
                return item;
            }
        }
    }
    return QSharedPointer<Instantiation>();
}

// Lets the loops treat a null list as an empty one. It returns by value because the shared pointer
// passed in is often a temporary that may be gone before a range-for starts its first round; the
// loop then holds its own copy.
template <typename Element>
QList<QSharedPointer<Element>> listOf(const QSharedPointer<QList<QSharedPointer<Element>>>& list)
{
    return list ? *list : QList<QSharedPointer<Element>>();
}
}

// The parser is built from finder_, so finder_ has to be declared before parser_ in the class.
// Finders added to finder_ later are thereby within the parser's reach.
MemoryGraphBuilder::MemoryGraphBuilder(LibraryInterface* library) :
    library_(library),
    finder_(QSharedPointer<MultipleParameterFinder>::create()),
    parser_(std::make_unique<IPXactSystemVerilogParser>(finder_))
{
}

// Defaulted here, where the parser's full type is included, because deleting the parser through
// its std::unique_ptr needs that type.
MemoryGraphBuilder::~MemoryGraphBuilder() = default;

QSharedPointer<MemoryGraph> MemoryGraphBuilder::createGraph(QSharedPointer<const Component> component,
    const QString& viewName)
{
    const auto graph = QSharedPointer<MemoryGraph>::create();
    if (!component)
    {
        // A null component gives an empty graph, not a null one, so callers can read the result
        // without a check.
        return graph;
    }

    // The budget is renewed for each graph and then shared by the whole walk. Register arrays met
    // early use it up, so whether a later one is expanded depends on the order of the walk.
    expansionLeft_ = EXPANSION_BUDGET;
    const QSharedPointer<ParameterFinder> topCache = QSharedPointer<ParameterCache>::create(component);
    // Has to be in place before the first record is made, since the ranges and addresses of the
    // top component are evaluated while its items are created. It stays through the walk and is
    // removed at the end, so that the next graph does not see this component's parameters.
    finder_->addFinder(topCache);

    const auto top = createInstanceRecord(QSharedPointer<const ComponentInstance>(), component,
        viewName, graph);
    const InterfaceList interfaces = createInterfaces(component, top, graph);
    // The top component goes straight to its design; its bus interfaces serve as the parent ends
    // for the hierarchical connections found there.
    walkHierarchy(component, viewName, interfaces, graph);

    finder_->removeFinder(topCache);
    return graph;
}

QSharedPointer<ConnectivityInstance> MemoryGraphBuilder::createInstanceRecord(
    QSharedPointer<const ComponentInstance> instance, QSharedPointer<const Component> component,
    const QString& viewName, QSharedPointer<MemoryGraph> graph)
{
    QSharedPointer<ConnectivityInstance> record;
    if (instance)
    {
        // Name, UUID and VLNV must be set before the items are made, because identifierPrefix
        // builds the items' identifiers from all three.
        record = QSharedPointer<ConnectivityInstance>::create(instance->getInstanceName());
        record->setInstanceUuid(instance->getUuid());
        const auto reference = instance->getComponentRef();
        record->setVlnv(reference ? reference->toString(QStringLiteral(":")) : QString());
    }
    else
    {
        // The top component is no instance and has no UUID of its own, so the fixed name fills
        // both places and its identifiers end their prefix with "top.top".
        record = QSharedPointer<ConnectivityInstance>::create(TOP_NAME);
        record->setInstanceUuid(TOP_NAME);
        record->setVlnv(component->getVlnv().toString(QStringLiteral(":")));
    }
    record->setActiveView(viewName);

    // Address spaces go in before memory maps. createInterface searches from the end and so meets
    // a map first, while connectLocalMemoryMap searches from the start and meets a space first.
    createAddressSpaceItems(record, component);
    createMemoryMapItems(record, component);

    graph->addInstance(record);
    return record;
}

void MemoryGraphBuilder::walkHierarchy(QSharedPointer<const Component> component,
    const QString& viewName, const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph)
{
    const QSharedPointer<View> view = findView(component, viewName);
    // A missing view or one that is not hierarchical ends the descent; the component's own record
    // and interfaces are in the graph by then.
    if (!view || !view->isHierarchical())
    {
        return;
    }

    // Uses the name of the view found, not viewName, which may be empty for a single view; one
    // level would otherwise appear under two names.
    const QPair<VLNV, QString> level(component->getVlnv(), view->name());
    // A component whose design contains itself, directly or further down, would recurse without
    // end. The path holds just the levels still open, so the same component may be walked again in
    // a sibling branch.
    if (path_.contains(level))
    {
        return;
    }

    QSharedPointer<const DesignConfiguration> configuration;
    if (!view->getDesignConfigurationInstantiationRef().isEmpty())
    {
        const auto instantiation = findByName(component->getDesignConfigurationInstantiations(),
            view->getDesignConfigurationInstantiationRef());
        if (instantiation && instantiation->getDesignConfigurationReference())
        {
            configuration = fetch<DesignConfiguration>(*instantiation->getDesignConfigurationReference());
        }
    }

    VLNV designReference;
    if (!view->getDesignInstantiationRef().isEmpty())
    {
        const auto instantiation = findByName(component->getDesignInstantiations(),
            view->getDesignInstantiationRef());
        if (instantiation && instantiation->getDesignReference())
        {
            designReference = *instantiation->getDesignReference();
        }
    }
    // The view's own design instantiation takes precedence; the design named by the configuration
    // is used when the view gives no valid reference.
    if (!designReference.isValid() && configuration)
    {
        designReference = configuration->getDesignRef();
    }

    const QSharedPointer<const Design> design =
        designReference.isValid() ? fetch<Design>(designReference) : QSharedPointer<const Design>();
    if (!design)
    {
        return;
    }

    // Raised only once the design has been found, so the interfaces of a component whose design
    // cannot be fetched do not count as hierarchical.
    for (const QSharedPointer<ConnectivityInterface>& interface : interfaces)
    {
        interface->setHierarchical();
    }

    // Pushed and popped around the walk alone. The early returns above come before the push, so
    // the path is balanced on each way out.
    path_.append(level);
    walkDesign(design, configuration, interfaces, graph);
    path_.removeLast();
}

void MemoryGraphBuilder::walkDesign(QSharedPointer<const Design> design,
    QSharedPointer<const DesignConfiguration> configuration, const InterfaceList& parentInterfaces,
    QSharedPointer<MemoryGraph> graph)
{
    // Gathers the interfaces of all instances of this design first, because an interconnection may
    // join any two of them whatever their order in the list.
    InterfaceList levelInterfaces;
    for (const QSharedPointer<ComponentInstance>& instance : listOf(design->getComponentInstances()))
    {
        if (!instance || !instance->getComponentRef())
        {
            continue;
        }
        const auto component = fetch<Component>(*instance->getComponentRef());
        if (!component)
        {
            // An instance whose component cannot be fetched leaves no record. Connections to it
            // find no interface, and addEdge then drops their edges.
            continue;
        }

        const QSharedPointer<ParameterFinder> instanceFinder =
            QSharedPointer<ComponentInstanceParameterFinder>::create(instance, component);
        // The instance's parameter values must be available while its items, its interfaces and
        // its whole sub-hierarchy are evaluated. The finders of the outer levels stay registered
        // during a nested walk, and each instance removes its own before the next one starts.
        finder_->addFinder(instanceFinder);

        // Without a configuration the name is empty, which findView accepts as the single view of
        // a component.
        const QString activeView =
            configuration ? configuration->getActiveView(instance->getInstanceName()) : QString();
        const auto record = createInstanceRecord(instance, component, activeView, graph);
        const InterfaceList interfaces = createInterfaces(component, record, graph);
        connectComponentInternals(component, record, instance->getInstanceName(), activeView,
            interfaces, graph);
        levelInterfaces += interfaces;

        finder_->removeFinder(instanceFinder);
    }

    for (const QSharedPointer<Interconnection>& connection : listOf(design->getInterconnections()))
    {
        const auto startInterface = connection ? connection->getStartInterface() :
            QSharedPointer<ActiveInterface>();
        if (!startInterface)
        {
            continue;
        }
        // The result may be null; the loops then still run, but addEdge makes nothing of them.
        const auto start = findInstanceInterface(startInterface->getBusReference(),
            startInterface->getComponentReference(), levelInterfaces);

        // The edges of a connection fan out from its start interface and share its name: one
        // hierarchical and two active ends give three edges. Hierarchical ends are sought among
        // the interfaces of the component that contains this design, by bus name alone, as they
        // belong to a single instance.
        for (const QSharedPointer<HierInterface>& hierInterface : listOf(connection->getHierInterfaces()))
        {
            if (hierInterface)
            {
                graph->addEdge(connection->name(), start,
                    findInterfaceByName(hierInterface->getBusReference(), parentInterfaces));
            }
        }
        for (const QSharedPointer<ActiveInterface>& active : listOf(connection->getActiveInterfaces()))
        {
            if (active)
            {
                graph->addEdge(connection->name(), start, findInstanceInterface(
                    active->getBusReference(), active->getComponentReference(), levelInterfaces));
            }
        }
    }
}

QSharedPointer<ConnectivityInterface> MemoryGraphBuilder::findInstanceInterface(
    const QString& interfaceName, const QString& instanceName, const InterfaceList& interfaces)
{
    for (const QSharedPointer<ConnectivityInterface>& interface : interfaces)
    {
        // The bus name alone would not do, since two instances of one component have interfaces of
        // the same names. The instance pointer is read without a check, so interfaces in the list
        // must have their instance set, as createInterface does.
        if (interface->getName() == interfaceName && interface->getInstance()->getName() == instanceName)
        {
            return interface;
        }
    }
    return QSharedPointer<ConnectivityInterface>();
}

QSharedPointer<ConnectivityInterface> MemoryGraphBuilder::findInterfaceByName(
    const QString& interfaceName, const InterfaceList& interfaces)
{
    for (const QSharedPointer<ConnectivityInterface>& interface : interfaces)
    {
        if (interface->getName() == interfaceName)
        {
            return interface;
        }
    }
    return QSharedPointer<ConnectivityInterface>();
}

// The record must hold its memory items already, because each interface is tied to its memory
// while it is created. The returned list has the component's own bus interfaces, for the searches
// by name that follow.
MemoryGraphBuilder::InterfaceList MemoryGraphBuilder::createInterfaces(
    QSharedPointer<const Component> component, QSharedPointer<ConnectivityInstance> record,
    QSharedPointer<MemoryGraph> graph)
{
    InterfaceList interfaces;
    for (const QSharedPointer<BusInterface>& busInterface : listOf(component->getBusInterfaces()))
    {
        if (busInterface)
        {
            const auto interface = createInterface(busInterface, record);
            interfaces.append(interface);
            graph->addInterface(interface);
        }
    }
    return interfaces;
}

QSharedPointer<ConnectivityInterface> MemoryGraphBuilder::createInterface(
    QSharedPointer<BusInterface> busInterface, QSharedPointer<ConnectivityInstance> record)
{
    const auto interface = QSharedPointer<ConnectivityInterface>::create(busInterface->name());
    const General::InterfaceMode mode = busInterface->getInterfaceMode();
    interface->setMode(General::interfaceMode2Str(mode));
    interface->setInstance(record);

    // Stays empty in modes other than master and slave, and the interface then gets no connected
    // memory.
    QString memoryReference;
    if (mode == General::MASTER)
    {
        const auto master = busInterface->getMaster();
        interface->setBaseAddress(evaluate(master ? master->getBaseAddress() : QString()));
        memoryReference = busInterface->getAddressSpaceRef();
    }
    else if (mode == General::SLAVE)
    {
        memoryReference = busInterface->getMemoryMapRef();
    }
    else if (mode == General::MIRROREDSLAVE)
    {
        const auto mirroredSlave = busInterface->getMirroredSlave();
        const auto remapAddresses = mirroredSlave ? mirroredSlave->getRemapAddresses() :
            QSharedPointer<QList<QSharedPointer<MirroredSlaveInterface::RemapAddress>>>();
        // The first remap address is the one taken; the list may be missing, empty or start with
        // null, and the remap fields then stay empty.
        if (remapAddresses && !remapAddresses->isEmpty() && remapAddresses->first())
        {
            interface->setRemapAddress(evaluate(remapAddresses->first()->remapAddress));
            interface->setRemapRange(evaluate(mirroredSlave->getRange()));
        }
    }

    if (!memoryReference.isEmpty())
    {
        // The last match: a memory map wins over an address space of the same name.
        const auto memories = record->getMemories();
        // Just the record's direct memories are compared. Local memory maps and remaps are
        // children of other items, so a reference does not reach them here.
        for (auto memory = memories.crbegin(); memory != memories.crend(); ++memory)
        {
            if ((*memory)->getName() == memoryReference)
            {
                interface->setConnectedMemory(*memory);
                break;
            }
        }
    }
    return interface;
}

// Joins interfaces within one component and then descends into its design. The interfaces must
// exist already, since channels and bridges refer to them by name.
void MemoryGraphBuilder::connectComponentInternals(QSharedPointer<const Component> component,
    QSharedPointer<ConnectivityInstance> record, const QString& instanceName,
    const QString& activeView, const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph)
{
    for (const QSharedPointer<Channel>& channel : listOf(component->getChannels()))
    {
        if (channel)
        {
            connectChannel(channel, instanceName, interfaces, graph);
        }
    }
    for (const QSharedPointer<BusInterface>& busInterface : listOf(component->getBusInterfaces()))
    {
        if (busInterface && busInterface->hasBridge())
        {
            connectBridges(busInterface, instanceName, interfaces, graph);
        }
    }
    for (const QSharedPointer<AddressSpace>& space : listOf(component->getAddressSpaces()))
    {
        if (space && space->hasLocalMemoryMap())
        {
            connectLocalMemoryMap(component, record, instanceName, space, interfaces, graph);
        }
    }
    walkHierarchy(component, activeView, interfaces, graph);
}

void MemoryGraphBuilder::connectChannel(QSharedPointer<Channel> channel, const QString& instanceName,
    const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph)
{
    const QStringList names = channel->getInterfaces();
    if (names.isEmpty())
    {
        return;
    }

    // The first interface is the hub: a channel over a, b and c gives the edges a-b and a-c, and b
    // reaches c through a. A channel with a single interface gives none.
    const auto first = findInstanceInterface(names.first(), instanceName, interfaces);
    for (int i = 1; i < names.size(); ++i)
    {
        graph->addEdge(channel->name(), first, findInstanceInterface(names.at(i), instanceName, interfaces));
    }
}

// Called for interfaces with a bridge, which is why the slave part is read below without a check.
// The edge runs from the slave to the master, and a slave with two masters gives two edges of one
// name.
void MemoryGraphBuilder::connectBridges(QSharedPointer<BusInterface> busInterface,
    const QString& instanceName, const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph)
{
    const auto slave = findInstanceInterface(busInterface->name(), instanceName, interfaces);
    if (!slave)
    {
        return;
    }
    slave->setBridged();

    const QString edgeName = busInterface->name() + QStringLiteral("_bridge");
    for (const QSharedPointer<SlaveInterface::Bridge>& bridge : listOf(busInterface->getSlave()->getBridges()))
    {
        const auto master = bridge ?
            findInstanceInterface(bridge->masterRef, instanceName, interfaces) :
            QSharedPointer<ConnectivityInterface>();
        // Checked here although addEdge refuses a null end as well, because the flag is raised
        // through the pointer first.
        if (master)
        {
            master->setBridged();
            graph->addEdge(edgeName, slave, master);
        }
    }
}

// Marks a local memory map by an edge from an interface to itself. The interface is the first one
// that references the address space; if there is none, a new one is made for the space.
void MemoryGraphBuilder::connectLocalMemoryMap(QSharedPointer<const Component> component,
    QSharedPointer<ConnectivityInstance> record, const QString& instanceName,
    QSharedPointer<AddressSpace> space, const InterfaceList& interfaces,
    QSharedPointer<MemoryGraph> graph)
{
    QSharedPointer<ConnectivityInterface> spaceEnd;

    QSharedPointer<BusInterface> spaceMaster;
    for (const QSharedPointer<BusInterface>& busInterface : listOf(component->getBusInterfaces()))
    {
        if (busInterface && busInterface->getAddressSpaceRef() == space->name())
        {
            spaceMaster = busInterface;
            break;
        }
    }

    if (spaceMaster)
    {
        spaceEnd = findInstanceInterface(spaceMaster->name(), instanceName, interfaces);
    }
    else
    {
        // For a space "data" this makes the interface "data interface". It goes into the graph but
        // not into the list of the component's interfaces, so interconnections and channels do not
        // find it by name.
        for (const QSharedPointer<MemoryItem>& memory : record->getMemories())
        {
            if (memory->getName() == space->name())
            {
                spaceEnd = QSharedPointer<ConnectivityInterface>::create(
                    space->name() + QStringLiteral(" interface"));
                spaceEnd->setInstance(record);
                spaceEnd->setConnectedMemory(memory);
                graph->addInterface(spaceEnd);
                break;
            }
        }
    }

    // The same interface at both ends, which the graph lists once among its edges. A space "data"
    // with the map "regs" gives "data_to_local_memory_map_regs". If no interface was found or
    // made, addEdge makes no edge.
    graph->addEdge(space->name() + QStringLiteral("_to_local_memory_map_") +
        space->getLocalMemoryMap()->name(), spaceEnd, spaceEnd);
}

void MemoryGraphBuilder::createAddressSpaceItems(QSharedPointer<ConnectivityInstance> record,
    QSharedPointer<const Component> component)
{
    const QString prefix = identifierPrefix(record);
    for (const QSharedPointer<AddressSpace>& space : listOf(component->getAddressSpaces()))
    {
        // An absent space is left out with its segments and its local memory map, as these are
        // made further down in the same round.
        if (!space || !isPresent(space->getIsPresent()))
        {
            continue;
        }

        const auto item = makeItem(*space, ADDRESS_SPACE_TYPE, childIdentifier(prefix, space->name()));
        item->setAddressUnitBits(space->getAddressUnitBits());
        // A space starts at 0; its segments keep their place as an offset relative to it.
        item->setAddress(QStringLiteral("0"));
        if (!space->getRange().isEmpty())
        {
            item->setRange(evaluate(space->getRange()));
        }
        if (!space->getWidth().isEmpty())
        {
            item->setWidth(evaluate(space->getWidth()));
        }
        record->addMemory(item);

        for (const QSharedPointer<Segment>& segment : listOf(space->getSegments()))
        {
            if (segment && isPresent(segment->getIsPresent()))
            {
                const auto segmentItem = makeItem(*segment, SEGMENT_TYPE,
                    childIdentifier(item->getIdentifier(), segment->name()));
                segmentItem->setRange(evaluate(segment->getRange()));
                segmentItem->setOffset(evaluate(segment->getAddressOffset()));
                item->addChildItem(segmentItem);
            }
        }

        if (space->hasLocalMemoryMap())
        {
            // The local map becomes a child of the space's item, so consumers find it by going
            // through the space and not among the record's own memories.
            item->addChildItem(createMemoryMapItem(space->getLocalMemoryMap(),
                mapAddressUnitBits(space->getAddressUnitBits()), record));
        }
    }
}

void MemoryGraphBuilder::createMemoryMapItems(QSharedPointer<ConnectivityInstance> record,
    QSharedPointer<const Component> component)
{
    for (const QSharedPointer<MemoryMap>& map : listOf(component->getMemoryMaps()))
    {
        if (!map || !isPresent(map->getIsPresent()))
        {
            continue;
        }
        // Worked out once and handed down, so a map, its remaps and their blocks, registers and
        // fields count addresses in the same unit.
        const qint64 addressUnitBits = mapAddressUnitBits(map->getAddressUnitBits());
        const auto item = createMemoryMapItem(map, addressUnitBits, record);
        record->addMemory(item);
        createRemapItems(map, item, addressUnitBits, record);
    }
}

QSharedPointer<MemoryItem> MemoryGraphBuilder::createMemoryMapItem(QSharedPointer<MemoryMapBase> map,
    qint64 addressUnitBits, QSharedPointer<ConnectivityInstance> record)
{
    // The identifier hangs directly under the instance, also for the local map of an address
    // space, whose name does not appear in it.
    const auto item = makeItem(*map, MEMORY_MAP_TYPE, childIdentifier(identifierPrefix(record), map->name()));
    item->setAddressUnitBits(number(addressUnitBits));

    for (const QSharedPointer<MemoryBlockBase>& block : listOf(map->getMemoryBlocks()))
    {
        // Memory blocks of other kinds turn null in the cast and are passed over.
        const auto addressBlock = block.dynamicCast<AddressBlock>();
        if (addressBlock && isPresent(addressBlock->getIsPresent()))
        {
            item->addChildItem(createAddressBlockItem(addressBlock, item->getIdentifier(), addressUnitBits));
        }
    }
    return item;
}

void MemoryGraphBuilder::createRemapItems(QSharedPointer<MemoryMap> map,
    QSharedPointer<MemoryItem> mapItem, qint64 addressUnitBits,
    QSharedPointer<ConnectivityInstance> record)
{
    const QString prefix = identifierPrefix(record);
    for (const QSharedPointer<MemoryRemap>& remap : listOf(map->getMemoryRemaps()))
    {
        if (!remap)
        {
            continue;
        }
        // The remap is a child of the map's item, yet its identifier starts from the instance as
        // the map's own does. The identifiers of its blocks continue from the remap's.
        const auto item = makeItem(*remap, REMAP_TYPE, childIdentifier(prefix, remap->name()));
        item->setAddressUnitBits(number(addressUnitBits));
        mapItem->addChildItem(item);

        for (const QSharedPointer<MemoryBlockBase>& block : listOf(remap->getMemoryBlocks()))
        {
            const auto addressBlock = block.dynamicCast<AddressBlock>();
            if (addressBlock && isPresent(addressBlock->getIsPresent()))
            {
                item->addChildItem(createAddressBlockItem(addressBlock, item->getIdentifier(),
                    addressUnitBits));
            }
        }
    }
}

QSharedPointer<MemoryItem> MemoryGraphBuilder::createAddressBlockItem(QSharedPointer<AddressBlock> block,
    const QString& parentIdentifier, qint64 addressUnitBits)
{
    const auto item = makeItem(*block, ADDRESS_BLOCK_TYPE, childIdentifier(parentIdentifier, block->name()));
    // Needed as a number because the addresses of the registers are added to it. A base that
    // cannot be read as an integer counts as 0.
    const qint64 base = integer(block->getBaseAddress());
    item->setAddressUnitBits(number(addressUnitBits));
    item->setAddress(number(base));
    item->setRange(evaluate(block->getRange()));
    item->setWidth(evaluate(block->getWidth()));

    for (const QSharedPointer<RegisterBase>& registerData : listOf(block->getRegisterData()))
    {
        const auto reg = registerData.dynamicCast<Register>();
        if (reg && isPresent(reg->getIsPresent()))
        {
            createRegisterItems(reg, base, addressUnitBits, item->getIdentifier(), item);
        }
    }
    return item;
}

// Adds one item per element of a register array, or a single item for the whole array when the
// budget does not cover it. Absent fields are sorted out first, so that they cost no budget and
// are not evaluated again for each element.
void MemoryGraphBuilder::createRegisterItems(QSharedPointer<Register> reg, qint64 blockBaseAddress,
    qint64 addressUnitBits, const QString& blockIdentifier, QSharedPointer<MemoryItem> blockItem)
{
    qint64 address = add(blockBaseAddress, integer(reg->getAddressOffset()));
    // Kept both as text, which the items show as evaluated, and as a number, which gives the
    // distance between elements.
    const QString sizeText = evaluate(reg->getSize());
    const qint64 size = toInteger(sizeText);
    const qint64 dimension = integer(reg->getDimension());
    // A dimension of 4 gives four elements; a missing, unreadable or zero one gives a single
    // element; a negative one gives none, and the register then leaves no item.
    const qint64 elementCount = dimension > 0 ? dimension : (dimension == 0 ? 1 : 0);
    // Goes by the text, not the count: a register with the dimension "1" is still named with
    // "[0]", while one without a dimension has no index.
    const bool indexed = !reg->getDimension().isEmpty();
    const QString registerIdentifier = childIdentifier(blockIdentifier, reg->name());

    QList<QSharedPointer<Field>> fields;
    for (const QSharedPointer<Field>& field : listOf(reg->getFields()))
    {
        if (field && isPresent(field->getIsPresent()))
        {
            fields.append(field);
        }
    }

    if (!spendOnExpansion(elementCount, fields.size()))
    {
        // An array of 4096 elements ends up as one item with "[0..4095]" in its identifier, the
        // address of its first element and the count beside it. Its fields are those of the first
        // element too.
        const auto item = createRegisterItem(reg, fields,
            registerIdentifier + QStringLiteral("[0..%1]").arg(elementCount - 1), address, sizeText,
            addressUnitBits);
        item->setElementCount(number(elementCount));
        blockItem->addChildItem(item);
        return;
    }

    for (qint64 index = 0; index < elementCount; ++index)
    {
        const QString identifier = indexed ?
            registerIdentifier + QStringLiteral("[%1]").arg(index) : registerIdentifier;
        blockItem->addChildItem(createRegisterItem(reg, fields, identifier, address, sizeText, addressUnitBits));
        // The size is in bits and the address in units: at 32 bits and 8 bits per unit the step is
        // 4, so a start at 256 gives 256, 260 and 264.
        address = add(address, divide(size, addressUnitBits));
    }
}

QSharedPointer<MemoryItem> MemoryGraphBuilder::createRegisterItem(QSharedPointer<Register> reg,
    const QList<QSharedPointer<Field>>& fields, const QString& identifier, qint64 address, const QString& size,
    qint64 addressUnitBits)
{
    const auto item = makeItem(*reg, REGISTER_TYPE, identifier);
    item->setAddressUnitBits(number(addressUnitBits));
    item->setAddress(number(address));
    item->setSize(size);
    for (const QSharedPointer<Field>& field : fields)
    {
        // The identifier already carries the element's index, which keeps the same field apart
        // between the elements of an array.
        item->addChildItem(createFieldItem(field, identifier, address, addressUnitBits));
    }
    return item;
}

// Charges an array against the budget, one for each element and one for each of its fields, and
// tells whether it may be expanded. With 100 left, 20 elements of four fields cost 20 * (1 + 4) =
// 100 and just fit; 21 would cost 105 and are refused. A refusal takes nothing, so a smaller array
// may still fit later.
bool MemoryGraphBuilder::spendOnExpansion(qint64 elementCount, qint64 fieldCount)
{
    if (elementCount <= 1)
    {
        // Single registers are free and stay in full even when the budget is spent; the same
        // answer covers a count of 0, for which the caller's loop does not run.
        return true;
    }
    // The count alone first, so that the product cannot overflow.
    if (elementCount > expansionLeft_ || elementCount * (1 + fieldCount) > expansionLeft_)
    {
        return false;
    }
    expansionLeft_ -= elementCount * (1 + fieldCount);
    return true;
}

QSharedPointer<MemoryItem> MemoryGraphBuilder::createFieldItem(QSharedPointer<Field> field,
    const QString& registerIdentifier, qint64 registerAddress, qint64 addressUnitBits)
{
    const auto item = makeItem(*field, FIELD_TYPE, childIdentifier(registerIdentifier, field->name()));
    const qint64 bitOffset = integer(field->getBitOffset());
    item->setAddressUnitBits(number(addressUnitBits));
    item->setWidth(evaluate(field->getBitWidth()));
    // The bit offset is split into whole address units and the bits left over. Offset 13 with
    // 8-bit units in a register at 256 gives the address 257 and the offset 5.
    item->setAddress(number(add(registerAddress, divide(bitOffset, addressUnitBits))));
    item->setOffset(number(remainder(bitOffset, addressUnitBits)));
    return item;
}

QString MemoryGraphBuilder::evaluate(const QString& expression) const
{
    // The result depends on the finders registered at the time of the call, so an expression of an
    // instance has to be evaluated before walkDesign removes that instance's finder.
    return parser_->parseExpression(expression);
}

qint64 MemoryGraphBuilder::integer(const QString& expression) const
{
    // An empty text never evaluates to a number, so the parser is spared it.
    return expression.isEmpty() ? 0 : toInteger(evaluate(expression));
}

bool MemoryGraphBuilder::isPresent(const QString& presence) const
{
    // No expression means present; otherwise the value must be exactly 1. A 0, a 2 or a text that
    // is no integer makes the element absent.
    return presence.isEmpty() || integer(presence) == 1;
}

qint64 MemoryGraphBuilder::mapAddressUnitBits(const QString& expression) const
{
    const qint64 addressUnitBits = integer(expression);
    // A missing, unreadable or zero value falls back to 8 bits, so the divisions by the unit
    // further down do not meet a zero.
    return addressUnitBits == 0 ? DEFAULT_ADDRESS_UNIT_BITS : addressUnitBits;
}

template <typename DocumentType>
QSharedPointer<const DocumentType> MemoryGraphBuilder::fetch(const VLNV& vlnv) const
{
    // Without a library nothing can be fetched, and the graph ends with the top component's own
    // memories and interfaces.
    if (!library_)
    {
        return QSharedPointer<const DocumentType>();
    }
    // The cast gives null when the reference leads to a document of another type, which the
    // callers treat like one that is not found.
    return library_->getModelReadOnly(vlnv).template dynamicCast<const DocumentType>();
}
