#include "SystemDragSupport.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsItem>

#include <cmath>

namespace
{
QList<GraphicsConnection*> connectionsOf(QGraphicsScene* scene)
{
    QList<GraphicsConnection*> connections;
    if (scene)
    {
        for (QGraphicsItem* item : scene->items())
        {
            if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
            {
                connections.append(connection);
            }
        }
    }
    return connections;
}
}

DesignDiagram* SystemDragSupport::designDiagramOf(const QGraphicsItem* item)
{
    return qobject_cast<DesignDiagram*>(item->scene());
}

bool SystemDragSupport::isLocked(const QGraphicsItem* item)
{
    DesignDiagram* diagram = designDiagramOf(item);
    return diagram && diagram->isProtected();
}

void SystemDragSupport::rememberRoutes(QGraphicsScene* scene)
{
    for (GraphicsConnection* connection : connectionsOf(scene))
    {
        connection->beginUpdatePosition();
    }
}

void SystemDragSupport::recordRouteChanges(QGraphicsScene* scene, QUndoCommand* parent)
{
    for (GraphicsConnection* connection : connectionsOf(scene))
    {
        connection->endUpdatePosition(parent);
    }
}

bool SystemDragSupport::samePosition(double x1, double y1, double x2, double y2)
{
    return std::abs(x1 - x2) <= 1e-12 && std::abs(y1 - y2) <= 1e-12;
}
