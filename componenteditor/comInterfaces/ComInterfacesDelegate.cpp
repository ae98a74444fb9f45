/*
 * Chooses a cell editor by column for the table of COM interfaces, using the line edit and combo
 * box helpers of its base class. The transfer type combo box is created empty and filled in
 * setEditorData(), where the row's own types are read from the model.
 */
#include "ComInterfacesDelegate.h"

#include "ComInterfacesModel.h"

#include <QComboBox>
#include <QLineEdit>

ComInterfacesDelegate::ComInterfacesDelegate(QObject* parent) : DefinitionCellDelegate(parent)
{
}

QWidget* ComInterfacesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case ComInterfacesModel::NAME:
    case ComInterfacesModel::DESCRIPTION:
        return createLineEdit(parent);
    case ComInterfacesModel::COM_DEFINITION:
        // No editor opens for the definition cell, and setModelData() likewise writes nothing for
        // it.
        return nullptr;
    case ComInterfacesModel::TRANSFER_TYPE:
        return createComboBox(parent, QStringList(), false);
    case ComInterfacesModel::DIRECTION:
    {
        QComboBox* combo = createComboBox(parent, {tr("in"), tr("out"), tr("inout")}, false);
        combo->setCurrentIndex(0);
        return combo;
    }
    default:
        return DefinitionCellDelegate::createEditor(parent, option, index);
    }
}

void ComInterfacesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo && index.column() == ComInterfacesModel::TRANSFER_TYPE)
    {
        // The entries must be in place before the base class loads the cell's value, as a combo
        // box can only select an entry it holds. A row whose model supplies no types offers just
        // the blank one.
        combo->clear();
        combo->addItem(QString());
        combo->addItems(index.data(Qt::UserRole).toStringList());
    }
    DefinitionCellDelegate::setEditorData(editor, index);
}

void ComInterfacesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() != ComInterfacesModel::COM_DEFINITION)
    {
        DefinitionCellDelegate::setModelData(editor, model, index);
    }
}
