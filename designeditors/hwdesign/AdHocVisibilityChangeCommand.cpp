#include "AdHocVisibilityChangeCommand.h"

#include "AdHocItem.h"
#include "HWComponentItem.h"

#include <designeditors/framework/AdHocEnabled.h>

AdHocVisibilityChangeCommand::AdHocVisibilityChangeCommand(AdHocEnabled* source, const QString& portName,
    bool newVisibility, QUndoCommand* parent) :
    QUndoCommand(parent),
    source_(source),
    portName_(portName),
    newVisibility_(newVisibility),
    oldVisibility_(source && source->isPortAdHocVisible(portName))
{
    if (!source_)
    {
        return;
    }
    HWConnectionEndpoint* item = source_->getDiagramAdHocPort(portName_);
    if (!item)
    {
        item = source_->createAdhocItem(portName_);
        if (item && !oldVisibility_)
        {
            item->setVisible(false);
        }
    }
    item_ = qobject_cast<AdHocItem*>(item);
}

void AdHocVisibilityChangeCommand::undo()
{
    QUndoCommand::undo();
    apply(oldVisibility_);
}

void AdHocVisibilityChangeCommand::redo()
{
    QUndoCommand::redo();
    apply(newVisibility_);
}

void AdHocVisibilityChangeCommand::apply(bool visible)
{
    if (!source_)
    {
        return;
    }
    auto* instance = dynamic_cast<HWComponentItem*>(source_);
    if (item_ && !visible)
    {
        hiddenPosition_ = item_->pos();
    }
    else if (item_ && instance && instance->getAdHocPort(portName_) != item_)
    {
        // Hiding took the item out of the instance's stacks.
        item_->setPos(hiddenPosition_);
        instance->addPort(item_);
    }
    source_->setPortAdHocVisible(portName_, item_, visible);
    if (item_)
    {
        item_->setVisible(visible);
    }
}
