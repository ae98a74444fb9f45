#pragma once

#include <designeditors/framework/ItemMoveCommand.h>

class SWInterfaceItem;

// A top-level SW interface moved within its column or to another one; its layout record follows,
// so that a save after undo stores the old place.
class SWInterfaceMoveCommand : public ItemMoveCommand
{
public:
    // The item has been moved: the new place is where it stands now.
    SWInterfaceMoveCommand(SWInterfaceItem* item, const QPointF& oldPosition, IGraphicsItemStack* oldStack,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    SWInterfaceItem* item_;
    QPointF oldPosition_;
    QPointF newPosition_;
};
