#include "GenericEditProvider.h"

GenericEditProvider::GenericEditProvider(int maxUndoCount, QObject* parent)
    : IEditProvider(parent), maxUndoCount_(maxUndoCount)
{
}

void GenericEditProvider::addCommand(QSharedPointer<QUndoCommand> command)
{
    // Commands made while a command is undone or redone belong to that command.
    if (undoing_ || redoing_)
    {
        return;
    }
    redoStack_.clear();
    undoList_.append(command);
    if (undoList_.size() > maxUndoCount_)
    {
        undoList_.removeFirst();
    }
    emit editStateChanged();
    emit modified();
}

void GenericEditProvider::clear()
{
    undoList_.clear();
    redoStack_.clear();
    emit editStateChanged();
}

void GenericEditProvider::undo()
{
    if (!canUndo())
    {
        return;
    }
    undoing_ = true;
    const QSharedPointer<QUndoCommand> command = undoList_.takeLast();
    command->undo();
    redoStack_.append(command);
    undoing_ = false;
    emit editStateChanged();
    emit modified();
}

void GenericEditProvider::redo()
{
    if (!canRedo())
    {
        return;
    }
    redoing_ = true;
    const QSharedPointer<QUndoCommand> command = redoStack_.takeLast();
    command->redo();
    undoList_.append(command);
    redoing_ = false;
    emit editStateChanged();
    emit modified();
}

bool GenericEditProvider::canUndo() const
{
    return !undoList_.isEmpty();
}

bool GenericEditProvider::canRedo() const
{
    return !redoStack_.isEmpty();
}
