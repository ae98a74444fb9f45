#include "MultilineDescriptionDelegate.h"

#include <QKeyEvent>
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
    if (index.column() == descriptionColumn() && textEditor)
    {
        textEditor->setText(index.data(Qt::EditRole).toString());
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
        model->setData(index, textEditor->toPlainText(), Qt::EditRole);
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
        if ((keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) &&
            (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && editorWidget)
        {
            emit commitData(editorWidget);
            emit closeEditor(editorWidget, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
