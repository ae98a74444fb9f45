/*
 * Reads the old reference from the item when constructed, so the command must be built before the
 * item is changed; undo and redo then only set stored strings.
 */
#include "FileSetRefChangeCommand.h"

#include "SWComponentItem.h"

FileSetRefChangeCommand::FileSetRefChangeCommand(SWComponentItem* item, const QString& newFileSetRef,
    QUndoCommand* parent) :
    QUndoCommand(parent),
    item_(item),
    oldFileSetRef_(item->getFileSetRef()),
    newFileSetRef_(newFileSetRef)
{
}

void FileSetRefChangeCommand::undo()
{
    item_->setFileSetRef(oldFileSetRef_);
}

void FileSetRefChangeCommand::redo()
{
    item_->setFileSetRef(newFileSetRef_);
}
