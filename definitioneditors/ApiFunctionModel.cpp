/*
 * Lists API functions for a view and edits them on private copies, so the definition stays
 * untouched until writeFunctions() runs. Between reading and writing, views work through
 * setData(), addItem(), remove() and moveItem(), which emit contentChanged() when they change
 * something. An empty list still reports one row, so a valid index does not prove that a function
 * exists; holdsFunction() settles that.
 */
#include "ApiFunctionModel.h"

#include <common/UiColors.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>

ApiFunctionModel::ApiFunctionModel(QObject* parent) : QAbstractListModel(parent)
{
}

void ApiFunctionModel::readFunctions(QSharedPointer<const ApiDefinition> apiDefinition)
{
    beginResetModel();
    functions_.clear();
    // A null definition leaves the list empty, which brings up the placeholder row.
    if (apiDefinition)
    {
        for (const QSharedPointer<ApiFunction>& function : *apiDefinition->getFunctions())
        {
            functions_.append(QSharedPointer<ApiFunction>::create(*function));
        }
    }
    endResetModel();
}

void ApiFunctionModel::writeFunctions(QSharedPointer<ApiDefinition> apiDefinition) const
{
    // Emptied first so that a repeated write replaces the functions: two functions written twice
    // still give two.
    apiDefinition->removeFunctions();
    for (const QSharedPointer<ApiFunction>& function : functions_)
    {
        apiDefinition->getFunctions()->append(QSharedPointer<ApiFunction>::create(*function));
    }
}

// Hands out the model's own object. A change made through it alters the list without telling the
// views; renameFunction() does tell them.
QSharedPointer<ApiFunction> ApiFunctionModel::functionAt(const QModelIndex& index) const
{
    return holdsFunction(index) ? functions_.at(index.row()) : QSharedPointer<ApiFunction>();
}

// Unlike rowCount(), this gives 0 for an empty list, as the placeholder is not counted.
int ApiFunctionModel::functionCount() const
{
    return functions_.size();
}

int ApiFunctionModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
    {
        return 0;
    }
    return functions_.isEmpty() ? 1 : functions_.size();
}

QVariant ApiFunctionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }
    if (functions_.isEmpty())
    {
        if (role == Qt::DisplayRole)
        {
            return tr("Double click to add new item.");
        }
        return role == Qt::ForegroundRole ? QVariant(UiColors::DISABLED_TEXT) : QVariant();
    }
    if (holdsFunction(index) && role == Qt::DisplayRole)
    {
        return functions_.at(index.row())->name();
    }
    return QVariant();
}

QVariant ApiFunctionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    {
        return tr("Items");
    }
    return QVariant();
}

Qt::ItemFlags ApiFunctionModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool ApiFunctionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::EditRole)
    {
        return false;
    }
    if (functions_.isEmpty() && index.row() == 0)
    {
        // The placeholder row becomes the first function; the row count stays one.
        functions_.append(QSharedPointer<ApiFunction>::create());
    }
    // Tested after the placeholder step, which has just made row 0 a real function.
    if (!holdsFunction(index))
    {
        return false;
    }
    functions_.at(index.row())->setName(value.toString());
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

// Does not emit contentChanged(), unlike setData(), so a caller that counts the renaming as an
// edit has to report it itself.
void ApiFunctionModel::renameFunction(const QModelIndex& index, const QString& name)
{
    if (holdsFunction(index))
    {
        functions_.at(index.row())->setName(name);
        emit dataChanged(index, index);
    }
}

void ApiFunctionModel::remove(const QModelIndex& index)
{
    if (!holdsFunction(index))
    {
        return;
    }
    // The row count is 1 before and after this removal, so announcing a removed row would leave
    // the views with a wrong count.
    if (functions_.size() == 1)
    {
        // The placeholder row takes the last function's place.
        beginResetModel();
        functions_.clear();
        endResetModel();
    }
    else
    {
        beginRemoveRows(QModelIndex(), index.row(), index.row());
        functions_.removeAt(index.row());
        endRemoveRows();
    }
    emit contentChanged();
}

void ApiFunctionModel::addItem(const QModelIndex& index)
{
    // With three functions, an index on row 1 inserts at 1 and pushes the old row 1 down to 2; an
    // invalid index gives row 3, the end.
    const int row = holdsFunction(index) ? index.row() : functions_.size();
    auto function = QSharedPointer<ApiFunction>::create();
    function->setName(QStringLiteral("function"));
    if (functions_.isEmpty())
    {
        // The new function replaces the placeholder row rather than adding a row.
        beginResetModel();
        functions_.append(function);
        endResetModel();
    }
    else
    {
        beginInsertRows(QModelIndex(), row, row);
        functions_.insert(row, function);
        endInsertRows();
    }
    emit contentChanged();
}

void ApiFunctionModel::moveItem(const QModelIndex& originalPos, const QModelIndex& newPos)
{
    if (!holdsFunction(originalPos) || originalPos == newPos)
    {
        return;
    }
    // With A, B, C, moving row 0 onto row 2 gives C, B, A, while an invalid target gives B, C, A.
    // The reset covers both cases, but a view's selection does not survive it.
    beginResetModel();
    if (!holdsFunction(newPos))
    {
        functions_.append(functions_.takeAt(originalPos.row()));
    }
    else
    {
        functions_.swapItemsAt(originalPos.row(), newPos.row());
    }
    endResetModel();
    emit contentChanged();
}

bool ApiFunctionModel::holdsFunction(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < functions_.size();
}
