#pragma once

#include "IEditProvider.h"

class QPlainTextEdit;

// Hands undo and redo to a plain text editor's own history.
class TextEditProvider : public IEditProvider
{
    Q_OBJECT

public:
    explicit TextEditProvider(QPlainTextEdit& textEdit);

    void addCommand(QSharedPointer<QUndoCommand> command) override;
    void clear() override;
    void undo() override;
    void redo() override;
    bool canUndo() const override;
    bool canRedo() const override;

private:
    QPlainTextEdit& textEdit_;
};
