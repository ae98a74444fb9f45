/*
 * Three tables, of instances, links and top-level interfaces, describe the platform, and the
 * builders turn them into library documents. The tables refer to each other by plain strings, so a
 * renamed instance or interface must be changed in each of them. top() leads to the design through
 * its view and design instantiation, and documents() gathers the full set.
 */
#pragma once

// A platform design as tall as real ones: fifteen instances of bus hubs, a bridge and peripherals
// in one column, top-level interfaces in the IO column, and no stored layout at all, so that the
// diagram places everything itself. The documents are built whole; a test puts them into its
// library and opens the top component's "structural" view.

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

namespace TallPlatform
{
// Vendor, library and version are fixed, so type and name alone identify a document. A reference
// made for "uart" in the design therefore equals the identifier part() gives the "uart" component.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("acme.example"), QStringLiteral("platform"), name, QStringLiteral("1.0"));
}

inline VLNV topVlnv()
{
    return vlnv(VLNV::COMPONENT, QStringLiteral("tall_platform"));
}

const QString VIEW = QStringLiteral("structural");

struct Interface
{
    QString name;
    General::InterfaceMode mode;
    // The bare name of the bus type, which busInterface() turns into a full reference.
    QString bus;
};

inline QSharedPointer<BusInterface> busInterface(const Interface& wanted)
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(wanted.name);
    bus->setInterfaceMode(wanted.mode);
    // Only the bus type is set; the interface gets no abstraction type and no port maps.
    bus->setBusType(ConfigurableVLNVReference(vlnv(VLNV::BUSDEFINITION, wanted.bus)));
    return bus;
}

// A leaf with its interfaces and, as every part of the platform has, a clock and a reset.
inline QSharedPointer<Component> part(const QString& name, const QList<Interface>& interfaces)
{
    auto component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, name));
    component->setImplementation(CorvenaAttribute::HW);
    // design() connects these two port names on each instance it places, so the names here, in
    // top() and there have to agree.
    for (const QString& port : {QStringLiteral("clk"), QStringLiteral("rst_n")})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(port, DirectionTypes::IN));
    }
    for (const Interface& wanted : interfaces)
    {
        component->getBusInterfaces()->append(busInterface(wanted));
    }
    return component;
}

// Instance name, component name and the component's interfaces.
struct Placed
{
    QString instance;
    QString component;
    // Empty when an earlier entry already describes the same component, as for "uuart1", which
    // reuses the "uart" of "uuart0". documents() skips such entries, so the interfaces belong on
    // the first one.
    QList<Interface> interfaces;
};

