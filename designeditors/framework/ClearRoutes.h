#pragma once

#include <QList>

class GraphicsConnection;

// Takes lines off the routes that tell the user wrong nets: a stretch of track shared with a line
// of another net (lines nearer than a few units read as one), a route over another net's end, or
// through the box of an instance the line does not end at. The overlap fix moves only a line's
// inner segments and knows neither ends nor boxes; a line routed by the route builder runs its
// last leg along its target's row, across whatever stands there.
class ClearRoutes
{
public:
    // Each of the lines in turn, when its route does one of these, takes the shortest route with
    // few turns that does none, searched on the grid around its ends, and the scene's other lines
    // then keep off it. A route through a box is taken only when no route around one is found;
    // a line keeps its route when no route is found. sceneLines lists every line of the scene.
    static void clear(const QList<GraphicsConnection*>& lines, const QList<GraphicsConnection*>& sceneLines);
};
