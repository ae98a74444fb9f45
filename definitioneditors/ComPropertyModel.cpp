/*
 * Holds a flat table with one property per row and one field per column. Properties come in as
 * copies through setProperties() and are then changed by setData() and the add and remove slots,
 * each of which emits contentChanged. Values that do not fit their type are accepted and only
 * coloured, so checking never blocks typing.
 */
#include "ComPropertyModel.h"

#include <common/UiColors.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QRegularExpression>

ComPropertyModel::ComPropertyModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// A null list empties the table. contentChanged is not emitted here, because loading a document is
// not an edit.
void ComPropertyModel::setProperties(QSharedPointer<const QList<QSharedPointer<ComProperty>>> properties)
{
    beginResetModel();
    properties_.clear();
    if (properties)
    {
        for (const QSharedPointer<ComProperty>& property : *properties)
        {
            properties_.append(QSharedPointer<ComProperty>::create(*property));
        }
    }
    endResetModel();
}

QList<QSharedPointer<ComProperty>> ComPropertyModel::getProperties() const
{
    return properties_;
}

bool ComPropertyModel::fitsType(const QString& value, const QString& type)
{
    if (type == QLatin1String("integer"))
    {
        bool isInteger = false;
        // "42" and "-7" fit. An empty text, "3.5", "0x1F" and "2147483648", which is one beyond
        // the int range, do not.
        value.toInt(&isInteger, 10);
        return isInteger;
    }
    if (type == QLatin1String("ip_address"))
    {
        static const QRegularExpression ipAddress(QStringLiteral(
            "^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\."
            "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$"));
        return ipAddress.match(value).hasMatch();
    }
    return true;
}

int ComPropertyModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : properties_.size();
}

int ComPropertyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ComPropertyModel::data(const QModelIndex& index, int role) const
{
    if (!holdsProperty(index))
    {
        return QVariant();
    }
    const ComProperty& property = *properties_.at(index.row());
    switch (role)
    {
    case Qt::DisplayRole:
        return displayValue(property, index.column());
    case Qt::ForegroundRole:
        // Only the default value can turn red, for instance "abc" or an empty text with type
        // "integer".
        return index.column() == DEFAULT_VALUE && !fitsType(property.getDefaultValue(), property.getType())
            ? UiColors::ERROR_TEXT
            : UiColors::REGULAR_TEXT;
    case Qt::BackgroundRole:
        // Relies on the order of Column: Name, Required and Type get the mandatory colour, the
        // later columns the regular one.
        return index.column() <= TYPE ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    default:
        return QVariant();
    }
}

QVariant ComPropertyModel::displayValue(const ComProperty& property, int column) const
{
    switch (column)
    {
    case NAME:
        return property.name();
    case REQUIRED:
        // As text this bool reads "true" or "false", the same words the combo box offers.
        return property.isRequired();
    case TYPE:
        return property.getType();
    case DEFAULT_VALUE:
        return property.getDefaultValue();
    case DESCRIPTION:
        return property.getDescription();
    default:
        return QVariant();
    }
}

QVariant ComPropertyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    // The order must match Column. The texts are translated once, on the first call that gets
    // here.
    static const QStringList headers{tr("Name"), tr("Required"), tr("Type"), tr("Default Value"),
        tr("Description")};
    return section >= 0 && section < headers.size() ? QVariant(headers.at(section)) : QVariant();
}

Qt::ItemFlags ComPropertyModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool ComPropertyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The column is checked here because the switch below takes every column it does not name as
    // the description.
    if (!holdsProperty(index) || role != Qt::EditRole || index.column() >= COLUMN_COUNT)
    {
        return false;
    }
    ComProperty& property = *properties_.at(index.row());
    const QString text = value.toString();
    switch (index.column())
    {
    case NAME:
        property.setName(text);
        break;
    case REQUIRED:
        // The comparison is exact, so "True" or an empty text clears the flag.
        property.setRequired(text == QLatin1String("true"));
        break;
    case TYPE:
        property.setType(text);
        break;
    case DEFAULT_VALUE:
        property.setDefaultValue(text);
        break;
    default:
        property.setDescription(text);
        break;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void ComPropertyModel::onAdd()
{
    insertProperty(properties_.size());
}

void ComPropertyModel::onAddItem(const QModelIndex& index)
{
    // With three rows, an index in row 1 puts the new property at row 1 and moves the old one to
    // row 2; an index that holds no property appends at row 3.
    insertProperty(holdsProperty(index) ? index.row() : properties_.size());
}

void ComPropertyModel::insertProperty(int row)
{
    // The row may be 0 up to the current size. The list must change only between the begin and end
    // calls, or attached views and the sorting proxy lose track of the rows.
    beginInsertRows(QModelIndex(), row, row);
    properties_.insert(row, QSharedPointer<ComProperty>::create());
    endInsertRows();
    emit contentChanged();
}

void ComPropertyModel::onRemove(const QModelIndex& index)
{
    onRemoveItem(index);
}

void ComPropertyModel::onRemoveItem(const QModelIndex& index)
{
    // With no property at the index nothing is removed and no change is reported.
    if (!holdsProperty(index))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    properties_.removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

bool ComPropertyModel::holdsProperty(const QModelIndex& index) const
{
    // The range check also turns down an index kept from before rows were removed, when its row
    // now lies past the end.
    return index.isValid() && index.row() >= 0 && index.row() < properties_.size();
}
