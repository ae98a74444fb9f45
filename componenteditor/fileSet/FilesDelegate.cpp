/*
 * Chooses the cell editor by column and carries the data between editor and model. File types get
 * a list editor, which is filled from and saved to one space-separated string, and the file name
 * column is refused at each step. The other columns go to the base delegate.
 */
#include "FilesDelegate.h"

#include "FileTypeEditorDelegate.h"
#include "FilesModel.h"

#include <common/ListEditor.h>

FilesDelegate::FilesDelegate(QObject* parent) : MultilineDescriptionDelegate(parent)
{
}

QWidget* FilesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == FilesModel::NAME)
    {
        // Without an editor widget the view does not start editing.
        return nullptr;
    }
    if (index.column() == FilesModel::TYPES)
    {
        auto* editor = new ListEditor(parent);
        editor->setMinimumHeight(100);
        // The rows of the list have editors of their own, and this delegate gives those the type
        // suggestions.
        editor->setItemDelegate(new FileTypeEditorDelegate(parent));
        return editor;
    }
    return MultilineDescriptionDelegate::createEditor(parent, option, index);
}

void FilesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() == FilesModel::NAME)
    {
        return;
    }
    if (auto* list = qobject_cast<ListEditor*>(editor); list && index.column() == FilesModel::TYPES)
    {
        // Must split at the same separator that setModelData() joins with: "cSource swObject"
        // becomes two rows and is saved as one string again.
        list->setItems(index.data(Qt::DisplayRole).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return;
    }
    MultilineDescriptionDelegate::setEditorData(editor, index);
}

void FilesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == FilesModel::NAME)
    {
        return;
    }
    if (auto* list = qobject_cast<ListEditor*>(editor); list && index.column() == FilesModel::TYPES)
    {
        model->setData(index, list->items().join(QLatin1Char(' ')), Qt::EditRole);
        return;
    }
    MultilineDescriptionDelegate::setModelData(editor, model, index);
}

int FilesDelegate::descriptionColumn() const
{
    return FilesModel::DESCRIPTION;
}

void FilesDelegate::commitAndCloseEditor()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
    {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
