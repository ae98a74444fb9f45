/*
 * Measures the room between neighbouring columns that hold items and widens those columns where
 * more lines must run side by side than the room has tracks for. The constructor turns the layout
 * into walls sorted by left edge. widenFor then collects the vertical span of each line per gap,
 * counts the most that overlap and passes the need to widen. The walls are a snapshot: widening
 * sets the columns' widths and leaves the stored edges alone, so measuring again takes a new
 * object.
 */
#include "ColumnGaps.h"

#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "GraphicsColumn.h"
#include "GraphicsColumnLayout.h"
#include "GraphicsConnection.h"

#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const qreal STEP = 10;
const qreal STUB = 20;
// Tracks kept free beyond the count, for lines that cannot take the nearest one: a few, and one
// for each eight lines.
const int SPARE_TRACKS = 2;
const int LINES_FOR_A_SPARE_TRACK = 8;

GraphicsColumn* columnOf(const ConnectionEndpoint* end)
{
    for (QGraphicsItem* item = const_cast<ConnectionEndpoint*>(end); item; item = item->parentItem())
    {
        if (auto* column = dynamic_cast<GraphicsColumn*>(item))
        {
            return column;
        }
    }
    return nullptr;
}

// The most of the spans that overlap at one height.
int densityOf(QVector<QPair<qreal, qreal>> spans)
{
    QVector<QPair<qreal, int>> events;
    for (const auto& span : spans)
    {
        // Each span opens with +1 and closes with -1. Spans 0 to 50, 20 to 70 and 50 to 90 run
        // through the counts 1, 2, 1, 2, 1, 0 and give 2. A level line adds nothing.
        events.append({span.first, 1});
        events.append({span.second, -1});
    }
    // A span that ends where another begins shares no height with it.
    std::sort(events.begin(), events.end(), [](const QPair<qreal, int>& a, const QPair<qreal, int>& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    int open = 0;
    int most = 0;
    for (const auto& event : events)
    {
        open += event.second;
        most = qMax(most, open);
    }
    return most;
}
}

ColumnGaps::ColumnGaps(GraphicsColumnLayout& layout)
{
    for (GraphicsColumn* column : layout.getColumns())
    {
        QRectF covered;
        for (QGraphicsItem* item : column->getItems())
        {
            auto* box = dynamic_cast<ComponentItem*>(item);
            covered |= box ? box->mapRectToScene(box->rect()) : item->sceneBoundingRect();
        }
        // A column without items leaves the rectangle null and becomes no wall.
        if (!covered.isNull())
        {
            walls_.append(Wall {column, covered.left(), covered.right()});
        }
    }
    std::sort(walls_.begin(), walls_.end(), [](const Wall& a, const Wall& b) { return a.left < b.left; });
    for (int i = 0; i < walls_.size(); ++i)
    {
        wallOfColumn_.insert(walls_.at(i).column, i);
    }
}

void ColumnGaps::widenFor(GraphicsColumnLayout& layout, const QList<GraphicsConnection*>& lines)
{
    ColumnGaps gaps(layout);
    // The vertical spans each gap must hold: a line between two ends facing one gap runs along it
    // from one end's height to the other's; a line between two gaps may run along either.
    QVector<QVector<QPair<qreal, qreal>>> spans(gaps.wallCount() + 1);
    for (const GraphicsConnection* line : lines)
    {
        if (!line->endpoint1() || !line->endpoint2() || !line->isVisible())
        {
            continue;
        }
        const qreal y1 = line->endpoint1()->scenePos().y();
        const qreal y2 = line->endpoint2()->scenePos().y();
        const QPair<qreal, qreal> span(qMin(y1, y2), qMax(y1, y2));
        for (const int gap : {gaps.gapOf(line->endpoint1()), gaps.gapOf(line->endpoint2())})
        {
            // When both ends face one gap, the second pass finds the span just added, so the line
            // counts once.
            if (gap >= 0 && (spans[gap].isEmpty() || spans[gap].last() != span))
            {
                spans[gap].append(span);
            }
        }
    }
    QVector<int> needed(gaps.wallCount(), 0);
    for (int gap = 0; gap < gaps.wallCount(); ++gap)
    {
        if (spans.at(gap).size() > 1)
        {
            const int density = densityOf(spans.at(gap));
            // A density of 8 asks for 8 + 2 + 1 = 11 tracks, a density of 7 for 9.
            needed[gap] = density + SPARE_TRACKS + density / LINES_FOR_A_SPARE_TRACK;
        }
    }
    gaps.widen(needed);
}

int ColumnGaps::wallCount() const
{
    return walls_.size();
}

GraphicsColumn* ColumnGaps::wall(int index) const
{
    return walls_.at(index).column;
}

qreal ColumnGaps::leftOf(int wall) const
{
    return walls_.at(wall).left;
}

qreal ColumnGaps::rightOf(int wall) const
{
    return walls_.at(wall).right;
}

int ColumnGaps::gapOf(const ConnectionEndpoint* end) const
{
    // An end outside all columns looks up a null column, which is not in the hash, and gets -1.
    const int wall = wallOfColumn_.value(columnOf(end), -1);
    const qreal facing = end->getDirection().x();
    if (wall < 0 || facing == 0)
    {
        return -1;
    }
    return facing > 0 ? wall + 1 : wall;
}

int ColumnGaps::tracksOf(int gap) const
{
    if (gap >= walls_.size())
    {
        return std::numeric_limits<int>::max();
    }
    const qreal left = gap == 0 ? STEP : walls_.at(gap - 1).right + STUB;
    const qreal right = walls_.at(gap).left - STUB;
    // With boxes ending at 200 and starting again at 300, tracks run from 220 to 280: 60 / 10 + 1
    // = 7.
    return right < left ? 0 : int(std::floor((right - left) / STEP)) + 1;
}

void ColumnGaps::widen(const QVector<int>& needed)
{
    // Gap i needs room between walls i - 1 and i; the gap beyond the last wall has all it needs.
    QVector<qreal> widening(walls_.size(), 0);
    for (int gap = 0; gap < walls_.size() && gap < needed.size(); ++gap)
    {
        const int missing = needed.at(gap) - tracksOf(gap);
        if (missing <= 0)
        {
            continue;
        }
        const qreal room = missing * STEP;
        if (gap == 0)
        {
            // Only the wall on the right can make room here, and its items move by half of what it
            // widens: for 30 units of room it widens by 60.
            widening[0] += 2 * room;
        }
        else
        {
            // Rounded up to a multiple of 20, so that half of it, the shift of the items, stays on
            // the grid of 10. Room of 30 widens both walls by 40, which opens the gap by 40.
            const qreal even = std::ceil(room / (2 * STEP)) * 2 * STEP;
            // Added, not assigned, since a wall between two short gaps widens for both.
            widening[gap - 1] += even;
            widening[gap] += even;
        }
    }
    for (int i = 0; i < walls_.size(); ++i)
    {
        if (widening.at(i) > 0)
        {
            GraphicsColumn* column = walls_.at(i).column;
            column->setWidth(column->getColumnDesc()->getWidth() + unsigned(widening.at(i)));
        }
    }
}
