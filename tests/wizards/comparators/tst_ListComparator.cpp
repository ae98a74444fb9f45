/*
 * Checks the comparison behaviour that element comparators have in common, using ports and
 * parameters as sample elements. The tests go from a single field, through pairs of elements with
 * nulls and identical objects, to whole lists, where equality and the listed differences are
 * checked separately. Most are driven by rows whose columns hold plain names, from which the
 * fixtures build ports that are alike except for the name. The last two cover values that differ
 * without a visible change, and pointers to const parameters.
 */
#include "ComparatorFixtures.h"

#include <wizards/comparators/ParameterComparator.h>
#include <wizards/comparators/PortComparator.h>

#include <QtTest>

using namespace ComparatorFixtures;

// The shared comparison steps: null and identical elements, the fixed records, and lists
// matched by name.
class tst_ListComparator : public QObject
{
    Q_OBJECT

private slots:
    void checkForChangeComparesExactText_data();
    void checkForChangeComparesExactText();

    void nullAndIdenticalElements_data();
    void nullAndIdenticalElements();
    void identicalElementIsEqualWithoutFieldComparison();

    void listDifferences_data();
    void listDifferences();

    void listEquality_data();
    void listEquality();

    void modifiedEvenWithoutEntries();
    void constParametersCompareLikeTheOthers();
};

void tst_ListComparator::checkForChangeComparesExactText_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("entries");
    QTest::newRow("equal texts") << "8" << "8" << 0;
    QTest::newRow("letter case differs") << "clk" << "Clk" << 1;
    // The expected entry is then "default value:  -> x", with nothing between the colon and the
    // arrow.
    QTest::newRow("empty against text") << "" << "x" << 1;
}

void tst_ListComparator::checkForChangeComparesExactText()
{
    QFETCH(QString, reference);
    QFETCH(QString, subject);
    QFETCH(int, entries);
    ElementDiff diff("port", "clk");
    QCOMPARE(diff.getChangeType(), ElementDiff::Unchanged);
    diff.checkForChange("default value", reference, subject);
    QCOMPARE(diff.getChangeList().size(), entries);
    if (entries == 1)
    {
        QCOMPARE(describeChanges(diff), QStringList({"default value: " + reference + " -> " + subject}));
    }
}

void tst_ListComparator::nullAndIdenticalElements_data()
{
    QTest::addColumn<bool>("referenceNull");
    QTest::addColumn<bool>("subjectNull");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<QStringList>("diff");
    QTest::newRow("both null") << true << true << true << QStringList({"port Unchanged"});
    // Added and Removed are seen from the reference: an element that only the subject has was
    // added, one that only the reference has was removed.
    QTest::newRow("null reference") << true << false << false << QStringList({"port Added"});
    QTest::newRow("null subject") << false << true << false << QStringList({"port Removed"});
}

void tst_ListComparator::nullAndIdenticalElements()
{
    QFETCH(bool, referenceNull);
    QFETCH(bool, subjectNull);
    QFETCH(bool, equal);
    QFETCH(QStringList, diff);
    // When neither is null, the two sides would be separate clk ports, not one shared object; no
    // row uses that combination.
    const QSharedPointer<Port> reference = referenceNull ? QSharedPointer<Port>() : port("clk");
    const QSharedPointer<Port> subject = subjectNull ? QSharedPointer<Port>() : port("clk");
    PortComparator comparator;
    QCOMPARE(comparator.compare(reference, subject), equal);
    const auto diffs = comparator.diff(reference, subject);
    QCOMPARE(describe(diffs), diff);
    // The record has no name even when the port on the other side is called clk.
    QVERIFY(diffs.first()->getName().isEmpty());
}

void tst_ListComparator::identicalElementIsEqualWithoutFieldComparison()
{
    // A comparator whose field test always fails shows that the same object never reaches it.
    class Refusing : public ParameterComparator
    {
    public:
        // Refuses every pair, so a true result can only come from a step before the field
        // comparison.
        bool compareFields(QSharedPointer<Parameter>, QSharedPointer<Parameter>) const override { return false; }
    };
    const auto element = parameter("width", "8");
    Refusing comparator;
    QVERIFY(comparator.compare(element, element));
    QCOMPARE(describe(comparator.diff(element, element)), QStringList({"parameter Unchanged"}));
    // Equal content in a second object does reach the field test. This shows that the override is
    // in use and that the first check passed because of identity.
    QVERIFY(!comparator.compare(element, parameter("width", "8")));
}

