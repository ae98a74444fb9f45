/*
 * Checks PortMapValidator by comparing the exact error texts and the valid or invalid verdict it
 * gives for small port maps built in memory. The helpers in the unnamed namespace build one
 * abstraction definition, a list of component ports and port maps written as short strings such as
 * "DATA[7:0]". The definition goes into the shared library once, before the first test, and each
 * test then creates its own validator, tells it which definition and interface mode apply, and
 * asks for messages. The table in messages_data covers the rules, while the other tests leave out
 * or replace one of the validator's inputs.
 */
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/component/Transactional.h>
#include <docmodel/component/Wire.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/TransactionalAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include "BusTestLibrary.h"
#include "TestExpressionParser.h"

#include <QtTest>

// Test data columns hold their values by meta-type, so the enum is declared as one before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(General::InterfaceMode)

namespace
{
// The definition carries this identifier and the tests build their references from it, so both
// sides must stay the same for the library lookup to succeed.
const VLNV DEFINITION_VLNV(VLNV::ABSTRACTIONDEFINITION, "v", "l", "bus.absDef", "1.0");
// Passed to findErrorsIn as the context text; each expected message ends with it after the word
// "within".
const QString CONTEXT = QStringLiteral("master bus interface cpu");

QSharedPointer<WirePort> wirePort(DirectionTypes::Direction direction, const QString& width)
{
    QSharedPointer<WirePort> port(new WirePort());
    port->setDirection(direction);
    port->setWidth(width);
    port->setPresence(PresenceTypes::OPTIONAL);
    return port;
}

// The slave side gets the mirrored direction and the same width. A port that is out on the master
// is therefore in on the slave, which is what lets the "the slave side" row connect DATA to an
// input.
QSharedPointer<PortAbstraction> wireAbstraction(const QString& name, DirectionTypes::Direction onMaster,
                                                const QString& width)
{
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName(name);
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(wirePort(onMaster, width));
    wire->setSlavePort(wirePort(DirectionTypes::convert2Mirrored(onMaster), width));
    port->setWire(wire);
    return port;
}

// Builds a new object on each call, so the copy held by the library and the one passed directly to
// a validator are separate. DATA is 8 wide, NOWIDTH has an empty width, BIDIR is inout, and TLM
// has a transactional body instead of a wire.
QSharedPointer<AbstractionDefinition> definition()
{
    QSharedPointer<AbstractionDefinition> created(new AbstractionDefinition());
    created->setVlnv(DEFINITION_VLNV);
    QSharedPointer<PortAbstraction> transactional(new PortAbstraction());
    transactional->setLogicalName(QStringLiteral("TLM"));
    transactional->setTransactional(QSharedPointer<TransactionalAbstraction>::create());
    created->getLogicalPorts()->append({ wireAbstraction("DATA", DirectionTypes::OUT, "8"),
                                         wireAbstraction("NOWIDTH", DirectionTypes::OUT, ""),
                                         wireAbstraction("BIDIR", DirectionTypes::INOUT, "1"),
                                         transactional });
    return created;
}

QSharedPointer<Port> port(const QString& name, DirectionTypes::Direction direction, const QString& left,
                          const QString& right)
{
    QSharedPointer<Port> created(new Port(name, direction));
    created->setLeftBound(left);
    created->setRightBound(right);
    return created;
}

// The ports differ in just the property a row needs: "wide" has room for shifted ranges,
// "reversed" has its bounds written upwards, and "any" matches "in1" except for the flag that
// allows every direction.
QSharedPointer<QList<QSharedPointer<Port> > > componentPorts()
{
    QSharedPointer<Port> anyDirection = port("any", DirectionTypes::IN, "0", "0");
    anyDirection->getWire()->setAllLogicalDirectionsAllowed(true);
    QSharedPointer<Port> transactional(new Port(QStringLiteral("bus")));
    // The wire is cleared before the transactional body is set, so the port has exactly one kind
    // of body and counts as transactional in the type comparison.
    transactional->setWire(QSharedPointer<Wire>());
    transactional->setTransactional(QSharedPointer<Transactional>::create());

    return QSharedPointer<QList<QSharedPointer<Port> > >(new QList<QSharedPointer<Port> >({
        port("data", DirectionTypes::OUT, "7", "0"), port("wide", DirectionTypes::OUT, "15", "0"),
        port("reversed", DirectionTypes::OUT, "0", "7"), port("in1", DirectionTypes::IN, "0", "0"),
        anyDirection, transactional }));
}

// "NAME" or "NAME[left:right]" as a name and an optional range.
QPair<QString, QStringList> nameAndRange(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('['));
    if (open < 0) {
        return qMakePair(text, QStringList());
    }
    // The closing bracket is taken to be the last character. For "DATA[8:1]", open is 4 and the
    // size is 9, so mid(5, 3) gives "8:1" and the split gives "8" and "1". Empty parts are kept,
    // so "DATA[:3]" gives "" and "3", which the empty bound row depends on.
    return qMakePair(text.left(open), text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(':')));
}

