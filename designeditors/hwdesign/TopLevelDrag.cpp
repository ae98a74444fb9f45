/*
 * Turns the drag of one top-level interface into a single undo command. press takes a snapshot of
 * positions and columns, move lets the current column re-stack during the drag, and release
 * compares the scene with the snapshot and makes a move command for each item that ended
 * elsewhere. The calls depend on that order, since move and release work from the column that
 * press records.
 */
#include "TopLevelDrag.h"

#include "HWDragSupport.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/ItemMoveCommand.h>

#include <QGraphicsItem>
#include <QSharedPointer>

namespace
{
// isTopLevelType compares these with type(), so they have to equal what the item classes return;
// otherwise press would leave such items out of its snapshot.
const int BUS_INTERFACE_ITEM_TYPE = QGraphicsItem::UserType + 4;
const int AD_HOC_INTERFACE_ITEM_TYPE = QGraphicsItem::UserType + 7;
const qreal DRAGGED_Z = 1001;
}

bool TopLevelDrag::isTopLevelType(int type)
{
    return type == BUS_INTERFACE_ITEM_TYPE || type == AD_HOC_INTERFACE_ITEM_TYPE;
}

void TopLevelDrag::press(QGraphicsItem* item)
{
    item->setZValue(DRAGGED_Z);
    oldColumn_ = dynamic_cast<GraphicsColumn*>(item->parentItem());
    oldPosition_ = item->scenePos();
    oldInterfacePlaces_.clear();
    if (item->scene())
    {
        for (QGraphicsItem* other : item->scene()->items())
        {
            if (isTopLevelType(other->type()))
            {
                oldInterfacePlaces_.insert(other,
                    qMakePair(other->scenePos(), dynamic_cast<GraphicsColumn*>(other->parentItem())));
            }
        }
    }
    HWDragSupport::beginRouteUpdates(item->scene());
}

void TopLevelDrag::move(QGraphicsItem* item, const QPointF& movedPosition)
{
    auto* column = dynamic_cast<GraphicsColumn*>(item->parentItem());
    // Null when the item had no column at the press or has none now; without both, the position
    // cannot be mapped from one to the other.
    if (!oldColumn_ || !column)
    {
        return;
    }
    // Another column may have taken the item over during the drag.
    item->setPos(column->mapFromScene(oldColumn_->mapToScene(movedPosition)));
    column->onMoveItem(item);
}

void TopLevelDrag::release(QGraphicsItem* item)
{
    item->setZValue(0);
    if (!oldColumn_)
    {
        oldInterfacePlaces_.clear();
        return;
    }

    if (auto* column = dynamic_cast<GraphicsColumn*>(item->parentItem()))
    {
        column->onReleaseItem(item);
    }

    // Every top-level item that moved gets its own command, back into the column it stood in; so
    // each one takes exactly its recorded place on undo and redo.
    const bool moved = item->scenePos() != oldPosition_;
    // An empty command serves as the parent when the dragged item is back at its old place but
    // others have shifted.
    QSharedPointer<QUndoCommand> command = QSharedPointer<QUndoCommand>::create();
    if (moved)
    {
        auto* move = new ItemMoveCommand(item, oldPosition_, oldColumn_);
        move->keepRecordedPlaces();
        // This has to come before the loop: the children name the command as their parent, and
        // replacing it later would delete them with it.
        command.reset(move);
    }
    for (auto i = oldInterfacePlaces_.cbegin(); i != oldInterfacePlaces_.cend(); ++i)
    {
        if (i.key() != item && i.key()->scenePos() != i.value().first)
        {
            // The parent command takes ownership of the child, so the pointer need not be kept.
            auto* move = new ItemMoveCommand(i.key(), i.value().first, i.value().second, command.data());
            move->keepRecordedPlaces();
        }
    }
    oldInterfacePlaces_.clear();
    HWDragSupport::endRouteUpdates(item->scene(), command.data());

    DesignDiagram* diagram = HWDragSupport::designDiagramOf(item);
    // Counted after endRouteUpdates, which gets the command too, so a child added there also makes
    // the step worth recording.
    if (diagram && (command->childCount() > 0 || moved))
    {
        diagram->getEditProvider()->addCommand(command);
    }
    oldColumn_ = nullptr;
}
