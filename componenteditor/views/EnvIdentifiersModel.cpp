/*
 * Exposes the environment identifiers of a View as an editable table with language, tool and
 * vendor-specific columns. It keeps no copy: reads and writes go straight to the view's list, one
 * row per identifier. Changes made through the model are announced with contentChanged besides the
 * standard model signals, and holdsRow() guards the reading, writing and removing of a row.
 */
#include "EnvIdentifiersModel.h"

#include <docmodel/component/View.h>

EnvIdentifiersModel::EnvIdentifiersModel(QSharedPointer<View> view, QObject* parent) :
    QAbstractTableModel(parent),
    view_(view)
{
}

int EnvIdentifiersModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : view_->getEnvIdentifiers()->size();
}

int EnvIdentifiersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant EnvIdentifiersModel::data(const QModelIndex& index, int role) const
{
    // EditRole gives the same text as DisplayRole, so a cell's editor opens with the current
    // value.
    if (!holdsRow(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
    {
        return QVariant();
    }
    const QSharedPointer<View::EnvironmentIdentifier> identifier = view_->getEnvIdentifiers()->at(index.row());
    switch (index.column())
    {
    case LANGUAGE: return identifier->language;
    case TOOL: return identifier->tool;
    case VENDOR_SPECIFIC: return identifier->vendorSpecific;
    default: return QString();
    }
}

QVariant EnvIdentifiersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case LANGUAGE: return tr("Language");
    case TOOL: return tr("Tool");
    case VENDOR_SPECIFIC: return tr("Vendor specific");
    default: return QVariant();
    }
}

bool EnvIdentifiersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<View::EnvironmentIdentifier> identifier = view_->getEnvIdentifiers()->at(index.row());
    switch (index.column())
    {
    case LANGUAGE: identifier->language = value.toString(); break;
    case TOOL: identifier->tool = value.toString(); break;
    case VENDOR_SPECIFIC: identifier->vendorSpecific = value.toString(); break;
    default: break;
    }
    // The identifier is already changed at this point, so a listener that calls data() gets the
    // new text.
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags EnvIdentifiersModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void EnvIdentifiersModel::onAddItem(const QModelIndex& index)
{
    const auto identifiers = view_->getEnvIdentifiers();
    // With three identifiers, an invalid index appends at row 3, and an index on row 1 inserts
    // before that row.
    const int row = index.isValid() ? qBound(0, index.row(), identifiers->size()) : identifiers->size();
    // Qt requires the list change to stand between the begin and end calls, so that the proxy and
    // the table can adjust their own indexes.
    beginInsertRows(QModelIndex(), row, row);
    identifiers->insert(row, QSharedPointer<View::EnvironmentIdentifier>::create());
    endInsertRows();
    emit contentChanged();
}

void EnvIdentifiersModel::onRemoveItem(const QModelIndex& index)
{
    // Covers a removal with no current row as well as one on an empty list; neither emits a
    // signal.
    if (!holdsRow(index))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    view_->getEnvIdentifiers()->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

bool EnvIdentifiersModel::holdsRow(const QModelIndex& index) const
{
    // Compares with the current size of the list, so row 2 of two identifiers is refused.
    return index.isValid() && index.row() >= 0 && index.row() < view_->getEnvIdentifiers()->size();
}
