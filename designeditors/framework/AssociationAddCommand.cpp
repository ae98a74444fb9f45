/*
 * Redo attaches the line to the scene and both items, and undo detaches it again; del_ follows
 * each step to tell who owns the line.
 */
#include "AssociationAddCommand.h"

#include "Association.h"
#include "AssociationPlacement.h"

AssociationAddCommand::AssociationAddCommand(Association* association, QGraphicsScene* scene,
    QUndoCommand* parent)
    : QUndoCommand(parent)
    , association_(association)
    , scene_(scene)
{
}

AssociationAddCommand::~AssociationAddCommand()
{
    // After an undo the scene no longer deletes the line.
    if (del_)
    {
        delete association_;
    }
}

void AssociationAddCommand::undo()
{
    AssociationPlacement::detach(association_, scene_);
    del_ = true;
    QUndoCommand::undo();
}

void AssociationAddCommand::redo()
{
    AssociationPlacement::attach(association_, scene_);
    del_ = false;
    QUndoCommand::redo();
}
