/*
 * Deletes an instance item together with the connections at its ports. The constructor creates a
 * child command for each such connection; redo runs these first, then takes the item out of its
 * column, the scene and the design, and undo goes the opposite way. Ownership of the item passes
 * to the command on redo and back on undo.
 */
#include "ComponentDeleteCommand.h"

#include "ConnectionDeleteCommand.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>

#include <docmodel/design/Design.h>

ComponentDeleteCommand::ComponentDeleteCommand(DesignDiagram* diagram, GraphicsColumn* column, ComponentItem* item,
    QUndoCommand* parent)
    : ComponentDeleteCommand(diagram, column, item, QList<GraphicsConnection*>(), parent)
{
}

ComponentDeleteCommand::ComponentDeleteCommand(DesignDiagram* diagram, GraphicsColumn* column, ComponentItem* item,
    QList<GraphicsConnection*> covered, QUndoCommand* parent)
    : QObject(), QUndoCommand(parent), item_(item), column_(column), diagram_(diagram)
{
    // The covered list is passed on by reference and grows from endpoint to endpoint, so a
    // connection between two ports of this item gets one child, not two.
    for (ConnectionEndpoint* endpoint : item_->getEndpoints())
    {
        ConnectionDeleteCommand::deleteConnectionsOf(endpoint, diagram_, covered, this);
    }
}

ComponentDeleteCommand::~ComponentDeleteCommand()
{
    if (ownsItem_)
    {
        delete item_;
    }
}

void ComponentDeleteCommand::redo()
{
    QUndoCommand::redo();
    movedRoutes_.record(diagram_, [this]() {
        if (column_)
        {
            column_->removeItem(item_);
        }
        // The item may have no column, or may still be in the scene after leaving it, so the scene
        // is checked separately.
        if (item_->scene())
        {
            item_->scene()->removeItem(item_);
        }
    });
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getComponentInstances()->removeOne(item_->getComponentInstance());
    }
    ownsItem_ = true;
    // Receivers get an item that has left the column and the design but still exists, as the
    // command holds it.
    emit componentInstanceRemoved(item_);
}

void ComponentDeleteCommand::undo()
{
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getComponentInstances()->append(item_->getComponentInstance());
    }
    if (column_)
    {
        column_->addItem(item_, false);
    }
    else
    {
        diagram_->addItem(item_);
    }
    // Comes after the item is back, since its return to the column is what moves the other items.
    movedRoutes_.restore();
    ownsItem_ = false;
    emit componentInstantiated(item_);
    QUndoCommand::undo();
}
