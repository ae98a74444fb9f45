/*
 * Switches a column between two stored widths; both directions set a full width, not a difference,
 * so no rounding can build up.
 */
#include "GraphicsColumnResizeCommand.h"

#include "GraphicsColumn.h"

GraphicsColumnResizeCommand::GraphicsColumnResizeCommand(GraphicsColumn* column, unsigned int oldWidth,
    unsigned int newWidth)
    : QUndoCommand()
    , column_(column)
    , oldWidth_(oldWidth)
    , newWidth_(newWidth)
{
}

void GraphicsColumnResizeCommand::undo()
{
    column_->setWidth(oldWidth_);
}

void GraphicsColumnResizeCommand::redo()
{
    column_->setWidth(newWidth_);
}