// Turns the table strings into a port map. The logical port object is created even for an empty
// name, while an empty physical string leaves the map without a physical port, which is how the
// tie-off rows are expressed.
QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical, const QString& tieOff = QString(),
                                const QString& isPresent = QString())
{
    QSharedPointer<PortMap> map(new PortMap());
    const QPair<QString, QStringList> logicalPart = nameAndRange(logical);
    map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(logicalPart.first));
    if (!logicalPart.second.isEmpty()) {
        map->getLogicalPort()->range = QSharedPointer<Range>::create(logicalPart.second.first(),
                                                                     logicalPart.second.last());
    }
    if (!physical.isEmpty()) {
        const QPair<QString, QStringList> physicalPart = nameAndRange(physical);
        map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(physicalPart.first));
        if (!physicalPart.second.isEmpty()) {
            map->getPhysicalPort()->partSelect = QSharedPointer<PartSelect>::create(physicalPart.second.first(),
                                                                                  physicalPart.second.last());
        }
    }
    map->setLogicalTieOff(tieOff);
    map->setIsPresent(isPresent);
    return map;
}
}

// Each test makes its validator as a local variable, so no definition or port list set by one test
// reaches the next.
class tst_PortMapValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void messages_data();
    void messages();

    void withoutAbstractionDefinition();
    void definitionMissingFromLibrary();
    void withoutPortList();
    void abstractionDefinitionChanged();

private:
    // Filled once in initTestCase and only handed on by address afterwards. As a member it
    // outlives the validators that the tests create on the stack.
    BusTestLibrary library_;
};

// Qt Test calls this once before the first test function, so the reference lookups in the later
// tests find the definition.
void tst_PortMapValidator::initTestCase()
{
    library_.add(definition());
}

