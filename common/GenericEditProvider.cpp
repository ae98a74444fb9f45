/*
 * Keeps done commands in undoList_, newest last, and undone ones in redoStack_, so undo and redo
 * move one command between the ends of the two lists. The length of undoList_ is compared with
 * cleanIndex_ to tell whether the document matches the saved one. Each change notes isClean first
 * and ends with announceClean, so cleanChanged goes out only when the state really differs, after
 * the other signals.
 */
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
    const bool wasClean = isClean();
    // A clean point among the undone commands goes with them.
    if (cleanIndex_ > undoList_.size())
    {
        cleanIndex_ = -1;
    }
    redoStack_.clear();
    undoList_.append(command);
    if (undoList_.size() > maxUndoCount_)
    {
        undoList_.removeFirst();
        // Dropping the oldest command shifts the clean point down by one: with a limit of 3 and
        // the clean point at 1, a fourth command leaves it at 0. From 0 it becomes -1, as undoing
        // can no longer reach the saved state.
        cleanIndex_ = cleanIndex_ > 0 ? cleanIndex_ - 1 : -1;
    }
    emit editStateChanged();
    emit modified();
    announceClean(wasClean);
}

void GenericEditProvider::clear()
{
    const bool wasClean = isClean();
    undoList_.clear();
    redoStack_.clear();
    cleanIndex_ = 0;
    emit editStateChanged();
    announceClean(wasClean);
}

void GenericEditProvider::undo()
{
    if (!canUndo())
    {
        return;
    }
    const bool wasClean = isClean();
    // The flag makes addCommand ignore whatever the command adds while it runs.
    undoing_ = true;
    const QSharedPointer<QUndoCommand> command = undoList_.takeLast();
    command->undo();
    redoStack_.append(command);
    undoing_ = false;
    emit editStateChanged();
    emit modified();
    announceClean(wasClean);
}

void GenericEditProvider::redo()
{
    if (!canRedo())
    {
        return;
    }
    const bool wasClean = isClean();
    redoing_ = true;
    const QSharedPointer<QUndoCommand> command = redoStack_.takeLast();
    command->redo();
    undoList_.append(command);
    redoing_ = false;
    emit editStateChanged();
    emit modified();
    announceClean(wasClean);
}

bool GenericEditProvider::canUndo() const
{
    return !undoList_.isEmpty();
}

bool GenericEditProvider::canRedo() const
{
    return !redoStack_.isEmpty();
}

void GenericEditProvider::setClean()
{
    const bool wasClean = isClean();
    cleanIndex_ = undoList_.size();
    announceClean(wasClean);
}

void GenericEditProvider::resetClean()
{
    const bool wasClean = isClean();
    cleanIndex_ = -1;
    announceClean(wasClean);
}

bool GenericEditProvider::isClean() const
{
    return cleanIndex_ == undoList_.size();
}

void GenericEditProvider::announceClean(bool wasClean)
{
    if (isClean() != wasClean)
    {
        emit cleanChanged(!wasClean);
    }
}
