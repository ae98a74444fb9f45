#pragma once

#include "IEditProvider.h"

#include <QList>
#include <QVector>

// A bounded history of commands that their creator has already carried out: adding a command
// never runs it. Like QUndoStack it knows its clean point, the place in the history that the
// saved document matches.
class GenericEditProvider : public IEditProvider
{
    Q_OBJECT

public:
    explicit GenericEditProvider(int maxUndoCount, QObject* parent = nullptr);

    void addCommand(QSharedPointer<QUndoCommand> command) override;
    // An empty history stands at its clean point.
    void clear() override;
    void undo() override;
    void redo() override;
    bool canUndo() const override;
    bool canRedo() const override;

    // The history as it stands matches the saved document.
    void setClean();
    // The document changed outside the history: no point of it matches the saved one any more.
    void resetClean();
    // The history stands at its clean point. The point is lost when the commands after it are
    // dropped from the redo list or the ones before it from the undo list.
    bool isClean() const;

signals:
    // The document changed through this history.
    void modified();
    // Emitted after modified() when an undo, a redo or an added command reaches or leaves the
    // clean point.
    void cleanChanged(bool clean);

private:
    // Emits cleanChanged when the clean state differs from the one given.
    void announceClean(bool wasClean);

    int maxUndoCount_;
    QList<QSharedPointer<QUndoCommand>> undoList_;
    QVector<QSharedPointer<QUndoCommand>> redoStack_;
    // The number of undo steps at the clean point; -1 when no point of the history is clean.
    int cleanIndex_ = 0;
    bool undoing_ = false;
    bool redoing_ = false;
};
