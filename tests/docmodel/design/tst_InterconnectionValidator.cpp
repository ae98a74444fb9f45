/*
 * Runs InterconnectionValidator over tables of small edits and compares both its verdict and its
 * exact error messages. Each row holds a function that alters a freshly built interconnection or
 * monitor interconnection; the test function then applies it, asks for validity and collects the
 * errors under the context "design x". The library content, expression parser and component
 * instances come from ValidatorFixtures, and the instances must be handed to the validator before
 * it can find a reference. Verdict and messages are separate columns because an element can be
 * invalid without any message.
 */
#include "ValidatorFixtures.h"

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/InterconnectionValidator.h>
#include <docmodel/design/MonitorInterconnection.h>

#include <QtTest>

#include <functional>

using namespace ValidatorFixtures;

using InterconnectionChange = std::function<void(Interconnection&)>;
using MonitorChange = std::function<void(MonitorInterconnection&)>;
// Test columns travel through QVariant, which needs these function types registered as metatypes.
// The macro has to stand at global scope and ahead of the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(InterconnectionChange)
Q_DECLARE_METATYPE(MonitorChange)

namespace
{
QSharedPointer<ActiveInterface> active(const QString& instance, const QString& bus)
{
    return QSharedPointer<ActiveInterface>(new ActiveInterface(instance, bus));
}

// Leaving out the second argument gives a null presence expression, which the rows that omit it
// expect to pass without a message.
QSharedPointer<HierInterface> hier(const QString& bus, const QString& isPresent = QString())
{
    QSharedPointer<HierInterface> created(new HierInterface(bus));
    created->setIsPresent(isPresent);
    return created;
}

QSharedPointer<MonitorInterface> monitor(const QString& instance, const QString& bus)
{
    return QSharedPointer<MonitorInterface>(new MonitorInterface(instance, bus));
}

// Pieces of the expected messages. The quoted names must match those the test functions give the
// tested elements, "c" and "m", or the rows that use them fail.
const QString I = "interconnection 'c'";
const QString M = "monitor interconnection 'm'";
}

// QtTest runs the private slots as tests and pairs a slot ending in _data with the test of the
// same name, so both must be renamed together.
class tst_InterconnectionValidator : public QObject
{
    Q_OBJECT

private slots:
    void interconnections_data();
    void interconnections();
    void monitorInterconnections_data();
    void monitorInterconnections();
    void withoutInstancesNothingIsFound();
};

