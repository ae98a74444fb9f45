/*
 * Redo puts the note on its scene and then at the recorded position; undo takes it off, which
 * makes the command its owner.
 */
#include "StickyNoteAddCommand.h"

#include "StickyNote.h"

StickyNoteAddCommand::StickyNoteAddCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent)
    : StickyNotePlacementCommand(note, scene, false, parent)
    , position_(note->pos())
{
}

void StickyNoteAddCommand::undo()
{
    takeOff();
    QUndoCommand::undo();
}

void StickyNoteAddCommand::redo()
{
    putOn();
    note()->setPos(position_);
    QUndoCommand::redo();
}
