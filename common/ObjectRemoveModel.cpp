#include "ObjectRemoveModel.h"

#include "UiColors.h"

ObjectRemoveModel::ObjectRemoveModel(QObject* parent) : QAbstractTableModel(parent)
{
}

int ObjectRemoveModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : items_.size();
}

int ObjectRemoveModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ObjectRemoveModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (section == 0)
    {
        return tr("Name");
    }
    return section == 1 ? QVariant(tr("Type")) : QVariant();
}

QVariant ObjectRemoveModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= items_.size())
    {
        return QVariant();
    }
    const Item& item = items_.at(index.row());
    const bool document = item.type == Item::VLNVOBJECT;
    switch (role)
    {
    case Qt::DisplayRole:
        if (index.column() == 0)
        {
            return document ? item.vlnv.toString(QStringLiteral(":")) : item.path;
        }
        return document ? tr("VLNV object") : tr("File");
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        return document ? tr("Removes the library object from the library and the xml-file from file system")
                        : tr("Removes the file from the file system");
    case Qt::ForegroundRole:
        return item.locked ? UiColors::DISABLED_TEXT : UiColors::REGULAR_TEXT;
    case Qt::CheckStateRole:
        if (index.column() == 0)
        {
            return item.checked ? Qt::Checked : Qt::Unchecked;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags ObjectRemoveModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

bool ObjectRemoveModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= items_.size() || role != Qt::CheckStateRole
        || items_.at(index.row()).locked)
    {
        return false;
    }
    items_[index.row()].checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    return true;
}

void ObjectRemoveModel::addVLNV(const VLNV& vlnv, bool locked)
{
    for (const Item& item : items_)
    {
        if (item.type == Item::VLNVOBJECT && item.vlnv == vlnv)
        {
            return;
        }
    }
    Item item;
    item.vlnv = vlnv;
    item.locked = locked;
    append(item);
}

void ObjectRemoveModel::addFile(const QString& filePath)
{
    for (const Item& item : items_)
    {
        if (item.type == Item::FILE && item.path == filePath)
        {
            return;
        }
    }
    Item item;
    item.type = Item::FILE;
    item.path = filePath;
    append(item);
}

void ObjectRemoveModel::append(const Item& item)
{
    beginInsertRows(QModelIndex(), items_.size(), items_.size());
    items_.append(item);
    endInsertRows();
}

QList<ObjectRemoveModel::Item> ObjectRemoveModel::getCheckedItems() const
{
    QList<Item> checked;
    for (const Item& item : items_)
    {
        if (item.checked)
        {
            checked.append(item);
        }
    }
    return checked;
}

void ObjectRemoveModel::onSelectionChange(int selectionState)
{
    beginResetModel();
    for (Item& item : items_)
    {
        if (selectionState == Qt::Checked)
        {
            item.checked = true;
        }
        else if (!item.locked)
        {
            item.checked = false;
        }
    }
    endResetModel();
}
