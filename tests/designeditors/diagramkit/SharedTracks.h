#pragma once

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsScene>
#include <QLineF>
#include <QRectF>
#include <QStringList>

#include <functional>

// Where lines of different nets lie on each other: two axis-parallel segments on one line that
// share a stretch longer than a point. A crossing or a touch at a corner is no shared track.
namespace SharedTracks
{
// Whether two lines belong to one net; by default, whether they share an end.
using SameNet = std::function<bool(const GraphicsConnection&, const GraphicsConnection&)>;

inline bool shareAnEnd(const GraphicsConnection& a, const GraphicsConnection& b)
{
    for (const ConnectionEndpoint* end : {a.endpoint1(), a.endpoint2()})
    {
        if (end && (end == b.endpoint1() || end == b.endpoint2()))
        {
            return true;
        }
    }
    return false;
}

// The length two segments share on one vertical or horizontal line; 0 when they share none.
inline qreal sharedLength(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2)
{
    auto along = [](qreal p, qreal q, qreal r, qreal s) {
        return qMin(qMax(p, q), qMax(r, s)) - qMax(qMin(p, q), qMin(r, s));
    };
    const bool aVertical = qFuzzyCompare(a1.x(), a2.x());
    const bool bVertical = qFuzzyCompare(b1.x(), b2.x());
    if (aVertical && bVertical && qFuzzyCompare(a1.x(), b1.x()))
    {
        return qMax<qreal>(0, along(a1.y(), a2.y(), b1.y(), b2.y()));
    }
    const bool aHorizontal = qFuzzyCompare(a1.y(), a2.y());
    const bool bHorizontal = qFuzzyCompare(b1.y(), b2.y());
    if (!aVertical && !bVertical && aHorizontal && bHorizontal && qFuzzyCompare(a1.y(), b1.y()))
    {
        return qMax<qreal>(0, along(a1.x(), a2.x(), b1.x(), b2.x()));
    }
    return 0;
}

// One line of text for each pair of lines of different nets that share a stretch of track.
inline QStringList of(const QList<GraphicsConnection*>& lines, const SameNet& sameNet = shareAnEnd)
{
    QStringList shared;
    for (int i = 0; i < lines.size(); ++i)
    {
        for (int j = i + 1; j < lines.size(); ++j)
        {
            const GraphicsConnection& a = *lines.at(i);
            const GraphicsConnection& b = *lines.at(j);
            if (sameNet(a, b))
            {
                continue;
            }
            const QList<QPointF> p = a.route();
            const QList<QPointF> q = b.route();
            for (int s = 0; s + 1 < p.size(); ++s)
            {
                for (int t = 0; t + 1 < q.size(); ++t)
                {
                    const qreal length = sharedLength(p.at(s), p.at(s + 1), q.at(t), q.at(t + 1));
                    if (length > 0)
                    {
                        shared.append(QStringLiteral("%1 and %2 share %3 at (%4, %5)")
                                          .arg(a.name(), b.name())
                                          .arg(length)
                                          .arg(p.at(s).x())
                                          .arg(p.at(s).y()));
                    }
                }
            }
        }
    }
    return shared;
}

// The ends of the lines of the line's net, those that share an end with it, and their boxes.
inline QList<const ConnectionEndpoint*> netEnds(const GraphicsConnection& line)
{
    QList<const ConnectionEndpoint*> ends;
    for (const ConnectionEndpoint* end : {line.endpoint1(), line.endpoint2()})
    {
        ends.append(end);
        for (const GraphicsConnection* other : end ? end->getConnections() : QList<GraphicsConnection*>())
        {
            ends << other->endpoint1() << other->endpoint2();
        }
    }
    return ends;
}

inline bool onSegment(const QPointF& point, const QPointF& a, const QPointF& b)
{
    const QRectF span = QRectF(a, b).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    return span.contains(point);
}

// One line of text for each line that runs over the end of another net: a port or a top-level
// interface that no line of its own net ends at.
inline QStringList endsUnder(const QList<GraphicsConnection*>& lines, const QGraphicsScene& scene)
{
    QStringList under;
    for (const GraphicsConnection* line : lines)
    {
        const QList<const ConnectionEndpoint*> own = netEnds(*line);
        for (QGraphicsItem* item : scene.items())
        {
            auto* end = dynamic_cast<const ConnectionEndpoint*>(item);
            if (!end || !end->isVisible() || own.contains(end))
            {
                continue;
            }
            const QList<QPointF> route = line->route();
            for (int i = 0; i + 1 < route.size(); ++i)
            {
                if (onSegment(end->scenePos(), route.at(i), route.at(i + 1)))
                {
                    under.append(QStringLiteral("%1 runs over %2 at (%3, %4)")
                                     .arg(line->name(), end->name())
                                     .arg(end->scenePos().x())
                                     .arg(end->scenePos().y()));
                    break;
                }
            }
        }
    }
    return under;
}

// One line of text for each line that runs through the box of an instance its net does not end at.
inline QStringList boxesCrossed(const QList<GraphicsConnection*>& lines, const QGraphicsScene& scene)
{
    QStringList crossed;
    for (const GraphicsConnection* line : lines)
    {
        QList<const ComponentItem*> own;
        for (const ConnectionEndpoint* end : netEnds(*line))
        {
            own.append(end ? end->getOwnerItem() : nullptr);
        }
        for (QGraphicsItem* item : scene.items())
        {
            auto* box = dynamic_cast<const ComponentItem*>(item);
            if (!box || own.contains(box))
            {
                continue;
            }
            const QRectF inside = box->mapRectToScene(box->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            const QList<QPointF> route = line->route();
            for (int i = 0; i + 1 < route.size(); ++i)
            {
                if (inside.intersects(QRectF(route.at(i), route.at(i + 1)).normalized().adjusted(-0.1, -0.1, 0.1, 0.1)))
                {
                    crossed.append(line->name() + " runs through " + box->name());
                    break;
                }
            }
        }
    }
    return crossed;
}

// Every line of the scene.
inline QList<GraphicsConnection*> linesOf(const QGraphicsScene& scene)
{
    QList<GraphicsConnection*> lines;
    for (QGraphicsItem* item : scene.items())
    {
        if (auto* line = dynamic_cast<GraphicsConnection*>(item))
        {
            lines.append(line);
        }
    }
    return lines;
}
}
