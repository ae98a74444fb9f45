#include <designeditors/framework/GapTracks.h>

#include <QtTest>

namespace
{
// A stretch from top to bottom.
using Stretches = QVector<QPair<qreal, qreal>>;
// The first stretch's track lies left of the second's.
using Orders = QVector<QPair<int, int>>;
}

// The tracks of one gap between columns: stretches that run side by side never share one, the
// orders of lines leaving the gap's two sides on one row hold, and the gap takes no more tracks
// than that needs.
class tst_GapTracks : public QObject
{
    Q_OBJECT

private slots:
    void assign_data();
    void assign();
};

void tst_GapTracks::assign_data()
{
    QTest::addColumn<Stretches>("stretches");
    QTest::addColumn<Orders>("orders");
    QTest::addColumn<QVector<int>>("tracks");
    // The stretches that took a track regardless of an order.
    QTest::addColumn<QVector<int>>("forced");

    QTest::newRow("stretches beside each other take a track each, the topmost the first")
        << Stretches {{100, 300}, {50, 200}, {250, 400}} << Orders {} << QVector<int> {1, 0, 0} << QVector<int> {};
    QTest::newRow("a stretch that begins a step below another's end shares its track")
        << Stretches {{100, 200}, {210, 300}} << Orders {} << QVector<int> {0, 0} << QVector<int> {};
    QTest::newRow("a stretch that begins less than a step below another's end takes a track of its own")
        << Stretches {{100, 200}, {205, 300}} << Orders {} << QVector<int> {0, 1} << QVector<int> {};
    QTest::newRow("a stretch that ends where another begins takes a track of its own")
        << Stretches {{100, 200}, {200, 300}} << Orders {} << QVector<int> {0, 1} << QVector<int> {};
    QTest::newRow("an order puts a stretch right of one it need not avoid")
        << Stretches {{100, 200}, {300, 400}} << Orders {{1, 0}} << QVector<int> {1, 0} << QVector<int> {};
    QTest::newRow("orders in a chain give a track each, left to right")
        << Stretches {{100, 200}, {300, 400}, {500, 600}} << Orders {{2, 1}, {1, 0}} << QVector<int> {2, 1, 0}
        << QVector<int> {};
    QTest::newRow("a stretch waiting for another leaves its track to those below it")
        << Stretches {{100, 200}, {300, 400}, {500, 600}} << Orders {{0, 1}} << QVector<int> {0, 1, 0}
        << QVector<int> {};
    QTest::newRow("orders in a circle: the topmost goes first regardless, the others in order")
        << Stretches {{100, 200}, {300, 400}} << Orders {{0, 1}, {1, 0}} << QVector<int> {0, 1} << QVector<int> {0};
}

void tst_GapTracks::assign()
{
    QFETCH(Stretches, stretches);
    QFETCH(Orders, orders);
    QFETCH(QVector<int>, tracks);
    QFETCH(QVector<int>, forced);
    GapTracks gap;
    for (const auto& stretch : stretches)
    {
        gap.add(stretch.second, stretch.first);
    }
    for (const auto& order : orders)
    {
        gap.order(order.first, order.second);
    }

    int most = 0;
    for (const int track : tracks)
    {
        most = qMax(most, track + 1);
    }
    QCOMPARE(gap.assign(), most);
    QVector<int> given;
    QVector<int> forcedOnes;
    for (int i = 0; i < stretches.size(); ++i)
    {
        given.append(gap.trackOf(i));
        if (gap.forced(i))
        {
            forcedOnes.append(i);
        }
    }
    QCOMPARE(given, tracks);
    QCOMPARE(forcedOnes, forced);
}

QTEST_MAIN(tst_GapTracks)
#include "tst_GapTracks.moc"
