/*
 * Supplies the editors for the name and extensions columns of the file type table and carries text
 * between them and the model; the other columns keep the editors of QStyledItemDelegate. The three
 * overrides must branch on the same columns, because the casts rely on createEditor() having made
 * that kind of widget.
 */
#include "FileTypesDelegate.h"

#include "FileTypesModel.h"

#include <docmodel/common/FileTypes.h>

#include <QComboBox>
#include <QLineEdit>

FileTypesDelegate::FileTypesDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* FileTypesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == FileTypesModel::NAME_COLUMN)
    {
        // The model answers this role with the names of all rows, the edited one included. The
        // row's own name is thus missing from the list, and setEditorData() puts it into the edit
        // line.
        const QStringList taken = index.data(Qt::UserRole).toStringList();
        auto* editor = new QComboBox(parent);
        // A name outside the list can be typed as well.
        editor->setEditable(true);
        for (const char* name : FileTypes::FILE_TYPE_NAMES)
        {
            if (!taken.contains(QLatin1String(name)))
            {
                editor->addItem(QLatin1String(name));
            }
        }
        return editor;
    }
    if (index.column() == FileTypesModel::EXTENSIONS_COLUMN)
    {
        return new QLineEdit(parent);
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void FileTypesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() == FileTypesModel::NAME_COLUMN)
    {
        qobject_cast<QComboBox*>(editor)->setEditText(index.data(Qt::DisplayRole).toString());
    }
    else if (index.column() == FileTypesModel::EXTENSIONS_COLUMN)
    {
        qobject_cast<QLineEdit*>(editor)->setText(index.data(Qt::DisplayRole).toString());
    }
    else
    {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void FileTypesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == FileTypesModel::NAME_COLUMN)
    {
        // The model refuses a name with a separator or one already taken, and the row then keeps
        // its old name.
        model->setData(index, qobject_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
    else if (index.column() == FileTypesModel::EXTENSIONS_COLUMN)
    {
        model->setData(index, qobject_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}
