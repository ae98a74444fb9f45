/*
 * Tests the model of an abstraction definition: queries by interface mode, ports that share a
 * name, the link between default value and driver, and copying. The helpers build ports in which
 * each side has a width of its own, so a returned width tells which side was asked. The copy tests
 * use richDefinition() as their source and check the result with DefinitionComparison, where an
 * empty list means equal.
 */
#include <docmodel/definitions/AbstractionDefinition.h>

#include "DefinitionComparison.h"

#include <QtTest>

// The table of the mode test stores these enums in its columns, which needs them declared as
// metatypes at global scope.
Q_DECLARE_METATYPE(General::InterfaceMode)
Q_DECLARE_METATYPE(DirectionTypes::Direction)
Q_DECLARE_METATYPE(PresenceTypes::Presence)

class tst_AbstractionDefinition : public QObject
{
    Q_OBJECT

private slots:
    void queriesFollowTheSideOfTheMode_data();
    void queriesFollowTheSideOfTheMode();
    void systemPresenceIsTheCommonOne();
    void portsWithoutTheSideGiveNothing();
    void transactionalPortsAreFoundInTheirModes();
    void sameNamedPorts();
    void wireKeepsDefaultValueAndDriverApart();
    void portValuesMakeAWire();
    void systemPortsOfWiresAreDistinctObjects();
    void vlnvTypeAndDependencies();
    void cloneIsDeep();
    void assignmentKeepsThePortList();
};

namespace
{
// The group is left empty for master and slave ports and is given only for system ports.
QSharedPointer<WirePort> wirePort(DirectionTypes::Direction direction, const QString& width,
    PresenceTypes::Presence presence, const QString& group = QString())
{
    QSharedPointer<WirePort> port(new WirePort());
    port->setDirection(direction);
    port->setWidth(width);
    port->setPresence(presence);
    port->setSystemGroup(group);
    return port;
}

QSharedPointer<PortAbstraction> namedPort(const QString& name, QSharedPointer<WireAbstraction> wire)
{
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName(name);
    port->setWire(wire);
    return port;
}

// A wire on every side: master out 8 required, slave in 4 optional, system A in 2 required
// followed by system B out 3 optional.
QSharedPointer<WireAbstraction> wireOnAllSides(PresenceTypes::Presence secondSystemPresence)
{
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(wirePort(DirectionTypes::OUT, "8", PresenceTypes::REQUIRED));
    wire->setSlavePort(wirePort(DirectionTypes::IN, "4", PresenceTypes::OPTIONAL));
    wire->addSystemPort(wirePort(DirectionTypes::IN, "2", PresenceTypes::REQUIRED, "A"));
    // The presence of B is left to the caller because it decides whether the system ports agree:
    // with REQUIRED both are the same, with any other value they differ.
    wire->addSystemPort(wirePort(DirectionTypes::OUT, "3", secondSystemPresence, "B"));
    return wire;
}

// Edge and clock name are the same for each timing, so two timings from here differ by their value
// alone.
QSharedPointer<TimingConstraint> timing(double value)
{
    QSharedPointer<TimingConstraint> constraint(new TimingConstraint());
    constraint->setValue(value);
    constraint->setClockEdge(TimingConstraint::FALL);
    constraint->setClockName("clk");
    return constraint;
}

QSharedPointer<CellSpecification> cell(int strength, const QString& function)
{
    QSharedPointer<CellSpecification> cellSpecification(new CellSpecification());
    cellSpecification->setCellStrength(strength);
    cellSpecification->setCellFunction(function);
    return cellSpecification;
}

// A definition whose ports use every kind of child: presence expressions, all six constraints,
// system ports on both parts and a protocol.
QSharedPointer<AbstractionDefinition> richDefinition()
{
    // Everything is built anew on each call. cloneIsDeep() relies on this when it compares its
    // source with a second, untouched definition.
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "bus.absDef", "1.0"));
    definition->setBusType(VLNV(VLNV::BUSDEFINITION, "v", "l", "bus", "1.0"));

    QSharedPointer<WireAbstraction> wire = wireOnAllSides(PresenceTypes::REQUIRED);
    QSharedPointer<WirePort> master = wire->getMasterPort();
    // Two different timing values and four different cell functions make a copy visible that swaps
    // a constraint with its mirrored one or with another.
    master->setTimingConstraint(timing(10));
    master->setDriveConstraint(cell(0, "buf"));
    master->setLoadConstraint(cell(1, "inv"));
    master->setMirroredTimingConstraint(timing(20));
    master->setMirroredDriveConstraint(cell(2, "nd2"));
    master->setMirroredLoadConstraint(cell(0, "dff"));
    QSharedPointer<PortAbstraction> data = namedPort("DATA", wire);
    data->setIsPresent("1");
    definition->getLogicalPorts()->append(data);

    QSharedPointer<TransactionalAbstraction> transactional(new TransactionalAbstraction());
    QSharedPointer<TransactionalPort> system(new TransactionalPort());
    system->setSystemGroup("S");
    system->setKind("tlm_port");
    system->setProtocol(QSharedPointer<Protocol>(new Protocol()));
    system->getProtocol()->setProtocolType("tlm");
    transactional->addSystemPort(system);
    // This port is set but has only default values, while the slave port stays null. A copy has to
    // keep the two cases apart, as the comparison reports a port that is present in one only.
    transactional->setMasterPort(QSharedPointer<TransactionalPort>(new TransactionalPort()));
    QSharedPointer<PortAbstraction> channel(new PortAbstraction());
    channel->setLogicalName("CHANNEL");
    channel->setIsPresent("0");
    channel->setTransactional(transactional);
    definition->getLogicalPorts()->append(channel);
    return definition;
}
}

