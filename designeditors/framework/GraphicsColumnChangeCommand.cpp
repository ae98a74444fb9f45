/*
 * Switches a column between two sets of settings: the constructor copies the present ones, redo
 * writes the new ones and undo the copy.
 */
#include "GraphicsColumnChangeCommand.h"

#include "GraphicsColumn.h"

#include <docmodel/designconfiguration/ColumnDesc.h>

GraphicsColumnChangeCommand::GraphicsColumnChangeCommand(GraphicsColumn* column, QSharedPointer<ColumnDesc> newDesc,
    QSharedPointer<Design> design)
    : QUndoCommand()
    , column_(column)
    , columnDesc_(column->getColumnDesc())
    , oldDesc_(new ColumnDesc(*column->getColumnDesc()))
    , newDesc_(newDesc)
    , design_(design)
{
}

void GraphicsColumnChangeCommand::undo()
{
    apply(*oldDesc_);
}

void GraphicsColumnChangeCommand::redo()
{
    apply(*newDesc_);
}

void GraphicsColumnChangeCommand::apply(const ColumnDesc& values)
{
    // The position is left out, so undoing this does not itself put back an older place of the
    // column.
    columnDesc_->setAllowedItems(values.getAllowedItems());
    columnDesc_->setContentType(values.getContentType());
    columnDesc_->setName(values.name());
    columnDesc_->setWidth(values.getWidth());
    // Comes after the values, from which it renews layout, width and label.
    column_->setColumnDesc(columnDesc_);
}
