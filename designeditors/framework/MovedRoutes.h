#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>

#include <functional>

class GraphicsConnection;
class IGraphicsItemStack;
class QGraphicsScene;

// The routes of the lines that a command's own work re-laid in passing: a stack that takes an
// item out or back moves the items around it, and their lines follow them, each route adapted
// on its own. Moving the items back adapts the routes once more, which need not give the routes
// they had; the command gives them back instead.
class MovedRoutes
{
public:
    // Runs the work. The first run also notes, for each line of the scene whose route the work
    // changed, the route it had before; the lines tell of their changes as they make them, so
    // the cost follows the lines that change, not the size of the scene. A later run follows an
    // undo that gave those routes back, and moves the lines as the first run did.
    void record(QGraphicsScene* scene, const std::function<void()>& work);
    // The same for the lines in the scene of the stack that the work changes.
    void record(IGraphicsItemStack* stack, const std::function<void()>& work);
    // Once the work is undone, the noted lines take their routes from before again, following
    // their ends where these stand now.
    void restore() const;

    // Told by a line just before it draws another route, with the route it drew until then.
    static void routeChanging(GraphicsConnection* connection, const QList<QPointF>& drawnRoute);

private:
    QList<QPair<QPointer<GraphicsConnection>, QList<QPointF>>> before_;
    bool recorded_ = false;
};
