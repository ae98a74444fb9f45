/*
 * Undo and redo go through setPos, so a StickyNote handles the recorded point in its itemChange
 * and updates its stored position as well.
 */
#include "StickyNoteMoveCommand.h"

#include <QGraphicsItem>

StickyNoteMoveCommand::StickyNoteMoveCommand(QGraphicsItem* note, const QPointF& oldPosition,
    const QPointF& newPosition, QUndoCommand* parent)
    : QUndoCommand(parent)
    , note_(note)
    , oldPosition_(oldPosition)
    , newPosition_(newPosition)
{
}

void StickyNoteMoveCommand::undo()
{
    note_->setPos(oldPosition_);
    QUndoCommand::undo();
}

void StickyNoteMoveCommand::redo()
{
    note_->setPos(newPosition_);
    QUndoCommand::redo();
}
