/*
 * Builds small components in memory, runs MetaInstance::parseInstance on them and compares the
 * ports, interfaces and parameters that come out with expected text. The data-driven tests
 * describe their input as short strings such as "DATA=p[3:2]" or "W=8", which fixture helpers turn
 * into a component. That component goes through parsed(), and the result is flattened to strings
 * again so that a failing row shows readable values. Every test builds its own component, and its
 * own library where bus interfaces are involved, so no state passes between them.
 */
#include "HierarchyFixture.h"

#include "support/FakeLibrary.h"

#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/MetaInstance.h>

#include <QtTest>

using namespace ComponentFixture;
using namespace HierarchyFixture;

// QtTest runs the private slots as tests and pairs a slot with the one of the same name plus
// "_data", calling the test once per row. Renaming one of a pair without the other breaks that
// link.
class tst_MetaInstance : public QObject
{
    Q_OBJECT

private slots:
    void portAssignments_data();
    void portAssignments();
    void copiesAreIndependent();
    void onlyTheFirstAbstractionTypeCounts();
    void parameters_data();
    void parameters();
    void portsWithoutBoundsEvaluateToZero();
};

namespace
{
// The only logical ports are DATA and VALID, and neither is given a width here. The logical ranges
// expected by the tests therefore come from the port map or from the physical port.
QSharedPointer<FakeLibrary> libraryWithBus()
{
    QSharedPointer<AbstractionDefinition> abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(vlnv(VLNV::ABSTRACTIONDEFINITION, "data.absDef"));
    for (const QString& name : {QStringLiteral("DATA"), QStringLiteral("VALID")})
    {
        QSharedPointer<PortAbstraction> port = QSharedPointer<PortAbstraction>::create();
        port->setLogicalName(name);
        abstraction->getLogicalPorts()->append(port);
    }
    QSharedPointer<FakeLibrary> library = QSharedPointer<FakeLibrary>::create();
    library->add(abstraction);
    return library;
}

// The library is passed as a raw pointer, so the caller keeps ownership and has to hold its shared
// pointer while the instance is in use. Tests without bus interfaces pass nullptr.
QSharedPointer<MetaInstance> parsed(FakeLibrary* library, QSharedPointer<Component> component,
                                    const QStringList& configurableValues = QStringList())
{
    QSharedPointer<MetaInstance> instance =
        QSharedPointer<MetaInstance>::create(library, nullptr, component, QSharedPointer<View>());
    // An empty list is handed over as a null pointer rather than as an empty list, so rows without
    // configurable values exercise the null case.
    instance->parseInstance(QSharedPointer<ComponentInstance>(), QSharedPointer<ParameterFinder>(),
                            configurableValues.isEmpty() ? QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>()
                                                         : values(configurableValues));
    return instance;
}

// "key phys=l:r log=l:r", newest first within a key.
QStringList describe(const QMap<QString, QSharedPointer<MetaPortAssignment>>& assignments)
{
    QStringList texts;
    for (auto entry = assignments.cbegin(); entry != assignments.cend(); ++entry)
    {
        // The arg() overload taking several strings substitutes them all in one pass, so a bound
        // that happened to contain a percent sign and a digit would not be replaced again.
        texts.append(QString("%1 phys=%2:%3 log=%4:%5").arg(entry.key(), entry.value()->physicalBounds.first,
            entry.value()->physicalBounds.second, entry.value()->logicalBounds.first,
            entry.value()->logicalBounds.second));
    }
    return texts;
}
}

