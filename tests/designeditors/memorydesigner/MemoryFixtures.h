#pragma once

// Builders of the small components, designs and configurations that the memory graph tests
// walk, and a text form of a graph for comparing it whole.

#include <designeditors/memorydesigner/ConnectivityEdge.h>
#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/ConnectivityInterface.h>
#include <designeditors/memorydesigner/MemoryGraph.h>
#include <designeditors/memorydesigner/MemoryItem.h>
#include <designeditors/memorydesigner/MemoryRouteSearch.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Parameter.h>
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
#include <docmodel/component/MemoryMapBase.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterFile.h>
#include <docmodel/component/Segment.h>
#include <docmodel/component/SlaveInterface.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QStringList>

namespace MemoryFixtures
{
inline VLNV vlnv(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

inline QSharedPointer<Component> component(const QString& vlnvText)
{
    return QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, vlnvText));
}

inline void addParameter(const QSharedPointer<Document>& document, const QString& id,
    const QString& value)
{
    const auto parameter = QSharedPointer<Parameter>::create();
    parameter->setName(id + QStringLiteral("_name"));
    parameter->setValueId(id);
    parameter->setValue(value);
    document->getParameters()->append(parameter);
}

inline QSharedPointer<AddressSpace> addSpace(const QSharedPointer<Component>& owner,
    const QString& name, const QString& range, const QString& width, const QString& aub = QString())
{
    const auto space = QSharedPointer<AddressSpace>::create(name, range, width);
    space->setAddressUnitBits(aub);
    owner->getAddressSpaces()->append(space);
    return space;
}

inline QSharedPointer<MemoryMapBase> addLocalMap(const QSharedPointer<AddressSpace>& space,
    const QString& name)
{
    const auto map = QSharedPointer<MemoryMapBase>::create(name);
    space->setLocalMemoryMap(map);
    return map;
}

inline QSharedPointer<MemoryMap> addMap(const QSharedPointer<Component>& owner, const QString& name,
    const QString& aub = QString())
{
    const auto map = QSharedPointer<MemoryMap>::create(name);
    map->setAddressUnitBits(aub);
    owner->getMemoryMaps()->append(map);
    return map;
}

inline QSharedPointer<MemoryRemap> addRemap(const QSharedPointer<MemoryMap>& map, const QString& name)
{
    const auto remap = QSharedPointer<MemoryRemap>::create(name);
    map->getMemoryRemaps()->append(remap);
    return remap;
}

inline QSharedPointer<AddressBlock> addBlock(const QSharedPointer<MemoryMapBase>& map,
    const QString& name, const QString& base, const QString& range, const QString& width = "32")
{
    const auto block = QSharedPointer<AddressBlock>::create(name, base);
    block->setRange(range);
    block->setWidth(width);
    map->getMemoryBlocks()->append(block);
    return block;
}

inline QSharedPointer<Register> addRegister(const QSharedPointer<AddressBlock>& block,
    const QString& name, const QString& offset, const QString& size, const QString& dimension = QString())
{
    const auto reg = QSharedPointer<Register>::create(name, offset, size);
    reg->setDimension(dimension);
    block->getRegisterData()->append(reg);
    return reg;
}

inline QSharedPointer<Field> addField(const QSharedPointer<Register>& reg, const QString& name,
    const QString& offset, const QString& width)
{
    const auto field = QSharedPointer<Field>::create(name);
    field->setBitOffset(offset);
    field->setBitWidth(width);
    reg->getFields()->append(field);
    return field;
}

inline QSharedPointer<BusInterface> addInterface(const QSharedPointer<Component>& owner,
    const QString& name, General::InterfaceMode mode)
{
    const auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(name);
    busInterface->setInterfaceMode(mode);
    owner->getBusInterfaces()->append(busInterface);
    return busInterface;
}

inline QSharedPointer<BusInterface> addMaster(const QSharedPointer<Component>& owner,
    const QString& name, const QString& space, const QString& base = "0")
{
    const auto busInterface = addInterface(owner, name, General::MASTER);
    const auto master = QSharedPointer<MasterInterface>::create();
    master->setAddressSpaceRef(space);
    master->setBaseAddress(base);
    busInterface->setMaster(master);
    return busInterface;
}

