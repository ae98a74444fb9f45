/*
 * Builds a route from a stub out of each end and the corners that join the two stubs' ends. The
 * fixed shapes are asked first; failing them, a best-first search (A*) runs over one area after
 * another until one yields corners. It works on a grid through the first stub's end, with the
 * second's row and column added, and each state pairs a grid point with the heading it was reached
 * by. Costs, predecessors and queue belong to one search object, run once per area.
 */
#include "ClearRouteSearch.h"

#include "ClearRouteShapes.h"
#include "ConnectionRouting.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>
#include <vector>

namespace
{
// ClearRouteShapes steps by the same 10, and ClearRoutes looks for lines in the way along the same
// stub of 20, so these values change together.
const qreal STEP = 10;
const qreal STUB = 20;
// A turn costs as much as this much length: of two routes, the one with fewer turns wins unless
// it is much longer.
const qreal TURN_COST = 30;

// The values 0 to 3 index the table in reverse() and fill the lowest part of a state's number, so
// their order matters.
enum Heading
{
    EAST,
    WEST,
    SOUTH,
    NORTH
};

// Scene y grows downwards, so a positive y is SOUTH. A diagonal counts as horizontal: (3, -3)
// gives EAST.
Heading headingOf(const QVector2D& direction)
{
    if (qAbs(direction.x()) >= qAbs(direction.y()))
    {
        return direction.x() >= 0 ? EAST : WEST;
    }
    return direction.y() >= 0 ? SOUTH : NORTH;
}

Heading reverse(Heading heading)
{
    static const Heading reversed[] {WEST, EAST, NORTH, SOUTH};
    return reversed[heading];
}

bool isVertical(Heading heading)
{
    return heading == SOUTH || heading == NORTH;
}

// The coordinates of one axis: the grid through the origin across the range, and the extra one.
QVector<qreal> axisValues(qreal origin, qreal extra, qreal low, qreal high)
{
    QVector<qreal> values;
    // With origin 20, extra 33 and a range of -15 to 47, the steps run from -3 to 2, giving -10,
    // 0, 10, 20, 30, 40, and 33 is sorted in between 30 and 40.
    const qreal first = std::ceil((low - origin) / STEP);
    const qreal last = std::floor((high - origin) / STEP);
    for (qreal step = first; step <= last; ++step)
    {
        values.append(origin + step * STEP);
    }
    values.append(extra);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(), [](qreal a, qreal b) { return qAbs(a - b) < 1e-6; }),
        values.end());
    return values;
}

// The tolerance matches the one that merges near-equal values in axisValues, so a target
// coordinate dropped as a duplicate is still found. Gives -1 for a value off the axis.
int indexOf(const QVector<qreal>& values, qreal value)
{
    const auto found = std::lower_bound(values.cbegin(), values.cend(), value - 1e-6);
    return found != values.cend() && qAbs(*found - value) < 1e-6 ? int(found - values.cbegin()) : -1;
}

struct Queued
{
    qreal estimate;
    // Earlier entries first among equal estimates, so that the result does not depend on the heap.
    qint64 order;
    qint64 state;

    // std::greater turns the queue's largest-first order round, so the lowest estimate is on top.
    bool operator>(const Queued& other) const
    {
        return estimate > other.estimate || (estimate == other.estimate && order > other.order);
    }
};

class Search
{
public:
    Search(const QPointF& start, Heading startHeading, const QPointF& target, Heading finalHeading,
        const ClearRouteSearch::Obstacles& obstacles, const QRectF& bounds, int maxVisits)
        : maxVisits_(maxVisits),
          xs_(axisValues(start.x(), target.x(), bounds.left(), bounds.right())),
          ys_(axisValues(start.y(), target.y(), bounds.top(), bounds.bottom())),
          finalHeading_(finalHeading),
          obstacles_(obstacles),
          start_(stateOf(indexOf(xs_, start.x()), indexOf(ys_, start.y()), startHeading)),
          targetX_(indexOf(xs_, target.x())),
          targetY_(indexOf(ys_, target.y()))
    {
    }