// Rows start from an interconnection named "c" whose start interface is u1/master. A row that is
// about one fault therefore has to add a valid other end, often the hierarchical interface "top",
// to keep further messages away.
void tst_InterconnectionValidator::interconnections_data()
{
    QTest::addColumn<InterconnectionChange>("change");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("instance to instance") << InterconnectionChange([](Interconnection& c) {
        c.getActiveInterfaces()->append(active("u2", "slave"));
    }) << true << QStringList();
    // Presence values 0 and 1 are both accepted, on the interconnection as well as on the
    // hierarchical interface. Other rows show -1 and 2 being refused.
    QTest::newRow("instance to the top with valid presence") << InterconnectionChange([](Interconnection& c) {
        c.setIsPresent("1");
        c.getHierInterfaces()->append(hier("top", "0"));
    }) << true << QStringList();
    // A name of blanks counts as missing. The message quotes it with its spaces and, unlike the
    // others, does not build on the prefix I.
    QTest::newRow("blank name") << InterconnectionChange([](Interconnection& c) {
        c.setName("   ");
        c.getHierInterfaces()->append(hier("top"));
    }) << false << QStringList({"Invalid name '   ' set for interconnection within design x"});
    QTest::newRow("presence of minus one") << InterconnectionChange([](Interconnection& c) {
        c.setIsPresent("-1");
        c.getHierInterfaces()->append(hier("top"));
    }) << false << QStringList({"Invalid isPresent set for " + I + " within design x"});
    // The empty function leaves just the start interface, so the connection has no other end.
    QTest::newRow("nothing to connect to") << InterconnectionChange([](Interconnection&) {}) << false
        << QStringList({"No active interfaces or hierarchical interfaces set for " + I + " within design x"});
    // Without a start interface two messages are expected, the second one even though a
    // hierarchical interface is present.
    QTest::newRow("no start interface") << InterconnectionChange([](Interconnection& c) {
        c.setStartInterface(QSharedPointer<ActiveInterface>());
        c.getHierInterfaces()->append(hier("top"));
    }) << false << QStringList({"No active interface set for " + I + " within design x",
                       "No active interfaces or hierarchical interfaces set for " + I + " within design x"});
    // The start interface takes part in the uniqueness check. In order: u2/slave is new,
    // u2/monitor is new, u2/slave repeats and gives the first message, and u1/master repeats the
    // start interface and gives the second.
    QTest::newRow("repeated pairs reported at each repeat") << InterconnectionChange([](Interconnection& c) {
        c.getActiveInterfaces()->append(active("u2", "slave"));
        c.getActiveInterfaces()->append(active("u2", "monitor"));
        c.getActiveInterfaces()->append(active("u2", "slave"));
        c.getActiveInterfaces()->append(active("u1", "master"));
    }) << false << QStringList({"Component reference 'u2' and bus reference 'slave' pair is not unique in active "
                                "interfaces of " + I + " within design x.",
                       "Component reference 'u1' and bus reference 'master' pair is not unique in active "
                       "interfaces of " + I + " within design x."});
    // M0 and m0 count as different; the third entry repeats M0 and also carries presence 2. One
    // interface thus gives two messages, with the uniqueness message first.
    QTest::newRow("hierarchical bus references compared with case") << InterconnectionChange([](Interconnection& c) {
        c.getHierInterfaces()->append(hier("M0"));
        c.getHierInterfaces()->append(hier("m0"));
        c.getHierInterfaces()->append(hier("M0", "2"));
    }) << false << QStringList({"Bus reference 'M0' is not unique in hierarchical interfaces of " + I
                                + " within design x.",
                       "Invalid isPresent set for " + I + " within design x"});
    // U2 does not match the instance u2. Once the instance is not found, the unknown bus "nothing"
    // is not reported as well.
    QTest::newRow("instance names compared with case") << InterconnectionChange([](Interconnection& c) {
        c.getActiveInterfaces()->append(active("U2", "nothing"));
    }) << false << QStringList({"Component instance 'U2' referenced by the active interface in " + I
                                + " within design x was not found"});
    // Three interfaces with one fault each: no component, no bus, unknown bus. The messages follow
    // the order in which the interfaces were appended.
    QTest::newRow("missing references and bus interface") << InterconnectionChange([](Interconnection& c) {
        c.getActiveInterfaces()->append(active("", "slave"));
        c.getActiveInterfaces()->append(active("u2", ""));
        c.getActiveInterfaces()->append(active("u2", "none"));
    }) << false << QStringList({"No component reference set for active interface in " + I + " within design x",
                       "No bus reference set for active interface in " + I + " within design x",
                       "Bus interface 'none' referenced by the active interface in " + I
                           + " within design x was not found"});
    // The verdict is false while the message list stays empty, so an empty error list must not be
    // read as proof of validity.
    QTest::newRow("components that the library lacks say nothing here") << InterconnectionChange([](Interconnection& c) {
        c.getActiveInterfaces()->append(active("x1", "any"));
        c.getActiveInterfaces()->append(active("s1", "any"));
    }) << false << QStringList();
    // Here the context in the message is the interconnection itself, and "design x" does not
    // appear.
    QTest::newRow("presence of an active interface names the connection") << InterconnectionChange([](Interconnection& c) {
        c.getStartInterface()->setIsPresent("2");
        c.getHierInterfaces()->append(hier("top"));
    }) << false << QStringList({"Invalid isPresent set for active interface within " + I});
    QTest::newRow("mapped exclude port") << InterconnectionChange([](Interconnection& c) {
        c.getStartInterface()->getExcludePorts()->append("irq");
        c.getHierInterfaces()->append(hier("top"));
    }) << true << QStringList();
    // Each excluded port gives its own message. The text names the bus interface and not the port,
    // so ports a and b produce two identical lines, and both are expected.
    QTest::newRow("exclude ports without abstraction") << InterconnectionChange([](Interconnection& c) {
        const auto bare = active("u2", "bare");
        bare->getExcludePorts()->append({"a", "b"});
        c.getActiveInterfaces()->append(bare);
    }) << false << QStringList({"Logical port referenced in active interface in " + I + " was not found in the "
                                "port maps of the referenced bus interface bare",
                       "Logical port referenced in active interface in " + I + " was not found in the port maps "
                       "of the referenced bus interface bare"});
}

// Builds everything anew for each row, so an edit made by one row cannot reach the next. The
// column names fetched here must match those added in the data function.
void tst_InterconnectionValidator::interconnections()
{
    QFETCH(InterconnectionChange, change);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    // The validator receives the address of the library. Declaring the library first makes it
    // outlive the validator, since locals are destroyed in reverse order.
    FakeLibrary library;
    fill(library);
    InterconnectionValidator validator(parser(), &library);
    validator.changeComponentInstances(instances());

    const QSharedPointer<Interconnection> tested(new Interconnection("c", active("u1", "master")));
    // The edit works on the object behind the shared pointer, so it must run before both calls
    // below, which are given that same object.
    change(*tested);
    QCOMPARE(validator.validateInterconnection(tested), valid);
    QVector<QString> errors;
    validator.findErrorsInInterconnection(errors, tested, "design x");
    // Comparing the lists as a whole checks the number and order of the messages along with their
    // text.
    QCOMPARE(QStringList(errors.toList()), messages);
}

