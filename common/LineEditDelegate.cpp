#include "LineEditDelegate.h"

#include <QLineEdit>

LineEditDelegate::LineEditDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* LineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setMinimumHeight(20);
    connect(edit, &QLineEdit::editingFinished, this, &LineEditDelegate::commitAndCloseEditor);
    return edit;
}

void LineEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    qobject_cast<QLineEdit*>(editor)->setText(index.data(Qt::DisplayRole).toString());
}

void LineEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A cell left with the text it showed is no edit.
    const QString text = qobject_cast<QLineEdit*>(editor)->text();
    if (text != index.data(Qt::DisplayRole).toString())
    {
        model->setData(index, text, Qt::EditRole);
    }
}

void LineEditDelegate::commitAndCloseEditor()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    emit commitData(edit);
    emit closeEditor(edit, QAbstractItemDelegate::NoHint);
}