inline QSharedPointer<BusInterface> addSlave(const QSharedPointer<Component>& owner,
    const QString& name, const QString& map = QString(), const QStringList& bridges = QStringList())
{
    const auto busInterface = addInterface(owner, name, General::SLAVE);
    const auto slave = QSharedPointer<SlaveInterface>::create();
    slave->setMemoryMapRef(map);
    for (const QString& masterRef : bridges)
    {
        slave->getBridges()->append(QSharedPointer<SlaveInterface::Bridge>(
            new SlaveInterface::Bridge{masterRef, QString()}));
    }
    busInterface->setSlave(slave);
    return busInterface;
}

inline QSharedPointer<BusInterface> addMirroredSlave(const QSharedPointer<Component>& owner,
    const QString& name, const QStringList& remapAddresses, const QString& range)
{
    const auto busInterface = addInterface(owner, name, General::MIRROREDSLAVE);
    const auto mirroredSlave = QSharedPointer<MirroredSlaveInterface>::create();
    for (const QString& address : remapAddresses)
    {
        mirroredSlave->getRemapAddresses()->append(
            QSharedPointer<MirroredSlaveInterface::RemapAddress>::create(address));
    }
    mirroredSlave->setRange(range);
    busInterface->setMirroredSlave(mirroredSlave);
    return busInterface;
}

inline void addChannel(const QSharedPointer<Component>& owner, const QString& name,
    const QStringList& interfaces)
{
    const auto channel = QSharedPointer<Channel>::create();
    channel->setName(name);
    channel->setInterfaces(interfaces);
    owner->getChannels()->append(channel);
}

inline void addFlatView(const QSharedPointer<Component>& owner, const QString& name)
{
    owner->getViews()->append(QSharedPointer<View>::create(name));
}

// A view whose design comes from a design instantiation, a configuration, or both (an empty
// text leaves that reference out).
inline void addHierarchicalView(const QSharedPointer<Component>& owner, const QString& name,
    const QString& designVlnv, const QString& configurationVlnv = QString())
{
    const auto view = QSharedPointer<View>::create(name);
    if (!designVlnv.isEmpty())
    {
        const auto instantiation = QSharedPointer<DesignInstantiation>::create(name + "_design");
        instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
            vlnv(VLNV::DESIGN, designVlnv)));
        owner->getDesignInstantiations()->append(instantiation);
        view->setDesignInstantiationRef(instantiation->name());
    }
    if (!configurationVlnv.isEmpty())
    {
        const auto instantiation =
            QSharedPointer<DesignConfigurationInstantiation>::create(name + "_configuration");
        instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
            vlnv(VLNV::DESIGNCONFIGURATION, configurationVlnv)));
        owner->getDesignConfigurationInstantiations()->append(instantiation);
        view->setDesignConfigurationInstantiationRef(instantiation->name());
    }
    owner->getViews()->append(view);
}

inline QSharedPointer<Design> design(const QString& vlnvText)
{
    return QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, vlnvText));
}

inline QSharedPointer<ComponentInstance> addInstance(const QSharedPointer<Design>& owner,
    const QString& name, const QString& componentVlnv,
    const QList<QPair<QString, QString>>& values = QList<QPair<QString, QString>>())
{
    const auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, componentVlnv)));
    instance->setUuid(QStringLiteral("uuid-") + name);
    for (const auto& value : values)
    {
        instance->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(value.second, value.first));
    }
    owner->getComponentInstances()->append(instance);
    return instance;
}

// Ends are "instance.interface"; an end without an instance is an interface of the enclosing
// component.
inline void interconnect(const QSharedPointer<Design>& owner, const QString& name, const QString& start,
    const QStringList& others)
{
    const auto activeOf = [](const QString& end) {
        return QSharedPointer<ActiveInterface>::create(end.section('.', 0, 0), end.section('.', 1));
    };
    const auto connection = QSharedPointer<Interconnection>::create(name, activeOf(start));
    for (const QString& other : others)
    {
        if (other.contains('.'))
        {
            connection->getActiveInterfaces()->append(activeOf(other));
        }
        else
        {
            connection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(other));
        }
    }
    owner->getInterconnections()->append(connection);
}

