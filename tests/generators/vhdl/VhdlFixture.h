/*
 * Builds a small design hierarchy as model objects and saves it through a LibraryInterface. The
 * helpers at the start create single elements, and leaf(), narrow(), design(), configuration() and
 * top() assemble them into documents. These refer to one another by VLNV and by plain strings such
 * as instance, interface, view and parameter ids, so a name changed in one function has to change
 * in the others. Each call builds new objects, so a test may alter what it gets without touching
 * another's.
 */
#pragma once

// The models of the generator tests: two leaf types and a top component whose view "structure"
// reaches its design through a design configuration. Written into a library folder through the
// library's own writers.

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

namespace VhdlFixture
{
// Vendor, library and version are fixed, so type and name are enough to tell the fixture's
// documents apart.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("corvena.test"), QStringLiteral("ip"), name, QStringLiteral("1.0"));
}

inline QSharedPointer<Port> port(const QString& name, DirectionTypes::Direction direction, const QString& type,
    const QString& left = QString(), const QString& right = QString(), const QString& defaultValue = QString())
{
    QSharedPointer<Port> port = QSharedPointer<Port>::create(name, direction);
    // A port without a left bound stays scalar, and the right bound is then ignored.
    if (!left.isEmpty())
    {
        port->setLeftBound(left);
        port->setRightBound(right);
    }
    port->setTypeName(type);
    if (!defaultValue.isEmpty())
    {
        port->setDefaultValue(defaultValue);
    }
    return port;
}

// The first pair of bounds selects bits of the logical port, the second bits of the physical one.
// Either pair may be left out, which leaves that side without a range.
inline QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical,
    const QString& logicalLeft = QString(), const QString& logicalRight = QString(),
    const QString& selectLeft = QString(), const QString& selectRight = QString())
{
    QSharedPointer<PortMap> map = QSharedPointer<PortMap>::create();
    QSharedPointer<PortMap::LogicalPort> logicalPort = QSharedPointer<PortMap::LogicalPort>::create(logical);
    if (!logicalLeft.isEmpty())
    {
        logicalPort->range = QSharedPointer<Range>::create(logicalLeft, logicalRight);
    }
    QSharedPointer<PortMap::PhysicalPort> physicalPort = QSharedPointer<PortMap::PhysicalPort>::create(physical);
    if (!selectLeft.isEmpty())
    {
        physicalPort->partSelect = QSharedPointer<PartSelect>::create(selectLeft, selectRight);
    }
    map->setLogicalPort(logicalPort);
    map->setPhysicalPort(physicalPort);
    return map;
}

// All interfaces get the same bus and abstraction definition, so they differ in mode and port maps
// only. These definitions are named here but not written by writeLibrary.
inline QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode,
    const QList<QSharedPointer<PortMap>>& maps, const QString& description = QString())
{
    QSharedPointer<BusInterface> bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setDescription(description);
    bus->setInterfaceMode(mode);
    bus->setBusType(ConfigurableVLNVReference(vlnv(VLNV::BUSDEFINITION, QStringLiteral("simple"))));
    QSharedPointer<AbstractionType> abstraction = QSharedPointer<AbstractionType>::create();
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
        vlnv(VLNV::ABSTRACTIONDEFINITION, QStringLiteral("simple.absDef"))));
    // The model wants a shared pointer to a list, so the list passed in is copied into a new one.
    abstraction->setPortMaps(QSharedPointer<QList<QSharedPointer<PortMap>>>::create(maps));
    bus->getAbstractionTypes()->append(abstraction);
    return bus;
}

// Adds an instantiation and a view that refers to it, both under the given name. The module name
// is taken from the component's VLNV, so that must be set before the call.
inline void addFlatView(QSharedPointer<Component> component, const QString& name,
    const QString& architecture = QString())
{
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create(name);
    instantiation->setArchitectureName(architecture);
    instantiation->setLanguage(QStringLiteral("vhdl"));
    instantiation->setModuleName(component->getVlnv().getName());
    component->getComponentInstantiations()->append(instantiation);
    QSharedPointer<View> view = QSharedPointer<View>::create(name);
    // The view finds its instantiation by this string, so it must be the name given to the
    // instantiation above.
    view->setComponentInstantiationRef(name);
    component->getViews()->append(view);
}

