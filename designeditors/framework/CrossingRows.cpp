/*
 * Hands out grid rows on which lines can cross a series of walls without meeting items or one
 * another. Gap g lies before wall g, so there is one gap more than there are walls. The
 * constructor finds the rows clear of items, addEnd reserves those at the lines' ends, and take
 * picks a row and removes it for later calls. The ends belong before the first take, since a row
 * once given is not reconsidered.
 */
#include "CrossingRows.h"

#include <algorithm>
#include <cmath>

namespace
{
const qreal STEP = 10;
// The highest row a line crosses on: below the columns' headers.
const int FIRST_ROW = 4;

// The row index of a height on the grid; -1 for one off the grid.
int rowAt(qreal y)
{
    const qreal k = std::round(y / STEP);
    // 40 gives row 4, while 45 is 5 away from the nearest row and gives -1.
    return qAbs(k * STEP - y) < 1e-6 ? int(k) : -1;
}
}

CrossingRows::CrossingRows(const QVector<QVector<QPair<qreal, qreal>>>& itemSpans, int lines)
    : free_(itemSpans.size()), ends_(itemSpans.size() + 1)
{
    qreal lowest = 0;
    for (const auto& spans : itemSpans)
    {
        for (const auto& span : spans)
        {
            lowest = qMax(lowest, span.second);
        }
    }
    // The range reaches past the lowest item and grows with the lines to place: a lowest edge of
    // 95 and 3 lines give 10 + 3 + 2 = 15.
    const int lastRow = int(std::ceil(lowest / STEP)) + lines + 2;
    for (int wall = 0; wall < itemSpans.size(); ++wall)
    {
        QVector<QPair<qreal, qreal>> spans = itemSpans.at(wall);
        std::sort(spans.begin(), spans.end());
        std::set<int>& rows = free_[wall];
        int k = FIRST_ROW;
        for (const auto& span : qAsConst(spans))
        {
            // The rows above the item, strictly.
            for (; k * STEP < span.first; ++k)
            {
                rows.insert(rows.end(), k);
            }
            // Starts again strictly below the item: one ending at 60 or 62 leaves 7 as the next
            // row. The maximum keeps a span nested in an earlier one from moving k back up.
            k = qMax(k, int(std::floor(span.second / STEP)) + 1);
        }
        for (; k <= lastRow; ++k)
        {
            rows.insert(rows.end(), k);
        }
    }
    // From here on open_ is free_ less the rows held by ends; takeRow removes a row from both.
    open_ = free_;
}

void CrossingRows::addEnd(int gap, qreal y, const ConnectionEndpoint* end)
{
    // An end off the grid keeps the rows on both sides of it, nearer than a step.
    const int above = int(std::floor(y / STEP));
    for (const int k : {above, above + 1})
    {
        if (qAbs(k * STEP - y) < STEP)
        {
            QVector<const ConnectionEndpoint*>& there = ends_[gap][k];
            if (!there.contains(end))
            {
                there.append(end);
            }
            // The first gap has no wall before it and the last none after it.
            for (const int wall : {gap - 1, gap})
            {
                if (wall >= 0 && wall < open_.size())
                {
                    open_[wall].erase(k);
                }
            }
        }
    }
}

bool CrossingRows::take(int firstWall, int lastWall, const End& first, const End& second, qreal& row)
{
    // A row of one of its own ends saves the line a bend there. addEnd has closed that row in
    // open_, so the test goes by free_ and ends_ instead.
    for (const int k : {rowAt(first.y), rowAt(second.y)})
    {
        if (k >= 0 && freeForOwnEnd(k, firstWall, lastWall, first, second))
        {
            takeRow(k, firstWall, lastWall);
            row = k * STEP;
            return true;
        }
    }
    const qreal top = qMin(first.y, second.y);
    const qreal bottom = qMax(first.y, second.y);
    const int below = nextOpen(int(std::ceil(top / STEP)), 1, firstWall, lastWall);
    int chosen = below;
    // A row between the two ends costs no detour and is taken at once. Past the lower end it
    // competes with the nearest one above: for ends at 100 and 120 and open rows at 80 and 150,
    // the detours are 20 and 30, and 80 wins. A tie goes to the upper row.
    if (below < 0 || below * STEP > bottom)
    {
        const int above = nextOpen(int(std::floor(top / STEP)), -1, firstWall, lastWall);
        if (above >= 0 && (below < 0 || top - above * STEP <= below * STEP - bottom))
        {
            chosen = above;
        }
    }
    if (chosen < 0)
    {
        return false;
    }
    takeRow(chosen, firstWall, lastWall);
    row = chosen * STEP;
    return true;
}

int CrossingRows::nextOpen(int k, int direction, int firstWall, int lastWall) const
{
    bool moved = true;
    // Each wall can push k further in the one direction, so the walls are gone through until a
    // whole round leaves it alone. With rows 4, 7, 9 and 5, 7, starting downwards from 4, k
    // becomes 5, then 7, which both have.
    while (moved)
    {
        moved = false;
        for (int wall = firstWall; wall <= lastWall; ++wall)
        {
            const std::set<int>& rows = open_.at(wall);
            int found = -1;
            if (direction > 0)
            {
                const auto at = rows.lower_bound(k);
                found = at == rows.cend() ? -1 : *at;
            }
            else
            {
                // The largest row not beyond k is the one just before the upper bound.
                auto at = rows.upper_bound(k);
                found = at == rows.cbegin() ? -1 : *--at;
            }
            if (found < 0)
            {
                return -1;
            }
            if (found != k)
            {
                k = found;
                moved = true;
            }
        }
    }
    return k;
}

bool CrossingRows::freeForOwnEnd(int k, int firstWall, int lastWall, const End& first, const End& second) const
{
    for (int wall = firstWall; wall <= lastWall; ++wall)
    {
        if (free_.at(wall).count(k) == 0)
        {
            return false;
        }
    }
    for (int gap = firstWall; gap <= lastWall + 1; ++gap)
    {
        const auto there = ends_.at(gap).constFind(k);
        if (there != ends_.at(gap).cend() &&
            std::any_of(there->cbegin(), there->cend(), [&](const ConnectionEndpoint* end) {
                // Only the line's own ends, each in its own gap, may lie on the row; another end
                // there would be touched by the line.
                return !(end == first.end && gap == first.gap) && !(end == second.end && gap == second.gap);
            }))
        {
            return false;
        }
    }
    return true;
}

void CrossingRows::takeRow(int k, int firstWall, int lastWall)
{
    // The gaps beside the walls crossed are taken, and with them the row in the walls beside those.
    for (int wall = qMax(0, firstWall - 1); wall <= lastWall + 1 && wall < free_.size(); ++wall)
    {
        free_[wall].erase(k);
        open_[wall].erase(k);
    }
}
