#pragma once

#include "ClearRouteSearch.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// The few shapes most clear routes between ends that face sideways take, tried before a search
// over the grid: along the first end's row to a free track, along it to the second end's row and
// on to that end; up or down the first end's column to a free row and across to the second end's
// column; and out along the first row to a track, along it to a row that crosses to a track beside
// the second end, and on. Each stretch is tested whole against what the route must keep clear of,
// so a long route costs a few look-ups rather than a step for each point of the grid. A shape that
// keeps off the boxes of the line's own net too is taken before one that runs behind them.
class ClearRouteShapes
{
public:
    // The corners from start to target, both included, of the cheapest shape that keeps clear
    // (length plus a fixed cost for each turn, those at the two ends included); empty when no
    // shape does. The route leaves the start heading along startHeading and enters the target
    // heading along finalHeading, both horizontal unit vectors, and stays within the bounds.
    static QList<QPointF> find(const QPointF& start, const QPointF& startHeading, const QPointF& target,
        const QPointF& finalHeading, const ClearRouteSearch::Obstacles& obstacles, const QRectF& bounds);
};
