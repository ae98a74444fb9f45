/*
 * Puts an instance box into its stack and its instance into the design, and reverses both on undo.
 * SW instances and HW instances are kept in separate lists of the design, so both directions
 * branch on the type of the box. Both signals are emitted while the design holds the instance:
 * redo adds it before signalling, and undo signals before removing it.
 */
#include "SystemComponentAddCommand.h"

#include "HWMappingItem.h"
#include "SWComponentItem.h"

#include <designeditors/framework/IGraphicsItemStack.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QGraphicsScene>

SystemComponentAddCommand::SystemComponentAddCommand(IGraphicsItemStack* stack, QGraphicsItem* item,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QObject(), QUndoCommand(parent), item_(item), stack_(stack), design_(design)
{
    // For a stack that is not a mapping box the cast gives null and mappingUuid_ stays empty. Undo
    // and redo take the empty string as the sign to leave the instance's mapping untouched.
    auto* mappingBox = dynamic_cast<HWMappingItem*>(stack);
    if (mappingBox && mappingBox->getComponentInstance())
    {
        mappingUuid_ = mappingBox->getComponentInstance()->getUuid();
    }
}

SystemComponentAddCommand::~SystemComponentAddCommand()
{
    if (ownsItem_)
    {
        delete item_;
    }
}

void SystemComponentAddCommand::undo()
{
    stack_->removeItem(item_);
    // The scene is checked separately in case the box is still in it after leaving the stack.
    // QGraphicsScene::removeItem() passes ownership to the caller, which is why the destructor
    // deletes the box while undone.
    if (item_->scene())
    {
        item_->scene()->removeItem(item_);
    }
    ownsItem_ = true;
    if (auto* component = dynamic_cast<ComponentItem*>(item_))
    {
        emit componentInstanceRemoved(component);
    }
    if (auto* software = dynamic_cast<SWComponentItem*>(item_))
    {
        if (const auto instance = software->getComponentInstance().dynamicCast<SWInstance>())
        {
            // SW instances are edited in a local list and set back, whereas the component
            // instances below are changed in place through the returned pointer.
            QList<QSharedPointer<SWInstance>> instances = design_->getSWInstances();
            instances.removeAll(instance);
            design_->setSWInstances(instances);
            if (!mappingUuid_.isEmpty())
            {
                instance->setMapping(QString());
            }
        }
    }
    else if (auto* mappingBox = dynamic_cast<HWMappingItem*>(item_))
    {
        if (const QSharedPointer<ComponentInstance> instance = mappingBox->getComponentInstance())
        {
            design_->getComponentInstances()->removeAll(instance);
        }
    }
    QUndoCommand::undo();
    movedRoutes_.restore();
}

void SystemComponentAddCommand::redo()
{
    movedRoutes_.record(stack_, [this]() { stack_->addItem(item_, false); });
    ownsItem_ = false;
    if (auto* software = dynamic_cast<SWComponentItem*>(item_))
    {
        if (const auto instance = software->getComponentInstance().dynamicCast<SWInstance>())
        {
            QList<QSharedPointer<SWInstance>> instances = design_->getSWInstances();
            instances.append(instance);
            design_->setSWInstances(instances);
            if (!mappingUuid_.isEmpty())
            {
                instance->setMapping(mappingUuid_);
            }
        }
    }
    else if (auto* mappingBox = dynamic_cast<HWMappingItem*>(item_))
    {
        if (const QSharedPointer<ComponentInstance> instance = mappingBox->getComponentInstance())
        {
            design_->getComponentInstances()->append(instance);
        }
    }
    if (auto* component = dynamic_cast<ComponentItem*>(item_))
    {
        emit componentInstantiated(component);
    }
}
