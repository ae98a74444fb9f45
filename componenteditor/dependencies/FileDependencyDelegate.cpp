/*
 * Edits the file sets of a dependency row with a check list and leaves the other columns to the
 * standard delegate. The list is filled from the component's file sets, with the names in the
 * cell's Qt::UserRole data ticked, and the selection goes back to the model as the edit value.
 */
#include "FileDependencyDelegate.h"

#include "FileDependencyModel.h"

#include <common/EnumCollectionEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>

FileDependencyDelegate::FileDependencyDelegate(QSharedPointer<Component> component, QObject* parent)
    : QStyledItemDelegate(parent), component_(component)
{
}

QSize FileDependencyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Four pixels are added to the height and none to the width.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
}

QWidget* FileDependencyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == FileDependencyModel::FILE_DEPENDENCY_COLUMN_FILESETS)
    {
        return new EnumCollectionEditor(parent);
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void FileDependencyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast gives null for the standard editors, which then take the base class's path.
    auto* collection = qobject_cast<EnumCollectionEditor*>(editor);
    if (index.column() != FileDependencyModel::FILE_DEPENDENCY_COLUMN_FILESETS || !collection)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }

    // The view loads an open editor again when the row changes: its boxes are made once.
    if (collection->property("filled").toBool())
    {
        return;
    }
    // The mark sits on the widget, so a newly opened editor starts without it and is filled.
    collection->setProperty("filled", true);

    const QStringList current = index.data(Qt::UserRole).toStringList();
    // This entry is no file set of the component, so it has to be added separately, and it is
    // offered only when the cell's value holds it.
    if (current.contains(FileDependencyModel::MULTIPLE))
    {
        collection->addItem(FileDependencyModel::MULTIPLE, true);
    }
    for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
    {
        collection->addItem(fileSet->name(), current.contains(fileSet->name()));
    }
}

void FileDependencyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* collection = qobject_cast<EnumCollectionEditor*>(editor);
    if (index.column() != FileDependencyModel::FILE_DEPENDENCY_COLUMN_FILESETS || !collection)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, collection->getSelectedItems(), Qt::EditRole);
}
