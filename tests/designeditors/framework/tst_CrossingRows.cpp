#include "designeditors/diagramkit/TestEndpoint.h"

#include <designeditors/framework/CrossingRows.h>

#include <QtTest>

#include <memory>
#include <vector>

namespace
{
// Where the items of each wall stand, top and bottom.
using Walls = QVector<QVector<QPair<qreal, qreal>>>;

// A line across the walls first .. last, from the height of its end in the gap left of the first
// wall to that of its end in the gap right of the last.
struct Crossing
{
    int firstWall;
    int lastWall;
    qreal fromY;
    qreal toY;
};
using Crossings = QVector<Crossing>;

// Ends of other lines, in a gap at a height.
using Ends = QVector<QPair<int, qreal>>;

// Two walls whose items leave two rows between them, at 160 and 170, and two above, at 40 and 50.
const QVector<QPair<qreal, qreal>> TWO_ITEMS {{60, 150}, {180, 300}};
}

Q_DECLARE_METATYPE(Crossings)

// The rows on which lines cross columns: each line takes one of its own, through the walls it
// crosses and the gaps beside them, nearest the span between its ends' heights.
class tst_CrossingRows : public QObject
{
    Q_OBJECT

private slots:
    void take_data();
    void take();
};

void tst_CrossingRows::take_data()
{
    QTest::addColumn<Walls>("walls");
    QTest::addColumn<Ends>("ends");
    QTest::addColumn<Crossings>("crossings");
    QTest::addColumn<QVector<qreal>>("rows");

    const Crossing middle {0, 0, 100, 250};
    QTest::newRow("the highest free row within the span, between two items")
        << Walls {TWO_ITEMS} << Ends {} << Crossings {middle} << QVector<qreal> {160};
    QTest::newRow("the next line takes the next row") << Walls {TWO_ITEMS} << Ends {} << Crossings {middle, middle}
                                                      << QVector<qreal> {160, 170};
    QTest::newRow("with no row left within the span, the nearer one above it")
        << Walls {TWO_ITEMS} << Ends {} << Crossings {middle, middle, middle} << QVector<qreal> {160, 170, 50};
    QTest::newRow("with no row left within the span, the nearer one below the column's end")
        << Walls {TWO_ITEMS} << Ends {} << Crossings {middle, middle, {0, 0, 200, 290}}
        << QVector<qreal> {160, 170, 310};
    QTest::newRow("the height of an end that faces a free row, straight on from it")
        << Walls {TWO_ITEMS} << Ends {} << Crossings {{0, 0, 170, 250}} << QVector<qreal> {170};
    QTest::newRow("no row where another line leaves a gap that the line runs through")
        << Walls {TWO_ITEMS} << Ends {{1, 160}} << Crossings {middle} << QVector<qreal> {170};
    QTest::newRow("an end off the grid keeps the rows on both sides of it")
        << Walls {TWO_ITEMS} << Ends {{1, 165}} << Crossings {middle} << QVector<qreal> {50};
    QTest::newRow("a row taken in a gap is no row for a line across the next wall")
        << Walls {TWO_ITEMS, TWO_ITEMS} << Ends {} << Crossings {middle, {1, 1, 100, 250}}
        << QVector<qreal> {160, 170};
    QTest::newRow("a row taken in the gaps beyond the next wall is one for it")
        << Walls {TWO_ITEMS, TWO_ITEMS, TWO_ITEMS} << Ends {} << Crossings {middle, {2, 2, 100, 250}}
        << QVector<qreal> {160, 160};
    QTest::newRow("a line across two walls takes a row free in both")
        << Walls {TWO_ITEMS, {{60, 160}, {180, 300}}} << Ends {} << Crossings {{0, 1, 100, 250}}
        << QVector<qreal> {170};
}

void tst_CrossingRows::take()
{
    QFETCH(Walls, walls);
    QFETCH(Ends, ends);
    QFETCH(Crossings, crossings);
    QFETCH(QVector<qreal>, rows);
    std::vector<std::unique_ptr<TestEndpoint>> endpoints;
    const auto endpoint = [&endpoints]() {
        endpoints.push_back(std::make_unique<TestEndpoint>(QStringLiteral("end")));
        return endpoints.back().get();
    };
    CrossingRows crossingRows(walls, crossings.size());
    for (const auto& other : ends)
    {
        crossingRows.addEnd(other.first, other.second, endpoint());
    }
    QVector<QPair<CrossingRows::End, CrossingRows::End>> lineEnds;
    for (const Crossing& crossing : crossings)
    {
        const CrossingRows::End from {crossing.fromY, crossing.firstWall, endpoint()};
        const CrossingRows::End to {crossing.toY, crossing.lastWall + 1, endpoint()};
        crossingRows.addEnd(from.gap, from.y, from.end);
        crossingRows.addEnd(to.gap, to.y, to.end);
        lineEnds.append({from, to});
    }

    QVector<qreal> taken;
    for (int i = 0; i < crossings.size(); ++i)
    {
        qreal row = -1;
        QVERIFY(crossingRows.take(crossings.at(i).firstWall, crossings.at(i).lastWall, lineEnds.at(i).first,
            lineEnds.at(i).second, row));
        taken.append(row);
    }
    QCOMPARE(taken, rows);
}

QTEST_MAIN(tst_CrossingRows)
#include "tst_CrossingRows.moc"