void tst_AbstractionDefinition::queriesFollowTheSideOfTheMode_data()
{
    QTest::addColumn<General::InterfaceMode>("mode");
    QTest::addColumn<DirectionTypes::Direction>("direction");
    QTest::addColumn<QString>("width");
    QTest::addColumn<PresenceTypes::Presence>("presence");
    QTest::addColumn<bool>("hasPort");

    QTest::newRow("master: as stored") << General::MASTER << DirectionTypes::OUT << "8" << PresenceTypes::REQUIRED
                                       << true;
    // Mirroring turns OUT into IN, while width and presence stay those of the master port.
    QTest::newRow("mirrored master: direction mirrored")
        << General::MIRROREDMASTER << DirectionTypes::IN << "8" << PresenceTypes::REQUIRED << true;
    QTest::newRow("slave: as stored") << General::SLAVE << DirectionTypes::IN << "4" << PresenceTypes::OPTIONAL << true;
    QTest::newRow("mirrored slave: direction mirrored")
        << General::MIRROREDSLAVE << DirectionTypes::OUT << "4" << PresenceTypes::OPTIONAL << true;
    // Direction and width come from A, the first system port. A is required and B optional in this
    // test, so there is no common presence and the answer is UNSPECIFIED.
    QTest::newRow("system: first entry whatever its group, presences differ")
        << General::SYSTEM << DirectionTypes::IN << "2" << PresenceTypes::UNSPECIFIED << true;
    QTest::newRow("mirrored system: first entry mirrored")
        << General::MIRROREDSYSTEM << DirectionTypes::OUT << "2" << PresenceTypes::UNSPECIFIED << true;
    QTest::newRow("monitor: nothing") << General::MONITOR << DirectionTypes::DIRECTION_INVALID << ""
                                      << PresenceTypes::UNSPECIFIED << false;
    // hasPort() accepts this mode although no side belongs to it, so the remaining queries give
    // the same answers as for a monitor.
    QTest::newRow("undefined: found, but no side")
        << General::INTERFACE_MODE_COUNT << DirectionTypes::DIRECTION_INVALID << "" << PresenceTypes::UNSPECIFIED
        << true;
}

