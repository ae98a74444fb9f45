/*
 * Presents a finder's parameters as a flat, read-only table of three columns. All row access goes
 * through sortedIds, which reads and sorts the ids on first use and then keeps them, while names
 * and values are fetched from the finder on each request. After parameters are added, removed or
 * renamed, resetParameterModel must run, or the rows keep their old set and order.
 */
#include "ComponentParameterModel.h"

#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterFinder.h>

#include <algorithm>

ComponentParameterModel::ComponentParameterModel(QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    parameterFinder_(parameterFinder)
{
}

QModelIndex ComponentParameterModel::parent(const QModelIndex& /*child*/) const
{
    return QModelIndex();
}

int ComponentParameterModel::rowCount(const QModelIndex& /*parent*/) const
{
    return sortedIds().size();
}

int ComponentParameterModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 3;
}

QVariant ComponentParameterModel::data(const QModelIndex& index, int role) const
{
    // The edit role is answered too, because QCompleter matches on it by default. With a null
    // finder there are no rows, so this check also returns before the finder is dereferenced.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= rowCount())
    {
        return QVariant();
    }

    const QString id = sortedIds().at(index.row());
    switch (index.column())
    {
    case 0: return parameterFinder_->nameForId(id);
    case 1: return formatValue(parameterFinder_->valueForId(id));
    case 2: return id;
    default: return QVariant();
    }
}

Qt::ItemFlags ComponentParameterModel::flags(const QModelIndex& /*index*/) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

int ComponentParameterModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    if (row < 0 || row >= rowCount())
    {
        return 0;
    }
    // Counts in the value as the finder returns it, not in the formatted text of column 1.
    return ExpressionFormatter::countIdOccurrences(parameterFinder_->valueForId(sortedIds().at(row)), valueID);
}

void ComponentParameterModel::resetParameterModel()
{
    beginResetModel();
    // Only marks the ids as stale; the finder is read at the next call of sortedIds, such as when
    // a view asks for the row count after the reset.
    idsRead_ = false;
    endResetModel();
}

bool ComponentParameterModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return index.column() == 1;
}

QVariant ComponentParameterModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    return data(index, Qt::DisplayRole);
}

bool ComponentParameterModel::validateIndex(const QModelIndex& index) const
{
    // An invalid index gives empty text and column -1, so it ends in the default case as not
    // valid.
    const QString text = data(index, Qt::DisplayRole).toString();
    switch (index.column())
    {
    case 0:
    case 2: return !text.isEmpty();
    case 1: return isValuePlainOrExpression(text);
    default: return false;
    }
}

const QStringList& ComponentParameterModel::sortedIds() const
{
    // Read once per reset: the completer searches the names by halves, so they must be in order.
    if (!idsRead_)
    {
        QList<QPair<QString, QString>> namedIds;
        // A null finder counts as one without parameters.
        for (const QString& id : parameterFinder_ ? parameterFinder_->getAllParameterIds() : QStringList())
        {
            namedIds.append({parameterFinder_->nameForId(id), id});
        }
        // Stable, so names that differ only in case keep the finder's order: "Speed", "gain",
        // "speed" become "gain", "Speed", "speed". A case-sensitive order would put "Speed" first.
        std::stable_sort(namedIds.begin(), namedIds.end(),
            [](const QPair<QString, QString>& left, const QPair<QString, QString>& right) {
                return QString::compare(left.first, right.first, Qt::CaseInsensitive) < 0;
            });
        sortedIds_.clear();
        for (const auto& namedId : namedIds)
        {
            sortedIds_.append(namedId.second);
        }
        idsRead_ = true;
    }
    return sortedIds_;
}
