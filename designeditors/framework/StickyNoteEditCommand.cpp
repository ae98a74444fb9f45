/*
 * Undo and redo each write a complete text and time stamp into the note, so a repeated run gives
 * the same result. StickyNote::onTextEdited relies on this, as it runs redo before handing the
 * command out.
 */
#include "StickyNoteEditCommand.h"

#include "StickyNote.h"

StickyNoteEditCommand::StickyNoteEditCommand(StickyNote* note, const QString& newText, const QString& oldText,
    const QString& newTimestamp, const QString& oldTimestamp, QUndoCommand* parent)
    : QUndoCommand(parent)
    , note_(note)
    , newText_(newText)
    , oldText_(oldText)
    , newTimestamp_(newTimestamp)
    , oldTimestamp_(oldTimestamp)
{
}

void StickyNoteEditCommand::undo()
{
    note_->setText(oldText_);
    note_->setTimestamp(oldTimestamp_);
    QUndoCommand::undo();
}

void StickyNoteEditCommand::redo()
{
    note_->setText(newText_);
    note_->setTimestamp(newTimestamp_);
    QUndoCommand::redo();
}
