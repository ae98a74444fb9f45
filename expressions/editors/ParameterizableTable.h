#pragma once

#include <QModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class ExpressionParser;
class ParameterFinder;

// Mixed into table models with expression cells: evaluates and formats them for display, and
// picks their font and text colour from what each model says about its cells.
class ParameterizableTable
{
public:
    explicit ParameterizableTable(QSharedPointer<ParameterFinder> parameterFinder);
    virtual ~ParameterizableTable() = default;

    void setExpressionParser(QSharedPointer<ExpressionParser> expressionParser);
    QSharedPointer<ParameterFinder> getParameterFinder() const;

    // The evaluated value in the base the expression is written in; "n/a" for text that is
    // neither an expression, a plain value nor an array.
    virtual QString formatValue(const QString& value) const;

    virtual bool isValidExpressionColumn(const QModelIndex& index) const = 0;
    virtual QVariant expressionOrValueForIndex(const QModelIndex& index) const = 0;
    virtual bool validateIndex(const QModelIndex& index) const = 0;

    // The mark models append to the titles of their expression columns.
    static QString getExpressionSymbol();

protected:
    // Italics for expression cells whose text is not a plain literal.
    QVariant getFontForExpressionCell(const QModelIndex& index) const;
    QVariant getValidityColor(const QModelIndex& index) const;
    bool isValuePlainOrExpression(const QString& value) const;
    QString parseExpression(const QString& expression) const;

    // The elements of an array text, split at every "," with empty ones kept, without the
    // braces of the first and the last.
    static QStringList arrayElements(const QString& arrayValue);

private:
    QString formatSingleValue(const QString& value) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