// The port p has the given bounds, W is a parameter of value 8; maps are written as for
// HierarchyFixture::addBusInterface.
void tst_MetaInstance::portAssignments_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("whole descending vector") << "7" << "0" << QStringList{"DATA=p"}
        << QStringList{"DATA phys=7:0 log=7:0"};
    // The logical range is derived from the width alone and is written descending: 0:7 spans eight
    // bits, giving 7:0, while the physical side keeps its ascending order.
    QTest::newRow("whole ascending vector") << "0" << "7" << QStringList{"DATA=p"}
        << QStringList{"DATA phys=0:7 log=7:0"};
    // A part select is renumbered from zero on the logical side: p[3:2] is two bits wide, so the
    // logical range is 1:0 and not 3:2.
    QTest::newRow("part select without logical range") << "7" << "0" << QStringList{"DATA=p[3:2]"}
        << QStringList{"DATA phys=3:2 log=1:0"};
    // The two sides are not fitted to each other: all eight physical bits stay, although the
    // logical range 5:2 has only four.
    QTest::newRow("logical range without part select") << "7" << "0" << QStringList{"DATA[5:2]=p"}
        << QStringList{"DATA phys=7:0 log=5:2"};
    QTest::newRow("scalar") << "" << "" << QStringList{"VALID=p"} << QStringList{"VALID phys=0:0 log=0:0"};
    // With W = 8, id_w - 1 gives the physical bound 7 and id_w / 2 gives the logical bound 4.
    QTest::newRow("bounds evaluated") << "id_w - 1" << "0" << QStringList{"DATA[id_w / 2:0]=p"}
        << QStringList{"DATA phys=7:0 log=4:0"};
    QTest::newRow("one logical port twice, the later first") << "7" << "0"
        << QStringList{"DATA[3:0]=p[3:0]", "DATA[7:4]=p[7:4]"}
        << QStringList{"DATA phys=7:4 log=7:4", "DATA phys=3:0 log=3:0"};
    // The component has no port q, and p must not pick up the map meant for it: p ends with no
    // assignments and is not listed in the interface.
    QTest::newRow("other physical port skipped") << "7" << "0" << QStringList{"DATA=q"} << QStringList{};
}

void tst_MetaInstance::portAssignments()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QStringList, maps);
    QFETCH(QStringList, expected);

    QSharedPointer<FakeLibrary> library = libraryWithBus();
    QSharedPointer<Component> document = component("m");
    addParameter(document, "W", "8");
    addPort(document, "p", DirectionTypes::IN, left, right);
    addBusInterface(document, "bus", maps);

    QSharedPointer<MetaInstance> instance = parsed(library.data(), document);
    const QSharedPointer<MetaPort> port = instance->getPorts()->value("p");
    QCOMPARE(describe(port->upperAssignments), expected);
    QCOMPARE(describe(port->lowerAssignments), expected);
    // The interface lists the port exactly when the row expects at least one assignment, which
    // ties the interface's view to the port's.
    QCOMPARE(instance->getInterfaces()->value("bus")->ports.contains("p"), !expected.isEmpty());
}

// An instance that is also the top of a level gets one wire on each copy.
void tst_MetaInstance::copiesAreIndependent()
{
    QSharedPointer<FakeLibrary> library = libraryWithBus();
    QSharedPointer<Component> document = component("m");
    addPort(document, "p", DirectionTypes::IN, "7", "0");
    addBusInterface(document, "bus", {"DATA=p"});

    const QSharedPointer<MetaInstance> instance = parsed(library.data(), document);
    const QSharedPointer<MetaPort> port = instance->getPorts()->value("p");
    // Comparing shared pointers compares addresses, so this demands two separate objects even
    // though portAssignments() requires their bounds to be equal. With one shared object, a wire
    // set on the upper side would also show up on the lower.
    QVERIFY(port->upperAssignments.first() != port->lowerAssignments.first());
    QVERIFY(port->upperAssignments.first()->wire.isNull());
}

void tst_MetaInstance::onlyTheFirstAbstractionTypeCounts()
{
    QSharedPointer<FakeLibrary> library = libraryWithBus();
    QSharedPointer<Component> document = component("m");
    addPort(document, "p", DirectionTypes::IN);
    addPort(document, "q", DirectionTypes::IN);
    QSharedPointer<BusInterface> busInterface = addBusInterface(document, "bus", {"DATA=p"});
    // The second interface is built on a throwaway component merely to obtain an abstraction type
    // that maps q. The tested component still has one bus interface, now with two abstraction
    // types.
    QSharedPointer<BusInterface> other = addBusInterface(QSharedPointer<Component>::create(), "other", {"DATA=q"});
    busInterface->getAbstractionTypes()->append(other->getAbstractionTypes()->first());

    QSharedPointer<MetaInstance> instance = parsed(library.data(), document);
    QCOMPARE(instance->getPorts()->value("p")->upperAssignments.size(), 1);
    // The port q exists in the component, so an empty result means the second abstraction type was
    // passed over, not that its port could not be found.
    QVERIFY(instance->getPorts()->value("q")->upperAssignments.isEmpty());
}

