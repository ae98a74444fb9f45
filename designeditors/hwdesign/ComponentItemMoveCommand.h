#pragma once

#include <designeditors/framework/ItemMoveCommand.h>

class ComponentItem;

// An instance dragged to another place or column; the instance keeps the place it stands at.
// The item has been moved when the command is made.
class ComponentItemMoveCommand : public ItemMoveCommand
{
public:
    ComponentItemMoveCommand(ComponentItem* item, const QPointF& oldPosition, IGraphicsItemStack* oldStack);

    void undo() override;
    void redo() override;

private:
    void storePosition();

    // Not owned.
    ComponentItem* item_;
};
