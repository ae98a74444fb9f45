/*
 * Reads the old values from the item when constructed, so the command must be built before the
 * item is changed; each step sets a whole map.
 */
#include "PropertyValuesChangeCommand.h"

#include "SystemComponentItem.h"

PropertyValuesChangeCommand::PropertyValuesChangeCommand(SystemComponentItem* item,
    const QMap<QString, QString>& newValues, QUndoCommand* parent) :
    QUndoCommand(parent),
    item_(item),
    oldValues_(item->getPropertyValues()),
    newValues_(newValues)
{
}

void PropertyValuesChangeCommand::undo()
{
    item_->setPropertyValues(oldValues_);
}

void PropertyValuesChangeCommand::redo()
{
    item_->setPropertyValues(newValues_);
}
