/*
 * Presents the enumerations of one choice as a table with an extra last row for entering a new
 * one. That row has no element in the list behind it, so methods compare the row with
 * enumerationCount() before they index the list. Text entered there makes setData() call
 * onAddItem() first and then store the text in the new element. Changes go straight into the
 * shared list.
 */
#include "EnumerationModel.h"

#include <common/UiColors.h>
#include <docmodel/common/Enumeration.h>

EnumerationModel::EnumerationModel(QSharedPointer<QList<QSharedPointer<Enumeration>>> enumerations,
    QObject* parent) :
    QAbstractTableModel(parent),
    enumerations_(enumerations)
{
}

int EnumerationModel::rowCount(const QModelIndex& parent) const
{
    // Three enumerations give four rows, numbered 0 to 3, with row 3 as the entry row. A null list
    // still shows the entry row alone.
    return parent.isValid() ? 0 : enumerationCount() + 1;
}

int EnumerationModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags EnumerationModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant EnumerationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case VALUE: return tr("Enumeration");
    case TEXT: return tr("Text");
    case HELP: return tr("Description");
    default: return QVariant();
    }
}

QVariant EnumerationModel::data(const QModelIndex& index, int role) const
{
    if (!isValidCell(index))
    {
        return QVariant();
    }

    // This case has to be handled before the list is read, since at() with this row would be out
    // of range.
    if (index.row() == enumerationCount())
    {
        // The row to type a new enumeration into.
        if (index.column() != VALUE)
        {
            return QVariant();
        }
        if (role == Qt::DisplayRole)
        {
            return tr("Add new enumeration");
        }
        if (role == Qt::ForegroundRole)
        {
            return UiColors::MANDATORY_FIELD;
        }
        return QVariant();
    }

    const QSharedPointer<Enumeration> enumeration = enumerations_->at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        switch (index.column())
        {
        case VALUE: return enumeration->getValue();
        case TEXT: return enumeration->getText();
        default: return enumeration->getHelp();
        }
    }
    if (role == Qt::ForegroundRole)
    {
        // An enumeration without a value is coloured as an error in all its columns.
        return enumeration->getValue().isEmpty() ? UiColors::ERROR_TEXT : UiColors::REGULAR_TEXT;
    }
    if (role == Qt::BackgroundRole && index.column() == VALUE)
    {
        return UiColors::MANDATORY_FIELD;
    }
    return QVariant();
}

bool EnumerationModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidCell(index))
    {
        return false;
    }

    if (role == Qt::EditRole)
    {
        const QString text = value.toString();
        // With two enumerations, typing "x" into the value cell of row 2 appends an element
        // numbered "3" at that row. The count is now 3, so the next condition holds and "x"
        // replaces "3". Typed into the text column instead, "x" becomes the text and the value
        // stays "3". Empty input adds nothing, so merely opening and closing the entry row leaves
        // the list alone.
        if (index.row() == enumerationCount() && !text.isEmpty())
        {
            onAddItem(QModelIndex());
        }
        if (index.row() < enumerationCount())
        {
            const QSharedPointer<Enumeration> enumeration = enumerations_->at(index.row());
            switch (index.column())
            {
            case VALUE: enumeration->setValue(text); break;
            case TEXT: enumeration->setText(text); break;
            default: enumeration->setHelp(text); break;
            }
        }
    }
    emit dataChanged(index, index);
    return true;
}

void EnumerationModel::onAddItem(const QModelIndex& index)
{
    if (!enumerations_)
    {
        return;
    }
    int row = enumerationCount();
    // The entry row's index equals the count and fails this test, so adding from there appends, as
    // an invalid index does.
    if (index.isValid() && index.row() >= 0 && index.row() < row)
    {
        row = index.row();
    }

    auto enumeration = QSharedPointer<Enumeration>::create();
    // The default value is the new size of the list, wherever the element is inserted: with three
    // present, the new one gets "4".
    enumeration->setValue(QString::number(enumerationCount() + 1));
    beginInsertRows(QModelIndex(), row, row);
    enumerations_->insert(row, enumeration);
    endInsertRows();
    emit contentChanged();
}

void EnumerationModel::onRemoveItem(const QModelIndex& index)
{
    // The upper limit also rules out the entry row, which therefore cannot be removed.
    if (!index.isValid() || index.row() < 0 || index.row() >= enumerationCount())
    {
        return;
    }
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    enumerations_->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

int EnumerationModel::enumerationCount() const
{
    return enumerations_ ? enumerations_->size() : 0;
}

bool EnumerationModel::isValidCell(const QModelIndex& index) const
{
    // The row may equal the count, as the entry row is a valid cell. Passing this check is
    // therefore not enough to index the list.
    return index.isValid() && index.row() >= 0 && index.row() <= enumerationCount() && index.column() >= 0 &&
        index.column() < COLUMN_COUNT;
}
