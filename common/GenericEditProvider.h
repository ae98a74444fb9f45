#pragma once

#include "IEditProvider.h"

#include <QList>
#include <QVector>

// A bounded history of commands that their creator has already carried out: adding a command
// never runs it.
class GenericEditProvider : public IEditProvider
{
    Q_OBJECT

public:
    explicit GenericEditProvider(int maxUndoCount, QObject* parent = nullptr);

    void addCommand(QSharedPointer<QUndoCommand> command) override;
    void clear() override;
    void undo() override;
    void redo() override;
    bool canUndo() const override;
    bool canRedo() const override;

signals:
    // The document changed through this history.
    void modified();

private:
    int maxUndoCount_;
    QList<QSharedPointer<QUndoCommand>> undoList_;
    QVector<QSharedPointer<QUndoCommand>> redoStack_;
    bool undoing_ = false;
    bool redoing_ = false;
};
