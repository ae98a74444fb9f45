/*
 * Makes one undo step of a port drag by comparing positions at the press with those at the
 * release. The press must come first, because it fills the old positions and starts the route
 * updates that the release ends.
 */
#include "InstancePortDrag.h"

#include "HWDragSupport.h"
#include "PortMoveCommand.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>

#include <QSharedPointer>

void InstancePortDrag::press(ConnectionEndpoint* port)
{
    if (HWDragSupport::isLocked(port))
    {
        return;
    }
    oldPosition_ = port->pos();
    oldPortPositions_.clear();
    if (QGraphicsItem* owner = port->parentItem())
    {
        for (QGraphicsItem* child : owner->childItems())
        {
            auto* endpoint = dynamic_cast<ConnectionEndpoint*>(child);
            // The dragged port is left out, as its place is kept in oldPosition_.
            if (endpoint && endpoint != port)
            {
                oldPortPositions_.insert(endpoint, endpoint->pos());
            }
        }
    }
    HWDragSupport::beginRouteUpdates(port->scene());
}

bool InstancePortDrag::release(ConnectionEndpoint* port)
{
    const bool moved = port->pos() != oldPosition_;
    DesignDiagram* diagram = HWDragSupport::designDiagramOf(port);
    if (!diagram || diagram->isProtected())
    {
        oldPortPositions_.clear();
        return moved;
    }

    // When only neighbours moved, an empty command serves as the parent of their moves.
    QSharedPointer<QUndoCommand> command =
        moved ? QSharedPointer<QUndoCommand>(new PortMoveCommand(port, oldPosition_)) : QSharedPointer<QUndoCommand>::create();
    for (auto i = oldPortPositions_.cbegin(); i != oldPortPositions_.cend(); ++i)
    {
        if (i.key()->pos() != i.value())
        {
            new PortMoveCommand(i.key(), i.value(), command.data());
        }
    }
    oldPortPositions_.clear();
    // Routes are closed after the port moves are added, so their commands come last among the
    // children.
    HWDragSupport::endRouteUpdates(port->scene(), command.data());

    // A port that moved alone has a command without children, hence the second test.
    if (command->childCount() > 0 || moved)
    {
        diagram->getEditProvider()->addCommand(command);
        command->redo();
    }
    return moved;
}
