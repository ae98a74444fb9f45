/*
 * Compares rows by evaluated expressions in the columns registered beforehand, and by the base
 * class's rule in the rest or when there is no parser.
 */
#include "ExpressionProxyModel.h"

#include "MemoryTableRules.h"

#include <docmodel/common/ExpressionParser.h>

ExpressionProxyModel::ExpressionProxyModel(QSharedPointer<ExpressionParser> expressionParser, QObject* parent) :
    QSortFilterProxyModel(parent),
    expressionParser_(expressionParser)
{
}

void ExpressionProxyModel::setColumnToAcceptExpressions(int column)
{
    if (!expressionColumns_.contains(column))
    {
        expressionColumns_.append(column);
    }
}

bool ExpressionProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (expressionColumns_.contains(left.column()) && expressionParser_)
    {
        // By value 9 sorts before 10, where a text comparison would put "10" first.
        return valueOf(left) < valueOf(right);
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

quint64 ExpressionProxyModel::valueOf(const QModelIndex& index) const
{
    // The indexes given to lessThan() belong to the source model, so it is asked directly.
    return MemoryTableRules::toUnsigned(
        expressionParser_->parseExpression(sourceModel()->data(index, Qt::EditRole).toString()));
}
