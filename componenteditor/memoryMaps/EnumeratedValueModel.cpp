/*
 * Presents a shared list of enumerated values as a table and writes edits straight into the listed
 * objects. Reading and editing first check the index against the list, then pick the property by
 * column. Rows are added and removed between Qt's begin and end calls, so that attached views and
 * proxies can keep their indexes in step. Copying puts the chosen elements on the clipboard, and
 * pasting appends copies of them at the end of the list. Changes made through the model end with
 * contentChanged.
 */
#include "EnumeratedValueModel.h"

#include "ElementClipboard.h"
#include "MemoryTableRules.h"

#include <common/UiColors.h>
#include <docmodel/component/EnumeratedValueValidator.h>

namespace
{
// onCopyRows() marks the clipboard with this type and mimeTypes() lists it, so one constant keeps
// the two equal.
const QString ENUMERATED_VALUE_MIME_TYPE = QStringLiteral("text/xml/ipxact:enumeratedValue");
}

EnumeratedValueModel::EnumeratedValueModel(QSharedPointer<QList<QSharedPointer<EnumeratedValue>>> enumeratedValues,
    QSharedPointer<EnumeratedValueValidator> validator, QObject* parent) :
    QAbstractTableModel(parent),
    enumeratedValues_(enumeratedValues),
    validator_(validator)
{
    // Registration makes the types known by name at run time, which queued signal connections
    // need.
    qRegisterMetaType<QSharedPointer<EnumeratedValue>>("QSharedPointer<EnumeratedValue>");
    qRegisterMetaType<QList<QSharedPointer<EnumeratedValue>>>("QList<QSharedPointer<EnumeratedValue> >");
}

int EnumeratedValueModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : enumeratedValues_->size();
}

int EnumeratedValueModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags EnumeratedValueModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant EnumeratedValueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }

    switch (section)
    {
    case NAME: return tr("Enumeration name");
    case DISPLAY_NAME: return tr("Display name");
    case VALUE: return tr("Value");
    case USAGE: return tr("Usage");
    case DESCRIPTION: return tr("Description");
    default: return QVariant();
    }
}

QVariant EnumeratedValueModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
    {
        return QVariant();
    }

    // The check above must come first, since at() requires a position inside the list.
    const QSharedPointer<EnumeratedValue> enumeratedValue = enumeratedValues_->at(index.row());
    switch (role)
    {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: return cellValue(enumeratedValue, index.column());
    case Qt::BackgroundRole:
        return index.column() == NAME || index.column() == VALUE ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    case Qt::ForegroundRole:
        // The whole value is validated, not the single cell, so one invalid property gives every
        // cell of the row the error colour.
        return validator_->validate(enumeratedValue) ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
    default: return QVariant();
    }
}

bool EnumeratedValueModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isValidRow(index))
    {
        return false;
    }

    const QSharedPointer<EnumeratedValue> enumeratedValue = enumeratedValues_->at(index.row());
    const QString text = value.toString();
    switch (index.column())
    {
    case NAME: enumeratedValue->setName(text); break;
    case DISPLAY_NAME: enumeratedValue->setDisplayName(text); break;
    case VALUE: enumeratedValue->setValue(text); break;
    case USAGE: enumeratedValue->setUsage(EnumeratedValue::str2Usage(text, EnumeratedValue::USAGE_UNSET)); break;
    case DESCRIPTION: enumeratedValue->setDescription(text); break;
    default: return false;
    }

    // The signals follow the write, so a listener that reads the cell back gets the new value.
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

QStringList EnumeratedValueModel::mimeTypes() const
{
    return QAbstractTableModel::mimeTypes() << ENUMERATED_VALUE_MIME_TYPE;
}

void EnumeratedValueModel::onAddItem(const QModelIndex& index)
{
    // A valid index inserts before its row and an invalid one appends: with 3 values, an index on
    // row 1 gives row 1, no index gives row 3.
    const int row = index.isValid() ? qMin(index.row(), enumeratedValues_->size()) : enumeratedValues_->size();

    beginInsertRows(QModelIndex(), row, row);
    enumeratedValues_->insert(row, QSharedPointer<EnumeratedValue>(new EnumeratedValue()));
    endInsertRows();

    emit enumAdded(row);
    emit contentChanged();
}

void EnumeratedValueModel::onRemoveItem(const QModelIndex& index)
{
    if (!isValidRow(index))
    {
        return;
    }

    // The row is kept in a variable because it is still needed for the signal after the removal.
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    enumeratedValues_->removeAt(row);
    endRemoveRows();

    emit enumRemoved(row);
    emit contentChanged();
}

void EnumeratedValueModel::onCopyRows(const QModelIndexList& indexList)
{
    ElementClipboard<EnumeratedValue>::copyRows(indexList, *enumeratedValues_, ENUMERATED_VALUE_MIME_TYPE);
}

void EnumeratedValueModel::onPasteRows()
{
    const auto pasted = ElementClipboard<EnumeratedValue>::copiedElementsOf<EnumeratedValue>();
    // An empty paste must stop here: the last row computed below would lie before the first, a
    // range beginInsertRows() does not accept.
    if (pasted.isEmpty())
    {
        return;
    }

    const int first = enumeratedValues_->size();
    // The last row is inclusive: 2 values pasted into a list of 4 take rows 4 to 5.
    beginInsertRows(QModelIndex(), first, first + pasted.size() - 1);
    for (const QSharedPointer<EnumeratedValue>& original : pasted)
    {
        // Each call has to lengthen the list by one entry to match the range announced above.
        MemoryTableRules::appendCopy(*enumeratedValues_, original);
        emit enumAdded(enumeratedValues_->size() - 1);
    }
    endInsertRows();

    emit contentChanged();
}

bool EnumeratedValueModel::isValidRow(const QModelIndex& index) const
{
    // The size is read from the list at each call, so an index kept from before a removal is
    // refused once its row lies past the end.
    return index.isValid() && index.row() >= 0 && index.row() < enumeratedValues_->size() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}

// Display, edit and tooltip roles share this text, so an editor starts from what the cell shows.
QString EnumeratedValueModel::cellValue(QSharedPointer<EnumeratedValue> enumeratedValue, int column) const
{
    switch (column)
    {
    case NAME: return enumeratedValue->name();
    case DISPLAY_NAME: return enumeratedValue->displayName();
    case VALUE: return enumeratedValue->getValue();
    case USAGE: return EnumeratedValue::usage2Str(enumeratedValue->getUsage());
    case DESCRIPTION: return enumeratedValue->description();
    default: return QString();
    }
}
