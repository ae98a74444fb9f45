/*
 * Edits table cells, with a plain multi-line text editor for the column that descriptionColumn()
 * names and the default editors elsewhere. A view creates the editor, fills it from the model's
 * edit role and, on commit, has its content written back, which is skipped when nothing changed.
 * The event filter makes Return commit and close any of these editors.
 */
#include "MultilineDescriptionDelegate.h"

#include <common/ShownText.h>

#include <QKeyEvent>
#include <QMetaProperty>
#include <QTextEdit>

namespace
{
constexpr int DESCRIPTION_EDITOR_MINIMUM_HEIGHT = 120;
}

MultilineDescriptionDelegate::MultilineDescriptionDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* MultilineDescriptionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == descriptionColumn())
    {
        auto* editor = new QTextEdit(parent);
        editor->setMinimumHeight(DESCRIPTION_EDITOR_MINIMUM_HEIGHT);
        return editor;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void MultilineDescriptionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* textEditor = qobject_cast<QTextEdit*>(editor);
    // Both tests are needed: other columns, and a description cell with another kind of editor,
    // take the default path.
    if (index.column() == descriptionColumn() && textEditor)
    {
        // As plain text: a description that looks like mark-up is shown as it stands.
        textEditor->setPlainText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void MultilineDescriptionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
    const QModelIndex& index) const
{
    auto* textEditor = qobject_cast<QTextEdit*>(editor);
    if (index.column() == descriptionColumn() && textEditor)
    {
        // Leaving the editor with nothing typed is no edit.
        const QString stored = index.data(Qt::EditRole).toString();
        const QString description = ShownText::edited(stored, textEditor->toPlainText());
        if (description != stored)
        {
            model->setData(index, description, Qt::EditRole);
        }
        return;
    }
    // A cell left with the value it was given is no edit.
    const QByteArray property = editor->metaObject()->userProperty().name();
    // The user property is the one a widget declares as its main value. An editor without one
    // cannot be compared and is always written back.
    if (!property.isEmpty() && editor->property(property) == index.data(Qt::EditRole))
    {
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool MultilineDescriptionDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        auto* editorWidget = qobject_cast<QWidget*>(editor);
        // The keypad modifier is masked out so that Enter on the number pad counts too. Return
        // with Shift fails the test and reaches the text editor as a new line.
        if ((keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) &&
            (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && editorWidget)
        {
            // The commit must come before the close, since the view reads the text from the editor
            // that closing disposes of.
            emit commitData(editorWidget);
            emit closeEditor(editorWidget, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
