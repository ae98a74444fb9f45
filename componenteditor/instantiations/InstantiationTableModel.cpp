/*
 * Implements a flat table over a list held by its subclasses. Reads and edits check the row, fetch
 * the element through elementAt() and handle name, display name and description here, while the
 * third column goes to the kindText() and setKindText() overrides. Adding and removing rows
 * brackets the subclass's list change with the model's begin and end calls, and only then emits
 * the added or removed signal, followed by contentChanged(). Rows are counted afresh from the list
 * each time, so a list changed elsewhere needs reload() before the views follow.
 */
#include "InstantiationTableModel.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/component/InstantiationsValidator.h>

InstantiationTableModel::InstantiationTableModel(QSharedPointer<InstantiationsValidator> validator,
    QObject* parent) :
    QAbstractTableModel(parent),
    validator_(validator)
{
}

int InstantiationTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : elementCount();
}

int InstantiationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant InstantiationTableModel::data(const QModelIndex& index, int role) const
{
    if (!holdsRow(index) || index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }

    const QSharedPointer<NameGroup> element = elementAt(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        switch (column)
        {
        case NAME: return element->name().isEmpty() ? tr("unnamed") : element->name();
        case DISPLAY_NAME: return element->displayName();
        case KIND_COLUMN: return kindText(index.row());
        default:
            // The table shows just the first line; the editor receives the whole text, so an edit
            // does not cut off the rest.
            return role == Qt::DisplayRole ? MemoryTableRules::firstLine(element->description()) :
                element->description();
        }
    }
    if (role == Qt::ForegroundRole)
    {
        // Without a validator no name is marked as invalid.
        const bool invalidName = column == NAME && validator_ && !validator_->hasValidName(element->name());
        return invalidName ? UiColors::ERROR_TEXT : UiColors::REGULAR_TEXT;
    }
    if (role == Qt::BackgroundRole)
    {
        const bool mandatory = column == NAME || (column == KIND_COLUMN && kindColumnIsMandatory());
        return mandatory ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    }
    return QVariant();
}

QVariant InstantiationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case DISPLAY_NAME: return tr("Display name");
    case KIND_COLUMN: return kindHeader();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

bool InstantiationTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsRow(index) || role != Qt::EditRole)
    {
        return false;
    }

    const QSharedPointer<NameGroup> element = elementAt(index.row());
    switch (index.column())
    {
    case NAME: element->setName(value.toString()); break;
    case DISPLAY_NAME: element->setDisplayName(value.toString()); break;
    case KIND_COLUMN: setKindText(index.row(), value.toString()); break;
    case DESCRIPTION: element->setDescription(value.toString()); break;
    default: return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags InstantiationTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == KIND_COLUMN)
    {
        return kindColumnFlags();
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void InstantiationTableModel::reload()
{
    // Nothing changes between the two calls: the list may have been edited elsewhere, and the
    // reset makes attached views and proxies read it again.
    beginResetModel();
    endResetModel();
}

void InstantiationTableModel::onAddItem(const QModelIndex& index)
{
    // The new row goes before the given one, or at the end for an invalid index. With 3 elements,
    // row 1 inserts at 1, a row of 5 is cut to 3, and no index also gives 3.
    const int row = index.isValid() ? qBound(0, index.row(), elementCount()) : elementCount();
    beginInsertRows(QModelIndex(), row, row);
    insertElement(row);
    endInsertRows();
    emit instantiationAdded(row);
    emit contentChanged();
}

void InstantiationTableModel::onRemoveItem(const QModelIndex& index)
{
    if (!holdsRow(index))
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    // The element must still be in the list here, since releaseElement() gets just its row number
    // and would otherwise reach the following one.
    releaseElement(row);
    removeElement(row);
    endRemoveRows();
    emit instantiationRemoved(row);
    emit contentChanged();
}

void InstantiationTableModel::releaseElement(int)
{
}

bool InstantiationTableModel::kindColumnIsMandatory() const
{
    return false;
}

Qt::ItemFlags InstantiationTableModel::kindColumnFlags() const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool InstantiationTableModel::holdsRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < elementCount();
}
