#pragma once

#include <QList>

class GraphicsColumnLayout;
class GraphicsConnection;

// Routes lines as a channel router does, in a few passes over all of them rather than a search
// for each: a line between two ends that face the gaps beside columns holding items leaves each
// end along its row onto a track of its own in the gap the end faces; a line between two gaps
// crosses the columns between them on a row of its own, between two items or round a column's
// end. No two lines share a track or a row where they run side by side, no line runs over an end
// or through an item, and the lines cross each other only at right angles. The gaps widen where
// they hold fewer tracks than their lines need; no item moves in its column.
class ChannelRoutes
{
public:
    // Routes the lines it can, as their ends stand and face, widening the gaps that need it; the
    // others keep their routes and are returned: those hidden or off page, and those with an end in
    // no column that holds items or facing up or down.
    static QList<GraphicsConnection*> route(GraphicsColumnLayout& layout, const QList<GraphicsConnection*>& lines);
};
