/*
 * Each slot maps its proxy index to the source model before emitting the matching signal; an
 * invalid index stays invalid and is still passed on.
 */
#include "CatalogFileFilter.h"

CatalogFileFilter::CatalogFileFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
}

void CatalogFileFilter::onAddItem(const QModelIndex& index)
{
    emit addItem(mapToSource(index));
}

void CatalogFileFilter::onRemoveItem(const QModelIndex& index)
{
    emit removeItem(mapToSource(index));
}

void CatalogFileFilter::onOpenItem(const QModelIndex& index)
{
    emit openItem(mapToSource(index));
}