// The order matters: design() takes a leading part of this list, so inserting an entry changes
// what a shortened design contains.
inline QList<Placed> instances()
{
    const auto slave = [](const QString& name, const QString& bus) { return Interface{name, General::SLAVE, bus}; };
    const auto master = [](const QString& name, const QString& bus) { return Interface{name, General::MASTER, bus}; };
    const QString hbus = QStringLiteral("hbus");
    const QString pbus = QStringLiteral("pbus");
    // The hubs carry mirrored modes because they face plain ones: "m0" and "m1" take the masters
    // of "ucpu" and "udma", and "s0" to "s2" serve the slaves of "umem", "uram" and "ubridge".
    QList<Interface> hubPorts{{QStringLiteral("m0"), General::MIRROREDMASTER, hbus},
        {QStringLiteral("m1"), General::MIRROREDMASTER, hbus}};
    for (int i = 0; i < 3; ++i)
    {
        hubPorts.append({QStringLiteral("s%1").arg(i), General::MIRROREDSLAVE, hbus});
    }
    QList<Interface> peripheralBusPorts{{QStringLiteral("m0"), General::MIRROREDMASTER, pbus}};
    // One mirrored slave, "s0" to "s9", for each of the ten peripherals in links(). Another
    // peripheral there needs a higher bound here, or its link would name an interface the hub
    // lacks.
    for (int i = 0; i < 10; ++i)
    {
        peripheralBusPorts.append({QStringLiteral("s%1").arg(i), General::MIRROREDSLAVE, pbus});
    }
    return {
        {QStringLiteral("ucpu"), QStringLiteral("cpu_core"), {master(QStringLiteral("hbus_m"), hbus),
            slave(QStringLiteral("debug"), QStringLiteral("dbgbus"))}},
        {QStringLiteral("udbg"), QStringLiteral("debug_unit"), {master(QStringLiteral("debug_m"), QStringLiteral("dbgbus")),
            slave(QStringLiteral("regs"), pbus)}},
        {QStringLiteral("uhbus"), QStringLiteral("hbus_hub"), hubPorts},
        {QStringLiteral("udma"), QStringLiteral("dma_engine"), {master(QStringLiteral("hbus_m"), hbus),
            slave(QStringLiteral("regs"), pbus)}},
        {QStringLiteral("umem"), QStringLiteral("memory_controller"), {slave(QStringLiteral("hbus_s"), hbus),
            slave(QStringLiteral("regs"), pbus), master(QStringLiteral("memory"), QStringLiteral("membus"))}},
        {QStringLiteral("uram"), QStringLiteral("hbus_ram"), {slave(QStringLiteral("hbus_s"), hbus)}},
        {QStringLiteral("ubridge"), QStringLiteral("hbus_to_pbus"), {slave(QStringLiteral("hbus_s"), hbus),
            master(QStringLiteral("pbus_m"), pbus)}},
        {QStringLiteral("upbus"), QStringLiteral("pbus_hub"), peripheralBusPorts},
        {QStringLiteral("uuart0"), QStringLiteral("uart"), {slave(QStringLiteral("regs"), pbus),
            master(QStringLiteral("serial"), QStringLiteral("serialbus"))}},
        {QStringLiteral("uuart1"), QStringLiteral("uart"), {}},
        {QStringLiteral("utimer0"), QStringLiteral("timer"), {slave(QStringLiteral("regs"), pbus)}},
        {QStringLiteral("utimer1"), QStringLiteral("timer"), {}},
        {QStringLiteral("uirq"), QStringLiteral("irq_controller"), {slave(QStringLiteral("regs"), pbus)}},
        {QStringLiteral("ugpio"), QStringLiteral("gpio"), {slave(QStringLiteral("regs"), pbus),
            master(QStringLiteral("pins"), QStringLiteral("gpiobus"))}},
        {QStringLiteral("ureset"), QStringLiteral("reset_generator"), {slave(QStringLiteral("regs"), pbus)}},
    };
}

// Start instance and interface, end instance and interface.
using Link = QPair<QPair<QString, QString>, QPair<QString, QString>>;

// No start interface occurs twice, which design() relies on when it names each interconnection
// after its start.
inline QList<Link> links()
{
    const auto link = [](const QString& from, const QString& fromBus, const QString& to, const QString& toBus) {
        return Link{{from, fromBus}, {to, toBus}};
    };
    QList<Link> result{link("ucpu", "hbus_m", "uhbus", "m0"), link("udma", "hbus_m", "uhbus", "m1"),
        link("uhbus", "s0", "umem", "hbus_s"), link("uhbus", "s1", "uram", "hbus_s"),
        link("uhbus", "s2", "ubridge", "hbus_s"), link("ubridge", "pbus_m", "upbus", "m0"),
        link("udbg", "debug_m", "ucpu", "debug")};
    const QStringList peripherals{"udbg", "udma", "umem", "uuart0", "uuart1", "utimer0", "utimer1", "uirq", "ugpio",
        "ureset"};
    for (int i = 0; i < peripherals.size(); ++i)
    {
        // The position in the list picks the hub interface: "uuart0" at index 3 is linked from
        // "s3". Each listed peripheral must have an interface called "regs".
        result.append(link("upbus", QStringLiteral("s%1").arg(i), peripherals.at(i), "regs"));
    }
    return result;
}

// The top component's interfaces and the instance interface each leads to.
inline QList<QPair<Interface, QPair<QString, QString>>> topInterfaces()
{
    // Each entry has the same mode and bus type as the instance interface it leads to; for
    // example, "pins" of "ugpio" is a master on "gpiobus" too. The first name serves both as the
    // top component's bus interface and as the hierarchical end in the design.
    return {{{QStringLiteral("external_memory_bus"), General::MASTER, QStringLiteral("membus")}, {"umem", "memory"}},
        {{QStringLiteral("uart0_serial_line"), General::MASTER, QStringLiteral("serialbus")}, {"uuart0", "serial"}},
        {{QStringLiteral("uart1_serial"), General::MASTER, QStringLiteral("serialbus")}, {"uuart1", "serial"}},
        {{QStringLiteral("general_purpose_pins"), General::MASTER, QStringLiteral("gpiobus")}, {"ugpio", "pins"}}};
}

