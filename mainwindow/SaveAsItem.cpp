#include "SaveAsItem.h"

void SaveAsItem::setData(int column, int role, const QVariant& value)
{
    if (column != 1 || role != Qt::CheckStateRole)
    {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }

    const bool unchecking = static_cast<Qt::CheckState>(value.toInt()) == Qt::Unchecked;
    if (unchecking || !parent() || parent()->checkState(1) == Qt::Checked)
    {
        QTreeWidgetItem::setData(column, role, value);
    }

    // The subtree follows the state the item holds now, so children of an item that stayed
    // unchecked are not enabled.
    const QVariant state = data(1, Qt::CheckStateRole);
    if (!state.isValid())
    {
        return;
    }
    const bool checked = static_cast<Qt::CheckState>(state.toInt()) != Qt::Unchecked;
    for (int i = 0; i < childCount(); ++i)
    {
        child(i)->setData(1, Qt::CheckStateRole, state);
        child(i)->setDisabled(!checked);
    }
}
