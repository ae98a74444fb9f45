/*
 * Holds an ordered list of name and value rows beside a list of allowed properties, and uses the
 * second to judge the first. The allowed list decides which names are bold and fixed, which rows
 * cannot be removed and which texts are shown in the error colour. Unknown names and ill-fitting
 * values are only coloured, not rejected. Loading values replaces all rows, whereas setting the
 * allowed properties only adds to them, so the order of these two calls affects which rows exist
 * afterwards.
 */
#include "PropertyValueModel.h"

#include <common/UiColors.h>
#include <definitioneditors/ComPropertyModel.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QFont>

#include <algorithm>

PropertyValueModel::PropertyValueModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void PropertyValueModel::setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties)
{
    // A full reset is used because a new allowed list can also change the font, colour and
    // editability of rows that stay.
    beginResetModel();
    allowedProperties_ = properties;
    for (const QSharedPointer<ComProperty>& property : allowedProperties_)
    {
        if (!property->isRequired())
        {
            continue;
        }
        // The search includes rows appended earlier in this loop, so a required name listed twice
        // gets one row. With the row a=1 and required properties a and b, where b defaults to 0,
        // the result is a=1, b=0.
        const bool named = std::any_of(rows_.cbegin(), rows_.cend(),
            [&property](const QPair<QString, QString>& row) { return row.first == property->name(); });
        if (!named)
        {
            rows_.append(qMakePair(property->name(), property->getDefaultValue()));
        }
    }
    endResetModel();
}

void PropertyValueModel::setPropertyValues(const QMap<QString, QString>& propertyValues)
{
    beginResetModel();
    rows_.clear();
    // QMap iterates in key order, so the rows start out sorted by name.
    for (auto value = propertyValues.cbegin(); value != propertyValues.cend(); ++value)
    {
        rows_.append(qMakePair(value.key(), value.value()));
    }
    endResetModel();
}

QMap<QString, QString> PropertyValueModel::getPropertyValues() const
{
    QMap<QString, QString> values;
    for (const QPair<QString, QString>& row : rows_)
    {
        // A row whose name is still empty is stored under the empty key.
        values.insert(row.first, row.second);
    }
    return values;
}

int PropertyValueModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

int PropertyValueModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant PropertyValueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (section == NAME)
    {
        return tr("Name");
    }
    if (section == VALUE)
    {
        return tr("Value");
    }
    return QVariant();
}

QVariant PropertyValueModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
    {
        return QVariant();
    }
    const QPair<QString, QString>& row = rows_.at(index.row());
    if (role == Qt::DisplayRole)
    {
        if (index.column() == NAME)
        {
            return row.first;
        }
        return index.column() == VALUE ? QVariant(row.second) : QVariant();
    }
    if (role == Qt::FontRole && index.column() == NAME && isRequiredName(row.first))
    {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::ForegroundRole)
    {
        // A name outside the allowed list is shown in the error colour, but its value keeps the
        // regular one, as there is no type to check it against.
        const QSharedPointer<ComProperty> allowed = findAllowed(row.first);
        if (index.column() == NAME)
        {
            return allowed ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
        }
        if (index.column() == VALUE && allowed && !ComPropertyModel::fitsType(row.second, allowed->getType()))
        {
            return UiColors::ERROR_TEXT;
        }
        return UiColors::REGULAR_TEXT;
    }
    return QVariant();
}

bool PropertyValueModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (locked_ || !isRow(index) || role != Qt::EditRole)
    {
        return false;
    }
    if (index.column() == NAME)
    {
        rows_[index.row()].first = value.toString();
    }
    else if (index.column() == VALUE)
    {
        rows_[index.row()].second = value.toString();
    }
    else
    {
        return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void PropertyValueModel::setLocked(bool locked)
{
    locked_ = locked;
}

Qt::ItemFlags PropertyValueModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    // The name of a required row is fixed, since renaming it would leave the property without its
    // row. Its value stays editable unless the table is locked.
    if (locked_ || (index.column() == NAME && isRow(index) && isRequiredName(rows_.at(index.row()).first)))
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void PropertyValueModel::onAddItem(const QModelIndex& index)
{
    // A usable index inserts before that row, anything else appends. With three rows, index row 1
    // gives position 1 and moves the old row 1 to 2, while an invalid index gives position 3.
    const int row = index.isValid() && index.row() >= 0 && index.row() <= rows_.size() ? index.row() : rows_.size();
    // Only one wholly blank row may exist at a time; once it has a name or a value, another can be
    // added.
    const bool hasBlankRow = std::any_of(rows_.cbegin(), rows_.cend(),
        [](const QPair<QString, QString>& existing) { return existing.first.isEmpty() && existing.second.isEmpty(); });
    if (locked_ || hasBlankRow)
    {
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(row, qMakePair(QString(), QString()));
    endInsertRows();
    emit contentChanged();
}

void PropertyValueModel::onRemoveItem(const QModelIndex& index)
{
    // The row is checked before its name is read, because rows_.at() needs a position within the
    // list.
    if (locked_ || !isRow(index) || isRequiredName(rows_.at(index.row()).first))
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    rows_.removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

bool PropertyValueModel::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < rows_.size();
}

QSharedPointer<ComProperty> PropertyValueModel::findAllowed(const QString& name) const
{
    for (const QSharedPointer<ComProperty>& property : allowedProperties_)
    {
        // Names must match exactly, including case, and the first match wins. A null pointer tells
        // the caller that the name is not allowed.
        if (property->name() == name)
        {
            return property;
        }
    }
    return QSharedPointer<ComProperty>();
}

bool PropertyValueModel::isRequiredName(const QString& name) const
{
    return std::any_of(allowedProperties_.cbegin(), allowedProperties_.cend(),
        [&name](const QSharedPointer<ComProperty>& property) {
            return property->isRequired() && property->name() == name;
        });
}
