#pragma once

#include "LibraryFilter.h"

// The filter of the usage hierarchy: hides top-level duplicates while no text is set, applies the
// kind options, and shows an item when it or an ancestor matches the texts.
class HierarchyFilter : public LibraryFilter
{
    Q_OBJECT

public:
    explicit HierarchyFilter(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
