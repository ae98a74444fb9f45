/*
 * Moves a note into and out of its scene and announces each step by signal, so that the stored
 * group can follow. The flag del_ tells who deletes the note and changes with each step.
 */
#include "StickyNotePlacementCommand.h"

#include "StickyNote.h"

#include <QGraphicsScene>

StickyNotePlacementCommand::StickyNotePlacementCommand(StickyNote* note, QGraphicsScene* scene, bool noteOff,
    QUndoCommand* parent)
    : QObject()
    , QUndoCommand(parent)
    , note_(note)
    , scene_(scene)
    , del_(noteOff)
{
}

StickyNotePlacementCommand::~StickyNotePlacementCommand()
{
    if (del_)
    {
        delete note_;
    }
}

void StickyNotePlacementCommand::putOn()
{
    if (note_->scene() != scene_)
    {
        scene_->addItem(note_);
    }
    del_ = false;
    emit addVendorExtension(note_->getVendorExtension());
}

void StickyNotePlacementCommand::takeOff()
{
    if (note_->scene() == scene_)
    {
        // removeItem passes ownership from the scene to the caller, hence del_ below.
        scene_->removeItem(note_);
    }
    del_ = true;
    emit removeVendorExtension(note_->getVendorExtension());
}

StickyNote* StickyNotePlacementCommand::note() const
{
    return note_;
}
