#pragma once

#include <QList>
#include <QSharedPointer>
#include <QSortFilterProxyModel>

class ExpressionParser;

// Sorts the chosen columns of a table by the values of their expressions, the others by text.
class ExpressionProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ExpressionProxyModel(QSharedPointer<ExpressionParser> expressionParser, QObject* parent = nullptr);
    ~ExpressionProxyModel() override = default;

    void setColumnToAcceptExpressions(int column);

protected:
    // Values are compared as unsigned 64-bit numbers, as the memory validators read them; a
    // value that is no such number sorts as 0.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    quint64 valueOf(const QModelIndex& index) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QList<int> expressionColumns_;
};
