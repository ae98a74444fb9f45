/*
 * Shows or hides a row by its item's status: the status picks one bit of the filter word, and the
 * row passes when that bit is set.
 */
#include "FileDependencySortFilter.h"

#include "FileDependencyItem.h"
#include "FileDependencyModel.h"

FileDependencySortFilter::FileDependencySortFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
}

int FileDependencySortFilter::getFilters() const
{
    return filters_;
}

void FileDependencySortFilter::setFilters(int filters)
{
    filters_ = filters;
}

bool FileDependencySortFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* model = qobject_cast<const FileDependencyModel*>(sourceModel());
    const FileDependencyItem* item = model ? model->itemOf(model->index(sourceRow, 0, sourceParent)) : nullptr;
    // Rows without an item stay visible, as does every row when the source is another kind of
    // model.
    if (!item)
    {
        return true;
    }
    // With a word of 5 (1 + 4), STATUS_OK rows show and STATUS_CHANGED rows are hidden, since 5 &
    // 2 is 0.
    switch (item->getStatus())
    {
    case FileDependencyItem::STATUS_OK:
        return filters_ & FILTER_GREEN;
    case FileDependencyItem::STATUS_CHANGED:
        return filters_ & FILTER_YELLOW;
    case FileDependencyItem::STATUS_DEPENDENCIES_CHANGED:
        return filters_ & FILTER_RED;
    default:
        return true;
    }
}
