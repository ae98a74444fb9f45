#pragma once

#include <QHash>
#include <QPair>
#include <QVector>
#include <QtGlobal>

#include <set>

class ConnectionEndpoint;

// The rows of the grid on which lines cross the columns that hold items, each taken by one line: a
// row runs through a column between two of its items, above the first or below the last, and
// through the gaps beside it where no line leaves an end at that height. The rows below the
// columns' ends are always there: a line that finds no row between items goes round a column's end.
class CrossingRows
{
public:
    // The items of each wall as their tops and bottoms, in any order; at least lines rows below
    // the lowest item are kept for lines that go round the ends.
    CrossingRows(const QVector<QVector<QPair<qreal, qreal>>>& itemSpans, int lines);

    // A line leaves the end in the gap at that height: no other line crosses the gap there.
    void addEnd(int gap, qreal y, const ConnectionEndpoint* end);

    // One end of a line that crosses walls: its height, and the gap it faces, the first or the
    // last the line runs through.
    struct End
    {
        qreal y;
        int gap;
        const ConnectionEndpoint* end;
    };
    // Takes the row on which a line crosses the walls firstWall .. lastWall (and the gaps
    // firstWall .. lastWall + 1) nearest the span between its ends' heights: the height of an end
    // first, where the line runs on straight from it, then the highest free row within the span,
    // then the nearer of the free rows above and below it. The row at an end's height is free in
    // that end's gap when no other end leaves there. False when no row is free.
    bool take(int firstWall, int lastWall, const End& first, const End& second, qreal& row);

private:
    // The nearest row index from k on in the direction (+1 down, -1 up) open in each wall crossed;
    // -1 when none.
    int nextOpen(int k, int direction, int firstWall, int lastWall) const;
    // Whether the line may run on straight from its end on the row: free in each wall, and no end
    // but its own leaves there in the gaps it runs through.
    bool freeForOwnEnd(int k, int firstWall, int lastWall, const End& first, const End& second) const;
    void takeRow(int k, int firstWall, int lastWall);

    // By wall, the row indices (y / 10) between and beyond its items that no line took in the gaps
    // beside it; and of those, the ones where no end leaves in those gaps. A line that crosses a
    // wall runs through the gaps on both sides of it, so that a wall's rows tell those of the gaps.
    QVector<std::set<int>> free_;
    QVector<std::set<int>> open_;
    // By gap, the rows where ends leave and the ends there.
    QVector<QHash<int, QVector<const ConnectionEndpoint*>>> ends_;
};
