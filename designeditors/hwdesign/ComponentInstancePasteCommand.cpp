/*
 * Builds a pasted instance completely in the constructor: it copies the instance, gives the copy
 * its own identifier and name, makes an item for it and looks for a column that accepts the item.
 * The actual insertion is left to a child add command, which the inherited undo and redo run. If
 * no column accepts the item, there is no child and the command does nothing.
 */
#include "ComponentInstancePasteCommand.h"

#include "HWComponentAddCommand.h"
#include "HWComponentItem.h"

#include <designeditors/framework/ComponentDesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>

#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

#include <QUuid>

ComponentInstancePasteCommand::ComponentInstancePasteCommand(QSharedPointer<Component> component,
    QSharedPointer<ComponentInstance> instance, QPointF position, GraphicsColumn* column,
    ComponentDesignDiagram* diagram, QUndoCommand* parent)
    : QUndoCommand(parent),
      instance_(new ComponentInstance(*instance)),
      design_(diagram->getDesign())
{
    // A component with a valid VLNV is shared with the original instance.
    QSharedPointer<Component> pastedComponent = component->getVlnv().isValid()
        ? component : QSharedPointer<Component>(new Component(*component));
    // The design configuration keys its view overrides and values by the identifier: the copy
    // gets its own, so that it does not share the original's.
    instance_->setUuid(QUuid::createUuid().toString());
    instance_->setInstanceName(diagram->createInstanceName(instance->getInstanceName()));

    auto* item = new HWComponentItem(diagram->getLibraryInterface(), instance_, pastedComponent, column);
    // An item's position is relative to its parent, here the column, so the scene position is
    // mapped first; without a column it is used as it is.
    item->setPos(column ? column->mapFromScene(position) : position);

    // The given column is preferred. If it is null or refuses the item, the first column in layout
    // order that allows the item becomes the target.
    GraphicsColumn* target = column && column->isItemAllowed(item) ? column : nullptr;
    for (GraphicsColumn* candidate : diagram->getLayout()->getColumns())
    {
        if (!target && candidate->isItemAllowed(item))
        {
            target = candidate;
        }
    }
    if (!target)
    {
        // Nothing takes the instance: no item is left behind in the column.
        delete item;
        return;
    }
    auto* addCommand = new HWComponentAddCommand(design_, target, item, this);
    // The add command's signals are passed on through the diagram, so its listeners hear of a
    // pasted instance on redo and of its removal on undo.
    QObject::connect(addCommand, &HWComponentAddCommand::componentInstantiated,
        diagram, &DesignDiagram::componentInstantiated, Qt::UniqueConnection);
    QObject::connect(addCommand, &HWComponentAddCommand::componentInstanceRemoved,
        diagram, &DesignDiagram::componentInstanceRemoved, Qt::UniqueConnection);
}
