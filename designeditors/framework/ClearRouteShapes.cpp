#include "ClearRouteShapes.h"

#include <QLineF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace
{
const qreal STEP = 10;
// As in the search over the grid, so that both weigh a route alike.
const qreal TURN_COST = 30;
// The tracks or rows each shape tries, and the tracks beside each end that the shape of three
// stretches pairs: enough for the gaps of large designs, few enough to stay cheap.
const int MAX_CANDIDATES = 600;
const int MAX_SIDE_TRACKS = 16;

QPointF unit(const QPointF& from, const QPointF& to)
{
    const QPointF d = to - from;
    return QPointF(d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0, d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0);
}

bool same(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

// The corners without repeated points and without corners that do not turn.
QList<QPointF> simplified(const QList<QPointF>& corners)
{
    QList<QPointF> points;
    for (const QPointF& point : corners)
    {
        if (points.isEmpty() || !same(points.last(), point))
        {
            points.append(point);
        }
    }
    for (int i = 1; i + 1 < points.size();)
    {
        if (same(unit(points.at(i - 1), points.at(i)), unit(points.at(i), points.at(i + 1))))
        {
            points.removeAt(i);
        }
        else
        {
            ++i;
        }
    }
    return points;
}

class Shapes
{
public:
    Shapes(const QPointF& start, const QPointF& startHeading, const QPointF& target, const QPointF& finalHeading,
        const ClearRouteSearch::Obstacles& obstacles, const QRectF& bounds, bool offOwnBoxes)
        : s_(start),
          t_(target),
          h1_(startHeading),
          hF_(finalHeading),
          obstacles_(obstacles),
          bounds_(bounds),
          offOwnBoxes_(offOwnBoxes)
    {
    }

    QList<QPointF> run()
    {
        if (!bounds_.contains(s_) || !bounds_.contains(t_) || h1_.y() != 0 || hF_.y() != 0)
        {
            return {};
        }
        alongTrack();
        acrossRow();
        throughRowBetweenTracks();
        return best_;
    }

private:
    // Length plus turns, those out of the start's heading and into the final one included; a
    // negative value for a route that turns back on itself.
    qreal costOf(const QList<QPointF>& corners) const
    {
        qreal cost = 0;
        QPointF heading = h1_;
        for (int i = 0; i + 1 < corners.size(); ++i)
        {
            const QPointF next = unit(corners.at(i), corners.at(i + 1));
            if (same(next, -heading))
            {
                return -1;
            }
            cost += QLineF(corners.at(i), corners.at(i + 1)).length() + (same(next, heading) ? 0 : TURN_COST);
            heading = next;
        }
        if (same(heading, -hF_))
        {
            return -1;
        }
        return cost + (same(heading, hF_) ? 0 : TURN_COST);
    }

    // Whether the stretch runs clear of other nets' tracks, ends and boxes, within the bounds.
    bool clearRun(const QPointF& a, const QPointF& b) const
    {
        if (same(a, b))
        {
            return true;
        }
        if (!bounds_.contains(a) || !bounds_.contains(b))
        {
            return false;
        }
        const bool vertical = qAbs(a.x() - b.x()) < 1e-6;
        const qreal coordinate = vertical ? a.x() : a.y();
        const qreal from = vertical ? qMin(a.y(), b.y()) : qMin(a.x(), b.x());
        const qreal to = vertical ? qMax(a.y(), b.y()) : qMax(a.x(), b.x());
        return !obstacles_.trackTaken(vertical, coordinate, from, to) && !obstacles_.segmentBlocked(a, b) &&
            !(offOwnBoxes_ && obstacles_.crossesOwnBox && obstacles_.crossesOwnBox(a, b));
    }

    // Whether the route may turn at the corner: anywhere at its two ends, elsewhere only off the
    // lines of other nets.
    bool mayTurnAt(const QPointF& corner) const
    {
        return same(corner, s_) || same(corner, t_) || !obstacles_.touched(corner);
    }

    // How many steps of the grid a stretch runs clear from the point in the direction, at most
    // limit steps.
    int reach(const QPointF& from, const QPointF& direction, int limit) const
    {
        int clear = 0;
        int step = 1;
        // Doubling, then halving: a longer stretch is clear only when every shorter one is.
        while (clear < limit)
        {
            const int next = qMin(limit, clear + step);
            if (clearRun(from, from + direction * (next * STEP)))
            {
                clear = next;
                step *= 2;
            }
            else if (step > 1)
            {
                step /= 2;
            }
            else
            {
                break;
            }
        }
        return clear;
    }

    int limitFrom(const QPointF& from, const QPointF& direction) const
    {
        const qreal room = direction.x() > 0 ? bounds_.right() - from.x()
            : direction.x() < 0             ? from.x() - bounds_.left()
            : direction.y() > 0             ? bounds_.bottom() - from.y()
                                            : from.y() - bounds_.top();
        return int(std::floor(room / STEP));
    }

    void offer(const QList<QPointF>& corners)
    {
        const QList<QPointF> route = simplified(corners);
        const qreal cost = costOf(route);
        if (cost >= 0 && (best_.isEmpty() || cost < bestCost_ - 1e-9))
        {
            best_ = route;
            bestCost_ = cost;
        }
    }

    bool cheaperThanBest(qreal cost) const { return best_.isEmpty() || cost < bestCost_ - 1e-9; }

    // The tracks a stretch from the point can turn onto, along the direction, nearest first.
    QVector<qreal> tracksFrom(const QPointF& from, const QPointF& direction) const
    {
        QVector<qreal> tracks;
        const int steps = reach(from, direction, qMin(limitFrom(from, direction), MAX_CANDIDATES));
        for (int k = 0; k <= steps; ++k)
        {
            tracks.append((from + direction * (k * STEP)).x());
        }
        return tracks;
    }

    // Out along the start's row to a track, along it to the target's row, and on.
    void alongTrack()
    {
        if (qAbs(s_.y() - t_.y()) < 1e-6)
        {
            if (clearRun(s_, t_))
            {
                offer({s_, t_});
            }
            return;
        }
        const QVector<qreal> fromStart = tracksFrom(s_, h1_);
        const QVector<qreal> intoTarget = tracksFrom(t_, -hF_);
        QVector<qreal> tracks;
        for (qreal x : fromStart)
        {
            if (std::any_of(intoTarget.cbegin(), intoTarget.cend(), [x](qreal other) { return qAbs(other - x) < 1e-6; }))
            {
                tracks.append(x);
            }
        }
        const qreal sx = s_.x();
        const qreal tx = t_.x();
        std::stable_sort(tracks.begin(), tracks.end(),
            [sx, tx](qreal a, qreal b) { return qAbs(a - sx) + qAbs(a - tx) < qAbs(b - sx) + qAbs(b - tx); });
        for (qreal x : qAsConst(tracks))
        {
            const QPointF first(x, s_.y());
            const QPointF second(x, t_.y());
            if (!cheaperThanBest(qAbs(x - sx) + qAbs(x - tx) + qAbs(s_.y() - t_.y())))
            {
                break;
            }
            if (mayTurnAt(first) && mayTurnAt(second) && clearRun(first, second))
            {
                offer({s_, first, second, t_});
            }
        }
    }

    // The rows a vertical stretch from the point reaches, up and down, nearest first.
    QVector<qreal> rowsFrom(const QPointF& from) const
    {
        QVector<qreal> rows;
        const int down = reach(from, QPointF(0, 1), qMin(limitFrom(from, QPointF(0, 1)), MAX_CANDIDATES));
        const int up = reach(from, QPointF(0, -1), qMin(limitFrom(from, QPointF(0, -1)), MAX_CANDIDATES));
        for (int k = 1; k <= qMax(down, up); ++k)
        {
            if (k <= down)
            {
                rows.append(from.y() + k * STEP);
            }
            if (k <= up)
            {
                rows.append(from.y() - k * STEP);
            }
        }
        return rows;
    }

    // Up or down from the start to a row, across to the target's column, and on to the target;
    // among rows alike, the nearest the target's.
    void acrossRow()
    {
        const QVector<qreal> intoTarget = rowsFrom(t_);
        const qreal low = qMin(s_.y(), t_.y());
        const qreal high = qMax(s_.y(), t_.y());
        for (qreal y : intoTarget)
        {
            const QPointF first(s_.x(), y);
            const QPointF second(t_.x(), y);
            const qreal outside = y < low ? low - y : y > high ? y - high : 0;
            if (!cheaperThanBest(qAbs(s_.x() - t_.x()) + (high - low) + 2 * outside))
            {
                continue;
            }
            if (mayTurnAt(first) && mayTurnAt(second) && clearRun(first, second) && clearRun(s_, first))
            {
                offer({s_, first, second, t_});
            }
        }
    }

    // A track beside an end, and how far up and down it runs clear from the end's row.
    struct SideTrack
    {
        qreal x;
        qreal top;
        qreal bottom;
    };

    QVector<SideTrack> sideTracks(const QPointF& end, const QPointF& direction) const
    {
        QVector<SideTrack> tracks;
        for (qreal x : tracksFrom(end, direction))
        {
            const QPointF corner(x, end.y());
            if (!mayTurnAt(corner))
            {
                continue;
            }
            const int down = reach(corner, QPointF(0, 1), limitFrom(corner, QPointF(0, 1)));
            const int up = reach(corner, QPointF(0, -1), limitFrom(corner, QPointF(0, -1)));
            if (down > 0 || up > 0)
            {
                tracks.append(SideTrack {x, end.y() - up * STEP, end.y() + down * STEP});
                if (tracks.size() == MAX_SIDE_TRACKS)
                {
                    break;
                }
            }
        }
        return tracks;
    }

    // Out along the start's row to a track, along it to a row, across to a track beside the
    // target, along that to the target's row, and on.
    void throughRowBetweenTracks()
    {
        const QVector<SideTrack> firsts = sideTracks(s_, h1_);
        const QVector<SideTrack> seconds = sideTracks(t_, -hF_);
        const qreal low = qMin(s_.y(), t_.y());
        const qreal high = qMax(s_.y(), t_.y());
        for (const SideTrack& first : firsts)
        {
            for (const SideTrack& second : seconds)
            {
                const qreal across = qAbs(first.x - s_.x()) + qAbs(second.x - first.x) + qAbs(t_.x() - second.x);
                if (!cheaperThanBest(across + (high - low) + 2 * TURN_COST))
                {
                    continue;
                }
                const qreal top = qMax(first.top, second.top);
                const qreal bottom = qMin(first.bottom, second.bottom);
                rowBetween(first.x, second.x, top, bottom, across, low, high);
            }
        }
    }

    // The cheapest row between the two tracks within top .. bottom, nearest the ends' rows first.
    void rowBetween(qreal x1, qreal x2, qreal top, qreal bottom, qreal across, qreal low, qreal high)
    {
        if (top > bottom)
        {
            return;
        }
        // Rows between the ends' rows cost alike; the others twice their distance from them.
        QVector<qreal> rows;
        for (qreal y = qMax(top, low); y <= qMin(bottom, high) + 1e-6 && rows.size() < MAX_CANDIDATES; y += STEP)
        {
            rows.append(y);
        }
        for (int k = 1; k <= MAX_CANDIDATES; ++k)
        {
            const qreal above = low - k * STEP;
            const qreal below = high + k * STEP;
            if (above < top - 1e-6 && below > bottom + 1e-6)
            {
                break;
            }
            for (qreal y : {above, below})
            {
                if (y >= top - 1e-6 && y <= bottom + 1e-6)
                {
                    rows.append(y);
                }
            }
        }
        for (qreal y : qAsConst(rows))
        {
            const qreal outside = y < low ? low - y : y > high ? y - high : 0;
            if (!cheaperThanBest(across + (high - low) + 2 * outside + 2 * TURN_COST))
            {
                continue;
            }
            if (qAbs(y - s_.y()) < 1e-6 || qAbs(y - t_.y()) < 1e-6)
            {
                continue;
            }
            const QPointF first(x1, y);
            const QPointF second(x2, y);
            if (mayTurnAt(first) && mayTurnAt(second) && clearRun(first, second))
            {
                offer({s_, QPointF(x1, s_.y()), first, second, QPointF(x2, t_.y()), t_});
                return;
            }
        }
    }

    const QPointF s_;
    const QPointF t_;
    const QPointF h1_;
    const QPointF hF_;
    const ClearRouteSearch::Obstacles& obstacles_;
    const QRectF bounds_;
    const bool offOwnBoxes_;
    QList<QPointF> best_;
    qreal bestCost_ = 0;
};
}

QList<QPointF> ClearRouteShapes::find(const QPointF& start, const QPointF& startHeading, const QPointF& target,
    const QPointF& finalHeading, const ClearRouteSearch::Obstacles& obstacles, const QRectF& bounds)
{
    const QList<QPointF> offOwnBoxes = Shapes(start, startHeading, target, finalHeading, obstacles, bounds, true).run();
    return offOwnBoxes.isEmpty() ? Shapes(start, startHeading, target, finalHeading, obstacles, bounds, false).run()
                                 : offOwnBoxes;
}
