/*
 * Table-driven checks of the free functions in ConnectionRouting, which work on a Route, a list of
 * corner points. createRoute builds a route between two placed and facing ends, simplifyPath drops
 * needless corners, adaptRoute lets an existing route follow moved ends, and fixOverlap shifts a
 * segment off other routes. The last three change the route they are given and report through
 * their return value, so the tests check both. Expected routes for createRoute are those left
 * after simplifyPath, while the random test looks at the raw result.
 */
#include "RouteText.h"

#include <designeditors/framework/ConnectionRouting.h>

#include <QRandomGenerator>
#include <QtTest>

using ConnectionRouting::EndMove;

// The data tables carry EndMove inside a QVariant, which needs the type declared before the first
// addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(EndMove)

class tst_ConnectionRouting : public QObject
{
    Q_OBJECT

private slots:
    void createRoute_data();
    void createRoute();
    void createRouteEndsOnRandomPlacements();
    void simplifyPath_data();
    void simplifyPath();
    void adaptRoute_data();
    void adaptRoute();
    void fixOverlap_data();
    void fixOverlap();
};

namespace
{
// Scene coordinates: y grows downwards, so UP is negative. A direction is the way an end faces, so
// a line into an end facing LEFT arrives travelling right. NONE is the zero vector, an end without
// a facing.
const QVector2D RIGHT(1, 0);
const QVector2D LEFT(-1, 0);
const QVector2D UP(0, -1);
const QVector2D DOWN(0, 1);
const QVector2D NONE(0, 0);
}

void tst_ConnectionRouting::createRoute_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QVector2D>("dir1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QVector2D>("dir2");
    QTest::addColumn<Route>("expected");

    // The last 20 units before p2 are its stub, so the line turns at x 100 - 20 = 80 and enters
    // along y 50.
    QTest::newRow("ahead and below: out, across, in") << QPointF(0, 0) << RIGHT << QPointF(100, 50) << LEFT
        << Route{{0, 0}, {80, 0}, {80, 50}, {100, 50}};
    // The stub leaves to x 20, a side step of 10 clears the line y 0, and the way back stops at
    // -100 + 20 = -80 so that p2 is entered from the side it faces.
    QTest::newRow("behind, both facing right: a stub, a side step, back")
        << QPointF(0, 0) << RIGHT << QPointF(-100, 0) << RIGHT
        << Route{{0, 0}, {20, 0}, {20, -10}, {-80, -10}, {-80, 0}, {-100, 0}};
    // The same shape on the other axis: stub to y -20, side step to x -10, then past the target to
    // -100 - 20 = -120 and back down into it.
    QTest::newRow("straight up into a port facing up: around its stub")
        << QPointF(0, 0) << UP << QPointF(0, -100) << UP
        << Route{{0, 0}, {0, -20}, {-10, -20}, {-10, -120}, {0, -120}, {0, -100}};
    QTest::newRow("facing ports on one line go straight") << QPointF(0, 0) << RIGHT << QPointF(100, 0) << LEFT
        << Route{{0, 0}, {100, 0}};
    QTest::newRow("coincident points give one point") << QPointF(30, 30) << RIGHT << QPointF(30, 30) << LEFT
        << Route{{30, 30}};
    // Without a facing at p2 no stub is kept, so the first run goes on to x 100 instead of turning
    // at 80.
    QTest::newRow("no end direction ends at the point") << QPointF(0, 0) << RIGHT << QPointF(100, 50) << NONE
        << Route{{0, 0}, {100, 0}, {100, 50}};
    // A zero start direction is replaced by a horizontal one towards p2, which gives the same
    // corners as the first row; the next row is its mirror image, turning at -100 + 20 = -80.
    QTest::newRow("mended: no start direction leaves towards the right")
        << QPointF(0, 0) << NONE << QPointF(100, 50) << LEFT << Route{{0, 0}, {80, 0}, {80, 50}, {100, 50}};
    QTest::newRow("mended: no start direction leaves towards the left")
        << QPointF(0, 0) << NONE << QPointF(-100, 50) << RIGHT
        << Route{{0, 0}, {-80, 0}, {-80, 50}, {-100, 50}};
}

