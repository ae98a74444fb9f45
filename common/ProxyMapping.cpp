/*
 * Translates indexes between a view's model and the model one sort proxy below it. A model that is
 * no QSortFilterProxyModel, or a null one, takes the fallback, which returns the argument
 * unchanged.
 */
#include "ProxyMapping.h"

#include <QSortFilterProxyModel>

namespace ProxyMapping
{
QModelIndex toSource(const QAbstractItemModel* viewModel, const QModelIndex& index)
{
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(viewModel))
    {
        // One level is unwrapped: of two stacked proxies, the index still belongs to the inner
        // one.
        return proxy->mapToSource(index);
    }
    return index;
}

QModelIndex fromSource(const QAbstractItemModel* viewModel, const QModelIndex& index)
{
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(viewModel))
    {
        return proxy->mapFromSource(index);
    }
    return index;
}

QAbstractItemModel* sourceModel(QAbstractItemModel* viewModel)
{
    if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(viewModel))
    {
        return proxy->sourceModel();
    }
    return viewModel;
}
}
