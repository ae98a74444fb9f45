/*
 * Checks that a bus interface keeps its mode and the record belonging to that mode in step, and
 * that its lists, port queries and copies behave as callers rely on. The helper heldRecords turns
 * the held records into one text, so a single comparison also reveals a record left behind. Later
 * tests cover the port maps found through the first abstraction type, and the position and port
 * id, which are kept among the vendor extensions and parameters. The last group builds a full
 * interface, copies it by constructor and by assignment, and verifies that source and copy share
 * none of the compared objects.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/SlaveInterface.h>

#include <QtTest>

// Lets the enum travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace and ahead of its first use.
Q_DECLARE_METATYPE(General::InterfaceMode)

namespace
{
// The records that a bus interface holds, as a short text such as "master" or "slave+monitor".
QString heldRecords(const BusInterface& busInterface)
{
    // Each record is tested on its own, so two held at once appear as "master+slave" and fail the
    // comparison. The order of the parts is the order of these tests.
    QStringList held;
    if (busInterface.getMaster()) {
        held << QStringLiteral("master");
    }
    if (busInterface.getSlave()) {
        held << QStringLiteral("slave");
    }
    // The system record is just its group name, so an empty group counts as no record.
    if (!busInterface.getSystem().isEmpty()) {
        held << QStringLiteral("system:") + busInterface.getSystem();
    }
    if (busInterface.getMirroredSlave()) {
        held << QStringLiteral("mirroredSlave");
    }
    if (busInterface.getMonitor()) {
        held << QStringLiteral("monitor");
    }
    return held.join(QLatin1Char('+'));
}

// An interface holding every record at once, which only the setters below undo.
void holdAllRecords(BusInterface& busInterface)
{
    // Stores the group name "old". If a later change of mode or record left it in place,
    // heldRecords would show "system:old".
    busInterface.setSystem(QStringLiteral("old"));
}

// A null name leaves that side of the map without a port, while an empty but non-null name would
// still create one. So portMap(QString(), "unmapped") has a physical port alone.
QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical)
{
    QSharedPointer<PortMap> map(new PortMap());
    if (!logical.isNull()) {
        map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(logical));
    }
    if (!physical.isNull()) {
        map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(physical));
    }
    return map;
}

// Appends to the list that the new abstraction type already holds. Null entries pass through
// unchanged, which the copy tests make use of.
QSharedPointer<AbstractionType> abstractionWith(const QList<QSharedPointer<PortMap> >& maps)
{
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    abstraction->getPortMaps()->append(maps);
    return abstraction;
}
}

// Qt Test runs the slots on one object, but the class has no fields, so each test builds its own
// interfaces. A slot ending in _data fills the table for the slot of the same name without that
// ending.
class tst_BusInterface : public QObject
{
    Q_OBJECT

private slots:
    void newInterfaceIsUndefinedWithEmptyMaster();

    void setInterfaceMode_data();
    void setInterfaceMode();
    void setInterfaceModeKeepsTheRecordOfTheSameMode();

    void recordSetters_data();
    void recordSetters();

    void referencesAnswerOnlyInTheirModes();

    void portNameQueriesLookAtTheFirstAbstractionTypeOnly();
    void portNameQueriesWithoutAbstractionType();
    void settingTheHeldListChangesNothing();
    void setAbstractionTypesEmptiesTheOldList();

    void defaultPosition();
    void mcapiPortId();
    void setRemapAddress();

    void copiesAreIndependent();
    void assignmentGivesTheCopysContent();
    void portMapCopiesShareNothing();
    void abstractionTypeCopyDropsNullPortMaps();
};

void tst_BusInterface::newInterfaceIsUndefinedWithEmptyMaster()
{
    BusInterface busInterface;
    // The enum's count value stands for the undefined mode. A new interface has this mode and
    // still holds an empty master record.
    QCOMPARE(busInterface.getInterfaceMode(), General::INTERFACE_MODE_COUNT);
    QVERIFY(busInterface.getMaster());
    QCOMPARE(heldRecords(busInterface), QStringLiteral("master"));
    QVERIFY(busInterface.getAddressSpaceRef().isEmpty());
    QVERIFY(busInterface.getAbstractionTypes()->isEmpty());
    QCOMPARE(busInterface.getConnectionRequired(), QString());
    QCOMPARE(busInterface.getBitSteering(), BusInterface::BITSTEERING_UNSPECIFIED);
    QCOMPARE(busInterface.getEndianness(), BusInterface::ENDIANNESS_UNSPECIFIED);
}

void tst_BusInterface::setInterfaceMode_data()
{
    QTest::addColumn<General::InterfaceMode>("mode");
    QTest::addColumn<QString>("records");

    QTest::newRow("master") << General::MASTER << "master";
    QTest::newRow("slave") << General::SLAVE << "slave";
    // The earlier group "old" must not survive: entering system mode sets the group to "default".
    QTest::newRow("system overwrites the group") << General::SYSTEM << "system:default";
    QTest::newRow("mirrored master holds nothing") << General::MIRROREDMASTER << "";
    QTest::newRow("mirrored slave") << General::MIRROREDSLAVE << "mirroredSlave";
    QTest::newRow("mirrored system overwrites the group") << General::MIRROREDSYSTEM << "system:default";
    QTest::newRow("monitor") << General::MONITOR << "monitor";
    // Choosing the undefined mode explicitly clears the records, unlike a new interface, which
    // starts in that mode with a master.
    QTest::newRow("undefined holds nothing") << General::INTERFACE_MODE_COUNT << "";
}

void tst_BusInterface::setInterfaceMode()
{
    QFETCH(General::InterfaceMode, mode);
    QFETCH(QString, records);

    BusInterface busInterface;
    // Done before the mode changes, so that each row also shows the old group being dropped or
    // replaced.
    holdAllRecords(busInterface);
    busInterface.setInterfaceMode(mode);

    QCOMPARE(busInterface.getInterfaceMode(), mode);
    QCOMPARE(heldRecords(busInterface), records);
    // The monitor record carries a mode and a group of its own. The comparison above has already
    // shown that the record exists, so it can be dereferenced here.
    if (mode == General::MONITOR) {
        QCOMPARE(busInterface.getMonitor()->interfaceMode, General::MONITOR);
        QVERIFY(busInterface.getMonitor()->group.isEmpty());
    }
}

void tst_BusInterface::setInterfaceModeKeepsTheRecordOfTheSameMode()
{
    BusInterface busInterface;
    busInterface.setInterfaceMode(General::MASTER);
    QSharedPointer<MasterInterface> master = busInterface.getMaster();
    master->setAddressSpaceRef(QStringLiteral("cpu"));

    // Setting the current mode again must not replace the record, or the reference "cpu" would be
    // lost.
    busInterface.setInterfaceMode(General::MASTER);
    QCOMPARE(busInterface.getMaster(), master);
    QCOMPARE(busInterface.getAddressSpaceRef(), QStringLiteral("cpu"));

    // Passing through slave mode drops the master record, and returning creates a new, empty one.
    // The test still owns the old record, so the new one cannot have the same address and
    // comparing pointers is meaningful.
    busInterface.setInterfaceMode(General::SLAVE);
    busInterface.setInterfaceMode(General::MASTER);
    QVERIFY(busInterface.getMaster() != master);
    QVERIFY(busInterface.getMaster()->getAddressSpaceRef().isEmpty());
}

void tst_BusInterface::recordSetters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<General::InterfaceMode>("modeAfter");
    QTest::addColumn<QString>("records");

    // The interface starts in mirrored master mode: only three setters change the mode.
    QTest::newRow("setMaster keeps the mode") << "master" << General::MIRROREDMASTER << "master";
    QTest::newRow("setSlave sets slave") << "slave" << General::SLAVE << "slave";
    QTest::newRow("setSystem keeps the mode") << "system" << General::MIRROREDMASTER << "system:bus";
    QTest::newRow("setMonitor sets monitor") << "monitor" << General::MONITOR << "monitor";
    QTest::newRow("setMirroredSlave sets mirrored slave") << "mirroredSlave" << General::MIRROREDSLAVE
                                                          << "mirroredSlave";
}

void tst_BusInterface::recordSetters()
{
    QFETCH(QString, setter);
    QFETCH(General::InterfaceMode, modeAfter);
    QFETCH(QString, records);

    BusInterface busInterface;
    // None of the setters under test sets this mode, so a mode that was kept can be told from one
    // that was set.
    busInterface.setInterfaceMode(General::MIRROREDMASTER);
    // Has to follow the mode change, because entering mirrored master mode would clear the group
    // again.
    holdAllRecords(busInterface);

    if (setter == QLatin1String("master")) {
        QSharedPointer<MasterInterface> master(new MasterInterface());
        busInterface.setMaster(master);
        // Shared pointers compare by address: the interface holds the very object it was given,
        // not a copy.
        QCOMPARE(busInterface.getMaster(), master);
    } else if (setter == QLatin1String("slave")) {
        QSharedPointer<SlaveInterface> slave(new SlaveInterface());
        busInterface.setSlave(slave);
        QCOMPARE(busInterface.getSlave(), slave);
    } else if (setter == QLatin1String("system")) {
        busInterface.setSystem(QStringLiteral("bus"));
    } else if (setter == QLatin1String("monitor")) {
        QSharedPointer<BusInterface::MonitorInterface> monitor(new BusInterface::MonitorInterface());
        busInterface.setMonitor(monitor);
        QCOMPARE(busInterface.getMonitor(), monitor);
    } else {
        // Reached for "mirroredSlave", the one table value that the branches above do not name.
        QSharedPointer<MirroredSlaveInterface> mirroredSlave(new MirroredSlaveInterface());
        busInterface.setMirroredSlave(mirroredSlave);
        QCOMPARE(busInterface.getMirroredSlave(), mirroredSlave);
    }

    QCOMPARE(busInterface.getInterfaceMode(), modeAfter);
    QCOMPARE(heldRecords(busInterface), records);
}

void tst_BusInterface::referencesAnswerOnlyInTheirModes()
{
    QSharedPointer<MasterInterface> master(new MasterInterface());
    master->setAddressSpaceRef(QStringLiteral("space"));

    BusInterface mirroredMaster;
    mirroredMaster.setInterfaceMode(General::MIRROREDMASTER);
    // Entering the mode leaves no master record. One set afterwards is kept, and its address space
    // reference is answered in this mode.
    QVERIFY(!mirroredMaster.getMaster());
    mirroredMaster.setMaster(master);
    QCOMPARE(mirroredMaster.getInterfaceMode(), General::MIRROREDMASTER);
    QCOMPARE(mirroredMaster.getAddressSpaceRef(), QStringLiteral("space"));

    // The undefined mode holds a master record, yet does not answer from it.
    BusInterface undefined;
    undefined.setMaster(master);
    QVERIFY(undefined.getAddressSpaceRef().isEmpty());

    QSharedPointer<SlaveInterface> slave(new SlaveInterface());
    slave->setMemoryMapRef(QStringLiteral("map"));
    // One default-made bridge is enough for hasBridge to answer true.
    slave->getBridges()->append(QSharedPointer<SlaveInterface::Bridge>::create());
    BusInterface slaveInterface;
    // No mode needs to be set first, since setSlave itself switches to slave mode.
    slaveInterface.setSlave(slave);
    QCOMPARE(slaveInterface.getMemoryMapRef(), QStringLiteral("map"));
    QVERIFY(slaveInterface.hasBridge());
}

void tst_BusInterface::portNameQueriesLookAtTheFirstAbstractionTypeOnly()
{
    BusInterface busInterface;
    // The physical name "data" is mapped twice and the last map has no logical port, so duplicates
    // and gaps are both covered.
    busInterface.getAbstractionTypes()->append(abstractionWith({ portMap("DATA", "data"),
                                                                 portMap("ADDR", "addr"),
                                                                 portMap("DATA2", "data"),
                                                                 portMap(QString(), "unmapped") }));
    // A second abstraction type whose names must not turn up in the answers below.
    busInterface.getAbstractionTypes()->append(abstractionWith({ portMap("CLK", "clk") }));

    // Order and duplicates are kept. Four maps give four physical names but three logical ones,
    // because the map without a logical port is skipped.
    QCOMPARE(busInterface.getPhysicalPortNames(), QStringList({ "data", "addr", "data", "unmapped" }));
    QCOMPARE(busInterface.getLogicalPortNames(), QStringList({ "DATA", "ADDR", "DATA2" }));
    QVERIFY(busInterface.hasLogicalPort(QStringLiteral("ADDR")));
    // Names are compared with regard to case.
    QVERIFY(!busInterface.hasLogicalPort(QStringLiteral("addr")));
    QVERIFY(!busInterface.hasLogicalPort(QStringLiteral("CLK")));
    QVERIFY(busInterface.hasPhysicalPort(QStringLiteral("addr")));
    QVERIFY(!busInterface.hasPhysicalPort(QStringLiteral("clk")));
    // Both DATA and DATA2 map to "data", and the first match wins. A map without a logical port
    // and an unknown physical name both give an empty answer.
    QCOMPARE(busInterface.getLogicalPortName(QStringLiteral("data")), QStringLiteral("DATA"));
    QCOMPARE(busInterface.getLogicalPortName(QStringLiteral("unmapped")), QString());
    QCOMPARE(busInterface.getLogicalPortName(QStringLiteral("clk")), QString());
    QCOMPARE(busInterface.getPortMaps(), busInterface.getAbstractionTypes()->first()->getPortMaps());
}

void tst_BusInterface::portNameQueriesWithoutAbstractionType()
{
    BusInterface busInterface;
    // The port maps belong to the first abstraction type, so without one there is no list at all,
    // and a null pointer is returned rather than an empty list.
    QVERIFY(!busInterface.getPortMaps());
    QVERIFY(busInterface.getPhysicalPortNames().isEmpty());
    QVERIFY(busInterface.getLogicalPortNames().isEmpty());
    // Even a null name finds no match when there are no maps.
    QVERIFY(!busInterface.hasLogicalPort(QString()));
    QVERIFY(!busInterface.hasPhysicalPort(QString()));
    QVERIFY(busInterface.getLogicalPortName(QString()).isNull());

    QSharedPointer<QList<QSharedPointer<PortMap> > > maps(new QList<QSharedPointer<PortMap> >({ portMap("A", "a") }));
    // With no abstraction type to put them in, the given maps are ignored, and the caller's list
    // keeps its one entry.
    busInterface.setPortMaps(maps);
    QVERIFY(!busInterface.getPortMaps());
    QCOMPARE(maps->size(), 1);
}

void tst_BusInterface::settingTheHeldListChangesNothing()
{
    BusInterface busInterface;
    busInterface.getAbstractionTypes()->append(abstractionWith({ portMap("A", "a"), portMap("B", "b") }));

    // The setter empties the list it replaces. Handed the list it already holds, it must notice
    // this, or it would clear its own input.
    busInterface.setAbstractionTypes(busInterface.getAbstractionTypes());
    QCOMPARE(busInterface.getAbstractionTypes()->size(), 1);

    // The same rule holds for the port maps: both must still be there afterwards.
    busInterface.setPortMaps(busInterface.getPortMaps());
    QCOMPARE(busInterface.getPhysicalPortNames(), QStringList({ "a", "b" }));

    // Keeps the replaced list reachable, so that the test can see it being emptied and not merely
    // let go.
    QSharedPointer<QList<QSharedPointer<PortMap> > > oldMaps = busInterface.getPortMaps();
    QSharedPointer<QList<QSharedPointer<PortMap> > > newMaps(new QList<QSharedPointer<PortMap> >({ portMap("C", "c") }));
    busInterface.setPortMaps(newMaps);
    QVERIFY(oldMaps->isEmpty());
    QCOMPARE(busInterface.getPortMaps(), newMaps);
}

void tst_BusInterface::setAbstractionTypesEmptiesTheOldList()
{
    BusInterface busInterface;
    busInterface.getAbstractionTypes()->append(QSharedPointer<AbstractionType>::create());
    // Whoever still shares the old list sees it become empty, so a caller who needs its entries
    // has to copy them before setting a new list.
    QSharedPointer<QList<QSharedPointer<AbstractionType> > > oldList = busInterface.getAbstractionTypes();
    QSharedPointer<QList<QSharedPointer<AbstractionType> > > newList(new QList<QSharedPointer<AbstractionType> >());

    busInterface.setAbstractionTypes(newList);
    QVERIFY(oldList->isEmpty());
    QCOMPARE(busInterface.getAbstractionTypes(), newList);
}

void tst_BusInterface::defaultPosition()
{
    BusInterface busInterface;
    // Without a stored position the answer is the point (0, 0).
    QCOMPARE(busInterface.getDefaultPos(), QPointF());

    // With two positions stored, the first one is answered.
    busInterface.getVendorExtensions()->append(QSharedPointer<CorvenaPosition>::create(QPointF(1, 2)));
    busInterface.getVendorExtensions()->append(QSharedPointer<CorvenaPosition>::create(QPointF(3, 4)));
    QCOMPARE(busInterface.getDefaultPos(), QPointF(1, 2));

    // Setting a position replaces the stored ones: two extensions go in and one remains.
    busInterface.setDefaultPos(QPointF(5, 6));
    QCOMPARE(busInterface.getVendorExtensions()->size(), 1);
    QCOMPARE(busInterface.getDefaultPos(), QPointF(5, 6));

    // The origin stands for no position, so the extension is removed instead of being stored with
    // zeros. Reading it back still gives (0, 0).
    busInterface.setDefaultPos(QPointF(0, 0));
    QVERIFY(busInterface.getVendorExtensions()->isEmpty());
}

void tst_BusInterface::mcapiPortId()
{
    BusInterface busInterface;
    // The answer is -1 while no parameter holds the id.
    QCOMPARE(busInterface.getMCAPIPortID(), -1);

    // The id is kept as the text "5" in an ordinary parameter, so it appears in the interface's
    // parameter list.
    busInterface.setMCAPIPortID(5);
    QCOMPARE(busInterface.getParameters()->size(), 1);
    QCOMPARE(busInterface.getParameters()->first()->name(), QStringLiteral("cvn_port_id"));
    QCOMPARE(busInterface.getParameters()->first()->getValue(), QStringLiteral("5"));
    QCOMPARE(busInterface.getMCAPIPortID(), 5);

    // Setting it again changes the existing parameter, and the list stays at one entry.
    busInterface.setMCAPIPortID(7);
    QCOMPARE(busInterface.getParameters()->size(), 1);
    QCOMPARE(busInterface.getMCAPIPortID(), 7);

    // Text that is not a number reads as 0, not as the -1 of a missing id.
    busInterface.getParameters()->first()->setValue(QStringLiteral("x"));
    QCOMPARE(busInterface.getMCAPIPortID(), 0);
}

void tst_BusInterface::setRemapAddress()
{
    MirroredSlaveInterface mirroredSlave;
    // A null address on an empty list must not create an entry.
    mirroredSlave.setRemapAddress(QString());
    QVERIFY(mirroredSlave.getRemapAddresses()->isEmpty());

    mirroredSlave.setRemapAddress(QStringLiteral("0x10"));
    mirroredSlave.getRemapAddresses()->first()->state = QStringLiteral("boot");
    // The first call created an entry; this one changes its address to 0x20 and keeps the state
    // "boot" set in between.
    mirroredSlave.setRemapAddress(QStringLiteral("0x20"));
    QCOMPARE(mirroredSlave.getRemapAddresses()->size(), 1);
    QCOMPARE(mirroredSlave.getRemapAddresses()->first()->remapAddress, QStringLiteral("0x20"));
    QCOMPARE(mirroredSlave.getRemapAddresses()->first()->state, QStringLiteral("boot"));

    // A null address removes the entry together with its state.
    mirroredSlave.setRemapAddress(QString());
    QVERIFY(mirroredSlave.getRemapAddresses()->isEmpty());
}

namespace
{
QSharedPointer<BusInterface> fullInterface()
{
    QSharedPointer<BusInterface> source(new BusInterface());
    source->setName(QStringLiteral("bus"));
    source->setIsPresent(QStringLiteral("1"));
    ConfigurableVLNVReference busType(VLNV::BUSDEFINITION, "v", "l", "n", "1.0");
    busType.getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>::create(QStringLiteral("8"), QStringLiteral("width")));
    source->setBusType(busType);

    QSharedPointer<PortMap> map = portMap("DATA", "data");
    map->getLogicalPort()->range = QSharedPointer<Range>::create(QStringLiteral("7"), QStringLiteral("0"));
    // The null port map follows the real one. Copies drop null entries, so a copy is expected to
    // hold one map where the source holds two, and first() still names the matching map on both
    // sides.
    QSharedPointer<AbstractionType> abstraction = abstractionWith({ map, QSharedPointer<PortMap>() });
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
        VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "n.absDef", "1.0")));
    source->getAbstractionTypes()->append(abstraction);
    // Likewise a null abstraction type, which copies leave out.
    source->getAbstractionTypes()->append(QSharedPointer<AbstractionType>());

    QSharedPointer<SlaveInterface> slave(new SlaveInterface());
    slave->getBridges()->append(QSharedPointer<SlaveInterface::Bridge>::create());
    slave->getFileSetRefGroup()->append(QSharedPointer<SlaveInterface::FileSetRefGroup>::create());
    // Also switches the mode to slave and drops the master record of a new interface. The check
    // below relies on both.
    source->setSlave(slave);
    // The port id becomes a parameter and the position below a vendor extension, so both lists
    // have an entry to compare.
    source->setMCAPIPortID(3);
    source->setDefaultPos(QPointF(10, 20));
    return source;
}

// Every object that a copy must not share with its source.
void verifySharesNothing(const BusInterface& copy, const BusInterface& source)
{
    // A failed comparison returns from this helper alone, not from the test that called it. Both
    // callers run it as their last step, so nothing continues on a bad state.
    QCOMPARE(copy.name(), source.name());
    QCOMPARE(copy.getIsPresent(), source.getIsPresent());
    QCOMPARE(copy.getInterfaceMode(), General::SLAVE);
    QVERIFY(!copy.getMaster());
    // The source has two entries here, one of them null. The count of 1 shows that the null one
    // was left out.
    QCOMPARE(copy.getAbstractionTypes()->size(), 1);
    // Different addresses are wanted from the list down to the range inside a logical port, since
    // one shared level would let a change to the copy reach the source.
    QVERIFY(copy.getAbstractionTypes() != source.getAbstractionTypes());
    QVERIFY(copy.getAbstractionTypes()->first() != source.getAbstractionTypes()->first());
    QCOMPARE(copy.getPortMaps()->size(), 1);
    QVERIFY(copy.getPortMaps()->first() != source.getPortMaps()->first());
    QVERIFY(copy.getPortMaps()->first()->getLogicalPort()->range !=
            source.getPortMaps()->first()->getLogicalPort()->range);
    QVERIFY(copy.getAbstractionTypes()->first()->getAbstractionRef() !=
            source.getAbstractionTypes()->first()->getAbstractionRef());
    QVERIFY(copy.getSlave() != source.getSlave());
    QVERIFY(copy.getSlave()->getBridges()->first() != source.getSlave()->getBridges()->first());
    QVERIFY(copy.getSlave()->getFileSetRefGroup()->first() != source.getSlave()->getFileSetRefGroup()->first());
    QVERIFY(copy.getParameters()->first() != source.getParameters()->first());
    QVERIFY(copy.getVendorExtensions()->first() != source.getVendorExtensions()->first());
    QCOMPARE(copy.getDefaultPos(), QPointF(10, 20));
    QCOMPARE(copy.getMCAPIPortID(), 3);

    // Values given to the bus type are the copy's own.
    QCOMPARE(copy.getBusType().getConfigurableElementValues()->size(), 1);
    // Changes the source, so it comes after the comparisons that need the source intact.
    source.getBusType().getConfigurableElementValues()->clear();
    QCOMPARE(copy.getBusType().getConfigurableElementValues()->size(), 1);
}
}

void tst_BusInterface::copiesAreIndependent()
{
    QSharedPointer<BusInterface> source = fullInterface();
    // The copy has no earlier content here; replacing earlier content is left to the assignment
    // test.
    BusInterface copy(*source);
    verifySharesNothing(copy, *source);
}

void tst_BusInterface::assignmentGivesTheCopysContent()
{
    QSharedPointer<BusInterface> source = fullInterface();
    BusInterface target;
    // Gives the target a monitor record and an abstraction type of its own. After the assignment
    // the monitor must be gone, and the list must have one entry, not two.
    target.setInterfaceMode(General::MONITOR);
    target.getAbstractionTypes()->append(QSharedPointer<AbstractionType>::create());
    target = *source;
    QVERIFY(!target.getMonitor());
    verifySharesNothing(target, *source);
}

void tst_BusInterface::portMapCopiesShareNothing()
{
    QSharedPointer<PortMap> source = portMap("DATA", "data");
    source->setInvert(true);
    source->setIsPresent(QStringLiteral("1"));
    source->setLogicalTieOff(QStringLiteral("2"));
    // An explicit false has to survive copying as "false", distinct from an unset value, which
    // reads as empty text.
    source->setIsInformative(false);
    source->getLogicalPort()->range = QSharedPointer<Range>::create(QStringLiteral("3"), QStringLiteral("0"));
    source->getPhysicalPort()->partSelect = QSharedPointer<PartSelect>::create(QStringLiteral("7"), QStringLiteral("4"));
    source->getPhysicalPort()->partSelect->getIndices()->append(QStringLiteral("1"));

    // Both copies are made while the source still has its first values, since the steps at the end
    // change it.
    PortMap copy(*source);
    PortMap assigned;
    assigned = *source;

    // The same checks cover the copy constructor and the assignment, so neither can miss a member
    // that the other handles.
    for (const PortMap* target : { &copy, &assigned }) {
        QCOMPARE(target->getInvert().toString(), QStringLiteral("true"));
        QCOMPARE(target->getIsInformative().toString(), QStringLiteral("false"));
        QCOMPARE(target->getIsPresent(), QStringLiteral("1"));
        QCOMPARE(target->getLogicalTieOff(), QStringLiteral("2"));
        QVERIFY(target->getLogicalPort() != source->getLogicalPort());
        QVERIFY(target->getLogicalPort()->range != source->getLogicalPort()->range);
        QCOMPARE(target->getLogicalPort()->range->getLeft(), QStringLiteral("3"));
        QVERIFY(target->getPhysicalPort()->partSelect != source->getPhysicalPort()->partSelect);
        QCOMPARE(target->getPhysicalPort()->partSelect->getLeftRange(), QStringLiteral("7"));
        // Compares the contents of the lists, not their addresses.
        QCOMPARE(*target->getPhysicalPort()->partSelect->getIndices(), QStringList({ "1" }));
    }

    // Writes to the source after copying. The assigned map must still have the left bound 3 and
    // one index.
    source->getLogicalPort()->range->setLeft(QStringLiteral("9"));
    source->getPhysicalPort()->partSelect->getIndices()->append(QStringLiteral("2"));
    QCOMPARE(assigned.getLogicalPort()->range->getLeft(), QStringLiteral("3"));
    QCOMPARE(assigned.getPhysicalPort()->partSelect->getIndices()->size(), 1);

    PortMap empty;
    // Assigning an empty map has to clear what was there: both ports become null and the invert
    // value is unset again.
    assigned = empty;
    QVERIFY(!assigned.getLogicalPort());
    QVERIFY(!assigned.getPhysicalPort());
    QCOMPARE(assigned.getInvert().toString(), QString());
}

void tst_BusInterface::abstractionTypeCopyDropsNullPortMaps()
{
    AbstractionType source;
    // The null entry comes first, so the copy has to skip it and go on to the map that follows.
    source.getPortMaps()->append(QSharedPointer<PortMap>());
    source.getPortMaps()->append(portMap("A", "a"));

    AbstractionType copy(source);
    QCOMPARE(copy.getPortMaps()->size(), 1);
    QVERIFY(!copy.getAbstractionRef());

    AbstractionType withReference;
    withReference.setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create());
    // Taken before the assignment, to show whether the target keeps its list object.
    QSharedPointer<QList<QSharedPointer<PortMap> > > heldList = withReference.getPortMaps();
    // The source has no reference, so the target loses its own. The port maps are filled into the
    // list already held, unlike setPortMaps, which puts the given list in its place. Pointers
    // taken earlier therefore see the new content.
    withReference = source;
    QVERIFY(!withReference.getAbstractionRef());
    QCOMPARE(withReference.getPortMaps(), heldList);
    // One entry, because assignment drops the null port map just as the copy constructor does.
    QCOMPARE(heldList->size(), 1);
}

QTEST_GUILESS_MAIN(tst_BusInterface)

#include "tst_BusInterface.moc"
