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

namespace
{
const qreal STEP = 10;
const qreal STUB = 20;
// Tracks kept free beyond the count, for lines that cannot take the nearest one: a few, and one
// for each eight lines.
const int SPARE_TRACKS = 2;
const int LINES_FOR_A_SPARE_TRACK = 8;

// A column holding items, and the span across that they cover.
struct Wall
{
    GraphicsColumn* column;
    qreal left;
    qreal right;
};

QVector<Wall> wallsOf(const GraphicsColumnLayout& layout)
{
    QVector<Wall> walls;
    for (GraphicsColumn* column : layout.getColumns())
    {
        QRectF covered;
        for (QGraphicsItem* item : column->getItems())
        {
            auto* box = dynamic_cast<ComponentItem*>(item);
            covered |= box ? box->mapRectToScene(box->rect()) : item->sceneBoundingRect();
        }
        if (!covered.isNull())
        {
            walls.append(Wall {column, covered.left(), covered.right()});
        }
    }
    std::sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.left < b.left; });
    return walls;
}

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

// The gap an end faces: gap i lies left of wall i, gap n right of the last; -1 when the end
// stands in no wall or faces neither way.
int gapOf(const ConnectionEndpoint* end, const QHash<const GraphicsColumn*, int>& wallOfColumn)
{
    const int wall = wallOfColumn.value(columnOf(end), -1);
    const qreal facing = end->getDirection().x();
    if (wall < 0 || facing == 0)
    {
        return -1;
    }
    return facing > 0 ? wall + 1 : wall;
}

// The most of the spans that overlap at one height.
int densityOf(QVector<QPair<qreal, qreal>> spans)
{
    QVector<QPair<qreal, int>> events;
    for (const auto& span : spans)
    {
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

void ColumnGaps::widenFor(GraphicsColumnLayout& layout, const QList<GraphicsConnection*>& lines)
{
    const QVector<Wall> walls = wallsOf(layout);
    QHash<const GraphicsColumn*, int> wallOfColumn;
    for (int i = 0; i < walls.size(); ++i)
    {
        wallOfColumn.insert(walls.at(i).column, i);
    }
    // The vertical spans each gap must hold: a line between two ends facing one gap runs along it
    // from one end's height to the other's; a line between two gaps may run along either.
    QVector<QVector<QPair<qreal, qreal>>> spans(walls.size() + 1);
    for (const GraphicsConnection* line : lines)
    {
        if (!line->endpoint1() || !line->endpoint2() || !line->isVisible())
        {
            continue;
        }
        const qreal y1 = line->endpoint1()->scenePos().y();
        const qreal y2 = line->endpoint2()->scenePos().y();
        const QPair<qreal, qreal> span(qMin(y1, y2), qMax(y1, y2));
        for (const int gap : {gapOf(line->endpoint1(), wallOfColumn), gapOf(line->endpoint2(), wallOfColumn)})
        {
            if (gap >= 0 && (spans[gap].isEmpty() || spans[gap].last() != span))
            {
                spans[gap].append(span);
            }
        }
    }
    // Gap i needs room between walls i - 1 and i; the gap beyond the last wall has all it needs.
    // A column widened by w moves its items w / 2 on, and every column after it w: widening the
    // walls on both sides of a gap by w widens it by w.
    QVector<qreal> widening(walls.size(), 0);
    for (int gap = 0; gap < walls.size(); ++gap)
    {
        const qreal left = gap == 0 ? STEP : walls.at(gap - 1).right + STUB;
        const qreal right = walls.at(gap).left - STUB;
        const int tracks = right < left ? 0 : int(std::floor((right - left) / STEP)) + 1;
        const int density = densityOf(spans.at(gap));
        const int missing = density + SPARE_TRACKS + density / LINES_FOR_A_SPARE_TRACK - tracks;
        if (missing <= 0 || spans.at(gap).size() <= 1)
        {
            continue;
        }
        const qreal room = missing * STEP;
        if (gap == 0)
        {
            widening[0] += 2 * room;
        }
        else
        {
            const qreal even = std::ceil(room / (2 * STEP)) * 2 * STEP;
            widening[gap - 1] += even;
            widening[gap] += even;
        }
    }
    for (int i = 0; i < walls.size(); ++i)
    {
        if (widening.at(i) > 0)
        {
            GraphicsColumn* column = walls.at(i).column;
            column->setWidth(column->getColumnDesc()->getWidth() + unsigned(widening.at(i)));
        }
    }
}
