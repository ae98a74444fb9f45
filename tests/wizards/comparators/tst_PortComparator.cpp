/*
 * Checks that a port comparison reacts to a single changed field and reports it, and that several
 * changes come out in a fixed order. Both tests start from typedPort, which gives reference and
 * subject the same name, type name, bounds and default value. A row names the field to alter;
 * compare must turn from equal to unequal, and diff must then yield one record for the port with
 * the texts of that row.
 */
#include "ComparatorFixtures.h"

#include <wizards/comparators/PortComparator.h>

#include <QtTest>

using namespace ComparatorFixtures;

// Each compared field of a port, alone changed: unequal, with its one entry.
class tst_PortComparator : public QObject
{
    Q_OBJECT

private slots:
    void eachFieldCounts_data();
    void eachFieldCounts();
    void fieldsInOrder();
};

namespace
{
QSharedPointer<Port> typedPort(const QStringList& definitions)
{
    auto result = port("data");
    result->setTypeName("logic");
    // first() needs an entry in the list, so the wire type definition must exist before its
    // definitions can be filled in.
    result->getWire()->getWireTypeDefs()->first()->setTypeDefinitions(definitions);
    result->setLeftBound("7");
    result->setRightBound("0");
    result->setDefaultValue("0");
    return result;
}
}

void tst_PortComparator::eachFieldCounts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("type name") << "type name" << QStringList({"type name: logic -> bit"});
    // The same two definitions in another order count as a change: a, b against b, a.
    QTest::newRow("type definitions reordered")
        << "type definitions" << QStringList({"type definitions: a, b -> b, a"});
    QTest::newRow("default value") << "default value" << QStringList({"default value: 0 -> 1"});
    QTest::newRow("direction") << "direction" << QStringList({"direction: in -> out"});
    QTest::newRow("left bound") << "left bound" << QStringList({"left bound: 7 -> 15"});
    QTest::newRow("right bound") << "right bound" << QStringList({"right bound: 0 -> 1"});
}

void tst_PortComparator::eachFieldCounts()
{
    QFETCH(QString, field);
    QFETCH(QStringList, changes);
    auto reference = typedPort({"a", "b"});
    auto subject = typedPort({"a", "b"});
    PortComparator comparator;
    // Equal at the start, so the inequality below can come only from the one field that the row
    // alters.
    QVERIFY(comparator.compare(reference, subject));

    if (field == "type name") subject->getWire()->getWireTypeDefs()->first()->setTypeName("bit");
    if (field == "type definitions") subject->getWire()->getWireTypeDefs()->first()->setTypeDefinitions({"b", "a"});
    if (field == "default value") subject->setDefaultValue("1");
    if (field == "direction") subject->setDirection(DirectionTypes::OUT);
    if (field == "left bound") subject->setLeftBound("15");
    if (field == "right bound") subject->setRightBound("1");

    QVERIFY(!comparator.compare(reference, subject));
    const auto diffs = comparator.diff(reference, subject);
    QCOMPARE(describe(diffs), QStringList({"port Modified data"}));
    QCOMPARE(describeChanges(*diffs.first()), changes);
}

void tst_PortComparator::fieldsInOrder()
{
    auto reference = typedPort({"a"});
    auto subject = typedPort({"b"});
    // Together with the differing definitions this alters all six fields named in the rows above.
    // The definitions were set before the type name, yet are expected after it, so the order of
    // the texts does not follow the setters.
    subject->getWire()->getWireTypeDefs()->first()->setTypeName("bit");
    subject->setDefaultValue("1");
    subject->setDirection(DirectionTypes::INOUT);
    subject->setLeftBound("3");
    subject->setRightBound("1");
    const auto diffs = PortComparator().diff(reference, subject);
    QCOMPARE(describeChanges(*diffs.first()),
        QStringList({"type name: logic -> bit", "type definitions: a -> b", "default value: 0 -> 1",
            "direction: in -> inout", "left bound: 7 -> 3", "right bound: 0 -> 1"}));
}

QTEST_MAIN(tst_PortComparator)
#include "tst_PortComparator.moc"
