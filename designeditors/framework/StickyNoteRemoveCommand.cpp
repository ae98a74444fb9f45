/*
 * Redo takes the note off before the child commands remove its lines; undo puts the note back
 * first, so the lines return to a note already in the scene.
 */
#include "StickyNoteRemoveCommand.h"

#include "AssociationRemoveCommand.h"
#include "StickyNote.h"

StickyNoteRemoveCommand::StickyNoteRemoveCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent)
    : StickyNotePlacementCommand(note, scene, true, parent)
{
    for (Association* association : note->getAssociations())
    {
        new AssociationRemoveCommand(association, scene, this);
    }
}

void StickyNoteRemoveCommand::undo()
{
    putOn();
    QUndoCommand::undo();
}

void StickyNoteRemoveCommand::redo()
{
    takeOff();
    QUndoCommand::redo();
}
