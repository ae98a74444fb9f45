/*
 * Turns a draft instance into a packaged one and back. The VLNV is written to both the component
 * model and the instance's reference, and the design tab's list of related documents is kept in
 * step. The item is updated last, when all of these agree.
 */
#include "ComponentPacketizeCommand.h"

#include <designeditors/framework/ComponentDesignDiagram.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignWidget.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

ComponentPacketizeCommand::ComponentPacketizeCommand(ComponentDesignDiagram* diagram, ComponentItem* item,
    const VLNV& vlnv)
    : QObject(), QUndoCommand(), diagram_(diagram), item_(item), vlnv_(vlnv)
{
}

void ComponentPacketizeCommand::undo()
{
    QUndoCommand::undo();
    if (DesignWidget* tab = diagram_ ? diagram_->getParentTab() : nullptr)
    {
        tab->removeRelatedVLNV(vlnv_);
    }
    item_->setDraft();
    if (QSharedPointer<ConfigurableVLNVReference> reference = item_->getComponentInstance()->getComponentRef())
    {
        // Undo writes an empty VLNV instead of a remembered one, so the command relies on the
        // instance having been a draft before.
        reference->setVLNV(VLNV());
    }
    item_->getComponentModel()->setVlnv(VLNV());
    item_->updateComponent();
}

void ComponentPacketizeCommand::redo()
{
    QUndoCommand::redo();
    item_->getComponentModel()->setVlnv(vlnv_);
    if (QSharedPointer<ConfigurableVLNVReference> reference = item_->getComponentInstance()->getComponentRef())
    {
        reference->setVLNV(vlnv_);
    }
    item_->setPackaged();
    // Both the diagram and its parent tab may be null; then the list of related documents is left
    // alone.
    if (DesignWidget* tab = diagram_ ? diagram_->getParentTab() : nullptr)
    {
        tab->addRelatedVLNV(vlnv_);
    }
    item_->updateComponent();
}
