/*
 * Builds, in memory, the abstraction and bus definitions that the signal table tests load, and
 * flattens a definition back into short strings for comparison. Each call creates new objects, so
 * a test can edit its definition without touching another's. The bus knows the group "sys" but
 * neither "other" nor "stray", and that difference drives the group checks. Row numbers in the
 * tests depend on the order in which signals and ports are appended here, so a new signal belongs
 * at the end or the numbers shift.
 */
#pragma once

#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/TransactionalAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QStringList>

// An abstraction definition whose signals show each kind of row of the signal table:
//   CLK   master and slave (rows 0, 1)
//   IRQ   two system ports, groups "sys" (known to the bus) and "other" (rows 2, 3)
//   ADDR  a master port that carries a system group (row 4)
//   TXN   a transactional port (no row)
//   LONE  a wire without any mode (row 5)
namespace SignalFixture
{
// The group is stored whatever mode the port later serves, which is how ADDR's master port can
// carry one.
inline QSharedPointer<WirePort> side(DirectionTypes::Direction direction, const QString& width,
    PresenceTypes::Presence presence, const QString& group = QString())
{
    auto port = QSharedPointer<WirePort>::create();
    port->setDirection(direction);
    port->setWidth(width);
    port->setPresence(presence);
    port->setSystemGroup(group);
    return port;
}

inline QSharedPointer<PortAbstraction> wireSignal(const QString& name, QSharedPointer<WireAbstraction> wire,
    const QString& description = QString())
{
    auto port = QSharedPointer<PortAbstraction>::create();
    port->setLogicalName(name);
    port->setDescription(description);
    port->setWire(wire);
    return port;
}

// The bus type takes vendor, library and version from the given VLNV but its name is fixed, so the
// default matches the VLNV that bus() uses: acme, buses, demo, draft.
inline QSharedPointer<AbstractionDefinition> abstraction(const VLNV& vlnv = VLNV(VLNV::ABSTRACTIONDEFINITION,
                                                             "acme", "buses", "demo.absDef", "draft"))
{
    auto definition = QSharedPointer<AbstractionDefinition>::create();
    definition->setVlnv(vlnv);
    definition->setBusType(VLNV(VLNV::BUSDEFINITION, vlnv.getVendor(), vlnv.getLibrary(), "demo", vlnv.getVersion()));

    // CLK has a driver and no default value, ADDR the reverse; the edit tests use the pair to show
    // that setting one drops the other.
    auto clock = QSharedPointer<WireAbstraction>::create();
    clock->setQualifier(Qualifier::CLOCK);
    clock->setDriverType(General::CLOCK);
    clock->setMasterPort(side(DirectionTypes::IN, "1", PresenceTypes::REQUIRED));
    clock->setSlavePort(side(DirectionTypes::IN, "1", PresenceTypes::REQUIRED));
    definition->getLogicalPorts()->append(wireSignal("CLK", clock, "Clock in"));

    // The two ports differ in their group alone, so giving both the same group makes their rows
    // equal.
    auto interrupt = QSharedPointer<WireAbstraction>::create();
    interrupt->addSystemPort(side(DirectionTypes::OUT, "1", PresenceTypes::OPTIONAL, "sys"));
    interrupt->addSystemPort(side(DirectionTypes::OUT, "1", PresenceTypes::OPTIONAL, "other"));
    definition->getLogicalPorts()->append(wireSignal("IRQ", interrupt));

    auto address = QSharedPointer<WireAbstraction>::create();
    address->setQualifier(Qualifier::ADDRESS);
    address->setDefaultValue("0");
    address->setMasterPort(side(DirectionTypes::OUT, "8", PresenceTypes::REQUIRED, "stray"));
    definition->getLogicalPorts()->append(wireSignal("ADDR", address));

    // Having no wire, TXN takes a place in the port list but none in the table: LONE is port 4 yet
    // row 5.
    auto transaction = QSharedPointer<PortAbstraction>::create();
    transaction->setLogicalName("TXN");
    transaction->setTransactional(QSharedPointer<TransactionalAbstraction>::create());
    definition->getLogicalPorts()->append(transaction);

    definition->getLogicalPorts()->append(wireSignal("LONE", QSharedPointer<WireAbstraction>::create()));
    return definition;
}

inline QSharedPointer<BusDefinition> bus(const VLNV& vlnv = VLNV(VLNV::BUSDEFINITION, "acme", "buses", "demo", "draft"))
{
    auto definition = QSharedPointer<BusDefinition>::create();
    definition->setVlnv(vlnv);
    definition->setSystemGroupNames({"sys"});
    return definition;
}

// Keeps list order and duplicates, and includes ports without a wire.
inline QStringList portNames(const QSharedPointer<AbstractionDefinition>& definition)
{
    QStringList names;
    for (const QSharedPointer<PortAbstraction>& port : *definition->getLogicalPorts())
    {
        names << port->getLogicalName();
    }
    return names;
}

// The modes the port defines, as "master,slave,system:group".
inline QString modesOf(const QSharedPointer<PortAbstraction>& port)
{
    // A null port, a transactional port and a wire without modes all give an empty string, so an
    // empty result does not prove that the port exists.
    QStringList modes;
    if (port && port->hasWire())
    {
        if (port->getWire()->hasMasterPort())
        {
            modes << "master";
        }
        if (port->getWire()->hasSlavePort())
        {
            modes << "slave";
        }
        // A system port without a group still counts and reads "system:" with nothing after the
        // colon.
        for (const QSharedPointer<WirePort>& system : *port->getWire()->getSystemPorts())
        {
            modes << "system:" + system->getSystemGroup();
        }
    }
    return modes.join(',');
}
}
