#pragma once

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsScene>
#include <QLineF>
#include <QRectF>
#include <QStringList>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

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

// One line of text for each pair of lines of different nets that share a stretch of track. The
// segments are sorted by the line they lie on and by where they begin, so that only those that
// reach into each other are compared: large designs hold thousands of lines.
inline QStringList of(const QList<GraphicsConnection*>& lines, const SameNet& sameNet = shareAnEnd)
{
    struct Segment
    {
        int line;
        int index;
        qreal from;
        qreal to;
    };
    // By axis and by the coordinate they keep, in steps fine enough that fuzzy-equal coordinates
    // fall into one step or two neighbouring ones.
    std::map<std::pair<bool, qint64>, std::vector<Segment>> onLine;
    for (int i = 0; i < lines.size(); ++i)
    {
        const QList<QPointF> route = lines.at(i)->route();
        for (int s = 0; s + 1 < route.size(); ++s)
        {
            const QPointF& a = route.at(s);
            const QPointF& b = route.at(s + 1);
            const bool vertical = qFuzzyCompare(a.x(), b.x());
            if (!vertical && !qFuzzyCompare(a.y(), b.y()))
            {
                continue;
            }
            const qreal kept = vertical ? a.x() : a.y();
            const qreal p = vertical ? a.y() : a.x();
            const qreal q = vertical ? b.y() : b.x();
            onLine[{vertical, qint64(std::floor(kept * 64))}].push_back(Segment {i, s, qMin(p, q), qMax(p, q)});
        }
    }
    QList<std::tuple<int, int, int, int, qreal>> pairs;
    const auto compare = [&](const Segment& first, const Segment& second) {
        const int i = qMin(first.line, second.line);
        const int j = qMax(first.line, second.line);
        if (i == j || sameNet(*lines.at(i), *lines.at(j)))
        {
            return;
        }
        const Segment& ofI = first.line == i ? first : second;
        const Segment& ofJ = first.line == i ? second : first;
        const QList<QPointF> p = lines.at(i)->route();
        const QList<QPointF> q = lines.at(j)->route();
        const qreal length =
            sharedLength(p.at(ofI.index), p.at(ofI.index + 1), q.at(ofJ.index), q.at(ofJ.index + 1));
        if (length > 0)
        {
            pairs.append({i, j, ofI.index, ofJ.index, length});
        }
    };
    for (auto& entry : onLine)
    {
        std::sort(entry.second.begin(), entry.second.end(),
            [](const Segment& a, const Segment& b) { return a.from < b.from; });
    }
    for (auto entry = onLine.cbegin(); entry != onLine.cend(); ++entry)
    {
        const std::vector<Segment>& here = entry->second;
        for (std::size_t a = 0; a < here.size(); ++a)
        {
            for (std::size_t b = a + 1; b < here.size() && here.at(b).from < here.at(a).to; ++b)
            {
                compare(here.at(a), here.at(b));
            }
        }
        const auto next = onLine.find({entry->first.first, entry->first.second + 1});
        for (const Segment& mine : here)
        {
            for (const Segment& theirs : next == onLine.cend() ? std::vector<Segment>() : next->second)
            {
                if (theirs.from < mine.to && mine.from < theirs.to)
                {
                    compare(mine, theirs);
                }
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    QStringList shared;
    for (const auto& pair : qAsConst(pairs))
    {
        const GraphicsConnection& a = *lines.at(std::get<0>(pair));
        const QPointF at = a.route().at(std::get<2>(pair));
        shared.append(QStringLiteral("%1 and %2 share %3 at (%4, %5)")
                          .arg(a.name(), lines.at(std::get<1>(pair))->name())
                          .arg(std::get<4>(pair))
                          .arg(at.x())
                          .arg(at.y()));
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
    // The shown ends by their x, then their y.
    std::map<qreal, std::multimap<qreal, const ConnectionEndpoint*>> ends;
    for (QGraphicsItem* item : scene.items())
    {
        auto* end = dynamic_cast<const ConnectionEndpoint*>(item);
        if (end && end->isVisible())
        {
            ends[end->scenePos().x()].emplace(end->scenePos().y(), end);
        }
    }
    QStringList under;
    for (const GraphicsConnection* line : lines)
    {
        const QList<const ConnectionEndpoint*> own = netEnds(*line);
        QList<const ConnectionEndpoint*> found;
        const QList<QPointF> route = line->route();
        for (int i = 0; i + 1 < route.size(); ++i)
        {
            const QRectF span = QRectF(route.at(i), route.at(i + 1)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
            for (auto column = ends.lower_bound(span.left()); column != ends.cend() && column->first <= span.right();
                 ++column)
            {
                for (auto end = column->second.lower_bound(span.top());
                     end != column->second.cend() && end->first <= span.bottom(); ++end)
                {
                    if (!own.contains(end->second) && !found.contains(end->second) &&
                        onSegment(end->second->scenePos(), route.at(i), route.at(i + 1)))
                    {
                        found.append(end->second);
                    }
                }
            }
        }
        for (const ConnectionEndpoint* end : qAsConst(found))
        {
            under.append(QStringLiteral("%1 runs over %2 at (%3, %4)")
                             .arg(line->name(), end->name())
                             .arg(end->scenePos().x())
                             .arg(end->scenePos().y()));
        }
    }
    return under;
}

// One line of text for each line that runs through the box of an instance its net does not end at.
inline QStringList boxesCrossed(const QList<GraphicsConnection*>& lines, const QGraphicsScene& scene)
{
    // The boxes' insides by their tops.
    std::multimap<qreal, std::pair<QRectF, const ComponentItem*>> boxes;
    qreal tallest = 0;
    for (QGraphicsItem* item : scene.items())
    {
        if (auto* box = dynamic_cast<const ComponentItem*>(item))
        {
            const QRectF inside = box->mapRectToScene(box->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            boxes.emplace(inside.top(), std::make_pair(inside, box));
            tallest = qMax(tallest, inside.height());
        }
    }
    QStringList crossed;
    for (const GraphicsConnection* line : lines)
    {
        QList<const ComponentItem*> own;
        for (const ConnectionEndpoint* end : netEnds(*line))
        {
            own.append(end ? end->getOwnerItem() : nullptr);
        }
        QList<const ComponentItem*> found;
        const QList<QPointF> route = line->route();
        for (int i = 0; i + 1 < route.size(); ++i)
        {
            const QRectF span = QRectF(route.at(i), route.at(i + 1)).normalized().adjusted(-0.1, -0.1, 0.1, 0.1);
            for (auto box = boxes.lower_bound(span.top() - tallest - 1);
                 box != boxes.cend() && box->first <= span.bottom(); ++box)
            {
                const ComponentItem* item = box->second.second;
                if (!own.contains(item) && !found.contains(item) && box->second.first.intersects(span))
                {
                    found.append(item);
                }
            }
        }
        for (const ComponentItem* box : qAsConst(found))
        {
            crossed.append(line->name() + " runs through " + box->name());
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
