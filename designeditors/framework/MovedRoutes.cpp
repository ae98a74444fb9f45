#include "MovedRoutes.h"

#include "DiagramUtilities.h"
#include "GraphicsConnection.h"
#include "IGraphicsItemStack.h"

#include <QGraphicsScene>
#include <QHash>

void MovedRoutes::record(QGraphicsScene* scene, const std::function<void()>& work)
{
    if (recorded_)
    {
        work();
        return;
    }
    recorded_ = true;
    QHash<GraphicsConnection*, QList<QPointF>> before;
    for (GraphicsConnection* connection : connectionsIn(scene))
    {
        before.insert(connection, connection->route());
    }
    work();
    for (GraphicsConnection* connection : connectionsIn(scene))
    {
        const auto noted = before.constFind(connection);
        if (noted != before.cend() && noted.value() != connection->route())
        {
            before_.append(qMakePair(QPointer<GraphicsConnection>(connection), noted.value()));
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
