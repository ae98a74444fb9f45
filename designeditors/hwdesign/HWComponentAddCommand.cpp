/*
 * Puts an instance item into its column and its instance into the design, and takes both out again
 * on undo. Ownership of the item follows: the column side holds it after redo, this command after
 * undo.
 */
#include "HWComponentAddCommand.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/IGraphicsItemStack.h>

#include <docmodel/design/Design.h>

#include <QGraphicsScene>

HWComponentAddCommand::HWComponentAddCommand(QSharedPointer<Design> design, IGraphicsItemStack* stack,
    ComponentItem* item, QUndoCommand* parent)
    : QObject(), QUndoCommand(parent), design_(design), stack_(stack), item_(item)
{
}

HWComponentAddCommand::~HWComponentAddCommand()
{
    if (ownsItem_)
    {
        delete item_;
    }
}

void HWComponentAddCommand::redo()
{
    movedRoutes_.record(stack_, [this]() { stack_->addItem(item_, false); });
    ownsItem_ = false;
    if (design_)
    {
        design_->getComponentInstances()->append(item_->getComponentInstance());
    }
    emit componentInstantiated(item_);
}

void HWComponentAddCommand::undo()
{
    stack_->removeItem(item_);
    // The item may still be in the scene after leaving the stack; QGraphicsScene::removeItem()
    // hands it to the caller, which lets the destructor delete it.
    if (item_->scene())
    {
        item_->scene()->removeItem(item_);
    }
    ownsItem_ = true;
    if (design_)
    {
        design_->getComponentInstances()->removeAll(item_->getComponentInstance());
    }
    emit componentInstanceRemoved(item_);
    QUndoCommand::undo();
    movedRoutes_.restore();
}
