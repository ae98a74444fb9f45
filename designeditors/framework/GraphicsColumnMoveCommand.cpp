/*
 * Undo and redo share one path that puts the column at a stored position, has the layout reorder
 * around it and then runs the child commands.
 */
#include "GraphicsColumnMoveCommand.h"

#include "GraphicsColumn.h"
#include "GraphicsColumnLayout.h"

GraphicsColumnMoveCommand::GraphicsColumnMoveCommand(GraphicsColumnLayout* layout, GraphicsColumn* column,
    const QPointF& oldPosition, QUndoCommand* parent)
    : QUndoCommand(parent)
    , layout_(layout)
    , column_(column)
    , oldPosition_(oldPosition)
    , newPosition_(column->pos())
{
}

void GraphicsColumnMoveCommand::undo()
{
    moveTo(oldPosition_);
    QUndoCommand::undo();
}

void GraphicsColumnMoveCommand::redo()
{
    moveTo(newPosition_);
    QUndoCommand::redo();
}

void GraphicsColumnMoveCommand::moveTo(const QPointF& position)
{
    column_->setPos(position);
    if (layout_)
    {
        // The layout reorders by where the column stands now, so the position is set before.
        layout_->onMoveColumn(column_);
        QList<GraphicsColumn*> columns = layout_->getColumns();
        layout_->getHorizontalLayout()->setItemPos(columns, column_, 0, 0);
    }
}
