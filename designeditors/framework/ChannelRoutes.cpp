#include "ChannelRoutes.h"

#include "ColumnGaps.h"
#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "ConnectionRouting.h"
#include "CrossingRows.h"
#include "GapTracks.h"
#include "GraphicsColumn.h"
#include "GraphicsConnection.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const qreal STEP = 10;
const qreal STUB = ConnectionRouting::STUB_LENGTH;

// One end of a planned line.
struct End
{
    ConnectionEndpoint* end;
    int gap;
    qreal y;
    // It stands on the gap's left side, facing right.
    bool onLeft;
    // Its stretch along a track of the gap; -1 when the line runs on straight from it.
    int stretch = -1;
};

struct Plan
{
    GraphicsConnection* line;
    // At the line's first and second endpoint.
    End ends[2];
    // The row on which a line between two gaps crosses the walls.
    qreal row = 0;

    bool crosses() const { return ends[0].gap != ends[1].gap; }
    // The end in the gap further left, or further right.
    const End& leftEnd() const { return ends[0].gap <= ends[1].gap ? ends[0] : ends[1]; }
    const End& rightEnd() const { return ends[0].gap <= ends[1].gap ? ends[1] : ends[0]; }
    bool sharesAnEndWith(const Plan& other) const
    {
        for (const End& mine : ends)
        {
            for (const End& theirs : other.ends)
            {
                if (mine.end == theirs.end)
                {
                    return true;
                }
            }
        }
        return false;
    }
};

bool horizontal(const ConnectionEndpoint* end)
{
    return end->getDirection().y() == 0 && end->getDirection().x() != 0;
}

// The plan of a line whose ends face gaps; false for a line the channels do not route.
bool planOf(GraphicsConnection* line, const ColumnGaps& gaps, Plan& plan)
{
    if (line->getRoutingMode() != GraphicsConnection::ROUTING_MODE_NORMAL || !line->isVisible() ||
        !line->endpoint1() || !line->endpoint2() || line->endpoint1() == line->endpoint2())
    {
        return false;
    }
    plan.line = line;
    ConnectionEndpoint* ends[] {line->endpoint1(), line->endpoint2()};
    for (int i = 0; i < 2; ++i)
    {
        const int gap = gaps.gapOf(ends[i]);
        if (gap < 0 || !horizontal(ends[i]))
        {
            return false;
        }
        plan.ends[i] = End {ends[i], gap, ends[i]->scenePos().y(), ends[i]->getDirection().x() > 0};
    }
    const End& first = plan.ends[0];
    const End& second = plan.ends[1];
    // Two ends on one side of a gap at one height stand on each other.
    return first.gap != second.gap || first.onLeft != second.onLeft || qAbs(first.y - second.y) > 1e-6;
}

// Where the items of each wall stand, top and bottom.
QVector<QVector<QPair<qreal, qreal>>> itemSpansOf(const ColumnGaps& gaps)
{
    QVector<QVector<QPair<qreal, qreal>>> spans(gaps.wallCount());
    for (int wall = 0; wall < gaps.wallCount(); ++wall)
    {
        for (QGraphicsItem* item : gaps.wall(wall)->getItems())
        {
            auto* box = dynamic_cast<ComponentItem*>(item);
            const QRectF rect = box ? box->mapRectToScene(box->rect()) : item->sceneBoundingRect();
            spans[wall].append({rect.top(), rect.bottom()});
        }
    }
    return spans;
}

// Gives each line between two gaps its row, in the order the spans between their ends' heights
// end from the top: so the free rows within the spans go to as many lines as can have one.
void takeRows(std::vector<Plan>& plans, CrossingRows& rows, QVector<bool>& routed)
{
    QVector<int> crossing;
    for (int i = 0; i < int(plans.size()); ++i)
    {
        if (plans.at(i).crosses())
        {
            crossing.append(i);
        }
    }
    const auto bottomOf = [&plans](int i) { return qMax(plans.at(i).ends[0].y, plans.at(i).ends[1].y); };
    std::stable_sort(crossing.begin(), crossing.end(), [&](int a, int b) { return bottomOf(a) < bottomOf(b); });
    for (const int i : qAsConst(crossing))
    {
        Plan& plan = plans[i];
        const End& left = plan.leftEnd();
        const End& right = plan.rightEnd();
        routed[i] = rows.take(left.gap, right.gap - 1, CrossingRows::End {left.y, left.gap, left.end},
            CrossingRows::End {right.y, right.gap, right.end}, plan.row);
    }
}

// The stretch of each end along a track, in the gaps' assignments.
void addStretches(std::vector<Plan>& plans, const QVector<bool>& routed, QVector<GapTracks>& tracks)
{
    for (int i = 0; i < int(plans.size()); ++i)
    {
        if (!routed.at(i))
        {
            continue;
        }
        Plan& plan = plans[i];
        End& first = plan.ends[0];
        End& second = plan.ends[1];
        if (!plan.crosses())
        {
            // Ends face to face on one row need no track.
            if (first.onLeft == second.onLeft || qAbs(first.y - second.y) > 1e-6)
            {
                first.stretch = tracks[first.gap].add(first.y, second.y);
                second.stretch = first.stretch;
            }
            continue;
        }
        for (End* end : {&first, &second})
        {
            if (qAbs(end->y - plan.row) > 1e-6)
            {
                end->stretch = tracks[end->gap].add(end->y, plan.row);
            }
        }
    }
}

