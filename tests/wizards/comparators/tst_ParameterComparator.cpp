/*
 * Compares pairs of parameters that start out alike and differ only where a test alters them. One
 * test is driven by rows that name a field and the verdict expected, and puts the same question to
 * compare and to compareLists. The other alters six fields at once and reads the record that diff
 * returns as text through describe and describeChanges.
 */
#include "ComparatorFixtures.h"

#include <wizards/comparators/ParameterComparator.h>

#include <QtTest>

using namespace ComparatorFixtures;

// Parameters are equal by value alone; their difference lists every field in a fixed order.
class tst_ParameterComparator : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheValueDecidesEquality_data();
    void onlyTheValueDecidesEquality();
    void fieldsInOrder();
};

void tst_ParameterComparator::onlyTheValueDecidesEquality_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("equal");
    QTest::newRow("description") << "description" << true;
    QTest::newRow("type") << "type" << true;
    QTest::newRow("minimum") << "minimum" << true;
    QTest::newRow("maximum") << "maximum" << true;
    QTest::newRow("resolve") << "resolve" << true;
    QTest::newRow("value") << "value" << false;
}

void tst_ParameterComparator::onlyTheValueDecidesEquality()
{
    QFETCH(QString, field);
    QFETCH(bool, equal);
    auto reference = parameter("width", "8");
    auto subject = parameter("width", "8");
    // One condition matches per row, so the two parameters still share name and value 8 except in
    // the value row, where 8 meets 16.
    if (field == "description") subject->setDescription("bus width");
    if (field == "type") subject->setType("int");
    if (field == "minimum") subject->setMinimumValue("1");
    if (field == "maximum") subject->setMaximumValue("64");
    if (field == "resolve") subject->setValueResolve("user");
    if (field == "value") subject->setValue("16");

    ParameterComparator comparator;
    QCOMPARE(comparator.compare(reference, subject), equal);
    QCOMPARE(comparator.compareLists({reference}, {subject}), equal);
}

void tst_ParameterComparator::fieldsInOrder()
{
    auto reference = parameter("width", "8", "old");
    reference->setType("int");
    // The minimum is set on the reference alone and the maximum on the subject alone, so each text
    // keeps one side of its arrow empty.
    reference->setMinimumValue("0");
    reference->setValueResolve("immediate");
    auto subject = parameter("width", "16", "new");
    subject->setType("longint");
    subject->setMaximumValue("64");
    subject->setValueResolve("user");

    const auto diffs = ParameterComparator().diff(reference, subject);
    // A mismatch here returns from the test, so first() below is reached only with exactly one
    // record in the list.
    QCOMPARE(describe(diffs), QStringList({"parameter Modified width"}));
    QCOMPARE(describeChanges(*diffs.first()),
        QStringList({"description: old -> new", "type: int -> longint", "value: 8 -> 16", "minimum value: 0 -> ",
            "maximum value:  -> 64", "resolve: immediate -> user"}));
}

QTEST_MAIN(tst_ParameterComparator)
#include "tst_ParameterComparator.moc"
