/*
 * Builds, adapts and tidies orthogonal routes, working only on the lists passed in. createRoute
 * walks from corner to corner with nextCorner until it stands one stub in front of the second end.
 * adaptRoute tries to keep an existing route when an end moved and otherwise asks for a new one.
 * Both fixOverlap overloads end in fixPasses, which calls fixSegment for one inner segment at a
 * time; the obstacles reach it through a small view with overlapAt and freeAt, either over sorted
 * lists or over the index.
 */
#include "ConnectionRouting.h"

#include "DiagramUtilities.h"
#include "ObstacleIndex.h"

#include <QVector>

#include <algorithm>

namespace
{
// A route builder that has not reached its target within this many corners has cycled.
const int MAX_ROUTE_STEPS = 100;
// Overlap passes end long before this; a pathological set of obstacles must not hang the editor.
const int MAX_OVERLAP_PASSES = 100;

const float SIDE_STEP = 10.0f;
const float MIN_STUB = 20.0f;
const qreal SEARCH_STEP = 10;
const qreal VERTICAL_MIN = 10;
const qreal VERTICAL_MAX = 100000;
const qreal NEIGHBOUR_DISTANCE = 20;
const qreal HORIZONTAL_RANGE = 500;
const qreal HORIZONTAL_MIN = 30;

// (1, 0) becomes (0, -1): in scene coordinates, where y grows downwards, a line going right turns
// up.
QVector2D quarterTurn(const QVector2D& d)
{
    return QVector2D(d.y(), -d.x());
}

// The next corner of the route builder; d may turn.
QVector2D nextCorner(const QVector2D& c, QVector2D& d, const QVector2D& p1, const QVector2D& t,
    const QVector2D& dir2)
{
    // v is the way left to the target, q its part along the current direction and r its part
    // across it; e measures it along dir2. With c = (0, 0), d = (1, 0) and t = (100, 50), a is 100
    // and r is (0, 50).
    const QVector2D v = t - c;
    const float a = QVector2D::dotProduct(v, d);
    const float e = QVector2D::dotProduct(v, dir2);
    const QVector2D q = d * a;
    const QVector2D r = v - q;

    // The target is straight ahead and the last leg does not run the way dir2 points, so it can be
    // taken in one go. Returning t itself lets the exact comparison in createRoute end the loop.
    if (a > 0 && qFuzzyCompare(q, v) && e <= 0)
    {
        return t;
    }

    QVector2D n;
    if (qFuzzyCompare(c, p1))
    {
        // The first leg has to leave p1 along d. If the target is behind, or lies purely along
        // dir2, the leg is just the minimum stub; otherwise it runs until it is level with the
        // target, but never shorter than the stub.
        if (a <= 0 || (e > 0 && qFuzzyCompare(dir2 * e, v)))
        {
            n = c + d * MIN_STUB;
        }
        else
        {
            n = c + d * (q.length() > MIN_STUB ? q.length() : MIN_STUB);
        }
    }
    else if (a < 0 && qFuzzyCompare(c, p1 + d * MIN_STUB))
    {
        // After a minimum stub with the target still behind, the route turns towards the target's
        // side. The leg is at least SIDE_STEP long, so that the way back does not run over the
        // stub; with nothing across to aim for, a quarter turn picks the side.
        const float s = r.length() >= SIDE_STEP ? r.length() : SIDE_STEP;
        d = r.isNull() ? quarterTurn(d) : r.normalized();
        n = c + d * s;
    }
    else if (r.isNull())
    {
        // The target is on the current line but could not be taken above. A step aside gives the
        // next call a part across the direction to work with.
        d = quarterTurn(d);
        n = c + d * SIDE_STEP;
    }
    else
    {
        n = c + r;
        d = r.normalized();
    }

    // Never enter the target stub from behind.
    const QVector2D w = t - n;
    const float f = QVector2D::dotProduct(w, dir2);
    // From n the rest of the way would run purely along dir2, which is the wrong way into the
    // stub. One more step along d takes the corner off that line. The end of a minimum stub is
    // left in place, since nextCorner recognises it by its exact position on the following call.
    if (f > 0 && qFuzzyCompare(dir2 * f, w) && !qFuzzyCompare(n, p1 + d * MIN_STUB))
    {
        n += d * SIDE_STEP;
    }
    return n;
}

QList<QPointF> plainRoute(const QPointF& p1, const QPointF& p2)
{
    const qreal middle = (p1.x() + p2.x()) / 2;
    return QList<QPointF>{p1, QPointF(middle, p1.y()), QPointF(middle, p2.y()), p2};
}

// The two orientations of the overlap fix: a vertical segment keeps its x, a horizontal its y.
struct Axis
{
    bool vertical;