void tst_AbstractionDefinition::queriesFollowTheSideOfTheMode()
{
    QFETCH(General::InterfaceMode, mode);
    QFETCH(DirectionTypes::Direction, direction);
    QFETCH(QString, width);
    QFETCH(PresenceTypes::Presence, presence);
    QFETCH(bool, hasPort);

    AbstractionDefinition definition;
    QSharedPointer<PortAbstraction> port = namedPort("P", wireOnAllSides(PresenceTypes::OPTIONAL));
    definition.getLogicalPorts()->append(port);

    // The direction is asked of the wire itself and by name through the definition, and both ways
    // have to agree.
    QCOMPARE(port->getWire()->getDirection(mode), direction);
    QCOMPARE(definition.getPortDirection("P", mode), direction);
    QCOMPARE(port->getWire()->getWidth(mode), width);
    QCOMPARE(port->getPresence(mode), presence);
    QCOMPARE(definition.hasPort("P", mode), hasPort);
    // hasMode() is stricter than hasPort(): in the undefined mode the port is found but has no
    // such mode. For a monitor both are false.
    QCOMPARE(port->hasMode(mode), mode != General::MONITOR && mode != General::INTERFACE_MODE_COUNT);
    const QStringList expectedNames = port->hasMode(mode) ? QStringList{"P"} : QStringList();
    // The list of names follows hasMode(), so the undefined mode gives no names even though
    // hasPort() is true.
    QCOMPARE(definition.getPortNames(mode), expectedNames);
    // Port names are matched with regard to case.
    QVERIFY(!definition.hasPort("p", mode));
}

void tst_AbstractionDefinition::systemPresenceIsTheCommonOne()
{
    // Both system ports are required here, so they have a common presence. The table test above
    // covers the case where they differ.
    PortAbstraction port;
    port.setWire(wireOnAllSides(PresenceTypes::REQUIRED));
    QCOMPARE(port.getPresence(General::SYSTEM), PresenceTypes::REQUIRED);
    QCOMPARE(port.getPresence(General::MIRROREDSYSTEM), PresenceTypes::REQUIRED);
}

void tst_AbstractionDefinition::portsWithoutTheSideGiveNothing()
{
    // "M" is a wire with a master side only, and "E" has neither a wire nor a transactional part.
    AbstractionDefinition definition;
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(wirePort(DirectionTypes::OUT, "1", PresenceTypes::REQUIRED));
    definition.getLogicalPorts()->append(namedPort("M", wire));
    QSharedPointer<PortAbstraction> empty(new PortAbstraction());
    empty->setLogicalName("E");
    definition.getLogicalPorts()->append(empty);

    // A mirrored mode reads the same stored side as its plain one, so a missing side has to give
    // nothing in both.
    for (General::InterfaceMode mode : {General::SLAVE, General::MIRROREDSLAVE, General::SYSTEM, General::MIRROREDSYSTEM})
    {
        QVERIFY(!definition.hasPort("M", mode));
        QCOMPARE(definition.getPortDirection("M", mode), DirectionTypes::DIRECTION_INVALID);
        QCOMPARE(wire->getWidth(mode), QString());
        QCOMPARE(definition.getPort("M")->getPresence(mode), PresenceTypes::UNSPECIFIED);
        QVERIFY(definition.getPortNames(mode).isEmpty());
    }

    // A port without parts has to answer with neutral values, as there is no wire or transactional
    // part to ask.
    QCOMPARE(empty->getPresence(General::MASTER), PresenceTypes::UNSPECIFIED);
    QVERIFY(!empty->hasMode(General::MASTER));
    QVERIFY(empty->getDefaultValue().isEmpty());
    QVERIFY(!empty->requiresDriver());
    QVERIFY(!empty->getQualifier().isData());
    // Even the undefined mode does not find a port that has neither part, unlike the ports with a
    // wire or a transactional part.
    QVERIFY(!definition.hasPort("E", General::INTERFACE_MODE_COUNT));
    // An unknown name gives the same direction as a port without the side. Only getPort() tells
    // the two apart, by returning null.
    QCOMPARE(definition.getPortDirection("missing", General::MASTER), DirectionTypes::DIRECTION_INVALID);
    QVERIFY(definition.getPort("missing").isNull());
}