    // The corners from the start to the target, both included; empty when none is found.
    QList<QPointF> run()
    {
        if (start_ < 0 || targetX_ < 0 || targetY_ < 0)
        {
            return {};
        }
        push(start_, 0, -1);
        int visits = 0;
        // A search that has looked at that many states gives up: the editor must not hang.
        while (!queue_.empty() && ++visits < maxVisits_)
        {
            const Queued next = queue_.top();
            queue_.pop();
            // Tested before the cost is looked up, since GOAL has no entry in cost_. Any cheaper
            // arrival would have left the queue earlier, so goalFrom_ belongs to this entry.
            if (next.state == GOAL)
            {
                return pathTo(goalFrom_);
            }
            const qreal cost = cost_.at(next.state);
            // A state reached again more cheaply leaves its older entry in the queue; that one is
            // skipped here, though it counts as a visit.
            if (next.estimate > cost + estimateFrom(next.state) + 1e-9)
            {
                continue;
            }
            expand(next.state, cost);
        }
        return {};
    }

private:
    // Distinct from -1, which marks an invalid state and the start's missing predecessor.
    static constexpr qint64 GOAL = -2;

    qint64 stateOf(int x, int y, Heading heading) const
    {
        if (x < 0 || y < 0)
        {
            return -1;
        }
        // On an axis of 7 columns, x 2, y 3 and SOUTH give (3 * 7 + 2) * 4 + 2 = 94; the functions
        // below take it apart again.
        return (qint64(y) * xs_.size() + x) * 4 + heading;
    }
    int xOf(qint64 state) const { return int((state / 4) % xs_.size()); }
    int yOf(qint64 state) const { return int((state / 4) / xs_.size()); }
    Heading headingOfState(qint64 state) const { return Heading(state % 4); }
    QPointF pointOf(qint64 state) const { return QPointF(xs_.at(xOf(state)), ys_.at(yOf(state))); }

    // The distance left without any turns. It must never exceed the true remaining cost, or the
    // first goal taken from the queue might not be the cheapest.
    qreal estimateFrom(qint64 state) const
    {
        return qAbs(xs_.at(xOf(state)) - xs_.at(targetX_)) + qAbs(ys_.at(yOf(state)) - ys_.at(targetY_));
    }

    void push(qint64 state, qreal cost, qint64 from)
    {
        const auto known = cost_.find(state);
        if (known != cost_.end() && known->second <= cost + 1e-9)
        {
            return;
        }
        cost_[state] = cost;
        from_[state] = from;
        queue_.push(Queued {cost + estimateFrom(state), order_++, state});
    }

    void expand(qint64 state, qreal cost)
    {
        const int x = xOf(state);
        const int y = yOf(state);
        const Heading heading = headingOfState(state);
        // Arriving is queued as a goal rather than returned, as the last turn still counts: 180
        // across the stub totals 210 and loses to 200 along it. Arriving against the final heading
        // would double back over the stub.
        if (x == targetX_ && y == targetY_ && heading != reverse(finalHeading_))
        {
            // Into the last stub, turning once more when arriving across it.
            const qreal total = cost + (heading == finalHeading_ ? 0 : TURN_COST);
            if (total < goalCost_)
            {
                goalCost_ = total;
                goalFrom_ = state;
                queue_.push(Queued {total, order_++, GOAL});
            }
        }
        const QPointF here = pointOf(state);
        // At a point on another net's line the route may only go straight on, which makes it a
        // crossing. The start is exempt, since its place is fixed by the stub.
        const bool mayTurn = state == start_ || !obstacles_.touched(here);
        for (const Heading next : {EAST, WEST, SOUTH, NORTH})
        {
            if (next == reverse(heading) || (next != heading && !mayTurn))
            {
                continue;
            }
            const int nx = x + (next == EAST ? 1 : next == WEST ? -1 : 0);
            const int ny = y + (next == SOUTH ? 1 : next == NORTH ? -1 : 0);
            if (nx < 0 || ny < 0 || nx >= xs_.size() || ny >= ys_.size())
            {
                continue;
            }
            const QPointF there(xs_.at(nx), ys_.at(ny));
            const bool atTarget = nx == targetX_ && ny == targetY_;
            if ((!atTarget && obstacles_.blocked(there)) || trackTaken(here, there, next))
            {
                continue;
            }
            const qreal length = qAbs(there.x() - here.x()) + qAbs(there.y() - here.y());
            // A turn is charged with the step that follows it, so no state turns on the spot.
            push(stateOf(nx, ny, next), cost + length + (next == heading ? 0 : TURN_COST), state);
        }
    }

