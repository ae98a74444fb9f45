/*
 * Runs BusInterfaceValidator on one bus interface at a time and pins down both the error texts and
 * the verdict of validate. A data row starts from a freshly built master interface that passes,
 * applies one change function to it and lists the messages that must come back, in order. The rows
 * go through a shared check step, which builds a new validator from fixed component lists and a
 * library filled once before the tests. Separate tests cover two abstraction types in one
 * interface, a validator with null lists and no library, and a change of component on a validator
 * already in use.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include "BusTestLibrary.h"
#include "TestExpressionParser.h"

#include <QtTest>

#include <functional>

using Change = std::function<void(QSharedPointer<BusInterface>)>;
// Qt Test keeps row values in QVariant, so the function type has to be known to the meta type
// system before addColumn<Change> and QFETCH can carry it. The macro specialises a Qt template and
// therefore has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(Change)

namespace
{
// These identifiers are the lookup keys of the test library. Messages spell them as vendor,
// library, name and version joined by colons, so BUS shows up in expected texts as v:l:bus:1.0.
const VLNV BUS(VLNV::BUSDEFINITION, "v", "l", "bus", "1.0");
const VLNV RTL(VLNV::ABSTRACTIONDEFINITION, "v", "l", "bus.rtl", "1.0");
const VLNV OTHER_RTL(VLNV::ABSTRACTIONDEFINITION, "v", "l", "bus.other", "1.0");
const VLNV COMPONENT(VLNV::COMPONENT, "v", "l", "comp", "1.0");
// The caller hands this text to findErrorsIn, and it comes back at the end of messages about the
// interface itself.
const QString CONTEXT = QStringLiteral("component v:l:comp:1.0");
// The validator forms this text itself from the mode and the interface name, so it only fits rows
// that keep the master mode and the name cpu.
const QString MASTER_CONTEXT = QStringLiteral("master bus interface cpu");

// Copies the list but not the items, which stay shared with the caller. Callers have to write the
// type, as in listOf<Port>({ data }), because T cannot be deduced from a braced list.
template <typename T>
QSharedPointer<QList<QSharedPointer<T> > > listOf(const QList<QSharedPointer<T> >& items)
{
    return QSharedPointer<QList<QSharedPointer<T> > >(new QList<QSharedPointer<T> >(items));
}

template <typename T>
QSharedPointer<T> named(const QString& name)
{
    QSharedPointer<T> item(new T());
    item->setName(name);
    return item;
}

// A logical port with a presence on the master and on the slave side, both driven outwards.
QSharedPointer<PortAbstraction> logicalPort(const QString& name, PresenceTypes::Presence onMaster,
                                            PresenceTypes::Presence onSlave)
{
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    QSharedPointer<WirePort> master(new WirePort());
    master->setPresence(onMaster);
    // The master side is an output and the slave side an input, so the directions differ between
    // the two. A physical port mapped in a master interface is therefore compared with out, which
    // is what makeValidator gives its ports.
    master->setDirection(DirectionTypes::OUT);
    wire->setMasterPort(master);
    QSharedPointer<WirePort> slave(new WirePort());
    slave->setPresence(onSlave);
    slave->setDirection(DirectionTypes::IN);
    wire->setSlavePort(slave);

    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName(name);
    port->setWire(wire);
    return port;
}

QSharedPointer<AbstractionDefinition> abstractionDefinition(const VLNV& vlnv,
                                                            const QList<QSharedPointer<PortAbstraction> >& ports)
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(vlnv);
    definition->getLogicalPorts()->append(ports);
    return definition;
}

// An empty left bound means that no range is given, and the right bound is then ignored.
// portMap("DATA", "data", "7", "4") maps logical bits 7 to 4, while portMap("ADDR", "addr") leaves
// the range as the logical port was constructed. The physical side gets no range in either case.
QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical, const QString& left = QString(),
                                const QString& right = QString())
{
    QSharedPointer<PortMap> map(new PortMap());
    map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(logical));
    if (!left.isEmpty()) {
        map->getLogicalPort()->range = QSharedPointer<Range>::create(left, right);
    }
    map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(physical));
    return map;
}

QSharedPointer<AbstractionType> abstractionType(const VLNV& reference, const QList<QSharedPointer<PortMap> >& maps)
{
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(reference));
    // The view is fixed to the one that makeValidator and the component change test put in their
    // view lists. With any other name, or without that list, the view reference is reported.
    abstraction->setViewRef(QStringLiteral("rtl"));
    abstraction->getPortMaps()->append(maps);
    return abstraction;
}

// A valid master named cpu, mapping the required DATA and the optional ADDR, and configuring the
// definition's parameter SPARE to 0, which leaves out the required port of that name.
QSharedPointer<BusInterface> validMaster()
{
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    busInterface->setName(QStringLiteral("cpu"));
    busInterface->setBusType(ConfigurableVLNVReference(BUS));
    busInterface->setInterfaceMode(General::MASTER);
    // DATA comes first and ADDR last. Rows that call removeFirst, removeLast, first or last on the
    // port maps rely on this order.
    busInterface->getAbstractionTypes()->append(
        abstractionType(RTL, { portMap("DATA", "data"), portMap("ADDR", "addr") }));
    // The value comes first and the identifier of the parameter second. This 0 overrides the
    // definition's own value of 1, so SPARE counts as absent and may stay unmapped. Changing it to
    // 1 or removing it makes the interface invalid.
    busInterface->getAbstractionTypes()->first()->getAbstractionRef()->getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>::create(QStringLiteral("0"), QStringLiteral("uuid_spare")));
    return busInterface;
}

// The presence and the base address are passed as expression text, so a row can hand over a value
// such as 0-1 unevaluated. An empty string stands for a value that is not given.
QSharedPointer<MasterInterface> masterWith(const QString& reference, const QString& isPresent,
                                           const QString& baseAddress)
{
    QSharedPointer<MasterInterface> master(new MasterInterface());
    master->setAddressSpaceRef(reference);
    master->setIsPresent(isPresent);
    master->setBaseAddress(baseAddress);
    return master;
}

// The interface without abstraction types, in another mode, so that only the mode record counts.
void modeOnly(QSharedPointer<BusInterface> busInterface, General::InterfaceMode mode)
{
    // With the abstraction types gone, no port maps are left to be checked against the new mode.
    // Name, bus type and parameters stay and are still validated. The pointer is passed by value,
    // but the change reaches the caller's interface.
    busInterface->getAbstractionTypes()->clear();
    busInterface->setInterfaceMode(mode);
}

// Bridges are added in the order given, which matters to rows with a faulty bridge before a good
// one. A file set group named g is created only if file sets are given, so slaveWith("regs", {})
// has no group at all.
QSharedPointer<SlaveInterface> slaveWith(const QString& memoryMap, const QStringList& bridges,
                                         const QStringList& fileSets = QStringList())
{
    QSharedPointer<SlaveInterface> slave(new SlaveInterface());
    slave->setMemoryMapRef(memoryMap);
    for (const QString& master : bridges) {
        QSharedPointer<SlaveInterface::Bridge> bridge(new SlaveInterface::Bridge());
        bridge->masterRef = master;
        slave->getBridges()->append(bridge);
    }
    if (!fileSets.isEmpty()) {
        QSharedPointer<SlaveInterface::FileSetRefGroup> group(new SlaveInterface::FileSetRefGroup());
        group->group = QStringLiteral("g");
        group->fileSetRefs = fileSets;
        slave->getFileSetRefGroup()->append(group);
    }
    return slave;
}

// The one state applies to each remap address created. An empty address list leaves the interface
// with a range but no remap address, which one of the rows uses as its fault.
QSharedPointer<MirroredSlaveInterface> mirroredSlaveWith(const QString& range, const QStringList& addresses,
                                                         const QString& state = QString())
{
    QSharedPointer<MirroredSlaveInterface> mirroredSlave(new MirroredSlaveInterface());
    mirroredSlave->setRange(range);
    for (const QString& address : addresses) {
        QSharedPointer<MirroredSlaveInterface::RemapAddress> remap(new MirroredSlaveInterface::RemapAddress(address));
        remap->state = state;
        mirroredSlave->getRemapAddresses()->append(remap);
    }
    return mirroredSlave;
}

// The mode given here is that of the watched interface. The interface under test has to be put in
// monitor mode separately, which the rows do with modeOnly before they set the record.
QSharedPointer<BusInterface::MonitorInterface> monitorOf(General::InterfaceMode mode, const QString& group)
{
    QSharedPointer<BusInterface::MonitorInterface> monitor(new BusInterface::MonitorInterface());
    monitor->interfaceMode = mode;
    monitor->group = group;
    return monitor;
}
}

// Holds the test slots. Qt Test runs a slot once per row of the slot with the same name and the
// suffix _data, and reports rows by name. The helpers are declared outside the slots section, so
// they are not run as tests.
class tst_BusInterfaceValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void busInterfaceChecks_data();
    void busInterfaceChecks();
    void abstractionTypes_data();
    void abstractionTypes();
    void interfaceModes_data();
    void interfaceModes();

    void eachAbstractionTypeUsesItsOwnDefinition();
    void listsNeverSetAndNoLibrary();
    void componentChangeReachesThePortMapValidator();

private:
    QSharedPointer<BusInterfaceValidator> makeValidator(LibraryInterface* library);
    void addRows(const QString& name, Change change, const QStringList& expected);
    void check();

    // Validators receive a raw pointer to this library. As a member of the test object it outlives
    // the validators, which are local to the tests.
    BusTestLibrary library_;
    // The other interfaces of the component, which slave bridges may name. The interface under
    // test is not in the list, and the same list object goes to each validator that makeValidator
    // builds, so tests must not change it.
    QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaces_;
};

// Qt Test calls this once before the first test, so what it fills is shared by all rows and has to
// stay unchanged afterwards.
void tst_BusInterfaceValidator::initTestCase()
{
    QSharedPointer<BusDefinition> busDefinition(new BusDefinition());
    busDefinition->setVlnv(BUS);
    // System and monitor rows look their group up here through the library. The comparison
    // respects letter case: clocks is found, Clocks is not.
    busDefinition->setSystemGroupNames({ "clocks", "resets" });
    library_.add(busDefinition);

    QSharedPointer<PortAbstraction> ignoredInMaster = logicalPort("SLAVEONLY", PresenceTypes::REQUIRED,
                                                                  PresenceTypes::REQUIRED);
    // The port is required on both sides until its master side is removed here. A master interface
    // that leaves it unmapped must still pass, so presence only counts where the port has a side
    // for the mode.
    ignoredInMaster->getWire()->setMasterPort(QSharedPointer<WirePort>());
    QSharedPointer<PortAbstraction> spare = logicalPort("SPARE", PresenceTypes::REQUIRED, PresenceTypes::REQUIRED);
    // The presence expression is just the identifier of the parameter added below. It comes to 1
    // with the definition's own value and to 0 with the value that validMaster configures.
    spare->setIsPresent(QStringLiteral("uuid_spare"));
    // The rows that check port maps use a master, so the first presence of each port is the one
    // that counts: DATA must be mapped, ADDR may be and IRQ must not be.
    QSharedPointer<AbstractionDefinition> rtl = abstractionDefinition(RTL, {
        logicalPort("DATA", PresenceTypes::REQUIRED, PresenceTypes::REQUIRED),
        logicalPort("ADDR", PresenceTypes::OPTIONAL, PresenceTypes::REQUIRED),
        logicalPort("IRQ", PresenceTypes::ILLEGAL, PresenceTypes::OPTIONAL), ignoredInMaster, spare });
    QSharedPointer<Parameter> spareParameter(new Parameter());
    spareParameter->setName(QStringLiteral("SPARE"));
    // This identifier ties three places together: the presence of SPARE, this parameter and the
    // configured value in validMaster. They have to change together.
    spareParameter->setValueId(QStringLiteral("uuid_spare"));
    spareParameter->setValue(QStringLiteral("1"));
    rtl->getParameters()->append(spareParameter);
    library_.add(rtl);
    // This definition shares no port name with the first one, so checking port maps against the
    // wrong definition would show up as unknown or unmapped ports.
    library_.add(abstractionDefinition(OTHER_RTL, { logicalPort("OTHER", PresenceTypes::REQUIRED,
                                                                PresenceTypes::REQUIRED) }));

    // A document that the library can find but that is no bus definition. It separates the message
    // for a wrong document kind from the one for a document that is not found.
    QSharedPointer<Document> component = abstractionDefinition(COMPONENT, {});
    library_.add(component);

    // A bridge may lead to memory, which is a master. The slave io exists as well but must be
    // refused as a bridge target.
    QSharedPointer<BusInterface> otherMaster(new BusInterface());
    otherMaster->setName(QStringLiteral("memory"));
    otherMaster->setInterfaceMode(General::MASTER);
    QSharedPointer<BusInterface> notMaster(new BusInterface());
    notMaster->setName(QStringLiteral("io"));
    notMaster->setInterfaceMode(General::SLAVE);
    busInterfaces_ = listOf<BusInterface>({ otherMaster, notMaster });
}

// Builds everything anew except the shared interface list and the library, so a component change
// in one test cannot reach another. The parser goes to the interface validator and to both helper
// validators, and the port list goes to the interface validator and the port map validator. The
// library has to outlive the result.
QSharedPointer<BusInterfaceValidator> tst_BusInterfaceValidator::makeValidator(LibraryInterface* library)
{
    QSharedPointer<ExpressionParser> parser(new TestExpressionParser());
    QSharedPointer<Port> data(new Port(QStringLiteral("data"), DirectionTypes::OUT));
    // Bounds 7 to 0 make the port eight bits wide, exactly what the logical ranges 3 to 0 and 7 to
    // 4 fill together. The other two ports get no bounds.
    data->setLeftBound(QStringLiteral("7"));
    data->setRightBound(QStringLiteral("0"));
    QSharedPointer<QList<QSharedPointer<Port> > > ports = listOf<Port>({ data });
    ports->append(QSharedPointer<Port>::create(QStringLiteral("addr"), DirectionTypes::OUT));
    ports->append(QSharedPointer<Port>::create(QStringLiteral("irq"), DirectionTypes::OUT));

    // This address space is in the list but evaluates to not present, as does the memory map
    // offMap below. Rows use them to tell an item that is absent by its presence from one that
    // does not exist.
    QSharedPointer<AddressSpace> hidden = named<AddressSpace>(QStringLiteral("hidden"));
    hidden->setIsPresent(QStringLiteral("0"));
    QSharedPointer<MemoryMap> offMap = named<MemoryMap>(QStringLiteral("offMap"));
    offMap->setIsPresent(QStringLiteral("0"));

    return QSharedPointer<BusInterfaceValidator>::create(
        parser, listOf<Choice>({}), listOf<View>({ named<View>(QStringLiteral("rtl")) }), ports,
        listOf<AddressSpace>({ named<AddressSpace>(QStringLiteral("cpuSpace")), hidden }),
        listOf<MemoryMap>({ named<MemoryMap>(QStringLiteral("regs")), offMap }), busInterfaces_,
        listOf<FileSet>({ QSharedPointer<FileSet>::create(QStringLiteral("drivers")) }),
        listOf<RemapState>({ QSharedPointer<RemapState>::create(QStringLiteral("boot")) }),
        QSharedPointer<PortMapValidator>::create(parser, ports, library),
        QSharedPointer<ParameterValidator2014>::create(parser, listOf<Choice>({})), library);
}

// The parameter types do the conversion: a lambda becomes a Change and a braced list a
// QStringList, the exact types of the columns. Streaming a lambda straight into the row would not
// match the column. An empty expected list means that the interface must be accepted.
void tst_BusInterfaceValidator::addRows(const QString& name, Change change, const QStringList& expected)
{
    QTest::newRow(qPrintable(name)) << change << expected;
}

// Each row changes a valid master and lists the messages expected; validate must agree.
void tst_BusInterfaceValidator::check()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);

    // Each row gets its own interface, because the change function alters it in place.
    QSharedPointer<BusInterface> busInterface = validMaster();
    change(busInterface);

    QSharedPointer<BusInterfaceValidator> validator = makeValidator(&library_);
    QVector<QString> errors;
    validator->findErrorsIn(errors, busInterface, CONTEXT);
    // Compares the whole list, so an extra message, a repeated one or a different order fails the
    // row too.
    QCOMPARE(QStringList(errors.toList()), expected);
    // The verdict has to be true exactly when no message is expected, which keeps validate and
    // findErrorsIn in step.
    QCOMPARE(validator->validate(busInterface), expected.isEmpty());
}

// These rows cover the properties of the interface itself. The columns have to be declared before
// the first row, in the order in which addRows streams its values.
void tst_BusInterfaceValidator::busInterfaceChecks_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");

    addRows("valid", [](QSharedPointer<BusInterface>) {}, {});
    // The expected text has three blanks in a row: one before the name, the name itself and one
    // after it. The mirrored master mode without abstraction types keeps texts built from the name
    // by other checks out of the result.
    addRows("blank name", [](QSharedPointer<BusInterface> b) { modeOnly(b, General::MIRROREDMASTER);
                                                                b->setName(QStringLiteral(" ")); },
            { "Invalid name specified for bus interface   within " + CONTEXT });
    addRows("presence 1", [](QSharedPointer<BusInterface> b) { b->setIsPresent(QStringLiteral("1")); }, {});
    // 2 is a proper number but no valid presence, while the next row fails because its text gives
    // no number. Both lead to the same message.
    addRows("presence 2", [](QSharedPointer<BusInterface> b) { b->setIsPresent(QStringLiteral("2")); },
            { "Invalid isPresent set for bus interface cpu within " + CONTEXT });
    addRows("presence that is no number", [](QSharedPointer<BusInterface> b) { b->setIsPresent(QStringLiteral("a")); },
            { "Invalid isPresent set for bus interface cpu within " + CONTEXT });
    // An empty reference gives one message only. No lookup failure is reported on top of it.
    addRows("no bus type", [](QSharedPointer<BusInterface> b) { b->setBusType(ConfigurableVLNVReference()); },
            { "Bus definition must be given for bus interface cpu within " + CONTEXT });
    // A definition that cannot be found gives two messages, the failed lookup and then the invalid
    // definition. The next row refers to a document that exists but has another kind, so only the
    // second message remains.
    addRows("bus type missing from the library",
            [](QSharedPointer<BusInterface> b) {
                b->setBusType(ConfigurableVLNVReference(VLNV(VLNV::BUSDEFINITION, "v", "l", "none", "1.0")));
            },
            { "Bus definition v:l:none:1.0 set for bus interface cpu within " + CONTEXT +
                  " could not be found in the library",
              "Invalid bus definition set for cpu within " + CONTEXT });
    addRows("bus type of another document kind",
            [](QSharedPointer<BusInterface> b) { b->setBusType(ConfigurableVLNVReference(COMPONENT)); },
            { "Invalid bus definition set for cpu within " + CONTEXT });
    addRows("bits in LAU 8", [](QSharedPointer<BusInterface> b) { b->setBitsInLau(QStringLiteral("8")); }, {});
    // Zero evaluates without trouble but is refused, so the number has to be positive.
    addRows("bits in LAU 0", [](QSharedPointer<BusInterface> b) { b->setBitsInLau(QStringLiteral("0")); },
            { "Invalid bits in LAU set for bus interface cpu within " + CONTEXT });
    addRows("bits in LAU that is no number", [](QSharedPointer<BusInterface> b) { b->setBitsInLau("x"); },
            { "Invalid bits in LAU set for bus interface cpu within " + CONTEXT });
    addRows("bit steering in a master", [](QSharedPointer<BusInterface> b) {
                b->setBitSteering(BusInterface::BITSTEERING_ON); }, {});
    // Off is a value that has been set, not the absence of one, so it is refused in this mode just
    // as on would be.
    addRows("bit steering in a mirrored master", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDMASTER);
                b->setBitSteering(BusInterface::BITSTEERING_OFF);
            },
            { "Bit steering value is not allowed in mirroredMaster bus interface cpu within " + CONTEXT });
    // Names are compared with regard to letter case, so a does not clash with A. The third
    // parameter repeats the first, and the clash is reported once rather than for each of the two.
    addRows("duplicate parameter names", [](QSharedPointer<BusInterface> b) {
                for (const char* name : { "A", "a", "A" }) {
                    QSharedPointer<Parameter> parameter(new Parameter());
                    parameter->setName(name);
                    parameter->setValue(QStringLiteral("1"));
                    b->getParameters()->append(parameter);
                }
            },
            { "Parameter name A is not unique within bus interface cpu." });
}

void tst_BusInterfaceValidator::busInterfaceChecks()
{
    check();
}

// These rows keep the master mode, so messages about port maps end in MASTER_CONTEXT.
void tst_BusInterfaceValidator::abstractionTypes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");

    // The valid master leaves SLAVEONLY unmapped: it is required, but has no master side.
    addRows("valid", [](QSharedPointer<BusInterface>) {}, {});
    addRows("no abstraction types", [](QSharedPointer<BusInterface> b) { b->getAbstractionTypes()->clear(); }, {});
    addRows("unknown view", [](QSharedPointer<BusInterface> b) {
                b->getAbstractionTypes()->first()->setViewRef(QStringLiteral("gates")); },
            { "Invalid view reference gates set for abstraction type in bus interface cpu" });
    // Without a reference there is one message and the port maps are not reported, unlike in the
    // next row, where the reference is set but cannot be resolved.
    addRows("no abstraction reference", [](QSharedPointer<BusInterface> b) {
                b->getAbstractionTypes()->first()->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>()); },
            { "Abstraction reference must be set for each abstraction type in bus interface cpu" });
    // The port maps are still checked without a definition, and each of the two gives a message
    // about its name and one about its range. With the two about the reference that makes six.
    // Unmapped required ports are not reported, since no definition lists them.
    addRows("abstraction reference missing from the library", [](QSharedPointer<BusInterface> b) {
                b->getAbstractionTypes()->first()->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
                    VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "none", "1.0")));
            },
            { "Abstraction reference v:l:none:1.0 set for bus interface cpu could not be found in the library",
              "Invalid abstraction reference set within bus interface cpu",
              "Could not locate logical port DATA mapped within " + MASTER_CONTEXT,
              "Logical port DATA range is not within referenced abstraction definition port width within " +
                  MASTER_CONTEXT,
              "Could not locate logical port ADDR mapped within " + MASTER_CONTEXT,
              "Logical port ADDR range is not within referenced abstraction definition port width within " +
                  MASTER_CONTEXT });
    // Removes DATA, which is required in a master. The next row removes ADDR, which is optional
    // there, and expects no message.
    addRows("required port not mapped", [](QSharedPointer<BusInterface> b) { b->getPortMaps()->removeFirst(); },
            { "Logical port DATA with presence 'REQUIRED' is not mapped within " + MASTER_CONTEXT + "." });
    addRows("optional port not mapped", [](QSharedPointer<BusInterface> b) { b->getPortMaps()->removeLast(); }, {});
    // This row and the next make SPARE present in two ways, by configuring 1 and by dropping the
    // configured value so that the definition's 1 applies. The message has to be the same.
    addRows("required port that the abstraction type configures present", [](QSharedPointer<BusInterface> b) {
                b->getAbstractionTypes()->first()->getAbstractionRef()->getConfigurableElementValues()->first()
                    ->setConfigurableValue(QStringLiteral("1"));
            },
            { "Logical port SPARE with presence 'REQUIRED' is not mapped within " + MASTER_CONTEXT + "." });
    addRows("required port present by its definition's own value", [](QSharedPointer<BusInterface> b) {
                b->getAbstractionTypes()->first()->getAbstractionRef()->getConfigurableElementValues()->clear(); },
            { "Logical port SPARE with presence 'REQUIRED' is not mapped within " + MASTER_CONTEXT + "." });
    // The maps use the separate bits 0, 1 and 2, so no overlap is reported. The illegal port is
    // named once, however often it is mapped.
    addRows("illegal port mapped three times", [](QSharedPointer<BusInterface> b) {
                b->getPortMaps()->append({ portMap("IRQ", "irq", "0", "0"), portMap("IRQ", "irq", "1", "1"),
                                           portMap("IRQ", "irq", "2", "2") });
            },
            { "Logical port IRQ with presence 'ILLEGAL' mapped within " + MASTER_CONTEXT + "." });
    addRows("port map fault passes through", [](QSharedPointer<BusInterface> b) {
                b->getPortMaps()->last()->getPhysicalPort()->name = QStringLiteral("nope"); },
            { "Could not locate physical port nope mapped within " + MASTER_CONTEXT });
    // Bits 3 to 0 and 2 to 5 share bits 2 and 3. The second range is written upwards, so the
    // bounds have to be put in order before they are compared.
    addRows("overlapping ranges of one logical port", [](QSharedPointer<BusInterface> b) {
                b->getPortMaps()->first()->getLogicalPort()->range = QSharedPointer<Range>::create("3", "0");
                b->getPortMaps()->append(portMap("DATA", "data", "2", "5"));
            },
            { "Multiple definitions of logical port DATA overlap within " + MASTER_CONTEXT });
    // Bits 3 to 0 and 7 to 4 touch but share no bit, so this must pass. An overlap test that
    // counted neighbouring bounds as shared would fail here.
    addRows("adjoining ranges, one written downwards", [](QSharedPointer<BusInterface> b) {
                b->getPortMaps()->first()->getLogicalPort()->range = QSharedPointer<Range>::create("3", "0");
                b->getPortMaps()->append(portMap("DATA", "data", "7", "4"));
            }, {});
    // A map without a range stands for the whole logical port, so two of them for one port
    // overlap.
    addRows("a logical port mapped twice without ranges", [](QSharedPointer<BusInterface> b) {
                b->getPortMaps()->append(portMap("ADDR", "addr")); },
            { "Multiple definitions of logical port ADDR overlap within " + MASTER_CONTEXT });
}

void tst_BusInterfaceValidator::abstractionTypes()
{
    check();
}

// Each row attaches the record that belongs to the mode under test. The master rows keep their
// abstraction types, while the others drop them through modeOnly.
void tst_BusInterfaceValidator::interfaceModes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    const QString slaveContext = QStringLiteral("slave bus interface cpu");
    const QString mirroredSlaveContext = QStringLiteral("mirroredSlave bus interface cpu");
    const QString monitorContext = QStringLiteral("monitor bus interface cpu");

    addRows("master with address space and base address", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("cpuSpace", "1", "4096")); }, {});
    // 4294967296 is 2^32, which fits in neither a signed nor an unsigned 32-bit integer. It must
    // be accepted, so the address has to be handled in a wider type.
    addRows("master base address above 2^31", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("cpuSpace", "", "4294967296")); }, {});
    addRows("master base address below zero", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("cpuSpace", "", "0-1")); },
            { "Invalid base address set for " + MASTER_CONTEXT });
    // An address of 0 is valid in itself. What is reported is the empty reference, since a base
    // address needs an address space to belong to.
    addRows("master base address without reference", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("", "", "0")); },
            { "Invalid address space reference set for " + MASTER_CONTEXT });
    addRows("master referring to no address space", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("nowhere", "", "")); },
            { "Could not find address space nowhere referenced by the " + MASTER_CONTEXT });
    // Referring to an address space that is not present is only an error if the reference is
    // itself marked present. The next row leaves that mark empty and expects no message.
    addRows("master present, address space not", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("hidden", "1", "")); },
            { "Cannot refer to non-present address space hidden in " + MASTER_CONTEXT });
    addRows("master without presence, address space not present", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("hidden", "", "")); }, {});
    addRows("master presence 2", [](QSharedPointer<BusInterface> b) {
                b->setMaster(masterWith("cpuSpace", "2", "")); },
            { "Invalid is present set for address space reference in " + MASTER_CONTEXT });

    addRows("slave with memory map", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("regs", {})); }, {});
    // Both targets are valid, as regs is a memory map and memory a master. Only the combination is
    // reported.
    addRows("slave with memory map and bridge", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("regs", { "memory" })); },
            { "Both a memory map reference and transparent bridges are contained within " + slaveContext });
    // Neither a memory map nor a bridge is needed, and naming the same file set twice is accepted.
    addRows("slave with file set groups only", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("", {}, { "drivers", "drivers" })); }, {});
    // Each unknown name gives its own message in list order, and the known one between them gives
    // none.
    addRows("slave referring to unknown file sets", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("", {}, { "docs", "drivers", "tests" })); },
            { "Invalid file set docs referenced within group g of " + slaveContext,
              "Invalid file set tests referenced within group g of " + slaveContext });
    // Guards against a later valid part of the record hiding an earlier fault.
    addRows("slave with missing memory map beside a valid group", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("nomap", {}, { "drivers" })); },
            { "Memory map nomap referenced by the " + slaveContext + " was not found" });
    // For a present slave, a memory map that is not present is reported with the same text as one
    // that does not exist. Address spaces have a separate text for this case.
    addRows("slave present, memory map not", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setIsPresent(QStringLiteral("1"));
                b->setSlave(slaveWith("offMap", {})); },
            { "Memory map offMap referenced by the " + slaveContext + " was not found" });
    // The second bridge is valid, so this row fails if only the last bridge decides the result.
    addRows("slave whose first bridge leads nowhere", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("", { "nomaster", "memory" })); },
            { "Master bus interface nomaster referenced by the " + slaveContext + " was not found" });
    addRows("slave bridge to an interface that is no master", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE); b->setSlave(slaveWith("", { "io" })); },
            { "Master bus interface io referenced by the " + slaveContext + " was not found" });
    addRows("slave bridge presence 2", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE);
                b->setSlave(slaveWith("", { "memory" }));
                b->getSlave()->getBridges()->first()->isPresent = QStringLiteral("2");
            },
            { "Transparent bridge within the " + slaveContext + " has invalid isPresent" });

    addRows("system group of the bus definition", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SYSTEM); b->setSystem(QStringLiteral("clocks")); }, {});
    addRows("system group in other letter case", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SYSTEM); b->setSystem(QStringLiteral("Clocks")); },
            { "Could not find system group Clocks set for system bus interface cpu with bus definition v:l:bus:1.0." });
    // An empty group has its own message, and no failed search for it is reported as well.
    addRows("system without group", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SYSTEM); b->setSystem(QString()); },
            { "No system group given for system bus interface cpu" });
    addRows("mirrored system group", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDSYSTEM); b->setSystem(QStringLiteral("resets")); }, {});
    addRows("mirrored master", [](QSharedPointer<BusInterface> b) { modeOnly(b, General::MIRROREDMASTER); }, {});

    addRows("mirrored slave without content", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDSLAVE); }, {});
    addRows("mirrored slave with remap state", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDSLAVE); b->setMirroredSlave(mirroredSlaveWith("16", { "0" }, "boot")); },
            {});
    // The remap address 16 is valid, so only the range is reported: it has to be greater than
    // zero.
    addRows("mirrored slave range 0", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDSLAVE); b->setMirroredSlave(mirroredSlaveWith("0", { "16" })); },
            { "Invalid range set for " + mirroredSlaveContext });
    // A range calls for at least one remap address, whereas the earlier row with no content at all
    // is accepted.
    addRows("mirrored slave range without remap address", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDSLAVE); b->setMirroredSlave(mirroredSlaveWith("16", {})); },
            { "Invalid remap address set for " + mirroredSlaveContext });
    // Both faults sit in the same remap address. The address is reported before the state, and
    // neither stops the other from being found.
    addRows("mirrored slave with unknown state and bad address", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MIRROREDSLAVE);
                b->setMirroredSlave(mirroredSlaveWith("16", { "a" }, "sleep"));
            },
            { "Invalid remap address set for " + mirroredSlaveContext,
              "Invalid remap state set for " + mirroredSlaveContext });

    // No monitor record is set here, so the one the interface comes with must be refused until a
    // mode to watch is chosen.
    addRows("new monitor watches itself", [](QSharedPointer<BusInterface> b) { modeOnly(b, General::MONITOR); },
            { "Invalid interface mode set for " + monitorContext });
    addRows("monitor of a slave", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MONITOR); b->setMonitor(monitorOf(General::SLAVE, "")); }, {});
    // The group clocks does exist in the bus definition. It is refused because only the system
    // modes take a group, and the next rows check it for those against the bus definition.
    addRows("monitor of a slave with group", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MONITOR); b->setMonitor(monitorOf(General::SLAVE, "clocks")); },
            { "Group cannot be set for " + monitorContext +
              " with interface mode master, slave, mirrored master or mirrored slave" });
    addRows("monitor of a system group", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MONITOR); b->setMonitor(monitorOf(General::MIRROREDSYSTEM, "clocks")); }, {});
    addRows("monitor of an unknown system group", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MONITOR); b->setMonitor(monitorOf(General::SYSTEM, "data")); },
            { "Could not find system group data set for " + monitorContext + " with bus definition v:l:bus:1.0." });

    // The enumerator that counts the modes serves as a value that is no mode. The message ends in
    // CONTEXT, since there is no mode name to build a prefix from.
    addRows("undefined mode", [](QSharedPointer<BusInterface> b) { modeOnly(b, General::INTERFACE_MODE_COUNT); },
            { "Unknown interface mode set for bus interface cpu within " + CONTEXT });
    // A slave without a slave record is accepted, and the master record given instead causes no
    // message.
    addRows("slave mode without its record", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::SLAVE);
                b->setMaster(QSharedPointer<MasterInterface>::create());
            }, {});
    // Here a null record is an error, in contrast to the slave above, and it has to be detected
    // before the watched mode is read from it.
    addRows("monitor mode without its record", [](QSharedPointer<BusInterface> b) {
                modeOnly(b, General::MONITOR); b->setMonitor(QSharedPointer<BusInterface::MonitorInterface>()); },
            { "Invalid interface mode set for " + monitorContext });
}

void tst_BusInterfaceValidator::interfaceModes()
{
    check();
}

void tst_BusInterfaceValidator::eachAbstractionTypeUsesItsOwnDefinition()
{
    QSharedPointer<BusInterface> busInterface = validMaster();
    // The second type maps OTHER, which only the second definition knows. If one definition served
    // for both types, OTHER would be unknown or DATA and ADDR would be. The physical port data may
    // appear in both types, since mappings are not compared across them.
    busInterface->getAbstractionTypes()->append(abstractionType(OTHER_RTL, { portMap("OTHER", "data") }));

    QSharedPointer<BusInterfaceValidator> validator = makeValidator(&library_);
    QVector<QString> errors;
    validator->findErrorsIn(errors, busInterface, CONTEXT);
    QCOMPARE(QStringList(errors.toList()), QStringList());
    QVERIFY(validator->validate(busInterface));
}

void tst_BusInterfaceValidator::listsNeverSetAndNoLibrary()
{
    QSharedPointer<ExpressionParser> parser(new TestExpressionParser());
    // The eight empty braces are null shared pointers for choices, views, ports, address spaces,
    // memory maps, bus interfaces, file sets and remap states. Null is a harder case than an empty
    // list, because any access without a check would crash.
    BusInterfaceValidator validator(parser, {}, {}, {}, {}, {}, {}, {}, {},
                                    QSharedPointer<PortMapValidator>::create(parser,
                                        QSharedPointer<QList<QSharedPointer<Port> > >(), nullptr),
                                    QSharedPointer<ParameterValidator2014>::create(parser, listOf<Choice>({})),
                                    nullptr);

    QSharedPointer<BusInterface> busInterface = validMaster();
    busInterface->setMaster(masterWith("cpuSpace", "", ""));
    QVERIFY(!validator.validate(busInterface));

    QVector<QString> errors;
    validator.findErrorsIn(errors, busInterface, CONTEXT);
    // Only selected messages are looked for, because the absent lists lead to others as well that
    // this test leaves open.
    QVERIFY(errors.contains("Bus definition v:l:bus:1.0 set for bus interface cpu within " + CONTEXT +
                            " could not be found in the library"));
    QVERIFY(errors.contains("Invalid view reference rtl set for abstraction type in bus interface cpu"));
    QVERIFY(errors.contains("Could not find address space cpuSpace referenced by the " + MASTER_CONTEXT));

    // There is nothing to compare in this loop. Its point is that both calls return in modes that
    // would consult the null lists or the null library. The error list is not cleared between
    // rounds.
    for (General::InterfaceMode mode : { General::SLAVE, General::SYSTEM, General::MIRROREDSLAVE, General::MONITOR }) {
        busInterface->setInterfaceMode(mode);
        validator.validate(busInterface);
        validator.findErrorsIn(errors, busInterface, CONTEXT);
    }
}

void tst_BusInterfaceValidator::componentChangeReachesThePortMapValidator()
{
    QSharedPointer<BusInterfaceValidator> validator = makeValidator(&library_);
    QSharedPointer<BusInterface> busInterface = validMaster();
    // Confirms that the interface passes first, so the messages further down can only come from
    // the component change.
    QVERIFY(validator->validate(busInterface));

    // The new component has the port data, created without a direction, and no longer has addr.
    // The port map validator was built with the old list, so it notices this only if the change is
    // handed on to it.
    QSharedPointer<QList<QSharedPointer<Port> > > newPorts = listOf<Port>({});
    newPorts->append(QSharedPointer<Port>(new Port(QStringLiteral("data"))));
    // The view rtl has to stay in the list, or the abstraction type's view reference would add a
    // message. The other lists may be empty because this interface refers to none of them.
    validator->componentChange(listOf<Choice>({}), listOf<View>({ named<View>(QStringLiteral("rtl")) }), newPorts,
                               listOf<AddressSpace>({}), listOf<MemoryMap>({}), listOf<BusInterface>({}),
                               listOf<FileSet>({}), listOf<RemapState>({}));
    QVector<QString> errors;
    validator->findErrorsIn(errors, busInterface, CONTEXT);
    // The first two literals have no comma between them and join into one message, so two are
    // expected. They follow the order of the port maps, DATA before ADDR. The direction in is the
    // one that a port gets when none is given.
    QCOMPARE(QStringList(errors.toList()), QStringList({
        "Invalid connection made between logical port DATA with direction out and physical port data with direction "
        "in within " + MASTER_CONTEXT,
        "Could not locate physical port addr mapped within " + MASTER_CONTEXT }));
}

// Runs the tests with a core application, so no display is needed. The moc file is included after
// it because the class with Q_OBJECT is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(tst_BusInterfaceValidator)

#include "tst_BusInterfaceValidator.moc"
