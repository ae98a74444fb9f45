/*
 * Builds components in memory and compares the validator's messages, their order and its verdict
 * with what is expected. Small factories make ports, clock drivers and generators that are
 * complete enough to raise no message themselves, so a row shows just the rule it is about. Tests
 * append such parts to the component's lists, then call findErrorsIn, which adds messages to a
 * vector, and validate, which returns a verdict. The validator is made anew before every test, so
 * bindings to one component's lists cannot leak from test to test.
 */
#include "FakeLibrary.h"
#include "TestExpressionParser.h"

#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentGenerator.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/ComponentValidator.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/Wire.h>

#include <docmodel/common/ClockUnit.h>

#include <QtTest>

#include <functional>

// The whole component's checks: identifier, name uniqueness per list, the order of the lists
// and the binding of the sub-validators to the component's current lists.
class tst_ComponentValidator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void messages_data();
    void messages();
    void repeatedPortsReportOnceBeforeTheSecond();
    void listsAreReportedInFixedOrder();
    void replacedListsAreBound();
    void nullComponentAndEntries();

private:
    // Declared before the validator, which is given its address: members are destroyed in reverse
    // order, so the library outlives its user.
    FakeLibrary library_;
    QSharedPointer<ComponentValidator> validator_;
};

namespace
{
// The place named in messages about parts of the default component below: the word component, then
// its four identifier fields joined by colons.
const QString CONTEXT = QStringLiteral("component v:l:c:1");

// The default identifier is complete and of the right type, so it adds no message; rows that test
// the identifier pass their own.
QSharedPointer<Component> component(const VLNV& vlnv = VLNV(VLNV::COMPONENT, "v", "l", "c", "1"))
{
    return QSharedPointer<Component>(new Component(vlnv));
}

// Without a wire the port yields messages of its own, which the test of repeated ports needs. With
// one, and a direction set, it yields none.
QSharedPointer<Port> port(const QString& name, bool withWire = true)
{
    QSharedPointer<Port> port(new Port(name));
    if (withWire)
    {
        port->setWire(QSharedPointer<Wire>(new Wire()));
        port->getWire()->setDirection(DirectionTypes::IN);
    }
    else
    {
        port->setWire(QSharedPointer<Wire>());
    }
    return port;
}

// All clock values are filled in, so two such drivers can differ or agree without further messages
// getting into the expected list.
QSharedPointer<OtherClockDriver> clock(const QString& name)
{
    QSharedPointer<OtherClockDriver> driver(new OtherClockDriver(name));
    driver->getClockPeriod()->setValue(QStringLiteral("10"));
    driver->getClockPulseOffset()->setValue(QStringLiteral("0"));
    driver->getClockPulseDuration()->setValue(QStringLiteral("5"));
    driver->setClockPulseValue(QStringLiteral("1"));
    return driver;
}

QSharedPointer<ComponentGenerator> generator(const QString& name)
{
    QSharedPointer<ComponentGenerator> generator(new ComponentGenerator());
    generator->setName(name);
    generator->setGeneratorExe(QStringLiteral("run.sh"));
    return generator;
}

using Fill = std::function<QSharedPointer<Component>()>;
}

// Needed before addColumn and QFETCH can carry a Fill, and has to stand at global scope, outside
// the unnamed namespace. A row stores a function, so its component is built when the row runs and
// not while the table is set up.
Q_DECLARE_METATYPE(Fill)

void tst_ComponentValidator::init()
{
    // Qt calls this before each test function and again before each data row.
    validator_.reset(new ComponentValidator(QSharedPointer<ExpressionParser>(new TestExpressionParser()), &library_));
}

