/*
 * Feeds lists of expression texts to the calculator and compares how often each known parameter id
 * occurs in them. Each table row gets a fresh fixture whose finder knows just that row's ids, and
 * the resulting map is flattened into one line such as "p1=2 p10=1" for the comparison. A
 * calculator with a null finder is tried separately and has to give an empty map.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/ReferenceCalculator.h>

#include <QtTest>

class tst_ReferenceCalculator : public QObject
{
    Q_OBJECT

private slots:
    void countParameterReferences_data();
    void countParameterReferences();
    void withoutFinderNothingCounts();
};

void tst_ReferenceCalculator::countParameterReferences_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("expressions");
    // Each counted id with its count, in key order.
    QTest::addColumn<QString>("expected");

    const QStringList ids = {"p1", "p10", "id_2"};
    QTest::newRow("twice in one expression") << ids << QStringList({"p1*2+p1"}) << "p1=2";
    QTest::newRow("once in each of three texts") << ids << QStringList({"p1", "p1-1", "{p1,0}"}) << "p1=3";
    QTest::newRow("ids in key order") << ids << QStringList({"id_2+p10", "p1"}) << "id_2=1 p1=1 p10=1";
    // Mended: a plain substring count found p1 inside p10, and those counts are saved.
    QTest::newRow("mended: p1 not inside p10") << ids << QStringList({"p10+1"}) << "p10=1";
    QTest::newRow("mended: p1 not inside p1_x") << ids << QStringList({"p1_x"}) << "";
    QTest::newRow("empty texts count nothing") << ids << QStringList({"", "", "p10"}) << "p10=1";
    // Run together, these texts would read p1id_2, which contains both ids, so a match must not
    // cross from one text into the next.
    QTest::newRow("neighbouring texts do not run together") << ids << QStringList({"p", "1", "id_", "2"}) << "";
    QTest::newRow("texts without ids") << ids << QStringList({"8", "'h10"}) << "";
    QTest::newRow("case matters") << ids << QStringList({"P1+ID_2"}) << "";
    QTest::newRow("no ids known") << QStringList() << QStringList({"p1"}) << "";
    QTest::newRow("an id listed twice counted once") << QStringList({"p1", "p1"}) << QStringList({"p1"}) << "p1=1";
}

void tst_ReferenceCalculator::countParameterReferences()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, expressions);
    QFETCH(QString, expected);

    EditorFixture fixture;
    for (const QString& id : ids)
    {
        // The name is the id in upper case, so P1+ID_2 in the "case matters" row spells two names
        // exactly and still counts nothing: ids are matched, not names.
        fixture.add(id, id.toUpper());
    }

    const QMap<QString, int> counts = ReferenceCalculator(fixture.finder).countParameterReferences(expressions);
    QStringList counted;
    // An id without references must have no entry at all, since a zero entry would appear as p1=0
    // and differ from the empty expected text.
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
    {
        counted << QStringLiteral("%1=%2").arg(count.key()).arg(count.value());
    }
    QCOMPARE(counted.join(' '), expected);
}

void tst_ReferenceCalculator::withoutFinderNothingCounts()
{
    QVERIFY(ReferenceCalculator(QSharedPointer<ParameterFinder>()).countParameterReferences({"p1"}).isEmpty());
}

QTEST_GUILESS_MAIN(tst_ReferenceCalculator)
#include "tst_ReferenceCalculator.moc"
