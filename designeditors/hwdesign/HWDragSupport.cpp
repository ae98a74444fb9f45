#include "HWDragSupport.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsItem>

namespace
{
template <typename Visit> void forEachConnection(QGraphicsScene* scene, Visit visit)
{
    if (!scene)
    {
        return;
    }
    for (QGraphicsItem* item : scene->items())
    {
        if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
        {
            visit(connection);
        }
    }
}
}

DesignDiagram* HWDragSupport::designDiagramOf(const QGraphicsItem* item)
{
    return qobject_cast<DesignDiagram*>(item->scene());
}

bool HWDragSupport::isLocked(const QGraphicsItem* item)
{
    DesignDiagram* diagram = designDiagramOf(item);
    return diagram && diagram->isProtected();
}

void HWDragSupport::beginRouteUpdates(QGraphicsScene* scene)
{
    forEachConnection(scene, [](GraphicsConnection* connection) { connection->beginUpdatePosition(); });
}

void HWDragSupport::endRouteUpdates(QGraphicsScene* scene, QUndoCommand* parent)
{
    forEachConnection(scene, [parent](GraphicsConnection* connection) { connection->endUpdatePosition(parent); });
}
