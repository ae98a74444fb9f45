/*
 * Extends the general item move so that the instance's stored position follows the item in both
 * directions.
 */
#include "ComponentItemMoveCommand.h"

#include <designeditors/framework/ComponentItem.h>

#include <docmodel/design/ComponentInstance.h>

ComponentItemMoveCommand::ComponentItemMoveCommand(ComponentItem* item, const QPointF& oldPosition,
    IGraphicsItemStack* oldStack)
    : ItemMoveCommand(item, oldPosition, oldStack), item_(item)
{
}

void ComponentItemMoveCommand::undo()
{
    ItemMoveCommand::undo();
    storePosition();
}

void ComponentItemMoveCommand::redo()
{
    ItemMoveCommand::redo();
    storePosition();
}

void ComponentItemMoveCommand::storePosition()
{
    // Runs after the base class has moved the item. Scene coordinates are stored because the
    // item's own position is relative to its parent.
    item_->getComponentInstance()->setPosition(item_->scenePos());
}