inline QSharedPointer<DesignConfiguration> configuration(const QString& vlnvText,
    const QString& designVlnv, const QList<QPair<QString, QString>>& activeViews)
{
    const auto result = QSharedPointer<DesignConfiguration>::create(
        vlnv(VLNV::DESIGNCONFIGURATION, vlnvText));
    if (!designVlnv.isEmpty())
    {
        result->setDesignRef(vlnv(VLNV::DESIGN, designVlnv));
    }
    for (const auto& view : activeViews)
    {
        result->addViewConfiguration(view.first, view.second);
    }
    return result;
}

// --- Text forms of what a graph holds, one line per record, in graph order.

inline QString interfaceName(const QSharedPointer<ConnectivityInterface>& interface)
{
    return interface->getInstance()->getName() + QLatin1Char('.') + interface->getName();
}

inline void describeItem(const QSharedPointer<MemoryItem>& item, int depth, QStringList& lines)
{
    lines.append(QString(depth * 2, QLatin1Char(' ')) + QStringList({item->getType(),
        item->getIdentifier(), "a=" + item->getAddress(), "r=" + item->getRange(),
        "w=" + item->getWidth(), "s=" + item->getSize(), "o=" + item->getOffset(),
        "aub=" + item->getAddressUnitBits()}).join(' ') +
        (item->getElementCount().isEmpty() ? QString() : " n=" + item->getElementCount()));
    for (const QSharedPointer<MemoryItem>& child : item->getChildItems())
    {
        describeItem(child, depth + 1, lines);
    }
}

inline QStringList items(const QSharedPointer<MemoryGraph>& graph)
{
    QStringList lines;
    for (const QSharedPointer<ConnectivityInstance>& instance : graph->getInstances())
    {
        for (const QSharedPointer<MemoryItem>& memory : instance->getMemories())
        {
            describeItem(memory, 0, lines);
        }
    }
    return lines;
}

inline QStringList instances(const QSharedPointer<MemoryGraph>& graph)
{
    QStringList lines;
    for (const QSharedPointer<ConnectivityInstance>& instance : graph->getInstances())
    {
        lines.append(QStringList({instance->getName(), instance->getVlnv(),
            instance->getInstanceUuid(), "view=" + instance->getActiveView()}).join(' '));
    }
    return lines;
}

inline QStringList interfaces(const QSharedPointer<MemoryGraph>& graph)
{
    QStringList lines;
    for (const QSharedPointer<ConnectivityInterface>& interface : graph->getInterfaces())
    {
        QString flags;
        flags += interface->isHierarchical() ? 'H' : '-';
        flags += interface->isBridged() ? 'B' : '-';
        const auto memory = interface->getConnectedMemory();
        QStringList fields({interfaceName(interface), interface->getMode(), flags,
            "mem=" + (memory ? memory->getType() + ":" + memory->getIdentifier() : QString())});
        if (!interface->getBaseAddress().isEmpty())
        {
            fields.append("base=" + interface->getBaseAddress());
        }
        if (!interface->getRemapAddress().isEmpty() || !interface->getRemapRange().isEmpty())
        {
            fields.append("remap=" + interface->getRemapAddress() + "/" + interface->getRemapRange());
        }
        lines.append(fields.join(' '));
    }
    return lines;
}

inline QStringList edges(const QSharedPointer<MemoryGraph>& graph)
{
    QStringList lines;
    for (const QSharedPointer<ConnectivityEdge>& edge : graph->getEdges())
    {
        lines.append(edge->getName() + ": " + interfaceName(edge->getFirstInterface()) + " - " +
            interfaceName(edge->getSecondInterface()));
    }
    return lines;
}

inline QStringList routes(const QVector<MemoryRouteSearch::Route>& found)
{
    QStringList lines;
    for (const MemoryRouteSearch::Route& route : found)
    {
        QStringList names;
        for (const QSharedPointer<ConnectivityInterface>& interface : route)
        {
            names.append(interfaceName(interface));
        }
        lines.append(names.join(" > "));
    }
    return lines;
}
}
