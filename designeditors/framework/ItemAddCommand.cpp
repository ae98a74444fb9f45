/*
 * Hands the item to the stack on redo and takes it out of stack and scene on undo; del_ tracks
 * whether the command must delete it.
 */
#include "ItemAddCommand.h"

#include "IGraphicsItemStack.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

ItemAddCommand::ItemAddCommand(IGraphicsItemStack* stack, QGraphicsItem* item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , item_(item)
    , stack_(stack)
{
}

ItemAddCommand::~ItemAddCommand()
{
    if (del_)
    {
        delete item_;
    }
}

void ItemAddCommand::undo()
{
    stack_->removeItem(item_);
    if (item_->scene())
    {
        item_->scene()->removeItem(item_);
    }
    del_ = true;
    QUndoCommand::undo();
    // Comes last, since the routes are drawn to where the line ends stand after the children's
    // undo.
    movedRoutes_.restore();
}

void ItemAddCommand::redo()
{
    movedRoutes_.record(stack_, [this]() { stack_->addItem(item_, false); });
    del_ = false;
}
