#include "ClearRoutes.h"

#include "ClearRouteSearch.h"
#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "GraphicsConnection.h"
#include "ObstacleIndex.h"

#include <QGraphicsScene>
#include <QVector>

#include <algorithm>

namespace
{
// Parallel lines nearer than this read as one track.
const qreal TRACK_REACH = 5;
// A route this near a point runs over it.
const qreal POINT_REACH = 0.5;
// How far around its ends a route is searched, before the whole scene.
const qreal NEAR_MARGIN = 100;
const qreal WIDE_MARGIN = 400;

// The scene's ends and boxes, sorted for finding those along a segment.
class SceneObstacles
{
public:
    explicit SceneObstacles(const QGraphicsScene& scene)
    {
        for (QGraphicsItem* item : scene.items())
        {
            if (auto* end = dynamic_cast<ConnectionEndpoint*>(item))
            {
                if (end->isVisible())
                {
                    ends_.append(end->scenePos());
                }
            }
            else if (auto* box = dynamic_cast<ComponentItem*>(item))
            {
                boxes_.append(Box {box->mapRectToScene(box->rect()), box});
                tallest_ = qMax(tallest_, boxes_.last().rect.height());
            }
        }
        std::sort(ends_.begin(), ends_.end(),
            [](const QPointF& a, const QPointF& b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); });
        std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) { return a.rect.top() < b.rect.top(); });
    }

    // Whether an end other than those given lies on the segment, its corners included.
    bool endOn(const QPointF& a, const QPointF& b, const QVector<QPointF>& own) const
    {
        const QRectF span = QRectF(a, b).normalized().adjusted(-POINT_REACH, -POINT_REACH, POINT_REACH, POINT_REACH);
        auto end = std::lower_bound(ends_.cbegin(), ends_.cend(), span.top(),
            [](const QPointF& point, qreal y) { return point.y() < y; });
        for (; end != ends_.cend() && end->y() <= span.bottom(); ++end)
        {
            if (span.contains(*end) && std::none_of(own.cbegin(), own.cend(), [&end](const QPointF& mine) {
                    return QLineF(mine, *end).length() < POINT_REACH;
                }))
            {
                return true;
            }
        }
        return false;
    }

    // Whether the segment runs through the inside of a box other than those given; with a null
    // segment, whether the point lies in or on one.
    bool boxOn(const QPointF& a, const QPointF& b, const QVector<const ComponentItem*>& own) const
    {
        const QRectF span = QRectF(a, b).normalized();
        auto box = std::lower_bound(boxes_.cbegin(), boxes_.cend(), span.top() - tallest_,
            [](const Box& candidate, qreal y) { return candidate.rect.top() < y; });
        for (; box != boxes_.cend() && box->rect.top() <= span.bottom(); ++box)
        {
            if (!own.contains(box->item) && crosses(span, box->rect))
            {
                return true;
            }
        }
        return false;
    }

private:
    struct Box
    {
        QRectF rect;
        const ComponentItem* item;
    };

    static bool crosses(const QRectF& span, const QRectF& box)
    {
        if (span.width() == 0 && span.height() == 0)
        {
            return box.left() <= span.left() && span.left() <= box.right() && box.top() <= span.top() &&
                span.top() <= box.bottom();
        }
        if (span.height() == 0)
        {
            return box.top() < span.top() && span.top() < box.bottom() && span.left() < box.right() &&
                span.right() > box.left();
        }
        return box.left() < span.left() && span.left() < box.right() && span.top() < box.bottom() &&
            span.bottom() > box.top();
    }

    QVector<QPointF> ends_;
    QVector<Box> boxes_;
    qreal tallest_ = 0;
};

// What a line may share with the lines of its net, those that share an end with it: their
// tracks, their ends, and the boxes they end at, which a net's trunk may run behind.
struct Net
{
    QVector<const void*> lines;
    QVector<QPointF> ends;
    QVector<const ComponentItem*> boxes;
};

void addEnd(Net& net, const ConnectionEndpoint* end)
{
    if (end)
    {
        net.ends.append(end->scenePos());
        net.boxes.append(end->getOwnerItem());
    }
}

Net netOf(const GraphicsConnection& line)
{
    Net net;
    net.lines.append(&line);
    for (const ConnectionEndpoint* end : {line.endpoint1(), line.endpoint2()})
    {
        addEnd(net, end);
        for (const GraphicsConnection* other : end->getConnections())
        {
            net.lines.append(other);
            addEnd(net, other->endpoint1());
            addEnd(net, other->endpoint2());
        }
    }
    return net;
}

bool isVertical(const QPointF& a, const QPointF& b)
{
    return qFuzzyCompare(a.x(), b.x());
}