// Rows start from a default monitor interconnection that has just the name "m", so a valid row
// must set the monitored interface and append a monitor.
void tst_InterconnectionValidator::monitorInterconnections_data()
{
    QTest::addColumn<MonitorChange>("change");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("monitored by another instance") << MonitorChange([](MonitorInterconnection& c) {
        c.setMonitoredctiveInterface(monitor("u1", "slave"));
        c.getMonitorInterfaces()->append(monitor("u2", "monitor"));
    }) << true << QStringList();
    // The untouched object does hold a monitored interface, but one with an empty component
    // reference; it is reported as not set.
    QTest::newRow("nothing set") << MonitorChange([](MonitorInterconnection&) {}) << false
        << QStringList({"No monitored active interface set for " + M + " within design x",
               "No monitor interfaces set for " + M + " within design x"});
    // The monitored pair counts as taken, so a monitor that names u1/slave again is a duplicate
    // even though it is the first in its list.
    QTest::newRow("monitor of the monitored pair") << MonitorChange([](MonitorInterconnection& c) {
        c.setMonitoredctiveInterface(monitor("u1", "slave"));
        c.getMonitorInterfaces()->append(monitor("u1", "slave"));
    }) << false << QStringList({"Component reference 'u1' and bus reference 'slave' pair is not unique in monitor "
                                "interfaces of " + M + " within design x."});
    // The wording tells the two roles apart, "monitored active interface" and "monitor interface",
    // and the monitored one is reported first.
    QTest::newRow("missing instance and bus interface") << MonitorChange([](MonitorInterconnection& c) {
        c.setMonitoredctiveInterface(monitor("u9", "slave"));
        c.getMonitorInterfaces()->append(monitor("u2", "none"));
    }) << false << QStringList({"Component instance 'u9' referenced by the monitored active interface in " + M
                                + " within design x was not found",
                       "Bus interface 'none' referenced by the monitor interface in " + M
                           + " within design x was not found"});
    // A path names an instance of the sub-design at that path, which this design does not hold.
    QTest::newRow("monitored instance of a sub-design") << MonitorChange([](MonitorInterconnection& c) {
        c.setMonitoredctiveInterface(monitor("u_deep", "slave"));
        c.getMonitoredActiveInterface()->setPath("u1/u_inner");
        c.getMonitorInterfaces()->append(monitor("u2", "monitor"));
    }) << true << QStringList();
    // The path is part of what makes a reference unique: u1/slave without a path and u1/slave at
    // path u1 are two different interfaces.
    QTest::newRow("same references at another path") << MonitorChange([](MonitorInterconnection& c) {
        c.setMonitoredctiveInterface(monitor("u1", "slave"));
        c.getMonitorInterfaces()->append(monitor("u1", "slave"));
        c.getMonitorInterfaces()->last()->setPath("u1");
    }) << true << QStringList();
    // A path lifts the search for the instance u_deep in this design, but a bus reference is still
    // required.
    QTest::newRow("sub-design reference without bus") << MonitorChange([](MonitorInterconnection& c) {
        c.setMonitoredctiveInterface(monitor("u_deep", ""));
        c.getMonitoredActiveInterface()->setPath("u1");
        c.getMonitorInterfaces()->append(monitor("u2", "monitor"));
    }) << false << QStringList({"No bus reference set for monitored active interface in " + M + " within design x"});
}

// Follows the same steps as the test for interconnections, except that the name is set afterwards
// because the object is created without arguments.
void tst_InterconnectionValidator::monitorInterconnections()
{
    QFETCH(MonitorChange, change);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    FakeLibrary library;
    fill(library);
    InterconnectionValidator validator(parser(), &library);
    validator.changeComponentInstances(instances());

    const QSharedPointer<MonitorInterconnection> tested(new MonitorInterconnection());
    tested->setName("m");
    change(*tested);
    QCOMPARE(validator.validateMonitorInterconnection(tested), valid);
    QVector<QString> errors;
    validator.findErrorsInMonitorInterconnection(errors, tested, "design x");
    QCOMPARE(QStringList(errors.toList()), messages);
}

// Leaves out changeComponentInstances on purpose. The same u1/master start with a "top" interface
// passes in the rows above, so the failure here comes from the validator knowing no instances.
void tst_InterconnectionValidator::withoutInstancesNothingIsFound()
{
    FakeLibrary library;
    fill(library);
    const InterconnectionValidator validator(parser(), &library);
    const QSharedPointer<Interconnection> tested(new Interconnection("c", active("u1", "master")));
    tested->getHierInterfaces()->append(hier("top"));
    QVERIFY(!validator.validateInterconnection(tested));
}

QTEST_GUILESS_MAIN(tst_InterconnectionValidator)

#include "tst_InterconnectionValidator.moc"
