/*
 * Edits the view column through a combo box filled from the model's Qt::UserRole list and leaves
 * the other columns to the base delegate.
 */
#include "ActiveViewDelegate.h"

#include <QComboBox>

namespace
{
// Has to match the view column of ActiveViewModel.
const int VIEW_COLUMN = 1;
}

QWidget* ActiveViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() != VIEW_COLUMN)
    {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    return box;
}

void ActiveViewDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (index.column() != VIEW_COLUMN || !box)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    box->clear();
    box->addItems(index.data(Qt::UserRole).toStringList());
    // findText gives -1 for a name not in the list, which clears the box's choice. With items a
    // and b and a cell showing c, the box opens blank, and setModelData then writes nothing unless
    // the user picks an item.
    box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ActiveViewDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (index.column() != VIEW_COLUMN || !box)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A view the component does not have is chosen by no item: the box left so, or left at the
    // view the cell shows, changes nothing.
    if (box->currentIndex() >= 0 && box->currentText() != index.data(Qt::DisplayRole).toString())
    {
        model->setData(index, box->currentText(), Qt::EditRole);
    }
}