// Whether another net's line runs along the stretch, for longer than a point.
bool trackTaken(const ObstacleIndex& lines, const Net& net, bool vertical, qreal coordinate, qreal from, qreal to)
{
    return to - from > 2 * POINT_REACH &&
        lines.occupied(vertical, coordinate, from + POINT_REACH, to - POINT_REACH, net.lines, TRACK_REACH);
}

bool tellsWrongNets(const QList<QPointF>& route, const Net& net, const ObstacleIndex& lines,
    const SceneObstacles& scene)
{
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        const QPointF& a = route.at(i);
        const QPointF& b = route.at(i + 1);
        const bool vertical = isVertical(a, b);
        const qreal coordinate = vertical ? a.x() : a.y();
        const qreal from = vertical ? qMin(a.y(), b.y()) : qMin(a.x(), b.x());
        const qreal to = vertical ? qMax(a.y(), b.y()) : qMax(a.x(), b.x());
        if (trackTaken(lines, net, vertical, coordinate, from, to) || scene.endOn(a, b, net.ends) ||
            scene.boxOn(a, b, net.boxes))
        {
            return true;
        }
    }
    return false;
}

QList<QPointF> clearRoute(const GraphicsConnection& line, const Net& net, const ObstacleIndex& lines,
    const SceneObstacles& scene)
{
    const ConnectionEndpoint* first = line.endpoint1();
    const ConnectionEndpoint* second = line.endpoint2();
    const QPointF p1 = first->scenePos();
    const QPointF p2 = second->scenePos();
    for (const bool throughBoxes : {false, true})
    {
        ClearRouteSearch::Obstacles obstacles;
        obstacles.trackTaken = [&](bool vertical, qreal coordinate, qreal from, qreal to) {
            return trackTaken(lines, net, vertical, coordinate, from, to);
        };
        obstacles.touched = [&](const QPointF& point) {
            return lines.occupied(true, point.x(), point.y(), point.y(), net.lines, TRACK_REACH) ||
                lines.occupied(false, point.y(), point.x(), point.x(), net.lines, TRACK_REACH);
        };
        obstacles.blocked = [&](const QPointF& point) {
            return scene.endOn(point, point, net.ends) || (!throughBoxes && scene.boxOn(point, point, net.boxes));
        };
        const QRectF ends = QRectF(p1, p2).normalized();
        const auto routeWithin = [&](const QRectF& area) {
            return ClearRouteSearch::find(p1, first->getDirection(), p2, second->getDirection(), obstacles, area);
        };
        for (const qreal margin : {NEAR_MARGIN, WIDE_MARGIN})
        {
            const QList<QPointF> route = routeWithin(ends.adjusted(-margin, -margin, margin, margin));
            if (!route.isEmpty())
            {
                return route;
            }
        }
        // The scene's bounds only when the near searches fail: finding them reads every item.
        const QList<QPointF> route = routeWithin(line.scene()->itemsBoundingRect().united(ends).adjusted(
            -NEAR_MARGIN, -NEAR_MARGIN, NEAR_MARGIN, NEAR_MARGIN));
        if (!route.isEmpty())
        {
            return route;
        }
    }
    return {};
}
}

void ClearRoutes::clear(const QList<GraphicsConnection*>& lines, const QList<GraphicsConnection*>& sceneLines)
{
    if (lines.isEmpty() || !lines.first()->scene())
    {
        return;
    }
    const SceneObstacles scene(*lines.first()->scene());
    ObstacleIndex drawn;
    for (const GraphicsConnection* line : sceneLines)
    {
        if (line->isVisible())
        {
            drawn.add(line, line->route());
        }
    }
    // A line that tells wrong nets is no obstacle to the others until it has a route that does not:
    // a line routed across the picture would keep every other line from its place.
    QList<GraphicsConnection*> faulty;
    for (GraphicsConnection* line : lines)
    {
        if (line->getRoutingMode() == GraphicsConnection::ROUTING_MODE_NORMAL && line->isVisible() &&
            line->endpoint1() && line->endpoint2() && tellsWrongNets(line->route(), netOf(*line), drawn, scene))
        {
            faulty.append(line);
            drawn.remove(line, line->route());
        }
    }
    for (GraphicsConnection* line : qAsConst(faulty))
    {
        const Net net = netOf(*line);
        if (tellsWrongNets(line->route(), net, drawn, scene))
        {
            const QList<QPointF> clear = clearRoute(*line, net, drawn, scene);
            if (!clear.isEmpty())
            {
                line->setRoute(clear);
            }
        }
        drawn.add(line, line->route());
    }
}
