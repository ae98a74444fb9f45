/*
 * Supplies cell editors for the table of file sets and moves values between them and the model.
 * Name cells use a line edit and group cells a list editor, while other columns are left to the
 * base class. Groups travel as one string: it is split at spaces for the list and joined again
 * when stored.
 */
#include "FileSetsDelegate.h"

#include "FileSetsModel.h"
#include "GroupManagerDelegate.h"

#include <common/ListEditor.h>

#include <QLineEdit>

FileSetsDelegate::FileSetsDelegate(QObject* parent) : MultilineDescriptionDelegate(parent)
{
}

QWidget* FileSetsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == FileSetsModel::NAME)
    {
        auto* edit = new QLineEdit(parent);
        // Leaving the field or pressing Enter commits the text and closes the editor; the list
        // editor has no such connection.
        connect(edit, &QLineEdit::editingFinished, this, &FileSetsDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return edit;
    }
    if (index.column() == FileSetsModel::GROUPS)
    {
        auto* editor = new ListEditor(parent);
        editor->setMinimumHeight(100);
        editor->setItemDelegate(new GroupManagerDelegate(parent));
        return editor;
    }
    return MultilineDescriptionDelegate::createEditor(parent, option, index);
}

void FileSetsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Both the widget type and the column have to match, otherwise the base class handles the
    // cell.
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && index.column() == FileSetsModel::NAME)
    {
        edit->setText(text);
        return;
    }
    if (auto* list = qobject_cast<ListEditor*>(editor); list && index.column() == FileSetsModel::GROUPS)
    {
        // Empty parts are skipped, so two spaces in a row add no blank entry and an empty cell
        // gives an empty list. An identifier that contains a space would come back as two items.
        list->setItems(text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return;
    }
    MultilineDescriptionDelegate::setEditorData(editor, index);
}

void FileSetsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && index.column() == FileSetsModel::NAME)
    {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    if (auto* list = qobject_cast<ListEditor*>(editor); list && index.column() == FileSetsModel::GROUPS)
    {
        model->setData(index, list->items().join(QLatin1Char(' ')), Qt::EditRole);
        return;
    }
    MultilineDescriptionDelegate::setModelData(editor, model, index);
}

int FileSetsDelegate::descriptionColumn() const
{
    return FileSetsModel::DESCRIPTION;
}

void FileSetsDelegate::commitAndCloseEditor()
{
    // Relies on sender(), so it works only when invoked by an editor's signal; a direct call finds
    // no sender and does nothing. The data is committed before the editor closes.
    if (auto* editor = qobject_cast<QWidget*>(sender()))
    {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