// Two bus interfaces, a port outside them, a phantom port, long descriptions and defaults.
inline QSharedPointer<Component> leaf()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "leaf"));
    component->setDescription(QStringLiteral("A leaf with a description long enough to be wrapped over more "
                                             "than one comment line of the generated file."));
    // The name DEPTH is separate from the id "uuid_leaf_depth", through which the design sets a
    // value for one instance.
    QSharedPointer<Parameter> depth = QSharedPointer<Parameter>::create();
    depth->setName(QStringLiteral("DEPTH"));
    depth->setValueId(QStringLiteral("uuid_leaf_depth"));
    depth->setValue(QStringLiteral("4"));
    component->getParameters()->append(depth);
    auto ports = component->getPorts();
    ports->append(port("clk", DirectionTypes::IN, "std_logic"));
    // The default matters in the design: no connection there reaches rst_n, on either leaf.
    ports->append(port("rst_n", DirectionTypes::IN, "std_logic", QString(), QString(), "1"));
    ports->append(port("data_in", DirectionTypes::IN, "std_logic_vector", "7", "0", "0"));
    ports->append(port("data_out", DirectionTypes::OUT, "std_logic_vector", "15", "0"));
    ports->append(port("irq", DirectionTypes::OUT, "std_logic"));
    ports->append(port("spare", DirectionTypes::IN, "std_logic", QString(), QString(), "0"));
    ports->last()->setDescription(QStringLiteral("A port outside every interface, described at such a length "
                                                 "that its comment continues on the next line."));
    // A phantom port has no direction in hardware; it is here beside the real ones so that tests
    // can see what becomes of it.
    ports->append(port("ghost", DirectionTypes::PHANTOM, "std_logic"));
    // The bounds 7 and 0 belong to the logical DATA; data_in has no part select and is taken
    // whole.
    component->getBusInterfaces()->append(busInterface("bus_in", General::SLAVE,
        {portMap("CLK", "clk"), portMap("DATA", "data_in", "7", "0")}, QStringLiteral("Data into the leaf.")));
    // Logical bits 7 to 0 lie on the upper half of data_out: logical bit 7 is data_out(15) and
    // logical bit 0 is data_out(8).
    component->getBusInterfaces()->append(busInterface("bus_out", General::MASTER,
        {portMap("DATA", "data_out", "7", "0", "15", "8")}));
    // The flat run of the leaf writes the architecture "structural".
    addFlatView(component, QStringLiteral("rtl"), QStringLiteral("structural"));
    return component;
}

// A second leaf type whose data is 4 bits wide, against the 8 logical bits of the leaf's
// interfaces. Connecting the two makes the widths differ on purpose of the test data: the design
// joins them by "link".
inline QSharedPointer<Component> narrow()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "narrow"));
    auto ports = component->getPorts();
    ports->append(port("clk", DirectionTypes::IN, "std_logic"));
    ports->append(port("d", DirectionTypes::IN, "std_logic_vector", "3", "0"));
    ports->append(port("q", DirectionTypes::OUT, "std_logic_vector", "3", "0"));
    // DATA alone is mapped, so clk isn't part of the interface and needs a connection of its own
    // in the design.
    component->getBusInterfaces()->append(busInterface("bus_in", General::SLAVE,
        {portMap("DATA", "d", "3", "0")}));
    addFlatView(component, QStringLiteral("rtl"));
    return component;
}

inline QSharedPointer<ComponentInstance> instance(const QString& name, const QString& component)
{
    auto reference = QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, component));
    QSharedPointer<ComponentInstance> instance = QSharedPointer<ComponentInstance>::create(name, reference);
    instance->setUuid(QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(name.size()));
    return instance;
}

