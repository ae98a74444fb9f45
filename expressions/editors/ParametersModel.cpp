/*
 * Serves a shared list of parameters as a flat Qt table, one row per list entry. The class
 * supplies only the list, its row operations and the column positions; AbstractParameterModel
 * takes these through the virtual overrides. Rows are inserted and removed directly in the shared
 * list, so every other holder of that list sees the change.
 */
#include "ParametersModel.h"

#include <docmodel/common/Parameter.h>

// A null list is replaced by a new empty one, so the other methods can use parameters_ without a
// null check.
ParametersModel::ParametersModel(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters,
    QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ParameterValidator2014> validator,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent) :
    AbstractParameterModel(choices, validator, expressionParser, parameterFinder, expressionFormatter, parent),
    parameters_(parameters ? parameters : QSharedPointer<QList<QSharedPointer<Parameter>>>::create())
{
}

int ParametersModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent would be a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : parameters_->size();
}

int ParametersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

void ParametersModel::onAddItem(const QModelIndex& index)
{
    // A valid index inserts before that row, anything else appends. With three rows, an index on
    // row 1 puts the new parameter at 1 and moves the old one to 2; an invalid index gives row 3.
    const int row = index.isValid() ? qBound(0, index.row(), parameters_->size()) : parameters_->size();
    beginInsertRows(QModelIndex(), row, row);
    parameters_->insert(row, QSharedPointer<Parameter>(new Parameter()));
    endInsertRows();
    emit contentChanged();
}

void ParametersModel::onRemoveItem(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || !canRemoveRow(index.row()))
    {
        return;
    }
    // The list may change only between the begin and end calls, or attached views and proxies lose
    // track of their rows.
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    parameters_->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

QSharedPointer<Parameter> ParametersModel::getParameterOnRow(int row) const
{
    // Does no range check, so the row must lie between 0 and rowCount() - 1.
    return parameters_->at(row);
}

int ParametersModel::nameColumn() const { return NAME; }
int ParametersModel::displayNameColumn() const { return DISPLAY_NAME; }
int ParametersModel::typeColumn() const { return TYPE; }
int ParametersModel::vectorLeftColumn() const { return BITWIDTH_LEFT; }
int ParametersModel::vectorRightColumn() const { return BITWIDTH_RIGHT; }
int ParametersModel::minimumColumn() const { return MINIMUM; }
int ParametersModel::maximumColumn() const { return MAXIMUM; }
int ParametersModel::choiceColumn() const { return CHOICE; }
int ParametersModel::valueColumn() const { return VALUE; }
int ParametersModel::resolveColumn() const { return RESOLVE; }
int ParametersModel::arrayLeftColumn() const { return ARRAY_LEFT; }
int ParametersModel::arrayRightColumn() const { return ARRAY_RIGHT; }
int ParametersModel::descriptionColumn() const { return DESCRIPTION; }
int ParametersModel::idColumn() const { return ID; }
int ParametersModel::usageCountColumn() const { return USAGE_COUNT; }