void tst_ListComparator::listDifferences_data()
{
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QStringList>("diff");
    QTest::newRow("two empty lists") << QStringList() << QStringList() << "" << QStringList({"port Unchanged"});
    // Port a is turned to out in the subject, b is missing there, and d is new. Port c matches and
    // gets no record, although its position changed.
    QTest::newRow("modified and removed in reference order, added in subject order")
        << QStringList({"a", "b", "c"}) << QStringList({"c", "d", "a"}) << "a"
        << QStringList({"port Modified a", "port Removed b", "port Added d"});
    QTest::newRow("names match with letter case") << QStringList({"clk"}) << QStringList({"Clk"}) << ""
                                                  << QStringList({"port Removed clk", "port Added Clk"});
    // The two a entries count as one name that the subject also has, so b is the only record.
    QTest::newRow("repeated name stands for its last element")
        << QStringList({"a", "a"}) << QStringList({"a", "b"}) << "" << QStringList({"port Added b"});
    // Position is ignored, and a comparison without differences gives one nameless Unchanged
    // record, not an empty list.
    QTest::newRow("equal lists") << QStringList({"a", "b"}) << QStringList({"b", "a"}) << ""
                                 << QStringList({"port Unchanged"});
}

void tst_ListComparator::listDifferences()
{
    QFETCH(QStringList, references);
    QFETCH(QStringList, subjects);
    QFETCH(QString, modified);
    QFETCH(QStringList, diff);
    auto subjectPorts = ports(subjects);
    // The list holds shared pointers, so changing a port through the const reference changes the
    // one in the list. Fixture ports start as in, which makes out a real difference; an empty
    // modified name matches no port.
    for (const auto& subject : subjectPorts)
    {
        if (subject->name() == modified)
        {
            subject->setDirection(DirectionTypes::OUT);
        }
    }
    const auto diffs = PortComparator().diffLists(ports(references), subjectPorts);
    QCOMPARE(describe(diffs), diff);
}

void tst_ListComparator::listEquality_data()
{
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<bool>("equal");
    QTest::newRow("empty lists") << QStringList() << QStringList() << true;
    QTest::newRow("same names in another order") << QStringList({"a", "b"}) << QStringList({"b", "a"}) << true;
    // Length counts even though every name finds a partner.
    QTest::newRow("different length, names all match") << QStringList({"a"}) << QStringList({"a", "a"}) << false;
    // Equality and the difference list part ways for repeated names: these lists compare equal
    // here, while listDifferences expects "port Added b" for the same pair. An empty difference
    // and equality are therefore not interchangeable.
    QTest::newRow("repeated name against another") << QStringList({"a", "a"}) << QStringList({"a", "b"}) << true;
    QTest::newRow("letter case") << QStringList({"clk"}) << QStringList({"Clk"}) << false;
}

void tst_ListComparator::listEquality()
{
    QFETCH(QStringList, references);
    QFETCH(QStringList, subjects);
    QFETCH(bool, equal);
    QCOMPARE(PortComparator().compareLists(ports(references), ports(subjects)), equal);
}

void tst_ListComparator::modifiedEvenWithoutEntries()
{
    // Values that differ yet print alike still make a Modified record, with no entry.
    auto reference = port("data");
    reference->setTypeName("logic");
    // One definition "a, b" here stands against two definitions, "a" and "b", in the subject.
    // Joined with a comma and a blank, both read "a, b".
    reference->getWire()->getWireTypeDefs()->first()->setTypeDefinitions({"a, b"});
    auto subject = port("data");
    subject->setTypeName("logic");
    subject->getWire()->getWireTypeDefs()->first()->setTypeDefinitions({"a", "b"});

    const auto diffs = PortComparator().diff(reference, subject);
    QCOMPARE(describe(diffs), QStringList({"port Modified data"}));
    // Code that shows a Modified record must therefore cope with an empty change list and not read
    // its first entry unchecked.
    QVERIFY(diffs.first()->getChangeList().isEmpty());
}

void tst_ListComparator::constParametersCompareLikeTheOthers()
{
    ParameterComparator comparator;
    // The pointers are converted to point to const on both sides, so these calls compare
    // parameters that may not be changed.
    QSharedPointer<const Parameter> eight = parameter("width", "8");
    QVERIFY(comparator.compare(eight, QSharedPointer<const Parameter>(parameter("width", "8"))));
    QVERIFY(!comparator.compare(eight, QSharedPointer<const Parameter>(parameter("width", "16"))));
    // Nulls follow the same rule as for ports: one null is unequal to an element, two nulls are
    // equal.
    QVERIFY(!comparator.compare(eight, QSharedPointer<const Parameter>()));
    QVERIFY(comparator.compare(QSharedPointer<const Parameter>(), QSharedPointer<const Parameter>()));
}

QTEST_MAIN(tst_ListComparator)
#include "tst_ListComparator.moc"
