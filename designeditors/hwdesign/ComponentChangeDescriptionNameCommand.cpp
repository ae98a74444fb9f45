/*
 * Swaps the description of an instance item between the text it held when the command was made and
 * the new one; pushing the command runs redo and so makes the change.
 */
#include "ComponentChangeDescriptionNameCommand.h"

#include <designeditors/framework/ComponentItem.h>

ComponentChangeDescriptionNameCommand::ComponentChangeDescriptionNameCommand(ComponentItem* item,
    const QString& newDescription)
    : QUndoCommand(), item_(item), oldDescription_(item->description()), newDescription_(newDescription)
{
}

void ComponentChangeDescriptionNameCommand::undo()
{
    item_->setDescription(oldDescription_);
}

void ComponentChangeDescriptionNameCommand::redo()
{
    item_->setDescription(newDescription_);
}
