#include "SystemVerilogExpressionParser.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace
{
const QString NO_VALUE = QStringLiteral("x");

// Deeper parenthesis nesting is not evaluated; nothing a document holds comes near it.
constexpr int MAX_NESTING = 64;

// Bounds the nested evaluations of one expression (groups, calls, comparison sides).
constexpr int MAX_EVALUATION_DEPTH = 128;

thread_local int evaluationDepth = 0;

class EvaluationDepthGuard
{
public:
    EvaluationDepthGuard() { ++evaluationDepth; }
    ~EvaluationDepthGuard() { --evaluationDepth; }
    EvaluationDepthGuard(const EvaluationDepthGuard&) = delete;
    EvaluationDepthGuard& operator=(const EvaluationDepthGuard&) = delete;

    bool tooDeep() const { return evaluationDepth > MAX_EVALUATION_DEPTH; }
};

// The grammar. Every white-space run and every run of parentheses is possessive: each can be
// consumed in one way only, which keeps the match linear on texts that do not match (with
// backtracking white space an invalid text with a dozen blanks takes exponential time).
struct Patterns
{
    Patterns()
    {
        const QString sign = QStringLiteral("[sS]?");
        const QString number = SystemVerilogExpressionParser::numberPattern();
        const QString real = QStringLiteral("[+-]?[0-9_]+[.][0-9_]+");
        const QString boolean = QStringLiteral("(?i:true|false)");
        const QString string = SystemVerilogExpressionParser::stringPattern();
        const QString clog2 = QStringLiteral("[$]clog2[(](?:[^)]+)[)]");
        const QString comparison = QStringLiteral("[<>]=?|[!=]=");
        const QString operators = "[*]{2}|[*]|[/]|[+]|[-]|" + comparison;

        const QString operand = "(?:[(]\\s*+)*+\\s*+(?:" + real + "|" + boolean + "|" + number + "|" + clog2 +
            ")\\s*+(?:[)]\\s*+)*+";
        const QString operation = "(?:" + operators + ")\\s*+(?:" + operand + ")";
        const QString chain = operand + "(?:\\s*+" + operation + ")*+";
        const QString element = "\\s*+(?:" + string + "|" + chain + ")\\s*+";
        const QString array = "'?[{]" + element + "(?:," + element + ")*[}]";

        whole.setPattern("^\\s*+(?:" + string + "|" + chain + "|" + array + ")\\s*+$");
        stringLiteral.setPattern("^\\s*+" + string + "\\s*+$");
        numberLiteral.setPattern("^\\s*+[(]*+\\s*+(?:" + number + "|" + real + ")\\s*+[)]*+\\s*+$");
        comparisonTest.setPattern(".+(?:" + comparison + ").+");
        comparisonOperator.setPattern(comparison);
        literalSize.setPattern(QStringLiteral("([1-9][0-9_]*)?(?=')"));
        baseMark.setPattern("'" + sign + "[dDbBoOhH]?");
        baseLetter.setPattern("'" + sign + "([dDbBoOhH]?)");
        arrayStart.setPattern(QStringLiteral("^'?[{]"));

        for (QRegularExpression* pattern : {&whole, &stringLiteral, &numberLiteral, &comparisonTest,
                 &comparisonOperator, &literalSize, &baseMark, &baseLetter, &arrayStart})
        {
            pattern->optimize();
        }
    }

    QRegularExpression whole;
    QRegularExpression stringLiteral;
    QRegularExpression numberLiteral;
    QRegularExpression comparisonTest;
    QRegularExpression comparisonOperator;
    QRegularExpression literalSize;
    QRegularExpression baseMark;
    QRegularExpression baseLetter;
    QRegularExpression arrayStart;
};

const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

// A plain decimal number of at most 18 digits: the most common value by far, read without the
// grammar. Its value is the number itself without leading zeros, as the full evaluation gives.
bool isPlainDecimal(const QString& text)
{
    if (text.isEmpty() || text.size() > 18)
    {
        return false;
    }
    for (const QChar character : text)
    {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
        {
            return false;
        }
    }
    return true;
}

// Only a text holding one of these characters can hold a comparison operator.
bool mayHoldComparison(const QString& text)
{
    for (const QChar character : text)
    {
        if (character == QLatin1Char('<') || character == QLatin1Char('>') || character == QLatin1Char('=') ||
            character == QLatin1Char('!'))
        {
            return true;
        }
    }
    return false;
}

int nestingDepth(const QString& text)
{
    int depth = 0;
    int deepest = 0;
    for (const QChar character : text)
    {
        if (character == QLatin1Char('('))
        {
            deepest = qMax(deepest, ++depth);
        }
        else if (character == QLatin1Char(')'))
        {
            --depth;
        }
    }
    return deepest;
}

int literalBase(const QString& literal)
{
    const QRegularExpressionMatch match = patterns().baseLetter.match(literal);
    const QString letter = match.captured(1).toLower();
    if (letter == QLatin1String("h"))
    {
        return 16;
    }
    if (letter == QLatin1String("o"))
    {
        return 8;
    }
    if (letter == QLatin1String("b"))
    {
        return 2;
    }
    return 10;
}

QString literalDigits(const QString& literal)
{
    QString digits = literal;
    digits.remove(patterns().literalSize);
    digits.remove(patterns().baseMark);
    digits.remove(QLatin1Char('_'));
    return digits;
}

// Reads a literal or value text without "." exactly, as a 64-bit integer.
bool readInteger(const QString& text, qint64* value)
{
    if (text.contains(QLatin1Char('.')))
    {
        return false;
    }
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    {
        *value = 1;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    {
        *value = 0;
        return true;
    }
    bool ok = false;
    if (!text.contains(QLatin1Char('\'')))
    {
        // Without a base mark the literal is decimal and only its underscores go.
        *value = QString(text).remove(QLatin1Char('_')).toLongLong(&ok, 10);
        return ok;
    }
    *value = literalDigits(text).toLongLong(&ok, literalBase(text));
    return ok;
}

int decimalCount(const QString& text)
{
    if (text.count(QLatin1Char('.')) != 1)
    {
        return 0;
    }
    return text.size() - text.indexOf(QLatin1Char('.')) - 1;
}

bool fitsInteger(double value)
{
    return std::isfinite(value) && value >= -9223372036854775808.0 && value < 9223372036854775808.0;
}

QString truncatedText(double value)
{
    const double whole = std::trunc(value);
    return fitsInteger(whole) ? QString::number(static_cast<qint64>(whole)) : NO_VALUE;
}

// The digits of a fraction in (0, 1) with the given significant digits, from its "." on, in
// fixed notation. "1" when the fraction rounds up to a whole.
QString fractionText(double fraction, int precision)
{
    const QString general = QString::number(fraction, 'g', precision);
    if (general == QLatin1String("1"))
    {
        return general;
    }
    const int exponentAt = general.indexOf(QLatin1Char('e'));
    if (exponentAt < 0)
    {
        return general.mid(1);
    }
    const int exponent = general.mid(exponentAt + 1).toInt();
    const QString mantissa = general.left(exponentAt).remove(QLatin1Char('.'));
    return "." + QString(-exponent - 1, QLatin1Char('0')) + mantissa;
}

QString formatReal(double value, int precision)
{
    const double whole = std::trunc(value);
    if (!fitsInteger(whole))
    {
        return NO_VALUE;
    }

    const bool negative = value < 0;
    quint64 magnitude = static_cast<quint64>(std::fabs(whole));
    QString fraction;
    const double fractionPart = std::fabs(value - whole);
    if (fractionPart != 0)
    {
        fraction = fractionText(fractionPart, qMax(precision, 1));
        if (fraction == QLatin1String("1"))
        {
            ++magnitude;
            fraction.clear();
        }
    }

    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    if (magnitude > limit)
    {
        return NO_VALUE;
    }
    if (magnitude == 0 && fraction.isEmpty())
    {
        return QStringLiteral("0");
    }
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude) + fraction;
}

bool integerPower(qint64 base, qint64 exponent, qint64* result)
{
    if (exponent < 0)
    {
        if (base == 1 || base == -1)
        {
            *result = (base == -1 && exponent % 2 != 0) ? -1 : 1;
        }
        else
        {
            *result = 0;
        }
        return true;
    }

    qint64 power = 1;
    while (exponent > 0)
    {
        if ((exponent & 1) && __builtin_mul_overflow(power, base, &power))
        {
            return false;
        }
        exponent >>= 1;
        if (exponent > 0 && __builtin_mul_overflow(base, base, &base))
        {
            return false;
        }
    }
    *result = power;
    return true;
}

QString applyIntegerOperator(const QString& operation, qint64 left, qint64 right)
{
    qint64 result = 0;
    bool ok = true;
    if (operation == QLatin1String("+"))
    {
        ok = !__builtin_add_overflow(left, right, &result);
    }
    else if (operation == QLatin1String("-"))
    {
        ok = !__builtin_sub_overflow(left, right, &result);
    }
    else if (operation == QLatin1String("*"))
    {
        ok = !__builtin_mul_overflow(left, right, &result);
    }
    else if (operation == QLatin1String("/"))
    {
        ok = right != 0 && !(left == std::numeric_limits<qint64>::min() && right == -1);
        result = ok ? left / right : 0;
    }
    else
    {
        ok = !(left == 0 && right < 0) && integerPower(left, right, &result);
    }
    return ok ? QString::number(result) : NO_VALUE;
}

bool isOperator(const QString& token)
{
    return token == QLatin1String("**") || token == QLatin1String("*") || token == QLatin1String("/") ||
        token == QLatin1String("+") || token == QLatin1String("-");
}

bool isOperand(const QString& token)
{
    return !isOperator(token) && token != QLatin1String("(") && token != QLatin1String(")") &&
        token != QLatin1String("$clog2(") &&
        !(mayHoldComparison(token) && patterns().comparisonOperator.match(token).hasMatch());
}

// Index of the ")" token closing the group opened at start, -1 when it is never closed.
int closingToken(const QStringList& tokens, int start)
{
    int open = 0;
    for (int index = start; index < tokens.size(); ++index)
    {
        const QString& token = tokens.at(index);
        if (token == QLatin1String("(") || token == QLatin1String("$clog2("))
        {
            ++open;
        }
        else if (token == QLatin1String(")") && --open == 0)
        {
            return index;
        }
    }
    return -1;
}

// Position of the ")" closing the "(" at open; the last character when the text ends first.
int closingCharacter(const QString& text, int open)
{
    int count = 1;
    for (int index = open + 1; index < text.size(); ++index)
    {
        if (text.at(index) == QLatin1Char('('))
        {
            ++count;
        }
        else if (text.at(index) == QLatin1Char(')') && --count == 0)
        {
            return index;
        }
    }
    return text.size() - 1;
}

void appendTokens(const QString& text, QStringList& tokens, int depth);

// Appends the tokens of the group opened at open and its ")"; returns where the group ends.
int appendGroup(const QString& text, int open, QStringList& tokens, int depth)
{
    const int close = closingCharacter(text, open);
    const QString inner = close > open + 1 ? text.mid(open + 1, close - open - 1).trimmed() : QString();
    if (depth < MAX_NESTING)
    {
        QStringList innerTokens;
        appendTokens(inner, innerTokens, depth + 1);
        tokens.append(innerTokens);
    }
    else if (!inner.isEmpty())
    {
        tokens.append(inner);
    }
    tokens.append(QStringLiteral(")"));
    return qMax(close, open);
}

struct TokenMatch
{
    int start = -1;
    int length = 0;

    bool found() const { return start >= 0; }
    int end() const { return start + length; }
};

// The leftmost operator, parenthesis or "$clog2(" at or after from. Scanned by hand: a pattern
// match with an offset checks the whole text again each time, which makes long texts quadratic.
TokenMatch findToken(const QString& text, int from)
{
    static const QString clog2Call = QStringLiteral("$clog2(");
    for (int index = from; index < text.size(); ++index)
    {
        const QChar character = text.at(index);
        const QChar following = index + 1 < text.size() ? text.at(index + 1) : QChar();
        int length = 0;
        if (character == QLatin1Char('$'))
        {
            length = text.midRef(index, clog2Call.size()) == clog2Call ? clog2Call.size() : 0;
        }
        else if (character == QLatin1Char('*'))
        {
            length = following == QLatin1Char('*') ? 2 : 1;
        }
        else if (character == QLatin1Char('<') || character == QLatin1Char('>'))
        {
            length = following == QLatin1Char('=') ? 2 : 1;
        }
        else if (character == QLatin1Char('!') || character == QLatin1Char('='))
        {
            length = following == QLatin1Char('=') ? 2 : 0;
        }
        else if (QStringLiteral("()/+-").contains(character))
        {
            length = 1;
        }
        if (length > 0)
        {
            return {index, length};
        }
    }
    return {};
}

void appendTokens(const QString& text, QStringList& tokens, int depth)
{
    int position = 0;
    TokenMatch match = findToken(text, position);
    while (match.found())
    {
        const QString found = text.mid(match.start, match.length);
        const QString before = text.mid(position, match.start - position).trimmed();
        if (found == QLatin1String("(") || found == QLatin1String("$clog2("))
        {
            if (!before.isEmpty())
            {
                tokens.append(before);
            }
            tokens.append(found);
            position = appendGroup(text, match.end() - 1, tokens, depth) + 1;
        }
        else if (!before.isEmpty() || (!tokens.isEmpty() && tokens.last() == QLatin1String(")")))
        {
            if (!before.isEmpty())
            {
                tokens.append(before);
            }
            tokens.append(found);
            position = match.end();
        }
        else
        {
            // A sign: the operand runs from it to the next token.
            const TokenMatch next = findToken(text, match.end());
            if (!next.found())
            {
                tokens.append(text.mid(match.start).trimmed());
                return;
            }
            tokens.append(text.mid(match.start, next.start - match.start).trimmed());
            tokens.append(text.mid(next.start, next.length));
            position = next.end();
        }
        match = findToken(text, position);
    }

    const QString rest = text.mid(position).trimmed();
    if (!rest.isEmpty())
    {
        tokens.append(rest);
    }
}
}

