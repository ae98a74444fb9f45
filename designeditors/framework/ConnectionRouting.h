#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QVector>
#include <QVector2D>

class ObstacleIndex;

// The route algorithms of a diagram connection, on plain lists of corner points in scene
// coordinates: building an orthogonal route from two ends and their facing directions, adapting
// it when an end moved, removing redundant corners and moving inner segments off the segments of
// other connections. The route builder and the end adaptation compute in single precision, the
// overlap fix in double precision.
namespace ConnectionRouting
{
// Length of the stub that leaves and enters an endpoint.
constexpr qreal STUB_LENGTH = 20;

// The route from p1 leaving in dir1 to p2 entered against dir2, not yet simplified. A null dir1
// leaves horizontally towards p2; a route not found within a bounded number of steps is a plain
// orthogonal one through the middle.
QList<QPointF> createRoute(const QPointF& p1, const QPointF& p2, const QVector2D& dir1, const QVector2D& dir2);

// Removes every corner whose two segments run along one line. False when there were fewer than
// three points, so that nothing was looked at.
bool simplifyPath(QList<QPointF>& route);

enum class EndMove
{
    // Nothing to do.
    Unchanged,
    // Every point moved by the same delta; the route is to be stored as it is.
    Translated,
    // One end followed its endpoint across its stub; the route is to be simplified and stored.
    Adapted,
    // The route is to be built afresh.
    Reroute
};

// Adapts the route to the ends' new positions and directions where the user's route can be kept.
EndMove adaptRoute(QList<QPointF>& route, const QPointF& end1, const QVector2D& direction1,
    const QPointF& end2, const QVector2D& direction2);

// The segment from its smaller to its larger coordinates.
QLineF normalizedSegment(const QPointF& a, const QPointF& b);

// Moves the inner segments of the route off the segments of the other routes (and off its own
// first and last segment), in repeated passes. True when a point moved.
bool fixOverlap(QList<QPointF>& route, const QList<QList<QPointF>>& obstacleRoutes);
// The same off the indexed segments, less those of the ignored routes: the route's own and those
// of the routes sharing an end with it.
bool fixOverlap(QList<QPointF>& route, const ObstacleIndex& obstacles, const QVector<const void*>& ignored);
}
