#include "MovedRoutes.h"

#include "GraphicsConnection.h"
#include "IGraphicsItemStack.h"

#include <QGraphicsScene>
#include <QSet>
#include <QVector>

namespace
{
// The first route each line of the scene drew while the work ran.
struct Recording
{
    QGraphicsScene* scene = nullptr;
    QSet<const GraphicsConnection*> seen;
    QList<QPair<QPointer<GraphicsConnection>, QList<QPointF>>> noted;
};

// The recordings whose work runs, the innermost last.
QVector<Recording*>& running()
{
    static QVector<Recording*> recordings;
    return recordings;
}
}

void MovedRoutes::record(QGraphicsScene* scene, const std::function<void()>& work)
{
    if (recorded_ || !scene)
    {
        recorded_ = true;
        work();
        return;
    }
    recorded_ = true;
    Recording recording;
    recording.scene = scene;
    running().append(&recording);
    work();
    running().removeOne(&recording);
    // Lines the work took out of the scene, or that it drew back to where they were, need nothing.
    for (const auto& noted : recording.noted)
    {
        if (noted.first && noted.first->scene() == scene && noted.first->route() != noted.second)
        {
            before_.append(noted);
        }
    }
}

void MovedRoutes::record(IGraphicsItemStack* stack, const std::function<void()>& work)
{
    auto* item = dynamic_cast<QGraphicsItem*>(stack);
    record(item ? item->scene() : nullptr, work);
}

void MovedRoutes::restore() const
{
    for (const auto& noted : before_)
    {
        if (noted.first)
        {
            noted.first->setRoute(noted.second);
            noted.first->updatePosition();
        }
    }
}

void MovedRoutes::routeChanging(GraphicsConnection* connection, const QList<QPointF>& drawnRoute)
{
    // A line without a route of its own yet has none to be given back.
    if (drawnRoute.size() < 2)
    {
        return;
    }
    for (Recording* recording : running())
    {
        if (connection->scene() == recording->scene && !recording->seen.contains(connection))
        {
            recording->seen.insert(connection);
            recording->noted.append(qMakePair(QPointer<GraphicsConnection>(connection), drawnRoute));
        }
    }
}
