/*
 * Supplies the fixed part of a flat port table, namely its columns, headers and flags, while a
 * derived model provides rows and data.
 */
#include "PortMappingTableModel.h"

PortMappingTableModel::PortMappingTableModel(QObject* parent) :
    QAbstractTableModel(parent)
{
}

int PortMappingTableModel::columnCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no columns.
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant PortMappingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("Name");
    case DIRECTION:
        return tr("Direction");
    case LEFT_BOUND:
        return tr("Left bound");
    case RIGHT_BOUND:
        return tr("Right bound");
    case SIZE:
        return tr("Size");
    default:
        return QVariant();
    }
}

Qt::ItemFlags PortMappingTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return Qt::NoItemFlags;
    }
    // Without the editable flag, views open no editor on these cells.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
