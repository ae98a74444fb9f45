#include "StickyNoteRemoveCommand.h"

#include "AssociationRemoveCommand.h"
#include "StickyNote.h"

#include <QGraphicsScene>

StickyNoteRemoveCommand::StickyNoteRemoveCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent)
    : QObject()
    , QUndoCommand(parent)
    , note_(note)
    , scene_(scene)
{
    for (Association* association : note->getAssociations())
    {
        new AssociationRemoveCommand(association, scene, this);
    }
}

StickyNoteRemoveCommand::~StickyNoteRemoveCommand()
{
    if (del_)
    {
        delete note_;
    }
}

void StickyNoteRemoveCommand::undo()
{
    if (note_->scene() != scene_)
    {
        scene_->addItem(note_);
    }
    del_ = false;
    emit addVendorExtension(note_->getVendorExtension());
    QUndoCommand::undo();
}

void StickyNoteRemoveCommand::redo()
{
    if (note_->scene() == scene_)
    {
        scene_->removeItem(note_);
    }
    del_ = true;
    emit removeVendorExtension(note_->getVendorExtension());
    QUndoCommand::redo();
}