QString SystemVerilogExpressionParser::numberPattern()
{
    const QString size = QStringLiteral("[1-9]?[0-9]*+");
    const QString sign = QStringLiteral("[sS]?");
    const QString decimal = "(?:" + size + "'" + sign + "[dD]?)?[0-9_]{1,18}";
    const QString hexadecimal = size + "'" + sign + "[hH][0-9a-fA-F_]{1,15}";
    const QString octal = size + "'" + sign + "[oO][0-7_]{1,20}";
    const QString binary = size + "'" + sign + "[bB][01_]{1,62}";
    return "[+-]?(?:" + hexadecimal + "|" + octal + "|" + binary + "|" + decimal + ")";
}

QString SystemVerilogExpressionParser::stringPattern()
{
    return QStringLiteral("\".*\"");
}

QString SystemVerilogExpressionParser::parseExpression(const QString& expression) const
{
    if (isPlainDecimal(expression))
    {
        return QString::number(expression.toLongLong());
    }
    const EvaluationDepthGuard guard;
    if (guard.tooDeep() || !isValidExpression(expression))
    {
        return NO_VALUE;
    }
    if (patterns().stringLiteral.match(expression).hasMatch())
    {
        return expression.trimmed();
    }
    if (nestingDepth(expression) > MAX_NESTING)
    {
        return NO_VALUE;
    }
    if (isArrayExpression(expression))
    {
        return evaluateArray(expression);
    }
    if (mayHoldComparison(expression) && patterns().comparisonTest.match(expression).hasMatch())
    {
        return evaluateComparison(expression);
    }
    return evaluateArithmetic(expression);
}

