#pragma once

#include "MovedRoutes.h"

#include <QUndoCommand>

class IGraphicsItemStack;
class QGraphicsItem;

// A new item taken into a stack; the creator runs redo once. Owns the item while undone.
class ItemAddCommand : public QUndoCommand
{
public:
    ItemAddCommand(IGraphicsItemStack* stack, QGraphicsItem* item, QUndoCommand* parent = nullptr);
    ~ItemAddCommand() override;

    // Undoes the children after taking the item out; then the lines of the items that moved back
    // get the routes they had.
    void undo() override;
    // Redoes no children.
    void redo() override;

private:
    // Not owned while the item is in the scene.
    QGraphicsItem* item_;
    IGraphicsItemStack* stack_;
    bool del_ = false;
    MovedRoutes movedRoutes_;
};
