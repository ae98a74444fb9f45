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
    // Where none of the few shapes of a route keeps a line clear, even once the lines at its ends
    // made way: search the grid around its ends, or give up. A clearing that may give up also does
    // once its shapes have made a number of look-ups that grows as its lines do.
    enum class Unshaped
    {
        SEARCH,
        GIVE_UP
    };

    // Each of the lines in turn, when its route does one of these, takes the shortest route with
    // few turns that does none, and the scene's other lines then keep off it. Where no such route
    // leads out of one of its ends, those of the given lines that run there make way: they take a
    // route of their own after it. A route through a box is taken only when no route around one
    // is found; a line keeps its route when no route is found. sceneLines lists every line of the
    // scene. False when it gave up: the line it gave up on and those after it keep their routes.
    static bool clear(const QList<GraphicsConnection*>& lines, const QList<GraphicsConnection*>& sceneLines,
        Unshaped unshaped = Unshaped::SEARCH);
};