bool SystemVerilogExpressionParser::isValidExpression(const QString& expression) const
{
    if (isPlainDecimal(expression))
    {
        return true;
    }
    return expression.count(QLatin1Char('(')) == expression.count(QLatin1Char(')')) &&
        expression.count(QLatin1Char('{')) == expression.count(QLatin1Char('}')) &&
        patterns().whole.match(expression).hasMatch();
}

bool SystemVerilogExpressionParser::isPlainValue(const QString& expression) const
{
    return expression.isEmpty() || patterns().numberLiteral.match(expression).hasMatch() ||
        patterns().stringLiteral.match(expression).hasMatch();
}

bool SystemVerilogExpressionParser::isArrayExpression(const QString& expression) const
{
    return expression.contains(QLatin1Char('{')) && expression.contains(QLatin1Char('}'));
}

int SystemVerilogExpressionParser::baseForExpression(const QString& expression) const
{
    int base = 0;
    for (const QString& token : tokenize(expression))
    {
        if (patterns().numberLiteral.match(token).hasMatch())
        {
            base = qMax(base, literalBase(token));
        }
    }
    return base;
}

qreal SystemVerilogExpressionParser::convertToReal(const QString& value) const
{
    if (value.contains(QLatin1Char('.')))
    {
        bool ok = false;
        const double real = literalDigits(value).toDouble(&ok);
        // A real too large for a double stays infinite, so that it never passes for 0.
        return ok || std::isinf(real) ? real : 0;
    }
    qint64 integer = 0;
    return readInteger(value, &integer) ? static_cast<qreal>(integer) : 0;
}

