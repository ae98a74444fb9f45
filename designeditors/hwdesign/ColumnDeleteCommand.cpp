/*
 * Deletes a column with its contents as one undoable step. The constructor makes child commands
 * for the connections, associations and instances in it; redo runs those and then takes the column
 * out of layout and design. Undo goes the other way, so the column is back before the children
 * return things to it.
 */
#include "ColumnDeleteCommand.h"

#include "BusInterfaceItem.h"
#include "ComponentDeleteCommand.h"
#include "ConnectionDeleteCommand.h"
#include "HWComponentItem.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>

#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

ColumnDeleteCommand::ColumnDeleteCommand(DesignDiagram* diagram, GraphicsColumnLayout* layout,
    GraphicsColumn* column, QUndoCommand* parent)
    : QUndoCommand(parent), design_(diagram->getDesign()), layout_(layout), column_(column)
{
    // One list is handed through all the calls, so that a connection between two items of this
    // column is not deleted twice.
    QList<GraphicsConnection*> covered;
    for (QGraphicsItem* child : column_->childItems())
    {
        if (child->type() == HWComponentItem::TYPE)
        {
            auto* instance = static_cast<HWComponentItem*>(child);
            for (QGraphicsItem* grandChild : instance->childItems())
            {
                if (auto* endpoint = dynamic_cast<ConnectionEndpoint*>(grandChild))
                {
                    ConnectionDeleteCommand::deleteConnectionsOf(endpoint, diagram, covered, this);
                }
            }
            for (Association* association : instance->getAssociations())
            {
                // Made before the instance's own command. Children are undone in reverse order, so
                // the instance is back before its associations and connections.
                new AssociationRemoveCommand(association, diagram, this);
            }
            // The connections of the instance are this command's own.
            new ComponentDeleteCommand(diagram, column_, instance, covered, this);
        }
        else if (child->type() == BusInterfaceItem::TYPE)
        {
            // Only the connections need commands; the interface item stays a child of the column
            // and leaves with it.
            ConnectionDeleteCommand::deleteConnectionsOf(static_cast<BusInterfaceItem*>(child), diagram, covered,
                this);
        }
    }
}

ColumnDeleteCommand::~ColumnDeleteCommand()
{
    // The column is out of the layout only after a redo, and then nothing else deletes it.
    if (ownsColumn_)
    {
        delete column_;
    }
}

void ColumnDeleteCommand::redo()
{
    QUndoCommand::redo();
    movedRoutes_.record(column_->scene(), [this]() { layout_->removeColumn(column_); });
    if (design_)
    {
        design_->removeColumn(column_->getColumnDesc());
    }
    ownsColumn_ = true;
}

void ColumnDeleteCommand::undo()
{
    if (design_)
    {
        design_->addColumn(column_->getColumnDesc());
    }
    layout_->addColumn(column_, false);
    // Needs the column back in the layout, so that the other items stand where the recorded routes
    // expect them.
    movedRoutes_.restore();
    ownsColumn_ = false;
    QUndoCommand::undo();
}