void tst_ConnectionRouting::createRoute()
{
    QFETCH(QPointF, p1);
    QFETCH(QVector2D, dir1);
    QFETCH(QPointF, p2);
    QFETCH(QVector2D, dir2);
    QFETCH(Route, expected);

    Route route = ConnectionRouting::createRoute(p1, p2, dir1, dir2);
    ConnectionRouting::simplifyPath(route);
    COMPARE_ROUTE(route, expected);
}

// Mended: off-grid placements, where single-precision steps never met the target exactly, used
// to append corners without end.
void tst_ConnectionRouting::createRouteEndsOnRandomPlacements()
{
    const QList<QVector2D> directions{RIGHT, LEFT, UP, DOWN};
    // The fixed seed repeats the same placements on each run, so a failing route can be
    // reproduced.
    QRandomGenerator random(1685);
    for (int i = 0; i < 20000; ++i)
    {
        const QPointF p1(random.bounded(4000.0), random.bounded(4000.0));
        const QPointF p2(random.bounded(4000.0), random.bounded(4000.0));
        const QVector2D dir1 = directions.at(random.bounded(4));
        const QVector2D dir2 = directions.at(random.bounded(4));
        const Route route = ConnectionRouting::createRoute(p1, p2, dir1, dir2);
        // The size limit catches routes that do reach p2 but pile up corners on the way. No
        // simplifyPath runs before this check, so it holds for what createRoute itself returns.
        QVERIFY2(route.first() == p1 && route.last() == p2 && route.size() <= 102, qPrintable(routeText(route)));
    }
}

void tst_ConnectionRouting::simplifyPath_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<Route>("expected");
    // The expected return value. It tells whether the route was long enough to be examined, not
    // whether it changed: the row whose corners stay still expects true.
    QTest::addColumn<bool>("lookedAt");

    // The turn at x 50 lies outside its neighbours 0 and 20, yet it goes too: sharing a line with
    // them is enough.
    QTest::newRow("doubling back on its line") << Route{{0, 0}, {50, 0}, {20, 0}, {20, 30}}
                                               << Route{{0, 0}, {20, 0}, {20, 30}} << true;
    QTest::newRow("corners along one line") << Route{{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 40}}
                                            << Route{{0, 0}, {20, 0}, {20, 40}} << true;
    QTest::newRow("real corners stay") << Route{{0, 0}, {80, 0}, {80, 50}, {100, 50}}
                                       << Route{{0, 0}, {80, 0}, {80, 50}, {100, 50}} << true;
    QTest::newRow("two points are not looked at") << Route{{0, 0}, {10, 0}} << Route{{0, 0}, {10, 0}} << false;
}

void tst_ConnectionRouting::simplifyPath()
{
    QFETCH(Route, route);
    QFETCH(Route, expected);
    QFETCH(bool, lookedAt);

    // This call must come before the comparison because it edits the route in place.
    QCOMPARE(ConnectionRouting::simplifyPath(route), lookedAt);
    COMPARE_ROUTE(route, expected);
}