void tst_ComponentValidator::messages_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty component") << Fill([] { return component(); }) << QStringList();
    // Identifier messages name the place by the plain word component, while messages about parts
    // use the full identifier.
    QTest::newRow("no vendor, plain word as context")
        << Fill([] { return component(VLNV(VLNV::COMPONENT, "", "l", "c", "1")); })
        << QStringList{ "No vendor specified for vlnv within component" };
    QTest::newRow("identifier of another document type")
        << Fill([] { return component(VLNV(VLNV::DESIGN, "v", "l", "c", "1")); })
        << QStringList{ "The type of the vlnv is not component within component" };
    // An empty version still leaves its separator, so the context reads v:l:c: with a colon at the
    // end. The identifier's message comes before those of the lists.
    QTest::newRow("context ends in a colon without version")
        << Fill([] {
               auto target = component(VLNV(VLNV::COMPONENT, "v", "l", "c", ""));
               target->getPorts()->append(port("p"));
               target->getPorts()->append(port("p"));
               return target;
           })
        << QStringList{ "No version specified for vlnv within component", "Port name p within component v:l:c: is not unique." };
    QTest::newRow("names differing in case are not repeats, empty names are")
        << Fill([] {
               auto target = component();
               for (const QString& name : { "p", "P" })
                   target->getPorts()->append(port(name));
               // The first nameless CPU gives two messages, then comes the repeat, then the second
               // CPU's own two, five in all. The doubled space in the expected texts is where the
               // empty name stands. The ports p and P add nothing.
               target->getCpus()->append(QSharedPointer<Cpu>(new Cpu()));
               target->getCpus()->append(QSharedPointer<Cpu>(new Cpu()));
               return target;
           })
        << QStringList{ "Invalid name '' set for CPU within " + CONTEXT + ".",
                        "No address space reference set for CPU  within " + CONTEXT + ".",
                        "CPU name  within " + CONTEXT + " is not unique.",
                        "Invalid name '' set for CPU within " + CONTEXT + ".",
                        "No address space reference set for CPU  within " + CONTEXT + "." };
    // The name stands in quotes here, unlike in the messages for ports, CPUs and clock drivers.
    QTest::newRow("generator name in quotes")
        << Fill([] {
               auto target = component();
               target->getComponentGenerators()->append(generator("gen"));
               target->getComponentGenerators()->append(generator("gen"));
               return target;
           })
        << QStringList{ "Component generator name 'gen' within " + CONTEXT + " is not unique." };
    QTest::newRow("clock drivers compared by clock name")
        << Fill([] {
               auto target = component();
               target->getOtherClockDrivers()->append(clock("clk"));
               // The period differs, 20 against 10, yet the driver counts as a repeat: the name
               // alone decides.
               auto other = clock("clk");
               other->getClockPeriod()->setValue(QStringLiteral("20"));
               target->getOtherClockDrivers()->append(other);
               return target;
           })
        << QStringList{ "Other clock driver name clk within " + CONTEXT + " is not unique." };
    // Uniqueness is checked within each of the three lists and not across them, so inst may occur
    // once in each.
    QTest::newRow("instantiation kinds may share a name")
        << Fill([] {
               auto target = component();
               target->getComponentInstantiations()->append(
                   QSharedPointer<ComponentInstantiation>(new ComponentInstantiation(QStringLiteral("inst"))));
               target->getDesignInstantiations()->append(
                   QSharedPointer<DesignInstantiation>(new DesignInstantiation(QStringLiteral("inst"))));
               target->getDesignConfigurationInstantiations()->append(QSharedPointer<DesignConfigurationInstantiation>(
                   new DesignConfigurationInstantiation(QStringLiteral("inst"))));
               return target;
           })
        << QStringList();
}

void tst_ComponentValidator::messages()
{
    QFETCH(Fill, fill);
    QFETCH(QStringList, expected);

    const QSharedPointer<Component> target = fill();
    // The entry put in beforehand shows that findErrorsIn appends to the vector and does not clear
    // it.
    QVector<QString> errors{ QStringLiteral("earlier") };
    validator_->findErrorsIn(errors, target);

    QCOMPARE(errors.takeFirst(), QStringLiteral("earlier"));
    const QStringList found = errors.toList();
    // Instantiations may add messages of their own; only the uniqueness is asked here.
    if (QTest::currentDataTag() == QLatin1String("instantiation kinds may share a name"))
    {
        for (const QString& message : found)
            QVERIFY2(!message.contains(QLatin1String("is not unique")), qPrintable(message));
        // The verdict is not compared for this row either, since messages of the instantiations
        // themselves may turn it to false.
        return;
    }
    QCOMPARE(found, expected);
    // The two ways of checking must agree: the verdict is true exactly when no message is
    // expected.
    QCOMPARE(validator_->validate(target), expected.isEmpty());
}

