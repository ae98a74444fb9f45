/*
 * Sits between the port map tree model and its view and adds two rules for top-level rows, one in
 * filterAcceptsRow() and one in lessThan(). Whatever these rules don't settle, such as child rows,
 * goes on to QSortFilterProxyModel with its own filter and comparison. Both methods receive source
 * model indexes, so they query sourceModel() directly.
 */
#include "PortMapTreeSortProxyModel.h"

#include "PortMapTreeModel.h"

#include <docmodel/common/PresenceTypes.h>

PortMapTreeSortProxyModel::PortMapTreeSortProxyModel(QSharedPointer<BusInterface> busInterface, QObject* parent) :
    QSortFilterProxyModel(parent),
    busInterface_(busInterface)
{
}

bool PortMapTreeSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceParent.isValid() && sourceModel())
    {
        const QModelIndex logicalIndex = sourceModel()->index(sourceRow, 0, sourceParent);
        const QVariant inDefinition = logicalIndex.data(PortMapTreeModel::LOGICAL_PORT_IN_DEFINITION_ROLE);
        // An invalid answer leaves the row visible; only a definite false hides it, and a single
        // child row is enough to keep it.
        if (inDefinition.isValid() && !inDefinition.toBool() && sourceModel()->rowCount(logicalIndex) == 0)
        {
            return false;
        }
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool PortMapTreeSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (sourceModel() && left.isValid() && right.isValid() && !left.parent().isValid() && !right.parent().isValid() &&
        left.column() < PortMapTreeModel::COLUMN_COUNT && right.column() < PortMapTreeModel::COLUMN_COUNT &&
        left.row() < sourceModel()->rowCount() && right.row() < sourceModel()->rowCount())
    {
        // Presence is read from the REQUIREMENT cell of the row, whichever column is being sorted.
        auto presenceOf = [this](const QModelIndex& index) {
            const QString text =
                sourceModel()->index(index.row(), PortMapTreeModel::REQUIREMENT).data(Qt::DisplayRole).toString();
            return PresenceTypes::str2Presence(text, PresenceTypes::UNSPECIFIED);
        };
        const bool leftIllegal = presenceOf(left) == PresenceTypes::ILLEGAL;
        const bool rightIllegal = presenceOf(right) == PresenceTypes::ILLEGAL;
        // With left illegal and right not, ascending returns false and descending true; two rows
        // alike in this respect are compared in the usual way.
        if (leftIllegal != rightIllegal)
        {
            // The view turns the answer round when sorting down; illegal ports stay last anyway.
            return sortOrder() == Qt::AscendingOrder ? rightIllegal : leftIllegal;
        }
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
