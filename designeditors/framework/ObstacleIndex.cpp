/*
 * Stores route segments in sorted maps of lines, one map per axis, and within a line by where they
 * begin. add() and remove() find the line through lineOf(), while occupied() and ownersWithin()
 * walk the narrow range of lines and segments that can match. Owners are compared as pointers and
 * not dereferenced.
 */
#include "ObstacleIndex.h"

#include <QtGlobal>

void ObstacleIndex::add(const void* owner, const QList<QPointF>& route)
{
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        qreal begin = 0;
        qreal end = 0;
        Line& line = lineOf(route.at(i), route.at(i + 1), begin, end);
        line.segments.emplace(begin, Segment{end, owner});
        // Not lowered by remove(), so it stays an upper bound: a search may look back further than
        // needed, but misses nothing.
        line.longest = qMax(line.longest, end - begin);
    }
}

void ObstacleIndex::remove(const void* owner, const QList<QPointF>& route)
{
    for (int i = 0; i + 1 < route.size(); ++i)
    {
        qreal begin = 0;
        qreal end = 0;
        Line& line = lineOf(route.at(i), route.at(i + 1), begin, end);
        const auto range = line.segments.equal_range(begin);
        for (auto segment = range.first; segment != range.second; ++segment)
        {
            if (segment->second.owner == owner && segment->second.end == end)
            {
                // A route may hold equal segments twice, so one entry goes for each segment
                // passed; the break also keeps the erased iterator from being advanced.
                line.segments.erase(segment);
                break;
            }
        }
    }
}

bool ObstacleIndex::occupied(bool vertical, qreal coordinate, qreal from, qreal to,
    const QVector<const void*>& ignored, qreal reach) const
{
    const Axis& axis = vertical ? vertical_ : horizontal_;
    // Coordinates this near may be fuzzy-equal to it.
    const qreal window = qMax(reach, qAbs(coordinate) * 1e-11);
    for (auto line = axis.lower_bound(coordinate - window); line != axis.cend() && line->first <= coordinate + window;
         ++line)
    {
        // With reach 10 and coordinate 100, a line at 109 counts and one at 110 does not; with
        // reach 0 only fuzzy-equal lines count.
        if (!qFuzzyCompare(line->first, coordinate) && qAbs(line->first - coordinate) >= reach)
        {
            continue;
        }
        const auto& segments = line->second.segments;
        // With longest 50 and from 100 the walk starts at 50: a segment beginning at 40 ends at 90
        // at the latest.
        for (auto segment = segments.lower_bound(from - line->second.longest);
             segment != segments.cend() && segment->first <= to; ++segment)
        {
            if (segment->second.end >= from && !ignored.contains(segment->second.owner))
            {
                return true;
            }
        }
    }
    return false;
}

QVector<const void*> ObstacleIndex::ownersWithin(const QRectF& area, const QVector<const void*>& ignored,
    bool horizontalOnly) const
{
    QVector<const void*> owners;
    if (!horizontalOnly)
    {
        addOwners(vertical_, area.left(), area.right(), area.top(), area.bottom(), ignored, owners);
    }
    addOwners(horizontal_, area.top(), area.bottom(), area.left(), area.right(), ignored, owners);
    return owners;
}

void ObstacleIndex::addOwners(const Axis& axis, qreal low, qreal high, qreal from, qreal to,
    const QVector<const void*>& ignored, QVector<const void*>& owners)
{
    for (auto line = axis.lower_bound(low); line != axis.cend() && line->first <= high; ++line)
    {
        const auto& segments = line->second.segments;
        for (auto segment = segments.lower_bound(from - line->second.longest);
             segment != segments.cend() && segment->first <= to; ++segment)
        {
            const void* owner = segment->second.owner;
            if (segment->second.end >= from && !ignored.contains(owner) && !owners.contains(owner))
            {
                owners.append(owner);
            }
        }
    }
}

ObstacleIndex::Line& ObstacleIndex::lineOf(const QPointF& a, const QPointF& b, qreal& begin, qreal& end)
{
    if (qFuzzyCompare(a.x(), b.x()))
    {
        begin = qMin(a.y(), b.y());
        end = qMax(a.y(), b.y());
        return vertical_[qMin(a.x(), b.x())];
    }
    begin = qMin(a.x(), b.x());
    end = qMax(a.x(), b.x());
    return horizontal_[qMin(a.y(), b.y())];
}
