/*
 * Gives the cells of an item view a line edit with suggestions. Making an editor reloads the
 * matcher from the subclass's list; the text then travels from the model to the editor and back
 * through the edit role.
 */
#include "SuggestingLineDelegate.h"

#include <common/AssistedLineEdit.h>

SuggestingLineDelegate::SuggestingLineDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* SuggestingLineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
    const QModelIndex&) const
{
    matcher_.setItems(suggestions());
    auto* edit = new AssistedLineEdit(parent ? parent->window() : nullptr, parent);
    // The editor gets the address of a member, because a local matcher would be gone once this
    // call returns.
    edit->setContentMatcher(&matcher_);
    return edit;
}

void SuggestingLineDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SuggestingLineDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
    const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