void tst_ConnectionRouting::adaptRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QPointF>("end1");
    QTest::addColumn<QVector2D>("dir1");
    QTest::addColumn<QPointF>("end2");
    QTest::addColumn<QVector2D>("dir2");
    QTest::addColumn<EndMove>("result");
    QTest::addColumn<Route>("expected");

    // End 1 has a stub from x 0 to 80 and end 2 one from 80 to 100; the rows below move the ends
    // away from these places.
    const Route corner{{0, 0}, {80, 0}, {80, 50}, {100, 50}};
    QTest::newRow("nothing moved") << corner << QPointF(0, 0) << RIGHT << QPointF(100, 50) << LEFT
                                   << EndMove::Unchanged << corner;
    QTest::newRow("both ends moved alike: translated")
        << corner << QPointF(0, 10) << RIGHT << QPointF(100, 60) << LEFT << EndMove::Translated
        << Route{{0, 10}, {80, 10}, {80, 60}, {100, 60}};
    // Both ends move by (10, 10), but +10 in x pushes end 2 against its LEFT facing, and that
    // rules out a plain translation.
    QTest::newRow("both moved alike, end 2 against its facing: re-routed")
        << corner << QPointF(10, 10) << RIGHT << QPointF(110, 60) << LEFT << EndMove::Reroute << Route();
    // Only y changes, 50 to 70, so the corner (80, 50) moves to (80, 70) and the stub keeps its
    // length of 20.
    QTest::newRow("end 2 moved across its stub: its corner follows")
        << corner << QPointF(0, 0) << RIGHT << QPointF(100, 70) << LEFT << EndMove::Adapted
        << Route{{0, 0}, {80, 0}, {80, 70}, {100, 70}};
    QTest::newRow("end 1 moved across its stub: its corner follows")
        << corner << QPointF(0, -20) << RIGHT << QPointF(100, 50) << LEFT << EndMove::Adapted
        << Route{{0, -20}, {80, -20}, {80, 50}, {100, 50}};
    // The offsets are (0, 10) and (0, 20). The result still starts at (0, 0), so Adapted does not
    // promise that end 1 is on its new place.
    QTest::newRow("both moved differently: end 2 alone adapts")
        << corner << QPointF(0, 10) << RIGHT << QPointF(100, 70) << LEFT << EndMove::Adapted
        << Route{{0, 0}, {80, 0}, {80, 70}, {100, 70}};
    QTest::newRow("end 2 moved back past its facing") << corner << QPointF(0, 0) << RIGHT << QPointF(120, 50)
                                                      << LEFT << EndMove::Reroute << Route();
    // The corner stays at x 80, which would leave a stub of 90 - 80 = 10.
    QTest::newRow("the stub would be shorter than 20") << corner << QPointF(0, 0) << RIGHT << QPointF(90, 70)
                                                       << LEFT << EndMove::Reroute << Route();
    // The stub would be long enough, 5 + 15 = 20, so it is the corner's own x of 5 that forces the
    // new route.
    QTest::newRow("the stub corner would stand left of x 10")
        << Route{{-15, 0}, {5, 0}, {5, 50}, {100, 50}} << QPointF(-15, 20) << RIGHT << QPointF(100, 50) << LEFT
        << EndMove::Reroute << Route();
    QTest::newRow("facing ends, end 2 ahead of a long route")
        << Route{{0, 0}, {20, 0}, {20, -40}, {140, -40}, {140, 30}, {120, 30}} << QPointF(0, 0) << RIGHT
        << QPointF(120, 40) << LEFT << EndMove::Reroute << Route();
    QTest::newRow("a two-point route has no stub to keep")
        << Route{{0, 0}, {100, 0}} << QPointF(0, 0) << RIGHT << QPointF(100, 20) << LEFT << EndMove::Reroute
        << Route();
}

void tst_ConnectionRouting::adaptRoute()
{
    QFETCH(Route, route);
    QFETCH(QPointF, end1);
    QFETCH(QVector2D, dir1);
    QFETCH(QPointF, end2);
    QFETCH(QVector2D, dir2);
    QFETCH(EndMove, result);
    QFETCH(Route, expected);

    QCOMPARE(ConnectionRouting::adaptRoute(route, end1, dir1, end2, dir2), result);
    // After Reroute the caller has to build a new route, so what is left in this one is not
    // checked and the table holds an empty placeholder.
    if (result != EndMove::Reroute)
    {
        COMPARE_ROUTE(route, expected);
    }
}