QStringList SystemVerilogExpressionParser::tokenize(const QString& text)
{
    QStringList tokens;
    appendTokens(text, tokens, 0);
    return tokens;
}

QString SystemVerilogExpressionParser::evaluateArray(const QString& expression) const
{
    QStringList elements = expression.trimmed().split(QLatin1Char(','));
    elements.first().remove(patterns().arrayStart);
    elements.last().chop(1);

    QStringList values;
    for (const QString& element : elements)
    {
        values.append(parseExpression(element));
    }
    return "{" + values.join(QLatin1Char(',')) + "}";
}

QString SystemVerilogExpressionParser::evaluateComparison(const QString& expression) const
{
    QString operation;
    QRegularExpressionMatchIterator matches = patterns().comparisonOperator.globalMatch(expression);
    while (matches.hasNext())
    {
        operation = matches.next().captured(0);
    }

    const int at = expression.indexOf(operation);
    const QString left = parseExpression(expression.left(at));
    const QString right = parseExpression(expression.mid(at + operation.size()));
    if (left == NO_VALUE || right == NO_VALUE)
    {
        return NO_VALUE;
    }

    int order = 0;
    qint64 leftInteger = 0;
    qint64 rightInteger = 0;
    if (readInteger(left, &leftInteger) && readInteger(right, &rightInteger))
    {
        order = leftInteger < rightInteger ? -1 : (leftInteger > rightInteger ? 1 : 0);
    }
    else
    {
        const qreal leftReal = convertToReal(left);
        const qreal rightReal = convertToReal(right);
        order = leftReal < rightReal ? -1 : (leftReal > rightReal ? 1 : 0);
    }

    bool holds = false;
    if (operation == QLatin1String("<"))
    {
        holds = order < 0;
    }
    else if (operation == QLatin1String(">"))
    {
        holds = order > 0;
    }
    else if (operation == QLatin1String("<="))
    {
        holds = order <= 0;
    }
    else if (operation == QLatin1String(">="))
    {
        holds = order >= 0;
    }
    else if (operation == QLatin1String("=="))
    {
        holds = order == 0;
    }
    else
    {
        holds = order != 0;
    }
    return holds ? QStringLiteral("1") : QStringLiteral("0");
}