void tst_AbstractionDefinition::transactionalPortsAreFoundInTheirModes()
{
    AbstractionDefinition definition;
    QSharedPointer<PortAbstraction> clock(new PortAbstraction());
    clock->setLogicalName("CLK");
    QSharedPointer<TransactionalAbstraction> transactional(new TransactionalAbstraction());
    QSharedPointer<TransactionalPort> onMaster(new TransactionalPort());
    onMaster->setPresence(PresenceTypes::OPTIONAL);
    transactional->setMasterPort(onMaster);
    transactional->setQualifier(Qualifier::DATA);
    clock->setTransactional(transactional);
    definition.getLogicalPorts()->append(clock);

    // One master port answers for both the plain and the mirrored master mode, just as with wires.
    QVERIFY(definition.hasPort("CLK", General::MASTER));
    QVERIFY(definition.hasPort("CLK", General::MIRROREDMASTER));
    QVERIFY(!definition.hasPort("CLK", General::SLAVE));
    QVERIFY(definition.hasPort("CLK", General::INTERFACE_MODE_COUNT));
    QVERIFY(clock->hasMode(General::MASTER));
    QCOMPARE(clock->getPresence(General::MASTER), PresenceTypes::OPTIONAL);
    QCOMPARE(clock->getPresence(General::SLAVE), PresenceTypes::UNSPECIFIED);
    // The names of wire ports only.
    QVERIFY(definition.getPortNames(General::MASTER).isEmpty());
    // Direction is a matter of wires, so the answer is invalid although hasPort() is true for the
    // same name and mode.
    QCOMPARE(definition.getPortDirection("CLK", General::MASTER), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(definition.getPort("CLK"), clock);
    // There is no wire here, so the qualifier has to come from the transactional part.
    QVERIFY(clock->getQualifier().isData());
}

// Uses three ports named "D": the first has a slave side only, the second a master side only and
// the third all sides. The queries differ in how many of them they look at.
void tst_AbstractionDefinition::sameNamedPorts()
{
    AbstractionDefinition definition;
    QSharedPointer<WireAbstraction> slaveOnly(new WireAbstraction());
    slaveOnly->setSlavePort(wirePort(DirectionTypes::IN, "1", PresenceTypes::REQUIRED));
    QSharedPointer<WireAbstraction> masterOnly(new WireAbstraction());
    masterOnly->setMasterPort(wirePort(DirectionTypes::OUT, "1", PresenceTypes::REQUIRED));
    QSharedPointer<PortAbstraction> first = namedPort("D", slaveOnly);
    definition.getLogicalPorts()->append(first);
    definition.getLogicalPorts()->append(namedPort("D", masterOnly));
    definition.getLogicalPorts()->append(namedPort("D", wireOnAllSides(PresenceTypes::REQUIRED)));

    // The first "D" has no master side, so hasPort() has to look further than the first match.
    QVERIFY(definition.hasPort("D", General::MASTER));
    // The direction is answered by the first "D" alone. It has no master side, so the result is
    // invalid although the next port would give OUT.
    QCOMPARE(definition.getPortDirection("D", General::MASTER), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(definition.getPortDirection("D", General::SLAVE), DirectionTypes::IN);
    // Names are listed once per matching port and not merged: the second and the third have a
    // master side, which gives "D" twice.
    QCOMPARE(definition.getPortNames(General::MASTER), QStringList({"D", "D"}));
    QCOMPARE(definition.getPort("D"), first);
}

// A default value and a driver exclude each other, so setting one clears the other. All steps work
// on the same wire, and each starts from the state that the one before it left, so their order
// matters.
void tst_AbstractionDefinition::wireKeepsDefaultValueAndDriverApart()
{
    WireAbstraction wire;
    wire.setDefaultValue("1");
    // Naming a driver type is enough to require a driver, and it clears the default value "1".
    wire.setDriverType(General::CLOCK);
    QCOMPARE(wire.getDefaultValue(), QString());
    QVERIFY(wire.requiresDriver());
    QCOMPARE(wire.getDriverType(), General::CLOCK);

    // In the other direction a default value takes back both the requirement and the type CLOCK.
    wire.setDefaultValue("0");
    QCOMPARE(wire.getDefaultValue(), QString("0"));
    QVERIFY(!wire.requiresDriver());
    QCOMPARE(wire.getDriverType(), General::NO_DRIVER);

    // Turning off a driver that is not there must leave the default value alone. The same goes for
    // setting NO_DRIVER below.
    wire.setRequiresDriver(false);
    QCOMPARE(wire.getDefaultValue(), QString("0"));

    wire.setDriverType(General::NO_DRIVER);
    QCOMPARE(wire.getDefaultValue(), QString("0"));
    QVERIFY(!wire.requiresDriver());

    wire.setDriverType(General::SINGLESHOT);
    // Dropping the requirement does not reset the type, so SINGLESHOT stays.
    wire.setRequiresDriver(false);
    QCOMPARE(wire.getDriverType(), General::SINGLESHOT);
    // The default value resets the type to NO_DRIVER. Requiring a driver then clears the default
    // value but does not bring SINGLESHOT back.
    wire.setDefaultValue("1");
    wire.setRequiresDriver(true);
    QCOMPARE(wire.getDefaultValue(), QString());
    QVERIFY(wire.requiresDriver());
    QCOMPARE(wire.getDriverType(), General::NO_DRIVER);
}

void tst_AbstractionDefinition::portValuesMakeAWire()
{
    // The port starts without a wire, so the setter has to create one to hold the value.
    PortAbstraction withDefault;
    withDefault.setDefaultValue("5");
    QVERIFY(withDefault.hasWire());
    QCOMPARE(withDefault.getDefaultValue(), QString("5"));

    // A second port is used because a driver would clear the default value of the first.
    PortAbstraction withDriver;
    withDriver.setRequiresDriver(true);
    QVERIFY(withDriver.hasWire());
    QVERIFY(withDriver.requiresDriver());
}

void tst_AbstractionDefinition::systemPortsOfWiresAreDistinctObjects()
{
    QSharedPointer<WirePort> port = wirePort(DirectionTypes::IN, "1", PresenceTypes::REQUIRED);
    WireAbstraction wire;
    wire.addSystemPort(port);
    // The wire takes the same object only once, while a copy with equal values counts as another
    // port. Three calls therefore give two entries.
    wire.addSystemPort(port);
    wire.addSystemPort(QSharedPointer<WirePort>(new WirePort(*port)));
    QCOMPARE(wire.getSystemPorts()->size(), 2);

    QSharedPointer<TransactionalPort> transactionalPort(new TransactionalPort());
    TransactionalAbstraction transactional;
    transactional.addSystemPort(transactionalPort);
    // The transactional part has no such rule: the same object added twice is listed twice.
    transactional.addSystemPort(transactionalPort);
    QCOMPARE(transactional.getSystemPorts()->size(), 2);
}

void tst_AbstractionDefinition::vlnvTypeAndDependencies()
{
    AbstractionDefinition definition;
    // The definition replaces the given type with its own, so the COMPONENT passed in does not
    // remain.
    definition.setVlnv(VLNV(VLNV::COMPONENT, "v", "l", "n", "1"));
    QCOMPARE(definition.getVlnv().getType(), VLNV::ABSTRACTIONDEFINITION);

    const VLNV busType(VLNV::BUSDEFINITION, "v", "l", "bus", "1");
    const VLNV extends(VLNV::ABSTRACTIONDEFINITION, "v", "l", "base", "1");
    // Without a version the bus type is not a complete reference and is left out of the
    // dependencies, while the extended definition stays.
    definition.setBusType(VLNV(VLNV::BUSDEFINITION, "v", "l", "bus", ""));
    definition.setExtends(extends);
    QCOMPARE(definition.getDependentVLNVs(), QList<VLNV>{extends});

    definition.setBusType(busType);
    // The bus type comes before the extended definition, and the comparison depends on that order.
    QCOMPARE(definition.getDependentVLNVs(), QList<VLNV>({busType, extends}));
    QVERIFY(definition.getDependentFiles().isEmpty());
    QVERIFY(definition.getDependentDirs().isEmpty());
}

void tst_AbstractionDefinition::cloneIsDeep()
{
    const QSharedPointer<AbstractionDefinition> source = richDefinition();
    const QSharedPointer<AbstractionDefinition> copy = source->clone().dynamicCast<AbstractionDefinition>();
    // The cast gives null if the clone is of another type, and the check ends the test before the
    // pointer is used.
    QVERIFY(copy);
    QCOMPARE(DefinitionComparison::differences(*source, *copy), QStringList());

    QSharedPointer<PortAbstraction> copiedData = copy->getLogicalPorts()->first();
    QSharedPointer<WirePort> copiedMaster = copiedData->getWire()->getMasterPort();
    QVERIFY(copiedMaster != source->getLogicalPorts()->first()->getWire()->getMasterPort());
    // The changes reach each level that a shallow copy might share: constraints, system ports, the
    // port itself, the protocol and the list.
    copiedMaster->getTimingConstraint()->setValue(99);
    copiedMaster->getMirroredLoadConstraint()->setCellStrength(2);
    copiedData->getWire()->getSystemPorts()->first()->setWidth("64");
    copiedData->setIsPresent("0");
    QSharedPointer<TransactionalPort> copiedSystem =
        copy->getLogicalPorts()->at(1)->getTransactional()->getSystemPorts()->first();
    copiedSystem->setKind("tlm_socket");
    copiedSystem->getProtocol()->setPayloadName("changed");
    // Has to come after the changes to the second port, which is read from this list by its index.
    copy->getLogicalPorts()->removeLast();

    // The copy no longer matches, so the source is held against a newly built definition. An
    // object shared with the copy would show up here as a difference.
    QCOMPARE(DefinitionComparison::differences(*source, *richDefinition()), QStringList());
}

void tst_AbstractionDefinition::assignmentKeepsThePortList()
{
    AbstractionDefinition target;
    // The target starts with three ports and the source has two, so the assignment has to remove
    // entries as well as replace them.
    for (const QString& name : QStringList{"a", "b", "c"})
    {
        QSharedPointer<PortAbstraction> port(new PortAbstraction());
        port->setLogicalName(name);
        target.getLogicalPorts()->append(port);
    }
    // Kept to check by address that the assignment refills the existing list and does not put
    // another in its place. Code that holds the list then sees the new ports.
    const auto listObject = target.getLogicalPorts();

    QSharedPointer<AbstractionDefinition> source = richDefinition();
    target = *source;
    QCOMPARE(target.getLogicalPorts(), listObject);
    QCOMPARE(DefinitionComparison::differences(*source, target), QStringList());
    // The list object stays the same, but the ports in it are copies and not shared with the
    // source.
    QVERIFY(target.getLogicalPorts()->first() != source->getLogicalPorts()->first());

    // Assigns the object to itself. If the list were cleared before it was copied, both ports
    // would be lost, so the size has to stay 2.
    const AbstractionDefinition& itself = target;
    target = itself;
    QCOMPARE(target.getLogicalPorts()->size(), 2);
}

QTEST_GUILESS_MAIN(tst_AbstractionDefinition)

#include "tst_AbstractionDefinition.moc"
