/*
 * Presents a shared list of remap states as a flat, editable table and changes that list directly,
 * without a copy. Reads and writes first check the index against the current list, then pick the
 * field by column. Adding and removing rows wrap the list change in Qt's begin and end calls, then
 * announce the position and finally the changed content. Before a state is removed, the parameter
 * references held by its port values are given back.
 */
#include "RemapStatesModel.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/ReferenceCalculator.h>
#include <docmodel/component/RemapState.h>

RemapStatesModel::RemapStatesModel(QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates,
    QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    QAbstractTableModel(parent),
    remapStates_(remapStates),
    parameterFinder_(parameterFinder)
{
}

int RemapStatesModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table, so rows are reported
    // for the invisible root alone.
    return parent.isValid() ? 0 : remapStates_->size();
}

int RemapStatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant RemapStatesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("Name");
    case DISPLAY_NAME:
        return tr("Display name");
    case DESCRIPTION:
        return tr("Description");
    default:
        return QVariant();
    }
}

QVariant RemapStatesModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
    {
        return QVariant();
    }
    const RemapState& state = *remapStates_->at(index.row());
    if (role == Qt::DisplayRole)
    {
        switch (index.column())
        {
        case NAME:
            return state.name();
        case DISPLAY_NAME:
            return state.displayName();
        case DESCRIPTION:
            return state.description();
        default:
            return QVariant();
        }
    }
    if (role == Qt::BackgroundRole)
    {
        // The name has the colour of a mandatory field; the other two columns may stay empty.
        return index.column() == NAME ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    }
    return QVariant();
}

bool RemapStatesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    RemapState& state = *remapStates_->at(index.row());
    switch (index.column())
    {
    case NAME:
        state.setName(value.toString());
        break;
    case DISPLAY_NAME:
        state.setDisplayName(value.toString());
        break;
    case DESCRIPTION:
        state.setDescription(value.toString());
        break;
    default:
        return false;
    }
    // Reached only after a field was written: a wrong role, an index outside the table or an
    // unknown column has returned false before, without a signal.
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags RemapStatesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void RemapStatesModel::onAddItem(const QModelIndex& index)
{
    // A valid index inserts before its row, anything else appends. With three states, an index on
    // row 1 puts the new state at 1 and moves the old one to 2, while an invalid index gives row
    // 3.
    const int row = index.isValid() && index.row() >= 0 && index.row() <= remapStates_->size()
        ? index.row()
        : remapStates_->size();
    beginInsertRows(QModelIndex(), row, row);
    remapStates_->insert(row, QSharedPointer<RemapState>::create());
    endInsertRows();
    // Sent after endInsertRows, so a listener that looks up the position finds the new state
    // already in the list.
    emit remapStateAdded(row);
    emit contentChanged();
}

void RemapStatesModel::onRemoveItem(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= remapStates_->size())
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // Must come before removeAt, as the values to be counted are read from the state that is about
    // to leave the list.
    releaseReferences(*remapStates_->at(row));
    remapStates_->removeAt(row);
    endRemoveRows();
    emit remapStateRemoved(row);
    emit contentChanged();
}

// Tests the column as well as the row, so that data() and setData() can call at() on the list
// without a further check.
bool RemapStatesModel::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < remapStates_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

// Collects the values of all remap ports of the state and counts the parameters they refer to in
// one go.
void RemapStatesModel::releaseReferences(const RemapState& remapState)
{
    QStringList values;
    for (const QSharedPointer<RemapPort>& remapPort : *remapState.getRemapPorts())
    {
        values.append(remapPort->getValue());
    }
    const QMap<QString, int> references = ReferenceCalculator(parameterFinder_).countParameterReferences(values);
    for (auto reference = references.cbegin(); reference != references.cend(); ++reference)
    {
        // One signal stands for one reference: a parameter used three times in the condition is
        // announced three times.
        for (int i = 0; i < reference.value(); ++i)
        {
            emit decreaseReferences(reference.key());
        }
    }
}
