#pragma once

#include <QHash>
#include <QList>
#include <QVector>

class ConnectionEndpoint;
class GraphicsColumn;
class GraphicsColumnLayout;
class GraphicsConnection;

// Makes room for lines in the gaps between columns. A gap holds one vertical line on each track of
// the grid between the boxes' stubs; where more lines than that must run along the gap at one
// height (lines between ends that face the gap, stacked one above the other), no route keeps
// every net apart, so the columns beside the gap widen until each line has a track. Columns
// without items are no walls: the gap runs across them.
class ColumnGaps
{
public:
    // The walls as the layout's columns stand now.
    explicit ColumnGaps(GraphicsColumnLayout& layout);

    // Widens the layout's columns for the lines, laid out as their ends stand; lines whose ends
    // face no gap between two columns holding items ask for nothing.
    static void widenFor(GraphicsColumnLayout& layout, const QList<GraphicsConnection*>& lines);

    // The columns holding items, left to right. Gap i lies left of wall i, gap wallCount() right of
    // the last.
    int wallCount() const;
    GraphicsColumn* wall(int index) const;
    // Where the wall's items stand across.
    qreal leftOf(int wall) const;
    qreal rightOf(int wall) const;
    // The gap the end faces; -1 when it stands in no wall or faces neither way.
    int gapOf(const ConnectionEndpoint* end) const;
    // The tracks of the grid a gap holds between the stubs of its walls' boxes: from x 10 up to the
    // first wall's for the first gap. The gap beyond the last wall holds as many as it is asked to.
    int tracksOf(int gap) const;
    // Widens the walls beside each gap that holds fewer tracks than it needs, one entry for each gap
    // but the last. Widening a wall by w moves its items w / 2 on, and every column after it w: the
    // walls on both sides of a gap widen alike.
    void widen(const QVector<int>& needed);

private:
    // A column holding items, and the span across that they cover.
    struct Wall
    {
        GraphicsColumn* column;
        qreal left;
        qreal right;
    };

    QVector<Wall> walls_;
    QHash<const GraphicsColumn*, int> wallOfColumn_;
};
