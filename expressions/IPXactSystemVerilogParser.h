#pragma once

#include "SystemVerilogExpressionParser.h"

#include <QSharedPointer>

class ParameterFinder;

// Evaluates expressions that name parameters by id: every word that the finder knows stands for
// the value of that parameter, itself resolved the same way. References nested deeper than 24
// levels, and so every reference cycle, make the expression invalid.
class IPXactSystemVerilogParser : public SystemVerilogExpressionParser
{
public:
    explicit IPXactSystemVerilogParser(QSharedPointer<ParameterFinder> finder);

    QString parseExpression(const QString& expression) const override;
    bool isValidExpression(const QString& expression) const override;
    ExpressionEvaluator::Result evaluate(const QString& expression) const override;
    int baseForExpression(const QString& expression) const override;

private:
    class References;

    QSharedPointer<ParameterFinder> finder_;
};
