#include "ComInterfacesDelegate.h"

#include "ComInterfacesModel.h"

#include <QComboBox>
#include <QLineEdit>

ComInterfacesDelegate::ComInterfacesDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* ComInterfacesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case ComInterfacesModel::NAME:
    case ComInterfacesModel::DESCRIPTION:
    {
        auto* edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::editingFinished, this, &ComInterfacesDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return edit;
    }
    case ComInterfacesModel::COM_DEFINITION:
        return nullptr;
    case ComInterfacesModel::TRANSFER_TYPE:
    {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        return combo;
    }
    case ComInterfacesModel::DIRECTION:
    {
        auto* combo = new QComboBox(parent);
        combo->addItems({tr("in"), tr("out"), tr("inout")});
        combo->setCurrentIndex(0);
        return combo;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void ComInterfacesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        edit->setText(text);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo && index.column() == ComInterfacesModel::TRANSFER_TYPE)
    {
        combo->clear();
        combo->addItem(QString());
        combo->addItems(index.data(Qt::UserRole).toStringList());
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (combo && index.column() == ComInterfacesModel::DIRECTION)
    {
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ComInterfacesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == ComInterfacesModel::COM_DEFINITION)
    {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
    {
        model->setData(index, edit->text(), Qt::EditRole);
    }
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        model->setData(index, combo->currentText(), Qt::EditRole);
    }
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void ComInterfacesDelegate::commitAndCloseEditor()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
    {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
