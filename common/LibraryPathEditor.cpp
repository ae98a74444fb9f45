/*
 * Swallows Backspace and Delete while the text equals the fixed path; any other key press goes to
 * QLineEdit first, so contentChanged follows the edit.
 */
#include "LibraryPathEditor.h"

#include <QKeyEvent>

LibraryPathEditor::LibraryPathEditor(QWidget* parent) : QLineEdit(parent)
{
}

void LibraryPathEditor::setUnmodifiablePath(const QString& path)
{
    unmodifiablePath_ = path;
}

void LibraryPathEditor::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && text() == unmodifiablePath_)
    {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    emit contentChanged();
}
