#include "TextEditProvider.h"

#include <QPlainTextEdit>

TextEditProvider::TextEditProvider(QPlainTextEdit& textEdit) : textEdit_(textEdit)
{
    connect(&textEdit_, &QPlainTextEdit::undoAvailable, this, &IEditProvider::editStateChanged);
    connect(&textEdit_, &QPlainTextEdit::redoAvailable, this, &IEditProvider::editStateChanged);
}

void TextEditProvider::addCommand(QSharedPointer<QUndoCommand>)
{
}

void TextEditProvider::clear()
{
}

void TextEditProvider::undo()
{
    textEdit_.undo();
    textEdit_.setFocus();
}

void TextEditProvider::redo()
{
    textEdit_.redo();
    textEdit_.setFocus();
}

bool TextEditProvider::canUndo() const
{
    return textEdit_.document()->isUndoAvailable();
}

bool TextEditProvider::canRedo() const
{
    return textEdit_.document()->isRedoAvailable();
}