// Parameters written "name=value" with the id "id_" + the lower-case name.
void tst_MetaInstance::parameters_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("configurableValues");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the first matching value wins") << QStringList{"W=8"} << QStringList{"id_w=4", "id_w=5"}
        << QStringList{"W=4"};
    QTest::newRow("values for other ids ignored") << QStringList{"W=8"} << QStringList{"id_x=4"}
        << QStringList{"W=8"};
    // Evaluation does not depend on declaration order: A needs B, which comes after it, and still
    // becomes 3 * 2 = 6.
    QTest::newRow("a later parameter is followed") << QStringList{"A=id_b * 2", "B=3"} << QStringList{}
        << QStringList{"A=6", "B=3"};
    // A refers to its own id and E has no value. The whole expression of A collapses to 0; it is
    // not 0 + 1 = 1.
    QTest::newRow("x becomes 0") << QStringList{"A=id_a + 1", "E="} << QStringList{}
        << QStringList{"A=0", "E=0"};
    // Mended: a value that names no parameter in scope became 0.
    QTest::newRow("mended: a text, and a reference to a later one") << QStringList{"B=id_f", "F=master.tbl"}
        << QStringList{} << QStringList{"B=\"master.tbl\"", "F=\"master.tbl\""};
    // The complete expression is kept as quoted text, not just the word that could not be
    // resolved.
    QTest::newRow("mended: a word naming no parameter") << QStringList{"A=id_unknown + 1"} << QStringList{}
        << QStringList{"A=\"id_unknown + 1\""};
    QTest::newRow("mended: a boolean given by the design") << QStringList{"S=1"} << QStringList{"id_s=false"}
        << QStringList{"S=1'b0"};
}

void tst_MetaInstance::parameters()
{
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, configurableValues);
    QFETCH(QStringList, expected);

    QSharedPointer<Component> document = component("m");
    for (const QString& text : parameters)
    {
        // Everything after the first equals sign is the value, so a value may itself contain one,
        // and "E=" yields an empty value.
        addParameter(document, text.section('=', 0, 0), text.section('=', 1));
    }

    const QSharedPointer<MetaInstance> instance = parsed(nullptr, document, configurableValues);
    QStringList evaluated;
    for (const QSharedPointer<Parameter>& parameter : *instance->getParameters())
    {
        evaluated.append(parameter->name() + "=" + parameter->getValue());
    }
    QCOMPARE(evaluated, expected);
    // Evaluated values belong to the instance alone: after "A=id_b * 2" has become 6 there, the
    // component still holds the expression. Other instances of the same component may need it with
    // different values. The call to first() means each row must supply at least one parameter.
    QCOMPARE(document->getParameters()->first()->getValue(), parameters.first().section('=', 1));
}

// Bounds and default value that were never set come out as the string "0", not as empty text, for
// the vector and array ranges alike.
void tst_MetaInstance::portsWithoutBoundsEvaluateToZero()
{
    QSharedPointer<Component> document = component("m");
    addPort(document, "p", DirectionTypes::OUT);

    const QSharedPointer<MetaInstance> instance = parsed(nullptr, document);
    const QSharedPointer<MetaPort> port = instance->getPorts()->value("p");
    QCOMPARE(port->vectorBounds, qMakePair(QString("0"), QString("0")));
    QCOMPARE(port->arrayBounds, qMakePair(QString("0"), QString("0")));
    QCOMPARE(port->defaultValue, QString("0"));
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is declared in a source file instead of a header.
QTEST_GUILESS_MAIN(tst_MetaInstance)
#include "tst_MetaInstance.moc"
