/*
 * Presents a shared list of bridges as a table with one column and edits that list in place. No
 * copy is kept, so a change needs no separate save step. Each successful edit, insertion or
 * removal emits contentChanged(), while switching to another slave resets the model without it.
 */
#include "BridgesModel.h"

#include <QColor>

namespace
{
QSharedPointer<QList<QSharedPointer<SlaveInterface::Bridge>>> bridgesOf(const QSharedPointer<SlaveInterface>& slave)
{
    // Without a slave a fresh empty list stands in, so the other methods can use bridges_ with no
    // null test.
    return slave ? slave->getBridges() : QSharedPointer<QList<QSharedPointer<SlaveInterface::Bridge>>>::create();
}
}

BridgesModel::BridgesModel(QSharedPointer<SlaveInterface> slave, QObject* parent) :
    QAbstractTableModel(parent),
    bridges_(bridgesOf(slave))
{
}

int BridgesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : bridges_->size();
}

int BridgesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant BridgesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
    {
        return tr("Master bus interface");
    }
    return QVariant();
}

bool BridgesModel::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.column() == 0 && index.row() >= 0 && index.row() < bridges_->size();
}

QVariant BridgesModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
    {
        return QVariant();
    }
    const QString& master = bridges_->at(index.row())->masterRef;
    switch (role)
    {
    case Qt::DisplayRole:
        return master;
    case Qt::ForegroundRole:
        // A bridge that names no master yet, as each newly added one does, is marked red.
        return master.isEmpty() ? QColor(Qt::red) : QColor(Qt::black);
    case Qt::BackgroundRole:
        return QColor(QStringLiteral("LemonChiffon"));
    default:
        return QVariant();
    }
}

bool BridgesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    // The new name is not compared with the old one, so every accepted call is reported as a
    // change.
    bridges_->at(index.row())->masterRef = value.toString();
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags BridgesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void BridgesModel::refresh(QSharedPointer<SlaveInterface> slave)
{
    // The list has to be exchanged between the two reset calls, so that views drop indexes and row
    // counts taken from the old one.
    beginResetModel();
    bridges_ = bridgesOf(slave);
    endResetModel();
}

void BridgesModel::onAddItem(const QModelIndex& index)
{
    // A valid index inserts before its row, anything else appends. With three bridges, an index on
    // row 1 puts the new one at row 1 and moves the old one to row 2; an invalid index gives row
    // 3.
    int row = bridges_->size();
    if (index.isValid() && index.row() >= 0 && index.row() < bridges_->size())
    {
        row = index.row();
    }
    beginInsertRows(QModelIndex(), row, row);
    bridges_->insert(row, QSharedPointer<SlaveInterface::Bridge>::create());
    endInsertRows();
    emit contentChanged();
}

void BridgesModel::onRemoveItem(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= bridges_->size())
    {
        return;
    }
    // Views and the proxy must be told before the list shrinks, so the order of begin, removal and
    // end matters.
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    bridges_->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}