QString SystemVerilogExpressionParser::evaluateArithmetic(const QString& expression) const
{
    QStringList tokens = tokenize(expression);
    if (!reduceClog2Calls(tokens) || !reduceGroups(tokens))
    {
        return NO_VALUE;
    }
    return finalValue(applyOperators(tokens));
}

bool SystemVerilogExpressionParser::reduceClog2Calls(QStringList& tokens) const
{
    for (int call = tokens.indexOf(QStringLiteral("$clog2(")); call >= 0;
         call = tokens.indexOf(QStringLiteral("$clog2("), call))
    {
        const int close = closingToken(tokens, call);
        if (close < 0)
        {
            return false;
        }
        const QString argument = tokens.mid(call + 1, close - call - 1).join(QString());
        tokens[call] = clog2(parseExpression(argument));
        tokens.erase(tokens.begin() + call + 1, tokens.begin() + close + 1);
    }
    return true;
}

bool SystemVerilogExpressionParser::reduceGroups(QStringList& tokens) const
{
    for (int open = tokens.indexOf(QStringLiteral("(")); open >= 0;
         open = tokens.indexOf(QStringLiteral("("), open))
    {
        const int close = closingToken(tokens, open);
        if (close < 0)
        {
            return false;
        }
        tokens[open] = parseExpression(tokens.mid(open + 1, close - open - 1).join(QString()));
        tokens.erase(tokens.begin() + open + 1, tokens.begin() + close + 1);
    }
    return !tokens.contains(QStringLiteral(")"));
}

