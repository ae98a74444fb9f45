/*
 * Evaluates a text by recursive descent and returns the result as text, with "x" for what cannot
 * be worked out. parseExpression hands the whole text, or each element of an array, to
 * evaluateScalar, which passes quoted strings through, splits at a comparison and has an Evaluator
 * compute each arithmetic side. Inside it, sum calls product, product calls unary, and unary calls
 * literal or, within parentheses, sum again; all of them advance one shared position. A failure at
 * any depth travels up as an empty optional.
 */
#include "TestExpressionParser.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>

namespace
{
// Anchored at the start only, so the matched length tells how much was taken. The based form comes
// first, or 8'hFF would match as the decimal 8. The size in group 1 does not limit the value:
// 4'hFF is 255.
const QRegularExpression literalPattern(
    QStringLiteral("^(?:(\\d+)?'s?([hHoObBdD])([0-9a-fA-F_]+)|(\\d[\\d_]*(?:\\.\\d+)?))"));

struct Number
{
    double value = 0;
    // Decides how division works and lasts only while both operands have it: 2.0 is no integer
    // here, though it prints as 2.
    bool isInteger = true;
};

// Recursive descent over one arithmetic expression.
class Evaluator
{
public:
    explicit Evaluator(const QString& text) : text_(text) {}

    std::optional<Number> evaluate()
    {
        auto result = sum();
        skipSpace();
        // Text left over is a failure too: "1 2" stops after the 1 and gives no value.
        if (!result || position_ != text_.size())
        {
            return std::nullopt;
        }
        return result;
    }

private:
    // Folds from the left, so 10-4-3 is (10-4)-3 = 3; an operator with no operand after it voids
    // the whole sum.
    std::optional<Number> sum()
    {
        auto left = product();
        while (left)
        {
            skipSpace();
            if (!peek('+') && !peek('-'))
            {
                break;
            }
            const QChar op = text_.at(position_++);
            auto right = product();
            if (!right)
            {
                return std::nullopt;
            }
            left->value = op == '+' ? left->value + right->value : left->value - right->value;
            left->isInteger = left->isInteger && right->isInteger;
        }
        return left;
    }

    std::optional<Number> product()
    {
        auto left = unary();
        while (left)
        {
            skipSpace();
            if (!peek('*') && !peek('/'))
            {
                break;
            }
            const QChar op = text_.at(position_++);
            auto right = unary();
            if (!right)
            {
                return std::nullopt;
            }
            if (op == '*')
            {
                left->value *= right->value;
            }
            else
            {
                // Caught here so that no infinity or NaN reaches numberText, which casts to an
                // integer.
                if (right->value == 0)
                {
                    return std::nullopt;
                }
                // Two integers divide towards zero: 7/2 is 3 and -7/2 is -3, while 7/2.0 is 3.5.
                left->value = left->isInteger && right->isInteger ?
                    std::trunc(left->value / right->value) : left->value / right->value;
            }
            left->isInteger = left->isInteger && right->isInteger;
        }
        return left;
    }

    std::optional<Number> unary()
    {
        skipSpace();
        if (peek('-'))
        {
            ++position_;
            auto operand = unary();
            if (operand)
            {
                operand->value = -operand->value;
            }
            return operand;
        }
        if (peek('('))
        {
            ++position_;
            auto inner = sum();
            skipSpace();
            if (!inner || !peek(')'))
            {
                return std::nullopt;
            }
            ++position_;
            return inner;
        }
        return literal();
    }

    std::optional<Number> literal()
    {
        const auto match = literalPattern.match(text_.midRef(position_));
        if (!match.hasMatch())
        {
            return std::nullopt;
        }
        position_ += match.capturedLength();

        if (match.capturedLength(4) > 0)
        {
            const QString digits = match.captured(4).remove('_');
            return Number{digits.toDouble(), !digits.contains('.')};
        }

        static const QString bases = QStringLiteral("hobd");
        // The letter's place in "hobd" picks the base from the list, so both must keep the same
        // order; the pattern admits no other letter.
        const int base = QList<int>{16, 8, 2, 10}.at(bases.indexOf(match.captured(2).toLower()));
        bool ok = false;
        const qulonglong value = match.captured(3).remove('_').toULongLong(&ok, base);
        if (!ok)
        {
            return std::nullopt;
        }
        return Number{static_cast<double>(value), true};
    }

