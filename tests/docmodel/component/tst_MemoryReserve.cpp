/*
 * Checks how a reserve of address areas reports overlaps, first with the ids ignored and then only
 * between areas that carry the same id. Each test is driven by a table whose rows give the areas,
 * the expected yes or no answer and the expected messages. Both tests build the reserve through
 * one helper, ask for the flag first and then collect the messages from the same object, so the
 * two answers must agree.
 */
#include <docmodel/component/MemoryReserve.h>

#include <QtTest>

// Both ends belong to the area: 0 to 3 and 4 to 7 are apart, while 0 to 3 and 3 to 7 share address
// 3.
struct Area
{
    QString id;
    qint64 begin;
    qint64 end;
};
// Lets a QTest data column store the list and QFETCH read it back by type.
Q_DECLARE_METATYPE(QList<Area>)

class tst_MemoryReserve : public QObject
{
    Q_OBJECT

private slots:
    void overlap_data();
    void overlap();

    void idDependantOverlap_data();
    void idDependantOverlap();

private:
    static MemoryReserve reserveOf(const QList<Area>& areas)
    {
        MemoryReserve reserve;
        // Areas are added in row order, so a row can hand them over out of address order.
        for (const Area& area : areas)
            reserve.addArea(area.id, area.begin, area.end);
        return reserve;
    }
};

void tst_MemoryReserve::overlap_data()
{
    QTest::addColumn<QList<Area>>("areas");
    QTest::addColumn<bool>("hasOverlap");
    QTest::addColumn<QVector<QString>>("messages");

    QTest::newRow("empty") << QList<Area>() << false << QVector<QString>();
    QTest::newRow("adjacent areas do not overlap")
        << QList<Area>{{"r0", 0, 3}, {"r1", 4, 7}} << false << QVector<QString>();
    QTest::newRow("a shared end address overlaps")
        << QList<Area>{{"r0", 0, 3}, {"r1", 3, 7}} << true
        << QVector<QString>{"Registers r0 and r1 overlap within addressBlock b"};
    // By first address the order is first, second, late. Address 2 lies within 0 to 3, and 8 is
    // past 5, so one message is expected.
    QTest::newRow("messages follow the first addresses, not the order added")
        << QList<Area>{{"late", 8, 9}, {"first", 0, 3}, {"second", 2, 5}} << true
        << QVector<QString>{"Registers first and second overlap within addressBlock b"};
    QTest::newRow("one wide area over two small ones gives one message per pair")
        << QList<Area>{{"wide", 0, 10}, {"low", 2, 3}, {"high", 5, 6}} << true
        << QVector<QString>{"Registers wide and low overlap within addressBlock b",
                            "Registers wide and high overlap within addressBlock b"};
    // Area c starts at 50, after b ends at 20 but before a ends at 100. Comparing only neighbours
    // would miss the pair a and c.
    QTest::newRow("a later area overlapping an earlier, not its neighbour")
        << QList<Area>{{"a", 0, 100}, {"b", 10, 20}, {"c", 50, 60}} << true
        << QVector<QString>{"Registers a and b overlap within addressBlock b",
                            "Registers a and c overlap within addressBlock b"};
    QTest::newRow("ids do not matter")
        << QList<Area>{{"same", 0, 3}, {"same", 1, 2}} << true
        << QVector<QString>{"Registers same and same overlap within addressBlock b"};
}

void tst_MemoryReserve::overlap()
{
    QFETCH(QList<Area>, areas);
    QFETCH(bool, hasOverlap);
    QFETCH(QVector<QString>, messages);

    MemoryReserve reserve = reserveOf(areas);
    QCOMPARE(reserve.hasOverlap(), hasOverlap);

    // The list starts with an entry to show that messages are appended and earlier ones kept.
    QVector<QString> errors{"earlier message"};
    reserve.findErrorsInOverlap(errors, "Registers", "addressBlock b");
    QCOMPARE(errors, QVector<QString>{"earlier message"} + messages);
}

void tst_MemoryReserve::idDependantOverlap_data()
{
    QTest::addColumn<QList<Area>>("areas");
    QTest::addColumn<bool>("hasOverlap");
    QTest::addColumn<QVector<QString>>("messages");

    // Area b lies inside the first a but has another id, and the two a areas only touch at 3 and
    // 4.
    QTest::newRow("other ids between do not count")
        << QList<Area>{{"a", 0, 3}, {"b", 1, 2}, {"a", 4, 5}} << false << QVector<QString>();
    QTest::newRow("same id sharing an end address")
        << QList<Area>{{"a", 0, 3}, {"a", 3, 5}} << true
        << QVector<QString>{"Multiple definitions of port a overlap within bus interface i"};
    // Three areas form three overlapping pairs, yet two messages are expected, unlike the check
    // without ids, which reports every pair.
    QTest::newRow("three of one id give one message per overlapped area")
        << QList<Area>{{"a", 0, 9}, {"a", 2, 9}, {"a", 4, 9}} << true
        << QVector<QString>{"Multiple definitions of port a overlap within bus interface i",
                            "Multiple definitions of port a overlap within bus interface i"};
    QTest::newRow("different ids overlapping")
        << QList<Area>{{"a", 0, 9}, {"b", 2, 9}} << false << QVector<QString>();
}

void tst_MemoryReserve::idDependantOverlap()
{
    QFETCH(QList<Area>, areas);
    QFETCH(bool, hasOverlap);
    QFETCH(QVector<QString>, messages);

    MemoryReserve reserve = reserveOf(areas);
    QCOMPARE(reserve.hasIdDependantOverlap(), hasOverlap);

    QVector<QString> errors;
    reserve.findErrorsInIdDependantOverlap(errors, "port", "bus interface i");
    QCOMPARE(errors, messages);
}

QTEST_GUILESS_MAIN(tst_MemoryReserve)
#include "tst_MemoryReserve.moc"
