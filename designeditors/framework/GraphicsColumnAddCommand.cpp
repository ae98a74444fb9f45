#include "GraphicsColumnAddCommand.h"

#include "GraphicsColumn.h"
#include "GraphicsColumnLayout.h"

#include <docmodel/design/Design.h>

GraphicsColumnAddCommand::GraphicsColumnAddCommand(GraphicsColumnLayout* layout, GraphicsColumn* column,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QUndoCommand(parent)
    , layout_(layout)
    , column_(column)
    , design_(design)
{
}

GraphicsColumnAddCommand::~GraphicsColumnAddCommand()
{
    if (del_)
    {
        delete column_;
    }
}

void GraphicsColumnAddCommand::undo()
{
    QUndoCommand::undo();
    layout_->removeColumn(column_);
    del_ = true;
    if (design_)
    {
        design_->removeColumn(column_->getColumnDesc());
    }
}

void GraphicsColumnAddCommand::redo()
{
    // A new column stands at the origin and goes to the right end; a returning one to its slot.
    layout_->addColumn(column_, column_->pos().isNull());
    del_ = false;
    if (design_)
    {
        design_->addColumn(column_->getColumnDesc());
    }
    QUndoCommand::redo();
}