    void skipSpace()
    {
        while (position_ < text_.size() && text_.at(position_).isSpace())
        {
            ++position_;
        }
    }

    bool peek(char c) const { return position_ < text_.size() && text_.at(position_) == c; }

    QString text_;
    int position_ = 0;
};

QString numberText(const Number& number)
{
    // A whole result prints without a fraction however it was reached: 1.5*2 gives 3. Other values
    // take 15 significant digits, which hides binary rounding: 0.1+0.2 prints 0.3.
    if (number.isInteger || number.value == std::trunc(number.value))
    {
        return QString::number(static_cast<qlonglong>(number.value));
    }
    return QString::number(number.value, 'g', 15);
}

std::optional<Number> arithmetic(const QString& text)
{
    return Evaluator(text).evaluate();
}

QString evaluateScalar(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"'))
    {
        return trimmed;
    }

    // Two-character operators stand before their one-character prefixes, or <= would split at <
    // and leave = on the right side. Only the first operator splits: 1<2<3 leaves 2<3 to
    // arithmetic, which knows no comparison, so the result is x.
    static const QRegularExpression comparison(QStringLiteral("(==|!=|<=|>=|<|>)"));
    const auto match = comparison.match(trimmed);
    if (match.hasMatch())
    {
        const auto left = arithmetic(trimmed.left(match.capturedStart()));
        const auto right = arithmetic(trimmed.mid(match.capturedEnd()));
        if (!left || !right)
        {
            return QStringLiteral("x");
        }
        const QString op = match.captured(1);
        const double l = left->value;
        const double r = right->value;
        const bool holds = op == "==" ? l == r : op == "!=" ? l != r : op == "<=" ? l <= r :
            op == ">=" ? l >= r : op == "<" ? l < r : l > r;
        return holds ? QStringLiteral("1") : QStringLiteral("0");
    }

    const auto value = arithmetic(trimmed);
    return value ? numberText(*value) : QStringLiteral("x");
}
}

QString TestExpressionParser::parseExpression(const QString& expression) const
{
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty())
    {
        return QStringLiteral("x");
    }

    if (isArrayExpression(trimmed))
    {
        QString body = trimmed.startsWith('\'') ? trimmed.mid(1) : trimmed;
        if (!body.startsWith('{') || !body.endsWith('}') || body.size() < 3)
        {
            return QStringLiteral("x");
        }
        QStringList values;
        for (const QString& element : body.mid(1, body.size() - 2).split(','))
        {
            // A failing element leaves x in its place and the rest is still evaluated: '{1+1,a}
            // becomes {2,x}.
            values.append(evaluateScalar(element));
        }
        return QLatin1Char('{') + values.join(',') + QLatin1Char('}');
    }

    return evaluateScalar(trimmed);
}

bool TestExpressionParser::isValidExpression(const QString& expression) const
{
    const QString value = parseExpression(expression);
    // An element's result starts with x only when it failed, since numbers start with a digit or a
    // minus and strings with a quote.
    return value != QLatin1String("x") && !value.contains(QLatin1String(",x")) &&
        !value.contains(QLatin1String("{x"));
}

bool TestExpressionParser::isPlainValue(const QString& expression) const
{
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty() || (trimmed.size() >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"')))
    {
        return true;
    }
    const auto match = literalPattern.match(trimmed);
    // A match shorter than the text means there is more than a literal: 8+1 matches just the 8.
    return match.hasMatch() && match.capturedLength() == trimmed.size();
}

bool TestExpressionParser::isArrayExpression(const QString& expression) const
{
    return expression.contains('{') && expression.contains('}');
}

int TestExpressionParser::baseForExpression(const QString& expression) const
{
    int base = 0;
    // Tries the based form first, so that the size in 8'b1 is not taken for a decimal literal,
    // which would raise the result from 2 to 10.
    static const QRegularExpression anyLiteral(
        QStringLiteral("(?:\\d+)?'s?([hHoObBdD])[0-9a-fA-F_]+|\\d[\\d_]*(?:\\.\\d+)?"));
    auto it = anyLiteral.globalMatch(expression);
    while (it.hasNext())
    {
        const QString kind = it.next().captured(1).toLower();
        const int literalBase = kind == "h" ? 16 : kind == "o" ? 8 : kind == "b" ? 2 : 10;
        // The largest base wins: 'b1 + 'o7 gives 8. Without a literal the result stays 0.
        base = qMax(base, literalBase);
    }
    return base;
}
