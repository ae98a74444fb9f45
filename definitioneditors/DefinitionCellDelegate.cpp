/*
 * Carries cell text between a model and line edit or combo box editors. A view fills an editor
 * through setEditorData and takes the result back through setModelData, which writes only a text
 * that differs from the cell's. Line edits from createLineEdit also report their own end of
 * editing through commitAndCloseEditor. Other kinds of editor go through the QStyledItemDelegate
 * defaults.
 */
#include "DefinitionCellDelegate.h"

#include <QComboBox>
#include <QLineEdit>

DefinitionCellDelegate::DefinitionCellDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void DefinitionCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        edit->setText(text);
    }
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // A typed value outside the list stays as it is, or closing the editor would erase it.
        if (combo->isEditable() && combo->currentIndex() < 0)
        {
            combo->setEditText(text);
        }
    }
    else
    {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void DefinitionCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!edit && !combo)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A cell left with the text it showed is no edit.
    const QString text = edit ? edit->text() : combo->currentText();
    if (text != index.data(Qt::DisplayRole).toString())
    {
        model->setData(index, text, Qt::EditRole);
    }
}

void DefinitionCellDelegate::commitAndCloseEditor()
{
    // The sender is the line edit whose editingFinished signal runs this slot; a direct call finds
    // none and does nothing.
    if (auto* edit = qobject_cast<QLineEdit*>(sender()))
    {
        // Commit comes before close, because the view still has to read the text from the editor.
        emit commitData(edit);
        emit closeEditor(edit, QAbstractItemDelegate::NoHint);
    }
}

QLineEdit* DefinitionCellDelegate::createLineEdit(QWidget* parent) const
{
    auto* edit = new QLineEdit(parent);
    connect(edit, &QLineEdit::editingFinished, this, &DefinitionCellDelegate::commitAndCloseEditor,
        Qt::UniqueConnection);
    return edit;
}

QComboBox* DefinitionCellDelegate::createComboBox(QWidget* parent, const QStringList& items, bool editable) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    if (editable)
    {
        // In an editable box a typed text confirmed with Return joins the list at its alphabetical
        // place.
        combo->setInsertPolicy(QComboBox::InsertAlphabetically);
    }
    combo->addItems(items);
    return combo;
}