    bool trackTaken(const QPointF& from, const QPointF& to, Heading heading) const
    {
        const bool vertical = isVertical(heading);
        const qreal coordinate = vertical ? from.x() : from.y();
        const qreal a = vertical ? from.y() : from.x();
        const qreal b = vertical ? to.y() : to.x();
        return obstacles_.trackTaken(vertical, coordinate, qMin(a, b), qMax(a, b));
    }

    QList<QPointF> pathTo(qint64 state) const
    {
        QList<QPointF> points;
        for (qint64 at = state; at >= 0; at = from_.at(at))
        {
            points.prepend(pointOf(at));
        }
        return points;
    }

    const int maxVisits_;
    // Both axes must stay declared before start_, targetX_ and targetY_, which are initialised by
    // looking them up.
    const QVector<qreal> xs_;
    const QVector<qreal> ys_;
    const Heading finalHeading_;
    const ClearRouteSearch::Obstacles& obstacles_;
    const qint64 start_;
    const int targetX_;
    const int targetY_;
    std::unordered_map<qint64, qreal> cost_;
    std::unordered_map<qint64, qint64> from_;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<Queued>> queue_;
    qint64 order_ = 0;
    qreal goalCost_ = 1e300;
    qint64 goalFrom_ = -1;
};
}

QList<QPointF> ClearRouteSearch::find(const QPointF& p1, const QVector2D& dir1, const QPointF& p2,
    const QVector2D& dir2, const Obstacles& obstacles, const QRectF& bounds, const QList<QRectF>& searchBounds,
    int maxVisits)
{
    // An end without a direction faces the other one.
    const QVector2D first = dir1.isNull() ? QVector2D(p2.x() >= p1.x() ? 1 : -1, 0) : dir1;
    const QVector2D second = dir2.isNull() ? QVector2D(p2.x() >= p1.x() ? -1 : 1, 0) : dir2;
    // Two ends without direction at (0, 0) and (200, 60) give start (20, 0), target (180, 60) and
    // a final heading of EAST. The stub is 20 long only for a direction of unit length.
    const QPointF start = p1 + first.toPointF() * STUB;
    const QPointF target = p2 + second.toPointF() * STUB;
    const Heading startHeading = headingOf(first);
    // The last stub runs against the second end's direction.
    const Heading finalHeading = reverse(headingOf(second));
    const auto unit = [](Heading heading) {
        return QPointF(heading == EAST ? 1 : heading == WEST ? -1 : 0, heading == SOUTH ? 1 : heading == NORTH ? -1 : 0);
    };
    QList<QPointF> corners =
        ClearRouteShapes::find(start, unit(startHeading), target, unit(finalHeading), obstacles, bounds);
    // Each area gets a new search with the full number of visits. One that does not hold both
    // stubs' ends is passed over, as its axes could lack their coordinates.
    for (int i = 0; corners.isEmpty() && i < searchBounds.size(); ++i)
    {
        const QRectF& area = searchBounds.at(i);
        if (area.contains(start) && area.contains(target))
        {
            corners = Search(start, startHeading, target, finalHeading, obstacles, area, maxVisits).run();
        }
    }
    if (corners.isEmpty())
    {
        // Returned before the ends are added, so that an empty list tells the caller nothing was
        // found.
        return {};
    }
    QList<QPointF> route {p1};
    route.append(corners);
    route.append(p2);
    ConnectionRouting::simplifyPath(route);
    return route;
}
