#pragma once

#include <docmodel/common/ExpressionParser.h>

// Evaluates nothing: every text is valid, plain and its own value.
class NullParser : public ExpressionParser
{
public:
    QString parseExpression(const QString& expression) const override;
    bool isValidExpression(const QString& expression) const override;
    bool isPlainValue(const QString& expression) const override;
    bool isArrayExpression(const QString& expression) const override;
    int baseForExpression(const QString& expression) const override;
};
