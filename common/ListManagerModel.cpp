#include "ListManagerModel.h"

#include "UiColors.h"

ListManagerModel::ListManagerModel(const QStringList& items, QObject* parent)
    : QAbstractListModel(parent), items_(items)
{
}

int ListManagerModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
    {
        return 0;
    }
    return items_.isEmpty() ? 1 : items_.size();
}

QVariant ListManagerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }
    if (items_.isEmpty())
    {
        if (role == Qt::DisplayRole)
        {
            return tr("Double click to add new item.");
        }
        return role == Qt::ForegroundRole ? QVariant(UiColors::DISABLED_TEXT) : QVariant();
    }
    if (index.row() >= items_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
    {
        return QVariant();
    }
    return items_.at(index.row());
}

QVariant ListManagerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    {
        return tr("Items");
    }
    return QVariant();
}

Qt::ItemFlags ListManagerModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool ListManagerModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
    {
        return false;
    }
    if (items_.isEmpty())
    {
        // The placeholder row becomes the first item.
        appendItem(QString());
    }
    if (index.row() >= items_.size() || index.column() != 0 || role != Qt::EditRole)
    {
        return false;
    }
    items_[index.row()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

void ListManagerModel::appendItem(const QString& item)
{
    // The placeholder row stands in the place of the first item.
    if (items_.isEmpty())
    {
        beginResetModel();
        items_.append(item);
        endResetModel();
        return;
    }
    beginInsertRows(QModelIndex(), items_.size(), items_.size());
    items_.append(item);
    endInsertRows();
}

const QStringList& ListManagerModel::items() const
{
    return items_;
}

void ListManagerModel::setItems(const QStringList& items)
{
    beginResetModel();
    items_ = items;
    endResetModel();
}

void ListManagerModel::appendItems(const QStringList& items)
{
    for (const QString& item : items)
    {
        appendItem(item);
    }
}

bool ListManagerModel::holdsItem(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < items_.size();
}

void ListManagerModel::replaceItem(const QModelIndex& index, const QString& item)
{
    if (holdsItem(index))
    {
        items_[index.row()] = item;
        emit dataChanged(index, index);
    }
}

void ListManagerModel::remove(const QModelIndex& index)
{
    if (!holdsItem(index))
    {
        return;
    }
    if (items_.size() == 1)
    {
        // The placeholder row takes the last item's place.
        beginResetModel();
        items_.clear();
        endResetModel();
    }
    else
    {
        beginRemoveRows(QModelIndex(), index.row(), index.row());
        items_.removeAt(index.row());
        endRemoveRows();
    }
    emit contentChanged();
}

void ListManagerModel::addItem(const QModelIndex& index)
{
    const int row = index.isValid() ? qMin(index.row(), items_.size()) : items_.size();
    beginResetModel();
    items_.insert(row, tr("new item"));
    endResetModel();
    emit contentChanged();
}

void ListManagerModel::moveItem(const QModelIndex& originalPos, const QModelIndex& newPos)
{
    if (!holdsItem(originalPos) || originalPos == newPos)
    {
        return;
    }
    beginResetModel();
    if (!holdsItem(newPos))
    {
        items_.append(items_.takeAt(originalPos.row()));
    }
    else
    {
        items_.swapItemsAt(originalPos.row(), newPos.row());
    }
    endResetModel();
    emit contentChanged();
}
