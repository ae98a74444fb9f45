/*
 * Sets an item's display name to the new text on redo and back to the one read in the constructor
 * on undo, so the command must be made before the name changes.
 */
#include "ComponentChangeDisplayNameCommand.h"

#include <designeditors/framework/ComponentItem.h>

ComponentChangeDisplayNameCommand::ComponentChangeDisplayNameCommand(ComponentItem* item,
    const QString& newDisplayName)
    : QUndoCommand(), item_(item), oldDisplayName_(item->displayName()), newDisplayName_(newDisplayName)
{
}

void ComponentChangeDisplayNameCommand::undo()
{
    item_->setDisplayName(oldDisplayName_);
}

void ComponentChangeDisplayNameCommand::redo()
{
    item_->setDisplayName(newDisplayName_);
}
