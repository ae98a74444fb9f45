#include "NamedReferencesDelegate.h"

#include "NamedReferencesModel.h"

#include <common/EnumCollectionEditor.h>

#include <QLineEdit>

NamedReferencesDelegate::NamedReferencesDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* NamedReferencesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case NamedReferencesModel::NAME:
    case NamedReferencesModel::DISPLAY_NAME:
    case NamedReferencesModel::DESCRIPTION:
    {
        auto* editor = new QLineEdit(parent);
        connect(editor, &QLineEdit::editingFinished, this, &NamedReferencesDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    case NamedReferencesModel::REFERENCES: return new EnumCollectionEditor(parent);
    default: return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void NamedReferencesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
    {
        lineEdit->setText(index.data(Qt::DisplayRole).toString());
    }
    else if (auto* collection = qobject_cast<EnumCollectionEditor*>(editor))
    {
        const QStringList referenced = index.data(Qt::UserRole).toStringList();
        for (const QString& name : availableNames())
        {
            collection->addItem(name, referenced.contains(name, Qt::CaseSensitive));
        }
    }
    else
    {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void NamedReferencesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
    {
        model->setData(index, lineEdit->text(), Qt::EditRole);
    }
    else if (auto* collection = qobject_cast<EnumCollectionEditor*>(editor))
    {
        model->setData(index, collection->getSelectedItems(), NamedReferencesModel::REFERENCE_LIST_ROLE);
    }
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void NamedReferencesDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (editor)
    {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
