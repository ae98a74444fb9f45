#include "ClearRoutes.h"

#include "ClearRouteSearch.h"
#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "GraphicsConnection.h"
#include "ObstacleIndex.h"

#include <QGraphicsScene>
#include <QHash>
#include <QLineF>
#include <QMap>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace
{
// Parallel lines nearer than this read as one track.
const qreal TRACK_REACH = 5;
// A route this near a point runs over it.
const qreal POINT_REACH = 0.5;
// How far around its ends the grid is searched; the few shapes of a route are also tried this far
// around the scene.
const qreal NEAR_MARGIN = 100;
const qreal WIDE_MARGIN = 400;
// How many states each search over the grid looks at before it gives up.
const int MAX_VISITS = 40000;
// How many look-ups of the other lines the shapes of a clearing that may give up make, in all and
// for each of its lines, before it does: the lines of a fan-out into a crowded gap each tried
// every track of it, a cost that grew with the square of the lines.
const long long BASE_LOOKUPS = 1000000;
const long long LOOKUPS_PER_LINE = 5000;
const qreal STUB = 20;
const qreal STEP = 10;
// How many steps beyond an end's stub the lines that leave it no way out may run.
const int WAY_OUT = 5;

// The scene's ends and boxes, sorted for finding those along a segment: the ends by their x, then
// their y; the boxes of one width and place across, as those of a column, by their top.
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
                    ends_[end->scenePos().x()].append(end->scenePos().y());
                }
            }
            else if (auto* box = dynamic_cast<ComponentItem*>(item))
            {
                const QRectF rect = box->mapRectToScene(box->rect());
                Boxes& boxes = boxes_[qMakePair(rect.left(), rect.right())];
                boxes.boxes.append(Box {rect, box});
                boxes.tallest = qMax(boxes.tallest, rect.height());
            }
        }
        for (QVector<qreal>& ys : ends_)
        {
            std::sort(ys.begin(), ys.end());
        }
        for (Boxes& boxes : boxes_)
        {
            std::sort(boxes.boxes.begin(), boxes.boxes.end(),
                [](const Box& a, const Box& b) { return a.rect.top() < b.rect.top(); });
        }
    }

    // Whether an end other than those given lies on the segment, its corners included.
    bool endOn(const QPointF& a, const QPointF& b, const QVector<QPointF>& own) const
    {
        const QRectF span = QRectF(a, b).normalized().adjusted(-POINT_REACH, -POINT_REACH, POINT_REACH, POINT_REACH);
        for (auto column = ends_.lowerBound(span.left()); column != ends_.cend() && column.key() <= span.right();
             ++column)
        {
            const QVector<qreal>& ys = column.value();
            for (auto y = std::lower_bound(ys.cbegin(), ys.cend(), span.top()); y != ys.cend() && *y <= span.bottom();
                 ++y)
            {
                const QPointF end(column.key(), *y);
                if (std::none_of(own.cbegin(), own.cend(),
                        [&end](const QPointF& mine) { return QLineF(mine, end).length() < POINT_REACH; }))
                {
                    return true;
                }
            }
        }
        return false;
    }

    // Whether the segment runs through the inside of a box other than those given; with a null
    // segment, whether the point lies in or on one. With touching, a segment along a box's edge
    // counts too.
    bool boxOn(const QPointF& a, const QPointF& b, const QVector<const ComponentItem*>& own, bool touching = false) const
    {
        const QRectF span = QRectF(a, b).normalized();
        for (const Boxes& boxes : boxes_)
        {
            if (boxes.boxes.first().rect.left() > span.right() || boxes.boxes.first().rect.right() < span.left())
            {
                continue;
            }
            auto box = std::lower_bound(boxes.boxes.cbegin(), boxes.boxes.cend(), span.top() - boxes.tallest,
                [](const Box& candidate, qreal y) { return candidate.rect.top() < y; });
            for (; box != boxes.boxes.cend() && box->rect.top() <= span.bottom(); ++box)
            {
                if ((touching ? touches(span, box->rect) : crosses(span, box->rect)) && !own.contains(box->item))
                {
                    return true;
                }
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
    struct Boxes
    {
        QVector<Box> boxes;
        qreal tallest = 0;
    };

    static bool touches(const QRectF& span, const QRectF& box)
    {
        return box.left() <= span.right() && span.left() <= box.right() && box.top() <= span.bottom() &&
            span.top() <= box.bottom();
    }

    static bool crosses(const QRectF& span, const QRectF& box)
    {
        if (span.width() == 0 && span.height() == 0)
        {
            return touches(span, box);
        }
        if (span.height() == 0)
        {
            return box.top() < span.top() && span.top() < box.bottom() && span.left() < box.right() &&
                span.right() > box.left();
        }
        return box.left() < span.left() && span.left() < box.right() && span.top() < box.bottom() &&
            span.bottom() > box.top();
    }

    QMap<qreal, QVector<qreal>> ends_;
    QMap<QPair<qreal, qreal>, Boxes> boxes_;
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

QRectF boundsOf(const QList<QPointF>& route)
{
    QRectF bounds;
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        bounds |= QRectF(route.at(i), route.at(i + 1)).normalized();
    }
    return bounds;
}

// How a route is looked for: its few shapes alone, also over the grid, or through boxes too.
enum class Search
{
    SHAPES,
    GRID,
    THROUGH_BOXES
};

// A route of the line that tells no wrong nets; empty when none is found. within holds what the
// scene covers. With lookups, each look-up of the other lines takes one of them, and none is found
// once they are spent.
QList<QPointF> clearRoute(const GraphicsConnection& line, const Net& net, const ObstacleIndex& lines,
    const SceneObstacles& scene, const QRectF& within, Search search, long long* lookups)
{
    const bool throughBoxes = search == Search::THROUGH_BOXES;
    const ConnectionEndpoint* first = line.endpoint1();
    const ConnectionEndpoint* second = line.endpoint2();
    const QPointF p1 = first->scenePos();
    const QPointF p2 = second->scenePos();
    ClearRouteSearch::Obstacles obstacles;
    const auto spent = [lookups]() { return lookups && --*lookups < 0; };
    obstacles.trackTaken = [&](bool vertical, qreal coordinate, qreal from, qreal to) {
        return spent() || trackTaken(lines, net, vertical, coordinate, from, to);
    };
    obstacles.touched = [&](const QPointF& point) {
        return spent() || lines.occupied(true, point.x(), point.y(), point.y(), net.lines, TRACK_REACH) ||
            lines.occupied(false, point.y(), point.x(), point.x(), net.lines, TRACK_REACH);
    };
    obstacles.blocked = [&](const QPointF& point) {
        return scene.endOn(point, point, net.ends) || (!throughBoxes && scene.boxOn(point, point, net.boxes));
    };
    obstacles.segmentBlocked = [&](const QPointF& a, const QPointF& b) {
        return scene.endOn(a, b, net.ends) || (!throughBoxes && scene.boxOn(a, b, net.boxes, true));
    };
    obstacles.crossesOwnBox = [&](const QPointF& a, const QPointF& b) { return scene.boxOn(a, b, {}, true); };
    const QRectF ends = QRectF(p1, p2).normalized();
    const auto around = [&ends](qreal margin) { return ends.adjusted(-margin, -margin, margin, margin); };
    const QList<QRectF> grid =
        search == Search::SHAPES ? QList<QRectF>() : QList<QRectF> {around(NEAR_MARGIN), around(WIDE_MARGIN)};
    return ClearRouteSearch::find(p1, first->getDirection(), p2, second->getDirection(), obstacles,
        within.united(around(WIDE_MARGIN)), grid, MAX_VISITS);
}

// The lines of other nets that may leave the line no way out of an end: those that run along or
// across its stub or a few steps beyond it, and those that run along its row in front of it, up
// to the other end.
QVector<const void*> linesAtTheEnds(const GraphicsConnection& line, const Net& net, const ObstacleIndex& lines)
{
    QVector<const void*> found;
    const auto take = [&found](const QVector<const void*>& owners) {
        for (const void* owner : owners)
        {
            if (!found.contains(owner))
            {
                found.append(owner);
            }
        }
    };
    const auto reach = [](const QRectF& zone) {
        return zone.normalized().adjusted(-TRACK_REACH, -TRACK_REACH, TRACK_REACH, TRACK_REACH);
    };
    for (const ConnectionEndpoint* end : {line.endpoint1(), line.endpoint2()})
    {
        const ConnectionEndpoint* other = end == line.endpoint1() ? line.endpoint2() : line.endpoint1();
        const QPointF at = end->scenePos();
        const QPointF direction = end->getDirection().isNull() ? QPointF() : end->getDirection().toPointF();
        take(lines.ownersWithin(reach(QRectF(at, at + direction * (STUB + WAY_OUT * STEP))), net.lines));
        if (direction.y() == 0 && (other->scenePos().x() - at.x()) * direction.x() > 0)
        {
            take(lines.ownersWithin(reach(QRectF(at, QPointF(other->scenePos().x(), at.y()))), net.lines, true));
        }
    }
    return found;
}
}

bool ClearRoutes::clear(const QList<GraphicsConnection*>& lines, const QList<GraphicsConnection*>& sceneLines,
    Unshaped unshaped)
{
    if (lines.isEmpty() || !lines.first()->scene())
    {
        return true;
    }
    const SceneObstacles scene(*lines.first()->scene());
    // What the scene covers, found only once a line needs a route: finding it reads every item.
    QRectF within;
    ObstacleIndex drawn;
    for (const GraphicsConnection* line : sceneLines)
    {
        if (line->isVisible())
        {
            drawn.add(line, line->route());
        }
    }
    const auto clearable = [](const GraphicsConnection* line) {
        return line->getRoutingMode() == GraphicsConnection::ROUTING_MODE_NORMAL && line->isVisible() &&
            line->endpoint1() && line->endpoint2();
    };
    // A line that tells wrong nets is no obstacle to the others until it has a route that does not:
    // a line routed across the picture would keep every other line from its place.
    QList<GraphicsConnection*> queue;
    for (GraphicsConnection* line : lines)
    {
        if (clearable(line) && tellsWrongNets(line->route(), netOf(*line), drawn, scene))
        {
            queue.append(line);
            drawn.remove(line, line->route());
        }
    }
    // Where a line finds no way out of an end, the lines of the load that run there make way: they
    // leave the index and take a route of their own after it, each at most once.
    QHash<const void*, GraphicsConnection*> movable;
    for (GraphicsConnection* line : lines)
    {
        if (clearable(line))
        {
            movable.insert(line, line);
        }
    }
    QSet<const GraphicsConnection*> madeWay;
    long long lookups = BASE_LOOKUPS + LOOKUPS_PER_LINE * lines.size();
    long long* shapeLookups = unshaped == Unshaped::GIVE_UP ? &lookups : nullptr;
    for (int i = 0; i < queue.size(); ++i)
    {
        GraphicsConnection* line = queue.at(i);
        const Net net = netOf(*line);
        if (madeWay.contains(line) || tellsWrongNets(line->route(), net, drawn, scene))
        {
            if (within.isNull())
            {
                within = line->scene()->itemsBoundingRect();
            }
            QList<QPointF> clear = clearRoute(*line, net, drawn, scene, within, Search::SHAPES, shapeLookups);
            if (clear.isEmpty())
            {
                for (const void* owner : linesAtTheEnds(*line, net, drawn))
                {
                    GraphicsConnection* other = movable.value(owner);
                    if (other && other != line && !madeWay.contains(other))
                    {
                        madeWay.insert(other);
                        drawn.remove(other, other->route());
                        queue.append(other);
                    }
                }
                clear = clearRoute(*line, net, drawn, scene, within, Search::SHAPES, shapeLookups);
            }
            if (clear.isEmpty() && unshaped == Unshaped::GIVE_UP)
            {
                return false;
            }
            for (const Search wider : {Search::GRID, Search::THROUGH_BOXES})
            {
                if (clear.isEmpty())
                {
                    clear = clearRoute(*line, net, drawn, scene, within, wider, nullptr);
                }
            }
            if (!clear.isEmpty())
            {
                line->setRoute(clear);
            }
        }
        drawn.add(line, line->route());
        if (!within.isNull())
        {
            within |= boundsOf(line->route());
        }
    }
    return true;
}
