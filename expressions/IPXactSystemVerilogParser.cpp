#include "IPXactSystemVerilogParser.h"

#include "ParameterFinder.h"

#include <QHash>
#include <QPair>

namespace
{
const QString NO_VALUE = QStringLiteral("x");

// A value that would be substituted this deep is "x" without being read.
constexpr int MAX_REFERENCE_DEPTH = 25;

// Texts that reference one parameter many times grow exponentially with the depth; beyond
// this length the substitution gives up and the expression has no value.
constexpr int MAX_SUBSTITUTED_LENGTH = 1 << 16;

// Operators and parentheses are never looked up as ids.
bool isPunctuation(const QString& token)
{
    static const QStringList punctuation = {QStringLiteral("("), QStringLiteral(")"), QStringLiteral("$clog2("),
        QStringLiteral("**"), QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("-"),
        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("=="),
        QStringLiteral("!=")};
    return token.size() <= 7 && punctuation.contains(token);
}
}

// One substitution of the ids in a text. Each id's value is worked out once per depth, so
// repeated references (A = A+A) cost one evaluation per level instead of one per path.
class IPXactSystemVerilogParser::Substitution
{
public:
    // With evaluate, the value of each reference is evaluated before it is inserted.
    Substitution(const IPXactSystemVerilogParser& parser, bool evaluate) : parser_(parser), evaluate_(evaluate) {}

    QString apply(const QString& text) { return substitute(text, 0); }

    // True when the text grew beyond what is substituted; the result is then meaningless.
    bool exceeded() const { return exceeded_; }

private:
    QString substitute(const QString& text, int depth)
    {
        if (exceeded_ || depth == MAX_REFERENCE_DEPTH)
        {
            return NO_VALUE;
        }
        QString result;
        for (const QString& token : tokenize(text))
        {
            const bool isReference = !isPunctuation(token) && parser_.finder_->hasId(token);
            result += isReference ? referencedValue(token, depth) : token;
            if (exceeded_ || result.size() > MAX_SUBSTITUTED_LENGTH)
            {
                exceeded_ = true;
                return NO_VALUE;
            }
        }
        return result;
    }

    QString referencedValue(const QString& id, int depth)
    {
        const QPair<QString, int> key(id, depth);
        const auto known = values_.constFind(key);
        if (known != values_.constEnd())
        {
            return known.value();
        }
        QString value = substitute(parser_.finder_->valueForId(id), depth + 1);
        if (evaluate_)
        {
            value = parser_.SystemVerilogExpressionParser::parseExpression(value);
        }
        values_.insert(key, value);
        return value;
    }

    const IPXactSystemVerilogParser& parser_;
    const bool evaluate_;
    bool exceeded_ = false;
    QHash<QPair<QString, int>, QString> values_;
};

IPXactSystemVerilogParser::IPXactSystemVerilogParser(QSharedPointer<ParameterFinder> finder) : finder_(finder)
{
}

QString IPXactSystemVerilogParser::parseExpression(const QString& expression) const
{
    if (!finder_ || SystemVerilogExpressionParser::isValidExpression(expression))
    {
        return SystemVerilogExpressionParser::parseExpression(expression);
    }
    Substitution substitution(*this, true);
    const QString substituted = substitution.apply(expression);
    return substitution.exceeded() ? NO_VALUE : SystemVerilogExpressionParser::parseExpression(substituted);
}

bool IPXactSystemVerilogParser::isValidExpression(const QString& expression) const
{
    if (!finder_ || SystemVerilogExpressionParser::isValidExpression(expression))
    {
        return SystemVerilogExpressionParser::isValidExpression(expression);
    }
    Substitution substitution(*this, false);
    const QString substituted = substitution.apply(expression);
    return !substitution.exceeded() && SystemVerilogExpressionParser::isValidExpression(substituted);
}

int IPXactSystemVerilogParser::baseForExpression(const QString& expression) const
{
    if (!finder_ || SystemVerilogExpressionParser::isValidExpression(expression))
    {
        return SystemVerilogExpressionParser::baseForExpression(expression);
    }
    Substitution substitution(*this, false);
    const QString substituted = substitution.apply(expression);
    return SystemVerilogExpressionParser::baseForExpression(substitution.exceeded() ? expression : substituted);
}
