/*
 * Edits column 0 through a list of interfaces and leaves other columns to the standard delegate.
 * The view first asks for an editor, then has it filled from the model, and finally has its text
 * written back.
 */
#include "BridgesDelegate.h"

#include <common/InterfaceSelector.h>

BridgesDelegate::BridgesDelegate(QSharedPointer<Component> component, QObject* parent) :
    QStyledItemDelegate(parent),
    component_(component)
{
}

QWidget* BridgesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == 0)
    {
        return new InterfaceSelector(component_, parent);
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void BridgesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast gives null for an editor of another type, which then falls through to the base
    // class.
    if (auto* selector = qobject_cast<InterfaceSelector*>(editor); selector && index.column() == 0)
    {
        // The entries are renewed before the stored name is selected among them. The name is read
        // by display role because BridgesModel returns nothing for the edit role.
        selector->refresh();
        selector->selectInterface(index.data(Qt::DisplayRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void BridgesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* selector = qobject_cast<InterfaceSelector*>(editor); selector && index.column() == 0)
    {
        model->setData(index, selector->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