QString SystemVerilogExpressionParser::applyOperators(QStringList tokens) const
{
    if (tokens.size() % 2 == 0)
    {
        return NO_VALUE;
    }
    for (int index = 0; index < tokens.size(); ++index)
    {
        if (index % 2 == 0 ? !isOperand(tokens.at(index)) : !isOperator(tokens.at(index)))
        {
            return NO_VALUE;
        }
    }

    const QList<QStringList> passes = {
        {QStringLiteral("**")}, {QStringLiteral("*"), QStringLiteral("/")}, {QStringLiteral("+"), QStringLiteral("-")}};
    for (const QStringList& pass : passes)
    {
        QStringList remaining = {tokens.first()};
        for (int index = 1; index < tokens.size(); index += 2)
        {
            const QString& operation = tokens.at(index);
            if (pass.contains(operation))
            {
                remaining.last() = applyOperator(operation, remaining.last(), tokens.at(index + 1));
            }
            else
            {
                remaining << operation << tokens.at(index + 1);
            }
        }
        tokens = remaining;
    }
    return tokens.first();
}

QString SystemVerilogExpressionParser::applyOperator(const QString& operation, const QString& left,
    const QString& right) const
{
    if (left == NO_VALUE || right == NO_VALUE)
    {
        return NO_VALUE;
    }
    qint64 leftInteger = 0;
    qint64 rightInteger = 0;
    if (readInteger(left, &leftInteger) && readInteger(right, &rightInteger))
    {
        return applyIntegerOperator(operation, leftInteger, rightInteger);
    }
    return applyRealOperator(operation, left, right);
}

QString SystemVerilogExpressionParser::applyRealOperator(const QString& operation, const QString& left,
    const QString& right) const
{
    const qreal a = convertToReal(left);
    const qreal b = convertToReal(right);
    qreal result = 0;
    if (operation == QLatin1String("+"))
    {
        result = a + b;
    }
    else if (operation == QLatin1String("-"))
    {
        result = a - b;
    }
    else if (operation == QLatin1String("*"))
    {
        result = a * b;
    }
    else if (operation == QLatin1String("/"))
    {
        if (b == 0)
        {
            return NO_VALUE;
        }
        result = a / b;
    }
    else
    {
        if (a == 0 && b < 0)
        {
            return NO_VALUE;
        }
        result = std::pow(a, b);
    }

    const bool truncates = operation == QLatin1String("/") || (operation == QLatin1String("**") && b < 0);
    if (truncates && !left.contains(QLatin1Char('.')))
    {
        return truncatedText(result);
    }
    return formatReal(result, qMax(decimalCount(left), decimalCount(right)));
}

QString SystemVerilogExpressionParser::clog2(const QString& value) const
{
    if (value == NO_VALUE)
    {
        return NO_VALUE;
    }
    qreal argument = convertToReal(value);
    if (argument < 0 || std::isinf(argument))
    {
        return NO_VALUE;
    }
    if (argument == 1)
    {
        return QStringLiteral("1");
    }
    int halvings = 0;
    while (argument > 1)
    {
        argument /= 2;
        ++halvings;
    }
    return QString::number(halvings);
}

QString SystemVerilogExpressionParser::finalValue(const QString& token) const
{
    if (token == NO_VALUE)
    {
        return NO_VALUE;
    }
    if (token.contains(QLatin1Char('.')))
    {
        const qreal value = convertToReal(token);
        return std::isfinite(value) ? QString::number(value, 'f', decimalCount(token)) : NO_VALUE;
    }
    qint64 integer = 0;
    return readInteger(token, &integer) ? QString::number(integer) : QStringLiteral("0");
}
