#pragma once

#include <docmodel/common/ExpressionParser.h>

// A small evaluator for the document model's tests: decimal, based and real literals,
// + - * / with parentheses, one comparison giving 1 or 0, quoted strings and arrays of these.
// Anything else evaluates to "x".
class TestExpressionParser : public ExpressionParser
{
public:
    QString parseExpression(const QString& expression) const override;
    bool isValidExpression(const QString& expression) const override;
    bool isPlainValue(const QString& expression) const override;
    bool isArrayExpression(const QString& expression) const override;
    int baseForExpression(const QString& expression) const override;
};
