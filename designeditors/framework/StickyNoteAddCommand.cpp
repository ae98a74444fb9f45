#include "StickyNoteAddCommand.h"

#include "StickyNote.h"

#include <QGraphicsScene>

StickyNoteAddCommand::StickyNoteAddCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent)
    : QObject()
    , QUndoCommand(parent)
    , note_(note)
    , scene_(scene)
    , position_(note->pos())
{
}

StickyNoteAddCommand::~StickyNoteAddCommand()
{
    if (del_)
    {
        delete note_;
    }
}

void StickyNoteAddCommand::undo()
{
    if (note_->scene() == scene_)
    {
        scene_->removeItem(note_);
    }
    del_ = true;
    emit removeVendorExtension(note_->getVendorExtension());
    QUndoCommand::undo();
}

void StickyNoteAddCommand::redo()
{
    if (note_->scene() != scene_)
    {
        scene_->addItem(note_);
    }
    note_->setPos(position_);
    del_ = false;
    emit addVendorExtension(note_->getVendorExtension());
    QUndoCommand::redo();
}
