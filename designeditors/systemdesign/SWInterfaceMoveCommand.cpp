/*
 * Moves a top-level interface between two positions and keeps its layout record in step. The base
 * command moves the item first, then the matching position goes into the record; an interface
 * without a record is only moved.
 */
#include "SWInterfaceMoveCommand.h"

#include "SWInterfaceItem.h"

#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

SWInterfaceMoveCommand::SWInterfaceMoveCommand(SWInterfaceItem* item, const QPointF& oldPosition,
    IGraphicsItemStack* oldStack, QUndoCommand* parent)
    : ItemMoveCommand(item, oldPosition, oldStack, parent),
      item_(item),
      oldPosition_(oldPosition),
      newPosition_(item->scenePos())
{
}

void SWInterfaceMoveCommand::undo()
{
    ItemMoveCommand::undo();
    if (const QSharedPointer<InterfaceGraphicsData> record = item_->getInterfaceGraphicsData())
    {
        record->setPosition(oldPosition_);
    }
}

void SWInterfaceMoveCommand::redo()
{
    ItemMoveCommand::redo();
    if (const QSharedPointer<InterfaceGraphicsData> record = item_->getInterfaceGraphicsData())
    {
        // The position captured at construction is written, not one read back after the base move.
        record->setPosition(newPosition_);
    }
}