inline QSharedPointer<Component> top()
{
    auto component = QSharedPointer<Component>::create(topVlnv());
    component->setImplementation(CorvenaAttribute::HW);
    for (const QString& port : {QStringLiteral("clk"), QStringLiteral("rst_n")})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(port, DirectionTypes::IN));
    }
    for (const auto& topInterface : topInterfaces())
    {
        component->getBusInterfaces()->append(busInterface(topInterface.first));
    }
    auto view = QSharedPointer<View>::create(VIEW);
    // This text has to equal the name of the instantiation created below, as it is the view's only
    // link to it.
    view->setDesignInstantiationRef(QStringLiteral("platform_design"));
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("platform_design"));
    // The same identifier as design() gives its document, whatever the instance count, so a
    // shortened design is also found through this reference.
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
        vlnv(VLNV::DESIGN, QStringLiteral("tall_platform.design"))));
    component->getDesignInstantiations()->append(instantiation);
    return component;
}

// The platform's design, or that of its first instances only, with the connections among them.
inline QSharedPointer<Design> design(int instanceCount = instances().size())
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, QStringLiteral("tall_platform.design")));
    QStringList placed;
    // A count beyond the table gives all instances, and zero gives none. design(3) places "ucpu",
    // "udbg" and "uhbus"; of the links only "ucpu" to "uhbus" and "udbg" to "ucpu" remain, and no
    // top-level interface is connected.
    for (const Placed& instance : instances().mid(0, instanceCount))
    {
        placed.append(instance.instance);
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(instance.instance,
            QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::COMPONENT, instance.component))));
    }
    for (const Link& link : links())
    {
        // Both ends must be placed, otherwise the interconnection would refer to an instance the
        // design does not contain.
        if (!placed.contains(link.first.first) || !placed.contains(link.second.first))
        {
            continue;
        }
        // The name joins the start's instance and interface, such as "ucpu_hbus_m".
        auto interconnection = QSharedPointer<Interconnection>::create(link.first.first + "_" + link.first.second,
            QSharedPointer<ActiveInterface>::create(link.first.first, link.first.second));
        interconnection->getActiveInterfaces()->append(
            QSharedPointer<ActiveInterface>::create(link.second.first, link.second.second));
        design->getInterconnections()->append(interconnection);
    }
    for (const auto& topInterface : topInterfaces())
    {
        const auto& end = topInterface.second;
        // Just the inner end can be absent: top() always declares all its interfaces, so in a
        // shortened design some stay unconnected.
        if (!placed.contains(end.first))
        {
            continue;
        }
        auto interconnection = QSharedPointer<Interconnection>::create(topInterface.first.name,
            QSharedPointer<ActiveInterface>::create(end.first, end.second));
        // A top-level connection has one active end on the instance and one hierarchical end,
        // where a link has two active ends.
        interconnection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(topInterface.first.name));
        design->getInterconnections()->append(interconnection);
    }
    for (const QString& port : {QStringLiteral("clk"), QStringLiteral("rst_n")})
    {
        // One connection per port joins all placed instances to the top component's port of that
        // name, so the full design has fifteen internal references and one external in each.
        auto connection = QSharedPointer<AdHocConnection>::create(port);
        for (const QString& instance : qAsConst(placed))
        {
            connection->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(port, instance));
        }
        // Without an instance name the reference means the top component's own port.
        connection->getExternalPortReferences()->append(QSharedPointer<PortReference>::create(port));
        design->getAdHocConnections()->append(connection);
    }
    return design;
}

// Every document of the platform: the top component, its design, the parts and the bus types.
inline QList<QSharedPointer<Document>> documents()
{
    QList<QSharedPointer<Document>> result{top(), design()};
    for (const Placed& placed : instances())
    {
        // Leaves one document per component: the fifteen instances yield thirteen parts, since
        // "uart" and "timer" are each placed twice.
        if (!placed.interfaces.isEmpty())
        {
            result.append(part(placed.component, placed.interfaces));
        }
    }
    // Lists the bus names used in the tables; a new one there needs an entry here to get its
    // definition.
    for (const QString& bus : {QStringLiteral("hbus"), QStringLiteral("pbus"), QStringLiteral("dbgbus"),
             QStringLiteral("membus"), QStringLiteral("serialbus"), QStringLiteral("gpiobus")})
    {
        auto definition = QSharedPointer<BusDefinition>::create();
        definition->setVlnv(vlnv(VLNV::BUSDEFINITION, bus));
        result.append(definition);
    }
    return result;
}
}
