#pragma once

#include <QList>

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
    // Widens the layout's columns for the lines, laid out as their ends stand; lines whose ends
    // face no gap between two columns holding items ask for nothing.
    static void widenFor(GraphicsColumnLayout& layout, const QList<GraphicsConnection*>& lines);
};