// Qt Test pairs this table with messages() by name and runs that function once per row. An empty
// expected list means the map is valid; otherwise the list fixes the texts, their number and their
// order.
void tst_PortMapValidator::messages_data()
{
    QTest::addColumn<QString>("logical");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<QString>("tieOff");
    QTest::addColumn<QString>("isPresent");
    QTest::addColumn<General::InterfaceMode>("mode");
    QTest::addColumn<QStringList>("expected");

    const General::InterfaceMode master = General::MASTER;
    QTest::newRow("whole ports") << "DATA" << "data" << "" << "" << master << QStringList();
    // Both ranges cover 8 bits, 7 to 0 and 15 to 8; the sizes have to match, not the positions.
    QTest::newRow("ranges of equal size") << "DATA[7:0]" << "wide[15:8]" << "" << "" << master << QStringList();
    QTest::newRow("presence 0") << "DATA" << "data" << "" << "0" << master << QStringList();
    QTest::newRow("presence 2") << "DATA" << "data" << "" << "2" << master
                                << QStringList({ "Invalid isPresent set for port map within " + CONTEXT });
    // The negative value is given as the expression 0-1, so it has to be evaluated before it can
    // be rejected.
    QTest::newRow("presence -1") << "DATA" << "data" << "" << "0-1" << master
                                 << QStringList({ "Invalid isPresent set for port map within " + CONTEXT });
    QTest::newRow("no logical port name") << "" << "data" << "" << "" << master
        << QStringList({ "Port map does not contain a logical port within " + CONTEXT });
    // An unknown name gives two messages, the failed lookup first. The width message follows even
    // though the map has no range, because there is no logical port to take a width from.
    QTest::newRow("unknown logical port") << "NOPE" << "data" << "" << "" << master
        << QStringList({ "Could not locate logical port NOPE mapped within " + CONTEXT,
                         "Logical port NOPE range is not within referenced abstraction definition port width within "
                             + CONTEXT });
    QTest::newRow("range within width 8") << "DATA[7:0]" << "data" << "" << "" << master << QStringList();
    // The range is 8 bits long, like the port, but its highest index is 8 while a width of 8 ends
    // at index 7. The physical select has the same size and fits "wide", so this is the only
    // message.
    QTest::newRow("range beyond width 8") << "DATA[8:1]" << "wide[8:1]" << "" << "" << master
        << QStringList({ "Logical port DATA range is not within referenced abstraction definition port width within "
                         + CONTEXT });
    // A range that cannot be evaluated gives its own message, and no width message is added to it.
    QTest::newRow("range with an empty bound") << "DATA[:3]" << "data" << "" << "" << master
        << QStringList({ "Invalid range given for logical port DATA mapped within " + CONTEXT });
    // The definition sets only master and slave ports, so this mode has no width to check against.
    // In master mode bit 20 would lie outside DATA. Both ranges are 16 bits, which keeps the size
    // comparison quiet.
    QTest::newRow("no width for the mode accepts every range") << "DATA[20:5]" << "wide[15:0]" << "" << ""
                                                               << General::INTERFACE_MODE_COUNT << QStringList();
    QTest::newRow("empty width accepts every range") << "NOWIDTH[40:0]" << "data" << "" << "" << master
                                                     << QStringList();
    QTest::newRow("unknown physical port") << "DATA" << "nope" << "" << "" << master
        << QStringList({ "Could not locate physical port nope mapped within " + CONTEXT });
    QTest::newRow("part select within") << "DATA[1:0]" << "data[5:4]" << "" << "" << master << QStringList();
    // The port runs from 0 to 7, and 5 to 4 still lies inside it, so the limits are compared
    // regardless of which bound is larger.
    QTest::newRow("part select within bounds written upwards") << "DATA[1:0]" << "reversed[5:4]" << "" << ""
                                                               << master << QStringList();
    // Both sides select five bits, which rules out a size message; bit 8 is beyond the top bit 7
    // of "data".
    QTest::newRow("part select beyond the port") << "DATA[4:0]" << "data[8:4]" << "" << "" << master
        << QStringList({ "Physical port ranges are not within the referenced port data within " + CONTEXT });
    QTest::newRow("part select that does not convert") << "DATA" << "data[y:1]" << "" << "" << master
        << QStringList({ "Invalid part select given for physical port data mapped within " + CONTEXT });
    QTest::newRow("tie-off 1") << "DATA" << "" << "1" << "" << master << QStringList();
    QTest::newRow("tie-off 0") << "DATA" << "" << "0" << "" << master
        << QStringList({ "Invalid port map logical tie off set within " + CONTEXT });
    // A map needs exactly one of a physical port and a tie-off. Having both and having neither
    // give the same text.
    QTest::newRow("tie-off and physical port") << "DATA" << "data" << "1" << "" << master
        << QStringList({ "Port map does not contain a physical port or a logical tie off within " + CONTEXT });
    QTest::newRow("neither physical port nor tie-off") << "DATA" << "" << "" << "" << master
        << QStringList({ "Port map does not contain a physical port or a logical tie off within " + CONTEXT });
    QTest::newRow("inout to in") << "BIDIR" << "in1" << "" << "" << master
        << QStringList({ "Invalid connection made between logical port BIDIR with direction inout and physical port "
                         "in1 with direction in within " + CONTEXT });
    QTest::newRow("out to in") << "DATA" << "in1" << "" << "" << master
        << QStringList({ "Invalid connection made between logical port DATA with direction out and physical port "
                         "in1 with direction in within " + CONTEXT });
    QTest::newRow("a port that allows every direction") << "BIDIR" << "any" << "" << "" << master << QStringList();
    // DATA is out on the master, so the mirrored master sees it as in, and the message reports
    // that mirrored direction.
    QTest::newRow("the mirrored master sees the direction mirrored") << "DATA" << "data" << "" << ""
        << General::MIRROREDMASTER
        << QStringList({ "Invalid connection made between logical port DATA with direction in and physical port "
                         "data with direction out within " + CONTEXT });
    QTest::newRow("the slave side") << "DATA" << "in1" << "" << "" << General::SLAVE << QStringList();
    QTest::newRow("wire to transactional") << "DATA" << "bus" << "" << "" << master
        << QStringList({ "Connected logical port DATA and physical port bus do not have the same port type within "
                         + CONTEXT });
    QTest::newRow("transactional to transactional") << "TLM" << "bus" << "" << "" << master << QStringList();
    // Four bits against eight. Each range fits its own port, so only the size comparison fails.
    QTest::newRow("range sizes differ") << "DATA[3:0]" << "wide[7:0]" << "" << "" << master
        << QStringList({ "Connected logical port DATA and physical port wide do not have the same range size within "
                         + CONTEXT });
    // A logical range alone is not compared with the 8 bits of the unselected physical port.
    QTest::newRow("a range on one side only") << "DATA[3:0]" << "data" << "" << "" << master << QStringList();
}