void tst_ConnectionRouting::fixOverlap_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QList<Route>>("obstacles");
    QTest::addColumn<Route>("expected");

    // The middle segment, at x 50 from y 100 to 200, is the one that obstacles are laid on.
    const Route zigzag{{0, 100}, {50, 100}, {50, 200}, {150, 200}};
    QTest::newRow("both sides free: the larger x") << zigzag << QList<Route>{{{50, 120}, {50, 180}}}
                                                   << Route{{0, 100}, {60, 100}, {60, 200}, {150, 200}};
    // The obstacle at x 60 covers the whole height of the segment, so 50 + 10 is refused and 50 -
    // 10 = 40 is used.
    QTest::newRow("x + 10 taken: x - 10") << zigzag << QList<Route>{{{50, 120}, {50, 180}}, {{60, 0}, {60, 300}}}
                                          << Route{{0, 100}, {40, 100}, {40, 200}, {150, 200}};
    // The y ranges 100..200 and 200..260 share just the value 200, and that already makes the
    // segment move.
    QTest::newRow("touching at an end counts as overlap")
        << zigzag << QList<Route>{{{50, 200}, {50, 260}}} << Route{{0, 100}, {60, 100}, {60, 200}, {150, 200}};
    QTest::newRow("no overlap in y: unchanged") << zigzag << QList<Route>{{{50, 210}, {50, 260}}} << zigzag;
    // At x 60 the last piece would shrink to 70 - 60 = 10, so the segment goes to 40 although no
    // obstacle stands at 60.
    QTest::newRow("the next corner 20 away bounds the larger side")
        << Route{{0, 100}, {50, 100}, {50, 200}, {70, 200}} << QList<Route>{{{50, 120}, {50, 180}}}
        << Route{{0, 100}, {40, 100}, {40, 200}, {70, 200}};
    QTest::newRow("boxed in by both neighbours: unchanged")
        << Route{{30, 100}, {50, 100}, {50, 200}, {70, 200}} << QList<Route>{{{50, 120}, {50, 180}}}
        << Route{{30, 100}, {50, 100}, {50, 200}, {70, 200}};
    QTest::newRow("horizontal at y 35 never goes above 30")
        << Route{{100, 0}, {100, 35}, {200, 35}, {200, 100}} << QList<Route>{{{120, 35}, {180, 35}}}
        << Route{{100, 0}, {100, 45}, {200, 45}, {200, 100}};
    QTest::newRow("horizontal, both sides free: the larger y")
        << Route{{100, 0}, {100, 200}, {200, 200}, {200, 300}} << QList<Route>{{{120, 200}, {180, 200}}}
        << Route{{100, 0}, {100, 210}, {200, 210}, {200, 300}};
    // Both places 10 away are taken, 60 by an obstacle covering only part of the height. At
    // distance 20 both 30 and 70 are free, and 70 wins.
    QTest::newRow("the nearest free x on either side, ties to the larger")
        << zigzag << QList<Route>{{{50, 120}, {50, 180}}, {{40, 0}, {40, 300}}, {{60, 0}, {60, 150}}}
        << Route{{0, 100}, {70, 100}, {70, 200}, {150, 200}};
    // The overlapped segment ends in the route's last point; shifting it would pull the line off
    // its end.
    QTest::newRow("three points have no inner segment to move")
        << Route{{0, 100}, {50, 100}, {50, 200}} << QList<Route>{{{50, 120}, {50, 180}}}
        << Route{{0, 100}, {50, 100}, {50, 200}};
}

void tst_ConnectionRouting::fixOverlap()
{
    QFETCH(Route, route);
    QFETCH(QList<Route>, obstacles);
    QFETCH(Route, expected);

    // Kept because fixOverlap edits the route; its return value has to be true exactly when the
    // corners differ from these.
    const Route original = route;
    const bool moved = ConnectionRouting::fixOverlap(route, obstacles);
    COMPARE_ROUTE(route, expected);
    QCOMPARE(moved, expected != original);
}

// The functions under test are plain geometry, so no application object is created.
QTEST_APPLESS_MAIN(tst_ConnectionRouting)

#include "tst_ConnectionRouting.moc"