// An empty instance name stands for a port of the top itself, as in the external references of the
// design.
inline QSharedPointer<PortReference> portReference(const QString& portName, const QString& instanceName = QString(),
    const QString& left = QString(), const QString& right = QString())
{
    QSharedPointer<PortReference> reference = QSharedPointer<PortReference>::create(portName, instanceName);
    if (!left.isEmpty())
    {
        reference->setPartSelect(QSharedPointer<PartSelect>::create(left, right));
    }
    return reference;
}

// Both lists are always set; without external references the second is empty, not null.
inline QSharedPointer<AdHocConnection> adHoc(const QString& name, const QList<QSharedPointer<PortReference>>& internal,
    const QList<QSharedPointer<PortReference>>& external = {})
{
    QSharedPointer<AdHocConnection> connection = QSharedPointer<AdHocConnection>::create(name);
    connection->setInternalPortReferences(QSharedPointer<QList<QSharedPointer<PortReference>>>::create(internal));
    connection->setExternalPortReferences(QSharedPointer<QList<QSharedPointer<PortReference>>>::create(external));
    return connection;
}

inline QSharedPointer<Design> design()
{
    QSharedPointer<Design> design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "top.design"));
    auto instances = design->getComponentInstances();
    instances->append(instance("leaf1", "leaf"));
    // Sets DEPTH of leaf1 to the top's width parameter instead of a number. With the top's value
    // of 8, leaf1 gets 8, while leaf2 keeps the leaf's own 4.
    instances->last()->getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>::create(QStringLiteral("uuid_top_width"), QStringLiteral("uuid_leaf_depth")));
    instances->append(instance("leaf2", "leaf"));
    instances->append(instance("narrow1", "narrow"));

    auto interconnections = design->getInterconnections();
    // The bus runs from 8 logical bits at leaf1 to 4 at narrow1. The logical bits 3 to 0, which
    // both sides have, are data_out(11) to data_out(8) at leaf1 and d(3) to d(0) at narrow1.
    interconnections->append(QSharedPointer<Interconnection>::create(QStringLiteral("link"),
        QSharedPointer<ActiveInterface>::create(QStringLiteral("leaf1"), QStringLiteral("bus_out"))));
    interconnections->last()->getActiveInterfaces()->append(
        QSharedPointer<ActiveInterface>::create(QStringLiteral("narrow1"), QStringLiteral("bus_in")));
    interconnections->append(QSharedPointer<Interconnection>::create(QStringLiteral("feed"),
        QSharedPointer<ActiveInterface>::create(QStringLiteral("leaf1"), QStringLiteral("bus_in"))));
    // Leads the interface of leaf1 out to the top's own interface; "top_in" must match the name
    // given in top(). The clock of leaf1 arrives this way too, as both interfaces map CLK.
    interconnections->last()->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(QStringLiteral("top_in")));

    auto adHocs = design->getAdHocConnections();
    // A connection between two instances with no port of the top. It gives spare of leaf2 a
    // driver, while spare of leaf1 is left to its default.
    adHocs->append(adHoc("irq_chain", {portReference("irq", "leaf1"), portReference("spare", "leaf2")}));
    // The 4 bits of q go to the lower half of dout, so no connection in this design reaches
    // dout(7) to dout(4).
    adHocs->append(adHoc("result", {portReference("q", "narrow1")}, {portReference("dout", QString(), "3", "0")}));
    // These two instances need the clock by ad-hoc connection, because leaf2 has no interface
    // connected and the interface of narrow1 carries no clock.
    adHocs->append(adHoc("clocks", {portReference("clk", "leaf2"), portReference("clk", "narrow1")},
        {portReference("clk")}));
    return design;
}

