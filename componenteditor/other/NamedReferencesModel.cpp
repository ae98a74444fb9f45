#include "NamedReferencesModel.h"

#include <common/UiColors.h>
#include <docmodel/common/NameGroup.h>

NamedReferencesModel::NamedReferencesModel(QObject* parent) : QAbstractTableModel(parent)
{
}

int NamedReferencesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : elementCount();
}

int NamedReferencesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags NamedReferencesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant NamedReferencesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case DISPLAY_NAME: return tr("Display name");
    case REFERENCES: return referencesHeader();
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant NamedReferencesModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::DisplayRole)
    {
        const QSharedPointer<NameGroup> element = elementOnRow(row);
        switch (column)
        {
        case NAME: return element->name();
        case DISPLAY_NAME: return element->displayName();
        case REFERENCES: return referencesOnRow(row).join(QLatin1Char(' '));
        case DESCRIPTION: return element->description();
        default: return QVariant();
        }
    }
    if (role == Qt::UserRole && column == REFERENCES)
    {
        return referencesOnRow(row);
    }
    if (role == Qt::ForegroundRole)
    {
        return column == REFERENCES && !hasValidReferences(row) ? UiColors::ERROR_TEXT : UiColors::REGULAR_TEXT;
    }
    if (role == Qt::BackgroundRole)
    {
        return column == DISPLAY_NAME || column == DESCRIPTION ? UiColors::REGULAR_FIELD : UiColors::MANDATORY_FIELD;
    }
    return QVariant();
}

bool NamedReferencesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidRow(index))
    {
        return false;
    }
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::EditRole)
    {
        const QSharedPointer<NameGroup> element = elementOnRow(row);
        switch (column)
        {
        case NAME: element->setName(value.toString()); break;
        case DISPLAY_NAME: element->setDisplayName(value.toString()); break;
        case REFERENCES:
            // A pasted or imported text names the references separated by blanks.
            setReferencesOnRow(row, value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts));
            break;
        case DESCRIPTION: element->setDescription(value.toString()); break;
        default: return false;
        }
    }
    else if (role == REFERENCE_LIST_ROLE && column == REFERENCES)
    {
        setReferencesOnRow(row, value.toStringList());
    }
    else
    {
        return false;
    }

    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void NamedReferencesModel::onAddItem(const QModelIndex& index)
{
    int row = elementCount();
    if (index.isValid() && index.row() >= 0 && index.row() < row)
    {
        row = index.row();
    }
    beginInsertRows(QModelIndex(), row, row);
    insertElement(row);
    endInsertRows();
    announceAdded(row);
    emit contentChanged();
}

void NamedReferencesModel::onRemoveItem(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= elementCount())
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    removeElement(row);
    endRemoveRows();
    announceRemoved(row);
    emit contentChanged();
}

bool NamedReferencesModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < elementCount() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}
