/*
 * Moves the end of a line between two items, with undo and redo as the same move in opposite
 * directions.
 */
#include "AssociationChangeEndpointCommand.h"

#include "Associable.h"
#include "Association.h"

AssociationChangeEndpointCommand::AssociationChangeEndpointCommand(Association* association,
    Associable* oldEndItem, Associable* newEndItem, QUndoCommand* parent)
    : QUndoCommand(parent)
    , association_(association)
    , oldEndItem_(oldEndItem)
    , newEndItem_(newEndItem)
{
}

void AssociationChangeEndpointCommand::undo()
{
    moveEndTo(oldEndItem_);
    QUndoCommand::undo();
}

void AssociationChangeEndpointCommand::redo()
{
    moveEndTo(newEndItem_);
    QUndoCommand::redo();
}

void AssociationChangeEndpointCommand::moveEndTo(Associable* endItem)
{
    // The line leaves the old item's list while the line still points to that item. The old end
    // may be null, the new one may not.
    if (association_->getEndItem())
    {
        association_->getEndItem()->removeAssociation(association_);
    }
    association_->setEndItem(endItem);
    endItem->addAssociation(association_);
}
