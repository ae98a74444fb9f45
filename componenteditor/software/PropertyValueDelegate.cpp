#include "PropertyValueDelegate.h"

#include "PropertyValueModel.h"

#include <docmodel/designconfiguration/ComProperty.h>

#include <QComboBox>
#include <QLineEdit>

PropertyValueDelegate::PropertyValueDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void PropertyValueDelegate::setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties)
{
    allowedProperties_ = properties;
}

QWidget* PropertyValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == PropertyValueModel::NAME)
    {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        for (const QSharedPointer<ComProperty>& property : allowedProperties_)
        {
            if (!property->isRequired())
            {
                combo->addItem(property->name());
            }
        }
        return combo;
    }
    if (index.column() == PropertyValueModel::VALUE)
    {
        auto* edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::editingFinished, this, &PropertyValueDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return edit;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void PropertyValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        edit->setText(text);
    }
    else
    {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void PropertyValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        model->setData(index, combo->currentText(), Qt::EditRole);
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        model->setData(index, edit->text(), Qt::EditRole);
    }
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void PropertyValueDelegate::commitAndCloseEditor()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
    {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
