/*
 * Casts an item's scene to the design diagram and runs over the scene's connections before and
 * after a move, so that drags share one lock test and one way to record routes.
 */
#include "HWDragSupport.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsItem>

DesignDiagram* HWDragSupport::designDiagramOf(const QGraphicsItem* item)
{
    return qobject_cast<DesignDiagram*>(item->scene());
}

bool HWDragSupport::isLocked(const QGraphicsItem* item)
{
    DesignDiagram* diagram = designDiagramOf(item);
    // An item outside a design diagram counts as unlocked, so callers test the diagram separately.
    return diagram && diagram->isProtected();
}

void HWDragSupport::beginRouteUpdates(QGraphicsScene* scene)
{
    for (GraphicsConnection* connection : connectionsIn(scene))
    {
        connection->beginUpdatePosition();
    }
}

void HWDragSupport::endRouteUpdates(QGraphicsScene* scene, QUndoCommand* parent)
{
    for (GraphicsConnection* connection : connectionsIn(scene))
    {
        connection->endUpdatePosition(parent);
    }
}