    // Of a normalized segment, key1 is the smaller and key2 the larger coordinate across its line;
    // they are equal when it is exactly straight.
    qreal key1(const QLineF& s) const { return vertical ? s.x1() : s.y1(); }
    qreal key2(const QLineF& s) const { return vertical ? s.x2() : s.y2(); }
    qreal coordinate(const QPointF& p) const { return vertical ? p.x() : p.y(); }
    void setCoordinate(QPointF& p, qreal value) const { vertical ? p.setX(value) : p.setY(value); }

    // Closed intervals along the segment: touching counts.
    bool overlaps(const QLineF& a, const QLineF& b) const
    {
        if (vertical)
        {
            return !(a.y2() < b.y1() || b.y2() < a.y1());
        }
        return !(a.x2() < b.x1() || b.x2() < a.x1());
    }
};

// An obstacle on the segment's line that overlaps it, found by a binary search of the sorted list.
bool hasOverlap(const QVector<QLineF>& list, qreal c0, const QLineF& s, const Axis& axis)
{
    int lo = 0;
    int hi = list.size() - 1;
    while (lo <= hi)
    {
        const int mid = (lo + hi) / 2;
        if (c0 > axis.key1(list.at(mid)))
        {
            lo = mid + 1;
        }
        else if (c0 < axis.key2(list.at(mid)))
        {
            hi = mid - 1;
        }
        else
        {
            // The search stops at some obstacle whose keys both equal c0, and others on the same
            // line may stand on either side of it in the list, so both directions are scanned.
            for (int j = mid; j < list.size() && qFuzzyCompare(axis.key1(list.at(j)), c0); ++j)
            {
                if (axis.overlaps(list.at(j), s))
                {
                    return true;
                }
            }
            for (int j = mid - 1; j >= 0 && qFuzzyCompare(axis.key1(list.at(j)), c0); --j)
            {
                if (axis.overlaps(list.at(j), s))
                {
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

// No obstacle lies on the line at c and overlaps the segment.
bool isFree(const QVector<QLineF>& list, qreal c, const QLineF& s, const Axis& axis)
{
    // qFuzzyCompare accepts a relative difference of about 1e-12, so a window ten times as wide
    // holds every obstacle it could match. At c = 1000 that is 1e-8 either way; the loop then
    // applies the exact test.
    const qreal window = qAbs(c) * 1e-11;
    auto it = std::lower_bound(list.cbegin(), list.cend(), c - window,
        [&axis](const QLineF& obstacle, qreal value) { return axis.key1(obstacle) < value; });
    for (; it != list.cend() && axis.key1(*it) <= c + window; ++it)
    {
        if (qFuzzyCompare(axis.key1(*it), c) && axis.overlaps(*it, s))
        {
            return false;
        }
    }
    return true;
}

// The sorted segments of one axis, for one route.
struct SortedSegments
{
    // A reference: the list must outlive this view and be sorted by key1, since both searches are
    // binary.
    const QVector<QLineF>& list;

    bool overlapAt(qreal c0, const QLineF& s, const Axis& axis) const { return hasOverlap(list, c0, s, axis); }
    bool freeAt(qreal c, const QLineF& s, const Axis& axis) const { return isFree(list, c, s, axis); }
};

// The indexed segments of many routes, less those of the routes to ignore, and the moved route's
// own first and last segment.
struct IndexedSegments
{
    const ObstacleIndex& index;
    const QVector<const void*>& ignored;
    const QVector<QLineF>& ownEnds;

    bool overlapAt(qreal c0, const QLineF& s, const Axis& axis) const { return !freeAt(c0, s, axis); }

    bool freeAt(qreal c, const QLineF& s, const Axis& axis) const
    {
        const qreal from = axis.vertical ? s.y1() : s.x1();
        const qreal to = axis.vertical ? s.y2() : s.x2();
        return !index.occupied(axis.vertical, c, from, to, ignored) &&
            std::none_of(ownEnds.cbegin(), ownEnds.cend(),
                [&](const QLineF& end) { return qFuzzyCompare(axis.key1(end), c) && axis.overlaps(end, s); });
    }
};

// Shifts the segment from point i to i + 1 sideways in steps of SEARCH_STEP to the nearest free
// line within bounds. Both points get the same coordinate, so the neighbouring segments only
// change length and the route stays orthogonal. It reads points i - 1 and i + 2, so i must be an
// inner segment.
template <typename Segments>
bool fixSegment(QList<QPointF>& route, int i, const Segments& segments, const Axis& axis)
{
    const QLineF s = ConnectionRouting::normalizedSegment(route.at(i), route.at(i + 1));
    const qreal c0 = axis.key1(s);
    if (!segments.overlapAt(c0, s, axis))
    {
        return false;
    }

    qreal low = VERTICAL_MIN;
    qreal high = VERTICAL_MAX;
    // A vertical segment stays at least NEIGHBOUR_DISTANCE from the previous and next corners, on
    // the side where it is now, so that the segments beside it neither vanish nor turn round. At x
    // = 100 between corners at 40 and 200 it may move from 60 to 180.
    if (axis.vertical)
    {
        const qreal c = route.at(i).x();
        const qreal next = route.at(i + 2).x();
        const qreal previous = route.at(i - 1).x();
        if (c > next)
        {
            low = qMax(low, next + NEIGHBOUR_DISTANCE);
        }
        else
        {
            high = qMin(high, next - NEIGHBOUR_DISTANCE);
        }
        if (c > previous)
        {
            low = qMax(low, previous + NEIGHBOUR_DISTANCE);
        }
        else
        {
            high = qMin(high, previous - NEIGHBOUR_DISTANCE);
        }
    }
    else
    {
        low = qMax(route.at(i).y() - HORIZONTAL_RANGE, HORIZONTAL_MIN);
        high = route.at(i).y() + HORIZONTAL_RANGE;
    }

    int largerSteps = 0;
    // The larger side is searched first and its result limits the search on the smaller side. With
    // free lines at +30 and -20, largerSteps is 3, step 2 downwards succeeds and the segment moves
    // by -20; with +20 and -20 it moves by +20.
    for (int step = 1; c0 + step * SEARCH_STEP <= high; ++step)
    {
        if (segments.freeAt(c0 + step * SEARCH_STEP, s, axis))
        {
            largerSteps = step;
            break;
        }
    }
    int smallerSteps = 0;
    // Only a nearer place on the smaller side wins: at the same distance the larger one does.
    for (int step = 1; c0 - step * SEARCH_STEP >= low && (largerSteps == 0 || step < largerSteps); ++step)
    {
        if (segments.freeAt(c0 - step * SEARCH_STEP, s, axis))
        {
            smallerSteps = step;
            break;
        }
    }

    qreal result = c0;
    if (largerSteps > 0 && (smallerSteps == 0 || largerSteps <= smallerSteps))
    {
        result = c0 + largerSteps * SEARCH_STEP;
    }
    else if (smallerSteps > 0)
    {
        result = c0 - smallerSteps * SEARCH_STEP;
    }

    // Nothing free within the bounds leaves the segment where it is. Answering false keeps it from
    // causing another pass.
    if (qFuzzyCompare(result, c0))
    {
        return false;
    }
    axis.setCoordinate(route[i], result);
    axis.setCoordinate(route[i + 1], result);
    return true;
}

// Repeated passes over the inner segments while one of them moved; true when any did.
template <typename Segments>
bool fixPasses(QList<QPointF>& route, const Segments& vertical, const Segments& horizontal)
{
    const int n = route.size();
    const Axis verticalAxis{true};
    const Axis horizontalAxis{false};
    bool movedAny = false;
    bool changed = true;
    for (int pass = 0; changed && n >= 4 && pass < MAX_OVERLAP_PASSES; ++pass)
    {
        changed = false;
        // The first and last segments are left out because their outer points sit on the
        // endpoints; a route of four points has one inner segment, i = 1. Moving a segment changes
        // the length of its neighbours, which may then meet new obstacles, hence the further
        // passes.
        for (int i = 1; i < n - 2; ++i)
        {
            if (qFuzzyCompare(route.at(i).x(), route.at(i + 1).x()))
            {
                // fixSegment stands before the || so that it runs even when an earlier segment has
                // already moved in this pass.
                changed = fixSegment(route, i, vertical, verticalAxis) || changed;
            }
            else if (qFuzzyCompare(route.at(i).y(), route.at(i + 1).y()))
            {
                changed = fixSegment(route, i, horizontal, horizontalAxis) || changed;
            }
        }
        movedAny = movedAny || changed;
    }
    return movedAny;
}
}

QList<QPointF> ConnectionRouting::createRoute(const QPointF& p1, const QPointF& p2, const QVector2D& dir1,
    const QVector2D& dir2)
{
    QList<QPointF> route{p1};
    // Ends in the same place give a single point, which simplifyPath leaves alone and adaptRoute
    // answers with Reroute.
    if (p1 == p2)
    {
        return route;
    }

    const QVector2D start(p1);
    const QVector2D target = QVector2D(p2) + dir2 * MIN_STUB;
    QVector2D direction = dir1;
    if (direction.isNull())
    {
        direction = QVector2D(p2.x() >= p1.x() ? 1.0f : -1.0f, 0.0f);
    }

    QVector2D current = start;
    int steps = 0;
    // From (0, 0) facing right to (100, 50) facing left the target is (80, 50). The first leg goes
    // level with it to (80, 0), the second down to (80, 50), and p2 is appended below, giving four
    // points.
    while (current != target)
    {
        if (++steps > MAX_ROUTE_STEPS)
        {
            return plainRoute(p1, p2);
        }
        current = nextCorner(current, direction, start, target, dir2);
        route.append(current.toPointF());
    }

    // With a null dir2 the target is p2 itself and already in the route.
    if (!qFuzzyCompare(target, QVector2D(p2)))
    {
        route.append(p2);
    }
    return route;
}

bool ConnectionRouting::simplifyPath(QList<QPointF>& route)
{
    if (route.size() < 3)
    {
        return false;
    }

    int i = 0;
    while (i < route.size() - 2)
    {
        const QVector2D u = QVector2D(route.at(i + 1) - route.at(i)).normalized();
        const QVector2D w(route.at(i + 2) - route.at(i + 1));
        // The next segment equals its own projection on this one, so both lie on one line. This
        // also holds when it doubles back or has no length. After a removal i stays, so that the
        // lengthened segment is tested against the following one: (0, 0), (80, 0), (100, 0) loses
        // its middle point.
        if (qFuzzyCompare(u * QVector2D::dotProduct(w, u), w))
        {
            route.removeAt(i + 1);
        }
        else
        {
            ++i;
        }
    }
    return true;
}

// On Reroute the route may already have been altered, with the end moved and the inner corners
// snapped, so it is no longer the one passed in.
ConnectionRouting::EndMove ConnectionRouting::adaptRoute(QList<QPointF>& route, const QPointF& end1,
    const QVector2D& direction1, const QPointF& end2, const QVector2D& direction2)
{
    const int n = route.size();
    if (n < 2)
    {
        return EndMove::Reroute;
    }

    const QVector2D d1 = QVector2D(end1) - QVector2D(route.first());
    const QVector2D d2 = QVector2D(end2) - QVector2D(route.last());
    // Ends that did not move keep any route: a stored one of more than four corners between ends
    // that face each other would otherwise be routed anew each time the design opens.
    if (d1.isNull() && d2.isNull())
    {
        return EndMove::Unchanged;
    }

    // The ends face each other and the second lies ahead of the first, a position that needs no
    // more than four corners, so a longer route is not worth keeping.
    if (n > 4 && qFuzzyCompare(QVector2D::dotProduct(direction1, direction2), -1.0f) &&
        QVector2D::dotProduct(direction1, QVector2D(end2) - QVector2D(end1)) > 0)
    {
        return EndMove::Reroute;
    }
    // An end moved horizontally against the way it faces. Just x counts, so an end facing up or
    // down does not trigger this.
    if (direction1.x() * d1.x() < 0 || direction2.x() * d2.x() < 0)
    {
        return EndMove::Reroute;
    }
    if (qFuzzyCompare(d1, d2))
    {
        if (d1.isNull())
        {
            return EndMove::Unchanged;
        }
        for (QPointF& point : route)
        {
            point = (QVector2D(point) + d1).toPointF();
        }
        return EndMove::Translated;
    }
    if (d1.isNull() && d2.isNull())
    {
        return EndMove::Unchanged;
    }

    // o is the end that moved, and m, m2 and m3 are the corners inwards from it, so one piece of
    // code serves both ends. With four points and the second end moved they are 3, 2, 1 and 0. m2
    // and m3 are valid indices only from four points on, which is checked before they are used.
    const bool secondEnd = !d2.isNull();
    const int o = secondEnd ? n - 1 : 0;
    const int m = secondEnd ? n - 2 : 1;
    const int m2 = secondEnd ? n - 3 : 2;
    const int m3 = secondEnd ? n - 4 : 3;
    const QVector2D delta = secondEnd ? d2 : d1;
    const QVector2D facing = secondEnd ? direction2 : direction1;
    const QPointF end = secondEnd ? end2 : end1;

    const QVector2D stub = QVector2D(route.at(m) - route.at(o)).normalized();
    bool keep = false;
    if (n >= 4 && n <= 6 && qFuzzyCompare(facing, stub))
    {
        // The corner follows just the part of the movement across the stub, which keeps the stub
        // straight; the part along it changes the stub's length. For a stub along (1, 0) and a
        // delta of (5, 20) the corner moves by (0, 20).
        const float along = QVector2D::dotProduct(delta, stub);
        route[m] = (QVector2D(route.at(m)) + delta - stub * along).toPointF();
        keep = route.at(m).x() >= 10;
    }
    route[o] = end;

    const QVector2D v(route.at(m) - route.at(o));
    // The stub must keep its direction and at least its minimum length: one of 30 whose end moves
    // 15 towards the corner is too short, and the route is built anew.
    if (v.length() < MIN_STUB || !qFuzzyCompare(v.normalized(), stub))
    {
        keep = false;
    }
    else if (keep && n >= 4)
    {
        const QVector2D a = QVector2D(route.at(m2) - route.at(m)).normalized();
        const QVector2D b = QVector2D(route.at(m3) - route.at(m2)).normalized();
        // The segment after the stub must not run back over it. If the two corners coincide it has
        // no direction, and the one after it is judged instead.
        if (QVector2D::dotProduct(stub, a) < 0 || (a.isNull() && QVector2D::dotProduct(stub, b) < 0))
        {
            keep = false;
        }
    }

    // The two outer points are not snapped, as they have to stay exactly on the endpoints.
    for (int i = 1; i < n - 1; ++i)
    {
        route[i] = snapPointToGrid(route.at(i));
    }
    return keep ? EndMove::Adapted : EndMove::Reroute;
}

QLineF ConnectionRouting::normalizedSegment(const QPointF& a, const QPointF& b)
{
    return QLineF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qMax(a.x(), b.x()), qMax(a.y(), b.y()));
}

bool ConnectionRouting::fixOverlap(QList<QPointF>& route, const QList<QList<QPointF>>& obstacleRoutes)
{
    QVector<QLineF> vertical;
    QVector<QLineF> horizontal;
    for (const QList<QPointF>& other : obstacleRoutes)
    {
        for (int i = 0; i + 1 < other.size(); ++i)
        {
            const QLineF segment = normalizedSegment(other.at(i), other.at(i + 1));
            // Whatever is not vertical counts as horizontal, so each segment is in exactly one
            // list.
            if (qFuzzyCompare(other.at(i).x(), other.at(i + 1).x()))
            {
                vertical.append(segment);
            }
            else
            {
                horizontal.append(segment);
            }
        }
    }
    const int n = route.size();
    if (n >= 2)
    {
        // The route's own ends join the horizontal obstacles, so that an inner segment is not laid
        // back along them.
        horizontal.append(normalizedSegment(route.at(0), route.at(1)));
        horizontal.append(normalizedSegment(route.at(n - 2), route.at(n - 1)));
    }
    // hasOverlap and isFree depend on this order by the coordinate across the line.
    std::sort(vertical.begin(), vertical.end(), [](const QLineF& a, const QLineF& b) {
        return a.x1() < b.x1() || (a.x1() == b.x1() && a.y1() < b.y1());
    });
    std::sort(horizontal.begin(), horizontal.end(), [](const QLineF& a, const QLineF& b) {
        return a.y1() < b.y1() || (a.y1() == b.y1() && a.x1() < b.x1());
    });

    return fixPasses(route, SortedSegments{vertical}, SortedSegments{horizontal});
}

bool ConnectionRouting::fixOverlap(QList<QPointF>& route, const ObstacleIndex& obstacles,
    const QVector<const void*>& ignored)
{
    const int n = route.size();
    QVector<QLineF> ownEnds;
    if (n >= 2)
    {
        ownEnds << normalizedSegment(route.at(0), route.at(1)) << normalizedSegment(route.at(n - 2), route.at(n - 1));
    }
    const QVector<QLineF> none;
    // The own ends count as obstacles for horizontal segments alone, as in the overload above.
    return fixPasses(route, IndexedSegments{obstacles, ignored, none}, IndexedSegments{obstacles, ignored, ownEnds});
}
