#pragma once

#include <QModelIndex>

class QAbstractItemModel;

// What the views of the editor pages see through a sort proxy: the indexes and the model behind
// it. A view without a proxy sees its model itself.
namespace ProxyMapping
{
QModelIndex toSource(const QAbstractItemModel* viewModel, const QModelIndex& index);
QModelIndex fromSource(const QAbstractItemModel* viewModel, const QModelIndex& index);
QAbstractItemModel* sourceModel(QAbstractItemModel* viewModel);
}