// Where a line leaves the left side of a gap on the row where a line of another net leaves its
// right side, the first one's track lies left of the second one's. Rows nearer than a step are one.
void orderAtSharedRows(const std::vector<Plan>& plans, const QVector<bool>& routed, QVector<GapTracks>& tracks)
{
    struct Leaving
    {
        int plan;
        int end;
    };
    // By gap and row: the ends leaving the left side and the right side.
    QHash<QPair<int, int>, QPair<QVector<Leaving>, QVector<Leaving>>> byRow;
    for (int i = 0; i < int(plans.size()); ++i)
    {
        for (int e = 0; routed.at(i) && e < 2; ++e)
        {
            const End& end = plans.at(i).ends[e];
            if (end.stretch < 0)
            {
                continue;
            }
            const int above = int(std::floor(end.y / STEP));
            for (const int k : {above, above + 1})
            {
                if (qAbs(k * STEP - end.y) < STEP)
                {
                    auto& sides = byRow[qMakePair(end.gap, k)];
                    (end.onLeft ? sides.first : sides.second).append(Leaving {i, e});
                }
            }
        }
    }
    for (auto row = byRow.cbegin(); row != byRow.cend(); ++row)
    {
        for (const Leaving& left : row.value().first)
        {
            for (const Leaving& right : row.value().second)
            {
                const Plan& leftPlan = plans.at(left.plan);
                const Plan& rightPlan = plans.at(right.plan);
                if (left.plan != right.plan && !leftPlan.sharesAnEndWith(rightPlan))
                {
                    tracks[row.key().first].order(leftPlan.ends[left.end].stretch, rightPlan.ends[right.end].stretch);
                }
            }
        }
    }
}

// The x of each track of a gap once the walls stand where they widened to: the tracks used stand
// in the middle of an inner gap, next to the wall beside an outer one.
class TrackPlaces
{
public:
    TrackPlaces(const ColumnGaps& gaps, const QVector<int>& counts) : gaps_(gaps), counts_(counts) {}

    qreal x(int gap, int track) const
    {
        const int walls = gaps_.wallCount();
        if (gap == 0)
        {
            return gaps_.leftOf(0) - STUB - STEP * (counts_.at(0) - 1 - track);
        }
        const qreal left = gaps_.rightOf(gap - 1) + STUB;
        if (gap == walls)
        {
            return left + STEP * track;
        }
        const int room = qMax(0, gaps_.tracksOf(gap) - counts_.at(gap));
        return left + STEP * (room / 2 + track);
    }

private:
    const ColumnGaps& gaps_;
    const QVector<int>& counts_;
};

void appendCorner(QList<QPointF>& route, const QPointF& corner)
{
    if (route.isEmpty() || QLineF(route.last(), corner).length() > 1e-6)
    {
        route.append(corner);
    }
}

QList<QPointF> routeOf(const Plan& plan, const TrackPlaces& places, const QVector<GapTracks>& tracks)
{
    const End& first = plan.ends[0];
    const End& second = plan.ends[1];
    const auto trackX = [&](const End& end) { return places.x(end.gap, tracks.at(end.gap).trackOf(end.stretch)); };
    QList<QPointF> route {first.end->scenePos()};
    if (!plan.crosses())
    {
        if (first.stretch >= 0)
        {
            const qreal x = trackX(first);
            appendCorner(route, QPointF(x, first.y));
            appendCorner(route, QPointF(x, second.y));
        }
    }
    else
    {
        const qreal firstX = first.stretch >= 0 ? trackX(first) : 0;
        const qreal secondX = second.stretch >= 0 ? trackX(second) : 0;
        if (first.stretch >= 0)
        {
            appendCorner(route, QPointF(firstX, first.y));
            appendCorner(route, QPointF(firstX, plan.row));
        }
        if (second.stretch >= 0)
        {
            appendCorner(route, QPointF(secondX, plan.row));
            appendCorner(route, QPointF(secondX, second.y));
        }
    }
    appendCorner(route, second.end->scenePos());
    ConnectionRouting::simplifyPath(route);
    return route;
}
}

QList<GraphicsConnection*> ChannelRoutes::route(GraphicsColumnLayout& layout, const QList<GraphicsConnection*>& lines)
{
    const ColumnGaps gaps(layout);
    QList<GraphicsConnection*> left;
    std::vector<Plan> plans;
    for (GraphicsConnection* line : lines)
    {
        Plan plan;
        if (planOf(line, gaps, plan))
        {
            plans.push_back(plan);
        }
        else
        {
            left.append(line);
        }
    }
    CrossingRows rows(itemSpansOf(gaps), int(plans.size()));
    for (const Plan& plan : plans)
    {
        for (const End& end : plan.ends)
        {
            rows.addEnd(end.gap, end.y, end.end);
        }
    }
    QVector<bool> routed(int(plans.size()), true);
    takeRows(plans, rows, routed);
    QVector<GapTracks> tracks(gaps.wallCount() + 1);
    addStretches(plans, routed, tracks);
    orderAtSharedRows(plans, routed, tracks);
    QVector<int> counts;
    for (GapTracks& gap : tracks)
    {
        counts.append(gap.assign());
    }

    ColumnGaps(layout).widen(counts.mid(0, gaps.wallCount()));
    const ColumnGaps widened(layout);
    const TrackPlaces places(widened, counts);
    for (int i = 0; i < int(plans.size()); ++i)
    {
        if (routed.at(i))
        {
            plans.at(i).line->setRoute(routeOf(plans.at(i), places, tracks));
        }
        else
        {
            left.append(plans.at(i).line);
        }
    }
    return left;
}