inline QSharedPointer<DesignConfiguration> configuration()
{
    QSharedPointer<DesignConfiguration> configuration =
        QSharedPointer<DesignConfiguration>::create(vlnv(VLNV::DESIGNCONFIGURATION, "top.designcfg"));
    configuration->setDesignRef(vlnv(VLNV::DESIGN, "top.design"));
    // The instance names are those of design(), and "rtl" is the view that addFlatView gives both
    // leaf types. An instance added to the design wants a line here as well.
    configuration->addViewConfiguration(QStringLiteral("leaf1"), QStringLiteral("rtl"));
    configuration->addViewConfiguration(QStringLiteral("leaf2"), QStringLiteral("rtl"));
    configuration->addViewConfiguration(QStringLiteral("narrow1"), QStringLiteral("rtl"));
    return configuration;
}

inline QSharedPointer<Component> top()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "top"));
    component->setDescription(QStringLiteral("The top of the fixture."));
    auto ports = component->getPorts();
    ports->append(port("clk", DirectionTypes::IN, "std_logic"));
    // The bound is an expression on the parameter's id, not its name: with the value 8 it gives 7,
    // so din is 8 bits wide.
    ports->append(port("din", DirectionTypes::IN, "std_logic_vector", "uuid_top_width - 1", "0"));
    ports->append(port("dout", DirectionTypes::OUT, "std_logic_vector", "7", "0"));
    // Neither the interface below nor any connection of the design mentions this port.
    ports->append(port("unused", DirectionTypes::IN, "std_logic"));
    // DATA takes bits 7 to 0, which fits din as long as the width parameter is 8.
    component->getBusInterfaces()->append(busInterface("top_in", General::MIRROREDSLAVE,
        {portMap("CLK", "clk"), portMap("DATA", "din", "7", "0")}));

    // The width belongs to the component instantiation, not to the component as DEPTH does in the
    // leaf. It is therefore reached through the view that refers to this instantiation.
    QSharedPointer<ModuleParameter> width = QSharedPointer<ModuleParameter>::create();
    width->setName(QStringLiteral("TOP_WIDTH"));
    width->setValueId(QStringLiteral("uuid_top_width"));
    width->setDataType(QStringLiteral("integer"));
    width->setValue(QStringLiteral("8"));
    QSharedPointer<ComponentInstantiation> instantiation =
        QSharedPointer<ComponentInstantiation>::create(QStringLiteral("structure_inst"));
    instantiation->getModuleParameters()->append(width);
    component->getComponentInstantiations()->append(instantiation);

    QSharedPointer<DesignInstantiation> designInstantiation =
        QSharedPointer<DesignInstantiation>::create(QStringLiteral("structure_design"));
    designInstantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGN, "top.design")));
    component->getDesignInstantiations()->append(designInstantiation);
    QSharedPointer<DesignConfigurationInstantiation> configurationInstantiation =
        QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("structure_config"));
    configurationInstantiation->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGNCONFIGURATION, "top.designcfg")));
    component->getDesignConfigurationInstantiations()->append(configurationInstantiation);

    // The view ties the three instantiations together by name. The design configuration names the
    // same design as the design instantiation does, so both ways lead to "top.design".
    QSharedPointer<View> view = QSharedPointer<View>::create(QStringLiteral("structure"));
    view->setComponentInstantiationRef(QStringLiteral("structure_inst"));
    view->setDesignInstantiationRef(QStringLiteral("structure_design"));
    view->setDesignConfigurationInstantiationRef(QStringLiteral("structure_config"));
    component->getViews()->append(view);
    return component;
}

// Writes every document of the fixture into the folder.
inline bool writeLibrary(LibraryInterface& library, const QString& folder)
{
    bool written = true;
    // The &= operator doesn't short-circuit: after a failed write the remaining documents are
    // still written, and the result stays false.
    written &= library.writeModelToFile(folder + "/leaf", leaf());
    written &= library.writeModelToFile(folder + "/narrow", narrow());
    // The top, its design and its configuration share one folder, while each leaf type has its
    // own.
    written &= library.writeModelToFile(folder + "/top", top());
    written &= library.writeModelToFile(folder + "/top", design());
    written &= library.writeModelToFile(folder + "/top", configuration());
    return written;
}
}
