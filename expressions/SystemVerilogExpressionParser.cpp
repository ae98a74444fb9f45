#include "SystemVerilogExpressionParser.h"

#include "ExpressionEvaluator.h"
#include "ExpressionLexer.h"
#include "ExpressionValues.h"

#include <QRegularExpression>

namespace
{
struct Patterns
{
    Patterns()
    {
        const QString number = SystemVerilogExpressionParser::numberPattern();
        const QString real = QStringLiteral("[+-]?[0-9_]+[.][0-9_]+");
        numberLiteral.setPattern("^\\s*+[(]*+\\s*+(?:" + number + "|" + real + ")\\s*+[)]*+\\s*+$");
        numberLiteral.optimize();
    }

    QRegularExpression numberLiteral;
};

const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

// Callers ask for the validity and then for the value of one text, which depend on the text
// alone: the last text's result answers both.
const ExpressionEvaluator::Result& evaluated(const QString& text)
{
    thread_local bool known = false;
    thread_local QString lastText;
    thread_local ExpressionEvaluator::Result lastResult;
    if (!known || text != lastText)
    {
        lastResult = ExpressionEvaluator::evaluate(text, nullptr);
        lastText = text;
        known = true;
    }
    return lastResult;
}
}

QString SystemVerilogExpressionParser::numberPattern()
{
    return "[+-]?" + ExpressionLexer::unsignedNumberPattern();
}

QString SystemVerilogExpressionParser::stringPattern()
{
    return QStringLiteral("\".*\"");
}

QString SystemVerilogExpressionParser::parseExpression(const QString& expression) const
{
    return evaluated(expression).value;
}

bool SystemVerilogExpressionParser::isValidExpression(const QString& expression) const
{
    return evaluated(expression).valid;
}

bool SystemVerilogExpressionParser::isPlainValue(const QString& expression) const
{
    return expression.isEmpty() || patterns().numberLiteral.match(expression).hasMatch() ||
        ExpressionEvaluator::isStringLiteral(expression);
}

bool SystemVerilogExpressionParser::isArrayExpression(const QString& expression) const
{
    return expression.contains(QLatin1Char('{')) && expression.contains(QLatin1Char('}'));
}

bool SystemVerilogExpressionParser::isBeyondIntegers(const QString& expression) const
{
    return evaluate(expression).beyondIntegers;
}

ExpressionEvaluator::Result SystemVerilogExpressionParser::evaluate(const QString& expression) const
{
    return evaluated(expression);
}

int SystemVerilogExpressionParser::baseForExpression(const QString& expression) const
{
    int base = 0;
    for (const QString& token : tokensOutsideArrays(expression))
    {
        base = qMax(base, literalBaseOf(token));
    }
    return base;
}

qreal SystemVerilogExpressionParser::convertToReal(const QString& value) const
{
    return ExpressionValues::toReal(value);
}

QStringList SystemVerilogExpressionParser::tokenize(const QString& text)
{
    QStringList tokens;
    for (const ExpressionLexer::Token& token : ExpressionLexer::tokens(text))
    {
        tokens.append(ExpressionLexer::textOf(text, token));
    }
    return tokens;
}

int SystemVerilogExpressionParser::literalBaseOf(const QString& token)
{
    return patterns().numberLiteral.match(token).hasMatch() ? ExpressionValues::literalBase(token) : 0;
}

QStringList SystemVerilogExpressionParser::tokensOutsideArrays(const QString& text)
{
    // Array elements carry bases of their own; the text's base is that of its scalar parts.
    QStringList tokens;
    int braces = 0;
    for (const QString& token : tokenize(text))
    {
        if (token == QLatin1String("{"))
        {
            ++braces;
        }
        else if (token == QLatin1String("}"))
        {
            braces = qMax(braces - 1, 0);
        }
        else if (braces == 0)
        {
            tokens.append(token);
        }
    }
    return tokens;
}
