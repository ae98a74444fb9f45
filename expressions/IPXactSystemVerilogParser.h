#pragma once

#include "SystemVerilogExpressionParser.h"

#include <QSharedPointer>

class ParameterFinder;

// Evaluates expressions that name parameters by id: every token that the finder knows is
// replaced by the value of that parameter, itself resolved the same way. References nested
// deeper than 24 levels, and so every reference cycle, give "x".
class IPXactSystemVerilogParser : public SystemVerilogExpressionParser
{
public:
    explicit IPXactSystemVerilogParser(QSharedPointer<ParameterFinder> finder);

    QString parseExpression(const QString& expression) const override;
    bool isValidExpression(const QString& expression) const override;
    int baseForExpression(const QString& expression) const override;

private:
    class Substitution;

    QSharedPointer<ParameterFinder> finder_;
};
