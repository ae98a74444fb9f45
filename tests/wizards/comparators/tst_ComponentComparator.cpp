/*
 * Checks how two components are compared and how their difference is listed, with the records
 * flattened to short texts. The main test is driven by a change text: a copy of one fixture
 * component is edited according to the words found in it, then both the yes-or-no comparison and
 * the record list are checked. A second test gives the listing null pointers, or the same object
 * on both sides. Qt Test runs a test once per row of its _data function, so column names and types
 * must agree with the QFETCH lines.
 */
#include "ComparatorFixtures.h"

#include <docmodel/component/Component.h>
#include <wizards/comparators/ComponentComparator.h>

#include <QtTest>

using namespace ComparatorFixtures;

// Components are equal by identity, parameters, ports and views; their difference lists them
// in that order.
class tst_ComponentComparator : public QObject
{
    Q_OBJECT

private slots:
    void diff_data();
    void diff();
    void nullComponents_data();
    void nullComponents();
};

namespace
{
// Each call builds a new component, so edits made for one row cannot reach the next.
QSharedPointer<Component> uart()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0"));
    component->getParameters()->append(parameter("width", "8"));
    component->getPorts()->append(port("clk"));
    component->getPorts()->append(port("data", DirectionTypes::OUT));
    component->getViews()->append(QSharedPointer<View>::create("rtl"));
    return component;
}
}

void tst_ComponentComparator::diff_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("unchanged copy") << "" << true << QStringList({"component Unchanged"});
    QTest::newRow("parameters alone differ") << "parameter" << false << QStringList({"parameter Modified width"});
    QTest::newRow("identity in other letter case") << "vlnv case" << true << QStringList({"component Unchanged"});
    QTest::newRow("identity alone") << "vlnv" << false << QStringList({"vlnv Modified"});
    QTest::newRow("parameters before ports")
        << "parameter port" << false << QStringList({"parameter Modified width", "port Removed clk"});
    QTest::newRow("identity, parameters, ports, views")
        << "vlnv parameter port view" << false
        << QStringList({"vlnv Modified", "parameter Modified width", "port Removed clk", "view Added gate"});
    QTest::newRow("repeated view name leaves an unchanged record")
        << "repeated view" << false << QStringList({"view Unchanged"});
}

void tst_ComponentComparator::diff()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);
    QFETCH(QStringList, records);
    const auto reference = uart();
    // The edits below count on the copy having elements of its own. If the parameter were shared,
    // setting 16 would change both sides and no Modified record could appear.
    const auto subject = QSharedPointer<Component>::create(*reference);
    if (change.contains("parameter")) subject->getParameters()->first()->setValue("16");
    // The longer text is tested first because "vlnv case" also contains "vlnv"; in the other order
    // that row would get version 2.0 and fail.
    if (change.contains("vlnv case")) subject->setVlnv(VLNV(VLNV::COMPONENT, "ACME.example", "IP", "Uart", "1.0"));
    else if (change.contains("vlnv")) subject->setVlnv(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "2.0"));
    if (change.contains("port")) subject->getPorts()->removeFirst();
    // The whole text is compared here, since "repeated view" contains "view" too and must not get
    // a gate view.
    if (change == "vlnv parameter port view") subject->getViews()->append(QSharedPointer<View>::create("gate"));
    if (change.contains("repeated view"))
    {
        // Lists of different length whose names all match: unequal, yet nothing to list.
        subject->getViews()->append(QSharedPointer<View>::create("rtl"));
    }

    ComponentComparator comparator;
    QCOMPARE(comparator.compare(reference, subject), equal);
    const auto diffs = comparator.diff(reference, subject);
    QCOMPARE(describe(diffs), records);
    if (change == "vlnv")
    {
        // describe leaves out field values, so the old and new identity are checked here, where
        // the version moves from 1.0 to 2.0.
        QCOMPARE(describeChanges(*diffs.first()),
            QStringList({"vlnv: acme.example:ip:uart:1.0 -> acme.example:ip:uart:2.0"}));
    }
}

void tst_ComponentComparator::nullComponents_data()
{
    QTest::addColumn<bool>("referenceNull");
    QTest::addColumn<bool>("subjectNull");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("same pointer") << false << false << QStringList({"component Unchanged"});
    QTest::newRow("null subject") << false << true << QStringList({"component Removed"});
    QTest::newRow("null reference") << true << false << QStringList({"component Added"});
}

void tst_ComponentComparator::nullComponents()
{
    QFETCH(bool, referenceNull);
    QFETCH(bool, subjectNull);
    QFETCH(QStringList, records);
    const auto component = uart();
    // With both flags false the two arguments are the same object, which is the "same pointer"
    // row.
    const auto diffs = ComponentComparator().diff(referenceNull ? QSharedPointer<Component>() : component,
        subjectNull ? QSharedPointer<Component>() : component);
    QCOMPARE(describe(diffs), records);
    QVERIFY(diffs.first()->getName().isEmpty());
}

QTEST_MAIN(tst_ComponentComparator)
#include "tst_ComponentComparator.moc"
