/*
 * Puts an interface item into a stack on redo and takes it out on undo, with its layout record
 * entering and leaving the design's vendor extensions alongside. Both interface pointers are
 * captured at construction, because undefine clears the item's own and a later redo needs them to
 * define it again.
 */
#include "SWInterfaceAddCommand.h"

#include "SWInterfaceItem.h"

#include <designeditors/framework/IGraphicsItemStack.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QGraphicsScene>

SWInterfaceAddCommand::SWInterfaceAddCommand(IGraphicsItemStack* stack, SWInterfaceItem* item,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QUndoCommand(parent), item_(item), apiInterface_(item->getApiInterface()),
      comInterface_(item->getComInterface()), stack_(stack), design_(design)
{
}

SWInterfaceAddCommand::~SWInterfaceAddCommand()
{
    if (ownsItem_)
    {
        delete item_;
    }
}

void SWInterfaceAddCommand::undo()
{
    QUndoCommand::undo();
    if (apiInterface_ || comInterface_)
    {
        item_->undefine();
    }
    stack_->removeItem(item_);
    if (item_->scene())
    {
        item_->scene()->removeItem(item_);
    }
    ownsItem_ = true;
    if (const QSharedPointer<InterfaceGraphicsData> record = item_->getInterfaceGraphicsData())
    {
        design_->getVendorExtensions()->removeAll(record);
    }
    movedRoutes_.restore();
}

void SWInterfaceAddCommand::redo()
{
    QUndoCommand::redo();
    // Adding the item can shift others in the stack, so it runs inside record, which gives undo
    // the routes to restore.
    movedRoutes_.record(stack_, [this]() { stack_->addItem(item_, false); });
    ownsItem_ = false;
    if (const QSharedPointer<InterfaceGraphicsData> record = item_->getInterfaceGraphicsData())
    {
        design_->getVendorExtensions()->append(record);
    }
    // At most one kind is defined; an untyped item skips both branches and stays untyped.
    if (apiInterface_)
    {
        item_->define(apiInterface_);
    }
    else if (comInterface_)
    {
        item_->define(comInterface_);
    }
}
