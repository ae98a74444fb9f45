/*
 * Filters the value tree by whether a value can be edited, and translates removal requests into
 * source indexes, the only ones the model accepts.
 */
#include "ConfigurableElementsFilter.h"

ConfigurableElementsFilter::ConfigurableElementsFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
}

void ConfigurableElementsFilter::setShowImmediateValues(bool show)
{
    showImmediateValues_ = show;
    invalidate();
}

void ConfigurableElementsFilter::onRemoveItem(const QModelIndex& filterIndex)
{
    emit removeItem(mapToSource(filterIndex));
}

bool ConfigurableElementsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    QAbstractItemModel* source = sourceModel();
    if (!source)
    {
        return false;
    }
    if (sourceParent.isValid())
    {
        // The model marks only its value column editable, so this test needs that column to be
        // number 1.
        return showImmediateValues_ ||
            source->flags(source->index(sourceRow, 1, sourceParent)).testFlag(Qt::ItemIsEditable);
    }
    return source->rowCount(source->index(sourceRow, 0, sourceParent)) > 0;
}