void tst_PortMapValidator::messages()
{
    QFETCH(QString, logical);
    QFETCH(QString, physical);
    QFETCH(QString, tieOff);
    QFETCH(QString, isPresent);
    QFETCH(General::InterfaceMode, mode);
    QFETCH(QStringList, expected);

    PortMapValidator validator(QSharedPointer<TestExpressionParser>::create(), componentPorts(), &library_);
    // The mode decides which side of the definition supplies width and direction, so this call
    // comes before the checks.
    validator.busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference>::create(DEFINITION_VLNV), mode);

    QSharedPointer<PortMap> map = portMap(logical, physical, tieOff, isPresent);
    QVector<QString> errors;
    validator.findErrorsIn(errors, map, CONTEXT);
    QCOMPARE(QStringList(errors.toList()), expected);
    // Keeps the two entry points in step: validate must accept exactly those maps for which no
    // message is expected.
    QCOMPARE(validator.validate(map), expected.isEmpty());
}

// With no definition ever set, only the width message appears. The lookup message is absent,
// unlike in the test where a reference is given but cannot be resolved.
void tst_PortMapValidator::withoutAbstractionDefinition()
{
    PortMapValidator validator(QSharedPointer<TestExpressionParser>::create(), componentPorts(), &library_);
    QSharedPointer<PortMap> map = portMap("DATA", "data");
    QVERIFY(!validator.validate(map));

    QVector<QString> errors;
    validator.findErrorsIn(errors, map, CONTEXT);
    QCOMPARE(QStringList(errors.toList()), QStringList({
        "Logical port DATA range is not within referenced abstraction definition port width within " + CONTEXT }));

    // A null reference keeps what was held.
    validator.busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference>::create(DEFINITION_VLNV), General::MASTER);
    validator.busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference>(), General::MASTER);
    // The same map failed above without a definition, so passing here shows that the definition
    // from the first call is still held.
    QVERIFY(validator.validate(map));
}

// The reference names a definition but the null library cannot supply it, so DATA is reported as
// not found although the name is right.
void tst_PortMapValidator::definitionMissingFromLibrary()
{
    PortMapValidator validator(QSharedPointer<TestExpressionParser>::create(), componentPorts(), nullptr);
    validator.busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference>::create(DEFINITION_VLNV), General::MASTER);

    QVector<QString> errors;
    validator.findErrorsIn(errors, portMap("DATA", "data"), CONTEXT);
    QCOMPARE(QStringList(errors.toList()), QStringList({
        "Could not locate logical port DATA mapped within " + CONTEXT,
        "Logical port DATA range is not within referenced abstraction definition port width within " + CONTEXT }));
}

// Without a port list, a map that names a physical port is reported as if it had none.
void tst_PortMapValidator::withoutPortList()
{
    PortMapValidator validator(QSharedPointer<TestExpressionParser>::create(),
                               QSharedPointer<QList<QSharedPointer<Port> > >(), &library_);
    validator.busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference>::create(DEFINITION_VLNV), General::MASTER);

    QSharedPointer<PortMap> map = portMap("DATA", "data");
    QVERIFY(!validator.validate(map));
    QVector<QString> errors;
    validator.findErrorsIn(errors, map, CONTEXT);
    QCOMPARE(QStringList(errors.toList()), QStringList({
        "Port map does not contain a physical port or a logical tie off within " + CONTEXT }));

    // Supplying the list later is enough: the definition set earlier is kept, and the same map
    // becomes valid.
    validator.componentChanged(componentPorts());
    QVERIFY(validator.validate(map));
}

void tst_PortMapValidator::abstractionDefinitionChanged()
{
    PortMapValidator validator(QSharedPointer<TestExpressionParser>::create(), componentPorts(), nullptr);
    validator.abstractionDefinitionChanged(definition(), General::MASTER);
    QVERIFY(validator.validate(portMap("DATA", "data")));
    // The null library shows that the definition is used directly, and the rejected name shows
    // that it is really consulted.
    QVERIFY(!validator.validate(portMap("NOPE", "data")));
}

QTEST_GUILESS_MAIN(tst_PortMapValidator)

#include "tst_PortMapValidator.moc"
