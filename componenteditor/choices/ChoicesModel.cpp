/*
 * Presents a list of choices as a two-column table and writes changes directly into that list.
 * Access to a cell goes through choiceOf(), which yields null for an index outside the table, so
 * callers test one pointer instead of repeating the range checks. Only the name is written through
 * setData(); the enumerations column is display text here. Structural changes are bracketed by the
 * begin and end calls that keep attached proxies and views in step.
 */
#include "ChoicesModel.h"

#include <common/UiColors.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceValidator.h>

ChoicesModel::ChoicesModel(QSharedPointer<QList<QSharedPointer<Choice>>> choices,
    QSharedPointer<ChoiceValidator> validator, QObject* parent) :
    QAbstractTableModel(parent),
    choices_(choices),
    validator_(validator)
{
}

int ChoicesModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no child rows.
    return parent.isValid() || !choices_ ? 0 : choices_->size();
}

int ChoicesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags ChoicesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    // The enumerations cell must be editable too, although setData() refuses it, because a view
    // opens a delegate's editor only on editable cells.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant ChoicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case ENUMERATIONS: return tr("Enumeration(s)");
    default: return QVariant();
    }
}

QVariant ChoicesModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<Choice> choice = choiceOf(index);
    if (!choice)
    {
        return QVariant();
    }
    if (role == Qt::DisplayRole)
    {
        // Enumerations are joined for reading only, so the values 1 and 2 appear as "1, 2".
        return index.column() == NAME ? QVariant(choice->name())
                                      : QVariant(choice->getEnumerationValues().join(QStringLiteral(", ")));
    }
    if (role == Qt::EditRole && index.column() == NAME)
    {
        return choice->name();
    }
    if (role == Qt::ForegroundRole)
    {
        // The choice is validated as a whole, so an error colours both cells of its row, whichever
        // part caused it.
        return !validator_ || validator_->validate(choice) ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
    }
    if (role == Qt::BackgroundRole)
    {
        return UiColors::MANDATORY_FIELD;
    }
    return QVariant();
}

bool ChoicesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QSharedPointer<Choice> choice = choiceOf(index);
    if (!choice || role != Qt::EditRole || index.column() != NAME)
    {
        return false;
    }
    choice->setName(value.toString());
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void ChoicesModel::onAddItem(const QModelIndex& index)
{
    if (!choices_)
    {
        return;
    }
    // Appends by default and inserts before the given row if there is one. With three choices, an
    // index on row 1 puts the new choice at 1 and moves the old one to 2; an invalid index gives
    // row 3.
    int row = choices_->size();
    if (index.isValid() && index.row() >= 0 && index.row() < row)
    {
        row = index.row();
    }
    beginInsertRows(QModelIndex(), row, row);
    choices_->insert(row, QSharedPointer<Choice>::create());
    endInsertRows();
    emit contentChanged();
}

void ChoicesModel::onRemoveItem(const QModelIndex& index)
{
    if (!choiceOf(index))
    {
        return;
    }
    // Must come before the list changes, since Qt's proxies and views adjust their mappings and
    // persistent indexes between the begin and end calls.
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    choices_->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

QSharedPointer<Choice> ChoicesModel::choiceOf(const QModelIndex& index) const
{
    if (!index.isValid() || !choices_ || index.row() < 0 || index.row() >= choices_->size() ||
        index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QSharedPointer<Choice>();
    }
    return choices_->at(index.row());
}
