#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector2D>

#include <functional>

// Searches an orthogonal route between two ends that keeps clear of what would make a picture
// tell wrong nets: the tracks of other nets' lines, other nets' ends and the boxes the line does
// not belong to. Each end is left and entered along its direction, a stub long, as the route
// builder does; the route goes on a grid of 10 from the first stub's end, turns as seldom as it
// can, never turns where another net's line runs, and crosses other lines only at right angles.
// The few shapes most such routes take are tried first, over the whole bounds; the grid is
// searched only when none of them keeps clear.
class ClearRouteSearch
{
public:
    struct Obstacles
    {
        // Whether another net's line runs along the stretch from .. to of the vertical (or
        // horizontal) line at the coordinate.
        std::function<bool(bool vertical, qreal coordinate, qreal from, qreal to)> trackTaken;
        // Whether another net's line runs through the point.
        std::function<bool(const QPointF& point)> touched;
        // Whether the point is the end of another net, or lies in a box the route must not cross.
        std::function<bool(const QPointF& point)> blocked;
        // Whether a point of the stretch from a to b is blocked so.
        std::function<bool(const QPointF& a, const QPointF& b)> segmentBlocked;
        // Whether the stretch runs through or along a box the route may cross: one its net ends at.
        std::function<bool(const QPointF& a, const QPointF& b)> crossesOwnBox;
    };

    // The route from p1 to p2 within the bounds; empty when there is none. The search over the
    // grid keeps within the nearer bounds and gives up after looking at that many states.
    static QList<QPointF> find(const QPointF& p1, const QVector2D& dir1, const QPointF& p2, const QVector2D& dir2,
        const Obstacles& obstacles, const QRectF& bounds, const QList<QRectF>& searchBounds, int maxVisits);
};
