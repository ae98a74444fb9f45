/*
 * Decides for each row of the usage hierarchy whether it is shown. Duplicates and item kinds are
 * ruled out first, then a component's own properties are checked, and the text match on the item's
 * path decides last.
 */
#include "HierarchyFilter.h"

#include "ComponentQueries.h"
#include "HierarchyItem.h"

#include <docmodel/common/Document.h>

HierarchyFilter::HierarchyFilter(QObject* parent):
    LibraryFilter(parent)
{
}

bool HierarchyFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
    {
        return true;
    }

    // Holds only for a source model that stores a HierarchyItem in its indexes.
    const HierarchyItem* item = static_cast<HierarchyItem*>(index.internalPointer());
    const bool noTexts = vendorText().isEmpty() && libraryText().isEmpty() && nameText().isEmpty()
        && versionText().isEmpty();
    // True for the direct children of the root, which alone has no parent item.
    const bool topLevel = item->parentItem() && !item->parentItem()->parentItem();
    if (noTexts && topLevel && item->isDuplicate())
    {
        return false;
    }

    switch (item->getType())
    {
    case HierarchyItem::COMPONENT:
        if (!type().components_)
        {
            return false;
        }
        break;
    case HierarchyItem::CATALOG:
        if (!type().catalogs_)
        {
            return false;
        }
        break;
    case HierarchyItem::COM_DEFINITION:
    case HierarchyItem::API_DEFINITION:
        // Both switches must be on: with apis_ on and sw_ off the definition is hidden.
        if (!type().apis_ || !implementation().sw_)
        {
            return false;
        }
        break;
    case HierarchyItem::BUS_DEFINITION:
    case HierarchyItem::ABSTRACTION_DEFINITION:
        if (!type().buses_ || !implementation().hw_)
        {
            return false;
        }
        break;
    // Designs have no switch of their own and go on to the text match.
    default:
        break;
    }

    // Null for anything but a component, so other kinds skip these three checks.
    if (const QSharedPointer<const Document> component = item->getComponent())
    {
        if (!checkFirmness(*component)
            || !checkImplementation(*component, ComponentQueries::hasSystemViews(*component))
            || !checkHierarchy(*component))
        {
            return false;
        }
    }
    return checkVLNVs(item->getPathVLNVs().toList());
}
