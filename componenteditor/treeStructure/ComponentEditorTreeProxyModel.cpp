/*
 * Filters and orders the navigation tree by looking at the item behind each source index. A row
 * whose text is on the hidden list disappears only while it is valid. Two view rows are ordered by
 * hierarchy first and then by name, while other rows keep their source order.
 */
#include "ComponentEditorTreeProxyModel.h"

#include "ComponentEditorItem.h"
#include "ComponentEditorViewItem.h"

ComponentEditorTreeProxyModel::ComponentEditorTreeProxyModel(QObject* parent) :
    QSortFilterProxyModel(parent)
{
}

void ComponentEditorTreeProxyModel::setRowVisibility(const QStringList& hiddenItems)
{
    hiddenItems_ = hiddenItems;
    // Makes the proxy ask filterAcceptsRow again; otherwise the new list would not reach rows
    // already filtered.
    invalidateFilter();
}

bool ComponentEditorTreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // The text first: the validity check of a row runs its validators.
    if (hiddenItems_.contains(index.data(Qt::DisplayRole).toString()))
    {
        auto item = static_cast<ComponentEditorItem*>(index.internalPointer());
        // The index is tested first, so the item pointer is never followed for an invalid index.
        if (!index.isValid() || item->isValid())
        {
            return false;
        }
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool ComponentEditorTreeProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    auto leftView = qobject_cast<ComponentEditorViewItem*>(static_cast<QObject*>(left.internalPointer()));
    auto rightView = qobject_cast<ComponentEditorViewItem*>(static_cast<QObject*>(right.internalPointer()));
    if (leftView && rightView)
    {
        if (leftView->isHierarchical() != rightView->isHierarchical())
        {
            // With exactly one hierarchical view in the pair, the left row comes first only if it
            // is that one.
            return leftView->isHierarchical();
        }
        return left.data(Qt::DisplayRole).toString() < right.data(Qt::DisplayRole).toString();
    }
    if (left.row() != right.row())
    {
        return left.row() < right.row();
    }
    if (left.column() != right.column())
    {
        return left.column() < right.column();
    }
    return left.internalPointer() < right.internalPointer();
}
