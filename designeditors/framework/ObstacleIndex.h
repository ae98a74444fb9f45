#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <map>

// The segments of many routes, each under the route it belongs to: what several routes are moved
// off one after the other, without gathering and sorting the others' segments again for each. A
// segment whose two x are equal is vertical and keeps its x; every other one counts as horizontal
// and keeps its smaller y. Each is found by the coordinate it keeps, then by where it begins along
// its way: a search looks back along a line no further than its longest segment reaches.
class ObstacleIndex
{
public:
    void add(const void* owner, const QList<QPointF>& route);
    // The segments the route added under that owner.
    void remove(const void* owner, const QList<QPointF>& route);

    // Whether a segment of the axis, of none of the ignored owners, lies on the line at the
    // coordinate (fuzzy-equal to it, or nearer than reach) and shares at least a point with
    // from .. to along it.
    bool occupied(bool vertical, qreal coordinate, qreal from, qreal to, const QVector<const void*>& ignored,
        qreal reach = 0) const;
    // The owners, none of the ignored ones, of the segments that share at least a point with the
    // area, each once; with horizontalOnly, of the horizontal segments alone.
    QVector<const void*> ownersWithin(const QRectF& area, const QVector<const void*>& ignored,
        bool horizontalOnly = false) const;

private:
    struct Segment
    {
        // Where it ends along its way.
        qreal end;
        const void* owner;
    };
    // The segments that keep one coordinate, by where they begin along their way.
    struct Line
    {
        std::multimap<qreal, Segment> segments;
        // How far back of a stretch a segment that reaches into it may begin.
        qreal longest = 0;
    };
    // The lines by the coordinate they keep.
    using Axis = std::map<qreal, Line>;

    // Adds the owners of the axis's segments within coordinates low .. high and from .. to along.
    static void addOwners(const Axis& axis, qreal low, qreal high, qreal from, qreal to,
        const QVector<const void*>& ignored, QVector<const void*>& owners);
    // The line of the segment between the points, where the segment begins and ends along it.
    Line& lineOf(const QPointF& a, const QPointF& b, qreal& begin, qreal& end);

    Axis vertical_;
    Axis horizontal_;
};
