/*
 * Supports dragging items in a design scene from the press to the release. Routes are remembered
 * before the move, connections are rerouted while a box moves, and at the end the changed routes
 * and the move are gathered in one undo command. rememberRoutes() has to come before
 * recordRouteChanges(), which relies on the remembered routes.
 */
#include "SystemDragSupport.h"

#include "SWPortItem.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/IGraphicsItemStack.h>
#include <designeditors/framework/ItemMoveCommand.h>

#include <QGraphicsItem>

#include <cmath>

DesignDiagram* SystemDragSupport::designDiagramOf(const QGraphicsItem* item)
{
    // An item that is in no scene gives null as well.
    return qobject_cast<DesignDiagram*>(item->scene());
}

bool SystemDragSupport::isLocked(const QGraphicsItem* item)
{
    DesignDiagram* diagram = designDiagramOf(item);
    // Outside a design diagram nothing counts as locked.
    return diagram && diagram->isProtected();
}

void SystemDragSupport::rememberRoutes(QGraphicsScene* scene)
{
    for (GraphicsConnection* connection : connectionsIn(scene))
    {
        connection->beginUpdatePosition();
    }
}

void SystemDragSupport::recordRouteChanges(QGraphicsScene* scene, QUndoCommand* parent)
{
    for (GraphicsConnection* connection : connectionsIn(scene))
    {
        connection->endUpdatePosition(parent);
    }
}

bool SystemDragSupport::samePosition(double x1, double y1, double x2, double y2)
{
    // Absorbs rounding from coordinate conversions: a difference of 1e-13 is no move, one of 0.5
    // is.
    return std::abs(x1 - x2) <= 1e-12 && std::abs(y1 - y2) <= 1e-12;
}

void SystemDragSupport::rerouteBoxPorts(QGraphicsItem* box)
{
    for (QGraphicsItem* child : box->childItems())
    {
        if (child->type() != SWPortItem::TYPE)
        {
            continue;
        }
        auto* port = static_cast<SWPortItem*>(child);
        // A local list, so adding the connector's connections below leaves the port's own list as
        // it is.
        QList<GraphicsConnection*> connections = port->getConnections();
        if (ConnectionEndpoint* connector = port->getOffPageConnector())
        {
            connections += connector->getConnections();
        }
        for (GraphicsConnection* connection : connections)
        {
            connection->updatePosition();
        }
    }
}

void SystemDragSupport::finishBoxMove(QGraphicsItem* box, const QPointF& scenePositionAtPress,
    IGraphicsItemStack* stackAtPress, bool runCommand)
{
    if (auto* stack = dynamic_cast<IGraphicsItemStack*>(box->parentItem()))
    {
        // Must come before the position is read, because the stack may still shift the box into
        // its place.
        stack->onReleaseItem(box);
    }

    const QPointF position = box->scenePos();
    const bool moved = !samePosition(position.x(), position.y(), scenePositionAtPress.x(), scenePositionAtPress.y());
    // A box that ended where it started gets a plain command, which serves only as the parent of
    // route changes. Without such children it is dropped below, and the undo list gets no empty
    // step.
    QSharedPointer<QUndoCommand> command = moved ?
        QSharedPointer<QUndoCommand>(new ItemMoveCommand(box, scenePositionAtPress, stackAtPress)) :
        QSharedPointer<QUndoCommand>::create();
    recordRouteChanges(box->scene(), command.data());

    DesignDiagram* diagram = designDiagramOf(box);
    if (diagram && (command->childCount() > 0 || moved))
    {
        diagram->getEditProvider()->addCommand(command);
        if (runCommand)
        {
            command->redo();
        }
    }
}