void tst_ComponentValidator::repeatedPortsReportOnceBeforeTheSecond()
{
    auto target = component();
    for (int i = 0; i < 3; ++i)
        target->getPorts()->append(port(QStringLiteral("p"), false));

    // The messages of a single port are taken from PortValidator itself, so this test fixes their
    // place and number without spelling them out. They must not be empty, or the position of the
    // repeat message would not show.
    QVector<QString> own;
    PortValidator(QSharedPointer<ExpressionParser>(new TestExpressionParser()), target->getViews())
        .findErrorsIn(own, target->getPorts()->first(), CONTEXT);
    QVERIFY(!own.isEmpty());

    QVector<QString> expected = own;
    // The repeat is reported once, between the first and the second port, and the third port adds
    // no further one. If a port gave two messages, seven would be expected: two, the repeat, then
    // two and two.
    expected << QStringLiteral("Port name p within %1 is not unique.").arg(CONTEXT) << own << own;

    QVector<QString> errors;
    validator_->findErrorsIn(errors, target);
    QCOMPARE(errors, expected);
    QVERIFY(!validator_->validate(target));
}

void tst_ComponentValidator::listsAreReportedInFixedOrder()
{
    auto target = component();
    // The parts are added in the reverse of the order in which they are reported, so the result
    // cannot come from the order of these calls.
    target->getCpus()->append(QSharedPointer<Cpu>(new Cpu(QStringLiteral("cpu"))));
    target->getRemapStates()->append(QSharedPointer<RemapState>(new RemapState()));
    target->getBusInterfaces()->append(QSharedPointer<BusInterface>(new BusInterface()));

    QVector<QString> errors;
    validator_->findErrorsIn(errors, target);
    // The remap state and the CPU give one message each, at the end, so more than two means that
    // the bus interface reported as well, ahead of them. It also keeps remapIndex above zero.
    QVERIFY(errors.size() > 2);
    const int remapIndex = errors.size() - 2;
    QVERIFY(errors.at(remapIndex).startsWith(QLatin1String("Invalid name specified for remap state")));
    QVERIFY(errors.last().startsWith(QLatin1String("No address space reference set for CPU cpu")));
    QVERIFY(!validator_->hasValidBusInterfaces(target));
    QVERIFY(!validator_->hasValidRemapStates(target));
    QVERIFY(!validator_->hasValidCPUs(target));
    // An empty list counts as valid.
    QVERIFY(validator_->hasValidPorts(target));
}

void tst_ComponentValidator::replacedListsAreBound()
{
    auto target = component();
    QSharedPointer<Cpu> cpu(new Cpu(QStringLiteral("cpu")));
    cpu->setAddressSpaceRefs({ QStringLiteral("as") });
    target->getCpus()->append(cpu);
    // The CPU refers to as, which no address space bears yet. This call also ties the validator to
    // the list the component holds at this moment.
    QVERIFY(!validator_->validate(target));

    QSharedPointer<QList<QSharedPointer<AddressSpace>>> spaces(new QList<QSharedPointer<AddressSpace>>());
    spaces->append(QSharedPointer<AddressSpace>(new AddressSpace(QStringLiteral("as"), QStringLiteral("16"),
        QStringLiteral("8"))));
    // A new list object is set instead of appending to the old one. A validator that held on to
    // the former list would still miss the reference.
    target->setAddressSpaces(spaces);

    QVector<QString> errors;
    validator_->findErrorsIn(errors, target);
    QCOMPARE(errors, QVector<QString>());
    QVERIFY(validator_->validate(target));

    // Another component rebinds; the first is judged by its own lists again afterwards.
    QVERIFY(validator_->validate(component()));
    // Called directly, with no validate(target) before it, so the single check has to bind to the
    // target's lists by itself.
    QVERIFY(validator_->hasValidCPUs(target));
}

void tst_ComponentValidator::nullComponentAndEntries()
{
    // A null component is invalid, yet no message explains it: findErrorsIn leaves the vector
    // empty.
    QVERIFY(!validator_->validate(QSharedPointer<Component>()));
    QVector<QString> errors;
    validator_->findErrorsIn(errors, QSharedPointer<Component>());
    QVERIFY(errors.isEmpty());

    auto target = component();
    // Null entries are passed over without a message and do not affect the verdict. The one among
    // the ports stands before a real port, so checking must carry on after it.
    target->getPorts()->append(QSharedPointer<Port>());
    target->getOtherClockDrivers()->append(QSharedPointer<OtherClockDriver>());
    target->getPorts()->append(port(QStringLiteral("p")));
    validator_->findErrorsIn(errors, target);
    QVERIFY(errors.isEmpty());
    QVERIFY(validator_->validate(target));
}

QTEST_GUILESS_MAIN(tst_ComponentValidator)
#include "tst_ComponentValidator.moc"
