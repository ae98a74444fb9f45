/*
 * Redo detaches the line but keeps the object, so that undo attaches the same one with its items
 * unchanged.
 */
#include "AssociationRemoveCommand.h"

#include "Association.h"
#include "AssociationPlacement.h"

AssociationRemoveCommand::AssociationRemoveCommand(Association* association, QGraphicsScene* scene,
    QUndoCommand* parent)
    : QUndoCommand(parent)
    , association_(association)
    , scene_(scene)
{
}

AssociationRemoveCommand::~AssociationRemoveCommand()
{
    // A line still detached belongs to no scene and goes with the command.
    if (del_)
    {
        delete association_;
    }
}

void AssociationRemoveCommand::undo()
{
    AssociationPlacement::attach(association_, scene_);
    del_ = false;
    QUndoCommand::undo();
}

void AssociationRemoveCommand::redo()
{
    AssociationPlacement::detach(association_, scene_);
    del_ = true;
    QUndoCommand::redo();
}
