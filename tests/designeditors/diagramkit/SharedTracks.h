#pragma once

#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsScene>
#include <QLineF>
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
