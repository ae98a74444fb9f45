/*
 * Moves an item between two recorded states, each a stack and a scene position. undo() and redo()
 * both go through move(), with the two states swapped, and then run the child commands. For
 * mapping boxes and software components move() also writes the position to the component instance,
 * and for a software instance the uuid of the box it now sits in.
 */
#include "ItemMoveCommand.h"

#include "ComponentItem.h"
#include "GraphicsColumn.h"
#include "IGraphicsItemStack.h"

#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QGraphicsItem>

namespace
{
// The system design's mapping box and software component item.
constexpr int HW_MAPPING_ITEM_TYPE = QGraphicsItem::UserType + 23;
constexpr int SW_COMPONENT_ITEM_TYPE = QGraphicsItem::UserType + 24;

bool isSystemComponentItem(const QGraphicsItem* item)
{
    return item && (item->type() == HW_MAPPING_ITEM_TYPE || item->type() == SW_COMPONENT_ITEM_TYPE);
}
}

// Reads position and parent at construction, so it must be built after the move is done; a parent
// that is no stack leaves newStack_ null.
ItemMoveCommand::ItemMoveCommand(QGraphicsItem* item, const QPointF& oldPosition, IGraphicsItemStack* oldStack,
    QUndoCommand* parent)
    : ItemMoveCommand(item, oldPosition, oldStack, item->scenePos(),
        dynamic_cast<IGraphicsItemStack*>(item->parentItem()), parent)
{
}

ItemMoveCommand::ItemMoveCommand(QGraphicsItem* item, const QPointF& oldPosition, IGraphicsItemStack* oldStack,
    const QPointF& newPosition, IGraphicsItemStack* newStack, QUndoCommand* parent)
    : QUndoCommand(parent)
    , item_(item)
    , oldPosition_(oldPosition)
    , oldStack_(oldStack)
    , newPosition_(newPosition)
    , newStack_(newStack)
{
}

void ItemMoveCommand::keepRecordedPlaces()
{
    keepsRecordedPlaces_ = true;
}

void ItemMoveCommand::undo()
{
    move(newStack_, oldPosition_, oldStack_);
    QUndoCommand::undo();
}

void ItemMoveCommand::redo()
{
    move(oldStack_, newPosition_, newStack_);
    QUndoCommand::redo();
}

void ItemMoveCommand::move(IGraphicsItemStack* source, const QPointF& targetPosition, IGraphicsItemStack* target)
{
    if (source)
    {
        source->removeItem(item_);
    }

    // The positions are scene positions, and the item may still hang in its former stack.
    QGraphicsItem* parent = item_->parentItem();
    // setPos expects parent coordinates: with an unscaled, unrotated parent at scene (100, 50), a
    // target of (130, 90) becomes (30, 40). It precedes the add so that the stack receives the
    // item at its target.
    item_->setPos(parent ? parent->mapFromScene(targetPosition) : targetPosition);

    auto* column = dynamic_cast<GraphicsColumn*>(target);
    if (column && keepsRecordedPlaces_)
    {
        column->restoreItem(item_);
    }
    else if (target)
    {
        target->addItem(item_, false);
    }

    if (!isSystemComponentItem(item_))
    {
        return;
    }
    auto* componentItem = static_cast<ComponentItem*>(static_cast<QGraphicsRectItem*>(item_));
    QSharedPointer<ComponentInstance> instance = componentItem->getComponentInstance();
    if (instance.isNull())
    {
        return;
    }
    instance->setPosition(targetPosition);

    if (QSharedPointer<SWInstance> software = instance.dynamicCast<SWInstance>())
    {
        // Stays empty outside a mapping box or when the box has no instance, which clears the
        // former mapping.
        QString mapping;
        auto* targetItem = dynamic_cast<QGraphicsItem*>(target);
        if (targetItem && targetItem->type() == HW_MAPPING_ITEM_TYPE)
        {
            auto* box = static_cast<ComponentItem*>(static_cast<QGraphicsRectItem*>(targetItem));
            if (box->getComponentInstance())
            {
                mapping = box->getComponentInstance()->getUuid();
            }
        }
        software->setMapping(mapping);
    }
}
