#include "ComponentDeleteCommand.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>

#include <docmodel/design/Design.h>

ComponentDeleteCommand::ComponentDeleteCommand(DesignDiagram* diagram, GraphicsColumn* column, ComponentItem* item,
    QUndoCommand* parent)
    : QObject(), QUndoCommand(parent), diagram_(diagram), column_(column), item_(item)
{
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
    if (column_)
    {
        column_->removeItem(item_);
    }
    if (item_->scene() == diagram_)
    {
        diagram_->removeItem(item_);
    }
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getComponentInstances()->removeOne(item_->getComponentInstance());
    }
    ownsItem_ = true;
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
    ownsItem_ = false;
    emit componentInstantiated(item_);
    QUndoCommand::undo();
}
