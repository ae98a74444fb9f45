#include "ExpressionValues.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
using Operation = ExpressionValues::Operation;

// Significant digits of the fraction of a system function's real result: what a double holds.
constexpr int FUNCTION_PRECISION = 15;

struct LiteralPatterns
{
    LiteralPatterns() :
        size(QStringLiteral("([1-9][0-9_]*)?(?=')")),
        baseMark(QStringLiteral("'[sS]?[dDbBoOhH]?")),
        baseLetter(QStringLiteral("'[sS]?([dDbBoOhH]?)"))
    {
        size.optimize();
        baseMark.optimize();
        baseLetter.optimize();
    }

    QRegularExpression size;
    QRegularExpression baseMark;
    QRegularExpression baseLetter;
};

const LiteralPatterns& literalPatterns()
{
    static const LiteralPatterns compiled;
    return compiled;
}

QString literalDigits(const QString& literal)
{
    QString digits = literal;
    digits.remove(literalPatterns().size);
    digits.remove(literalPatterns().baseMark);
    digits.remove(QLatin1Char('_'));
    return digits;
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
    return fitsInteger(whole) ? QString::number(static_cast<qint64>(whole)) : ExpressionValues::noValue();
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
        return ExpressionValues::noValue();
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
        return ExpressionValues::noValue();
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

// Shifts count in 64 bits; a count outside 0..63 shifts every bit out.
qint64 shifted(qint64 value, qint64 count, bool left, bool arithmetic)
{
    const bool outside = count < 0 || count > 63;
    if (left)
    {
        return outside ? 0 : static_cast<qint64>(static_cast<quint64>(value) << count);
    }
    if (arithmetic)
    {
        return outside ? (value < 0 ? -1 : 0) : value >> count;
    }
    return outside ? 0 : static_cast<qint64>(static_cast<quint64>(value) >> count);
}

bool applyIntegerOperator(Operation operation, qint64 left, qint64 right, qint64* result)
{
    const bool dividesOverflow = left == std::numeric_limits<qint64>::min() && right == -1;
    switch (operation)
    {
    case Operation::Add:
        return !__builtin_add_overflow(left, right, result);
    case Operation::Subtract:
        return !__builtin_sub_overflow(left, right, result);
    case Operation::Multiply:
        return !__builtin_mul_overflow(left, right, result);
    case Operation::Divide:
        *result = right != 0 && !dividesOverflow ? left / right : 0;
        return right != 0 && !dividesOverflow;
    case Operation::Remainder:
        *result = right != 0 && !dividesOverflow ? left % right : 0;
        return right != 0;
    default:
        return !(left == 0 && right < 0) && integerPower(left, right, result);
    }
}

QString applyRealOperator(Operation operation, const QString& left, const QString& right)
{
    const double a = ExpressionValues::toReal(left);
    const double b = ExpressionValues::toReal(right);
    double result = 0;
    switch (operation)
    {
    case Operation::Add:
        result = a + b;
        break;
    case Operation::Subtract:
        result = a - b;
        break;
    case Operation::Multiply:
        result = a * b;
        break;
    case Operation::Divide:
        if (b == 0)
        {
            return ExpressionValues::noValue();
        }
        result = a / b;
        break;
    default:
        if (a == 0 && b < 0)
        {
            return ExpressionValues::noValue();
        }
        result = std::pow(a, b);
        break;
    }

    const bool truncates = operation == Operation::Divide || (operation == Operation::Power && b < 0);
    if (truncates && !left.contains(QLatin1Char('.')))
    {
        return truncatedText(result);
    }
    return formatReal(result, qMax(decimalCount(left), decimalCount(right)));
}

QString arithmetic(Operation operation, const QString& left, const QString& right)
{
    qint64 leftInteger = 0;
    qint64 rightInteger = 0;
    if (ExpressionValues::readInteger(left, &leftInteger) && ExpressionValues::readInteger(right, &rightInteger))
    {
        qint64 result = 0;
        return applyIntegerOperator(operation, leftInteger, rightInteger, &result) ? QString::number(result)
                                                                                  : ExpressionValues::noValue();
    }
    // The remainder, like the bitwise operators, is defined on integers only.
    return operation == Operation::Remainder ? ExpressionValues::noValue() : applyRealOperator(operation, left, right);
}

// -1, 0 or 1 as left is below, equal to or above right.
int order(const QString& left, const QString& right)
{
    qint64 leftInteger = 0;
    qint64 rightInteger = 0;
    if (ExpressionValues::readInteger(left, &leftInteger) && ExpressionValues::readInteger(right, &rightInteger))
    {
        return leftInteger < rightInteger ? -1 : (leftInteger > rightInteger ? 1 : 0);
    }
    const double leftReal = ExpressionValues::toReal(left);
    const double rightReal = ExpressionValues::toReal(right);
    return leftReal < rightReal ? -1 : (leftReal > rightReal ? 1 : 0);
}

QString truthText(bool holds)
{
    return holds ? QStringLiteral("1") : QStringLiteral("0");
}

bool isComparison(Operation operation)
{
    return operation >= Operation::Less && operation <= Operation::NotEqual;
}

QString comparison(Operation operation, const QString& left, const QString& right)
{
    const ExpressionValues::Kind leftKind = ExpressionValues::kindOf(left);
    const ExpressionValues::Kind rightKind = ExpressionValues::kindOf(right);
    const bool equality = operation == Operation::Equal || operation == Operation::NotEqual;
    if (leftKind == ExpressionValues::Kind::String && rightKind == ExpressionValues::Kind::String && equality)
    {
        return truthText((left == right) == (operation == Operation::Equal));
    }
    if (leftKind != ExpressionValues::Kind::Number || rightKind != ExpressionValues::Kind::Number)
    {
        return ExpressionValues::noValue();
    }

    const int relation = order(left, right);
    switch (operation)
    {
    case Operation::Less:
        return truthText(relation < 0);
    case Operation::Greater:
        return truthText(relation > 0);
    case Operation::LessOrEqual:
        return truthText(relation <= 0);
    case Operation::GreaterOrEqual:
        return truthText(relation >= 0);
    default:
        return truthText((relation == 0) == (operation == Operation::Equal));
    }
}

// 1 for true, 0 for false, -1 for a value that is neither.
int truthOf(const QString& value)
{
    if (ExpressionValues::kindOf(value) != ExpressionValues::Kind::Number)
    {
        return -1;
    }
    qint64 integer = 0;
    if (ExpressionValues::readInteger(value, &integer))
    {
        return integer != 0 ? 1 : 0;
    }
    return ExpressionValues::toReal(value) != 0 ? 1 : 0;
}

// A known side decides on its own (0 && x is 0, 1 || x is 1), as four-state logic has it.
QString logical(bool conjunction, const QString& left, const QString& right)
{
    const int leftTruth = truthOf(left);
    const int rightTruth = truthOf(right);
    const int deciding = conjunction ? 0 : 1;
    if (leftTruth == deciding || rightTruth == deciding)
    {
        return truthText(!conjunction);
    }
    if (leftTruth < 0 || rightTruth < 0)
    {
        return ExpressionValues::noValue();
    }
    return truthText(conjunction);
}

QString bitwise(Operation operation, const QString& left, const QString& right)
{
    qint64 a = 0;
    qint64 b = 0;
    if (!ExpressionValues::readInteger(left, &a) || !ExpressionValues::readInteger(right, &b))
    {
        return ExpressionValues::noValue();
    }
    switch (operation)
    {
    case Operation::BitwiseAnd:
        return QString::number(a & b);
    case Operation::BitwiseOr:
        return QString::number(a | b);
    case Operation::BitwiseXor:
        return QString::number(a ^ b);
    case Operation::BitwiseXnor:
        return QString::number(~(a ^ b));
    case Operation::ShiftLeft:
        return QString::number(shifted(a, b, true, false));
    default:
        return QString::number(shifted(a, b, false, operation == Operation::ArithmeticShiftRight));
    }
}

QString clog2(const QString& value)
{
    double argument = ExpressionValues::toReal(value);
    if (argument < 0 || std::isinf(argument))
    {
        return ExpressionValues::noValue();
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

QString power(const QString& base, const QString& exponent)
{
    qint64 baseInteger = 0;
    qint64 exponentInteger = 0;
    if (ExpressionValues::readInteger(base, &baseInteger) &&
        ExpressionValues::readInteger(exponent, &exponentInteger) && exponentInteger >= 0)
    {
        qint64 result = 0;
        return integerPower(baseInteger, exponentInteger, &result) ? QString::number(result)
                                                                   : ExpressionValues::noValue();
    }
    const double a = ExpressionValues::toReal(base);
    const double b = ExpressionValues::toReal(exponent);
    if (a == 0 && b < 0)
    {
        return ExpressionValues::noValue();
    }
    const double result = std::pow(a, b);
    return std::isnan(result) ? ExpressionValues::noValue() : formatReal(result, FUNCTION_PRECISION);
}

// A real function of one argument; no value outside its domain.
QString realFunction(const QString& argument, const std::function<bool(double)>& inDomain,
    double (*function)(double))
{
    const double value = ExpressionValues::toReal(argument);
    if (!inDomain(value))
    {
        return ExpressionValues::noValue();
    }
    const double result = function(value);
    return std::isnan(result) ? ExpressionValues::noValue() : formatReal(result, FUNCTION_PRECISION);
}

QString rounded(const QString& argument, double (*rounding)(double))
{
    qint64 integer = 0;
    if (ExpressionValues::readInteger(argument, &integer))
    {
        return QString::number(integer);
    }
    return formatReal(rounding(ExpressionValues::toReal(argument)), 0);
}

// Decimal digits with an optional minus, the form of nearly every operand and result.
bool readPlainDecimal(const QString& text, qint64* value)
{
    const int first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= first || text.size() - first > 19)
    {
        return false;
    }
    for (int index = first; index < text.size(); ++index)
    {
        const ushort code = text.at(index).unicode();
        if (code < '0' || code > '9')
        {
            return false;
        }
    }
    bool ok = false;
    *value = text.toLongLong(&ok, 10);
    return ok;
}

const QHash<QString, int>& functionArguments()
{
    static const QHash<QString, int> counts = {{QStringLiteral("$clog2"), 1}, {QStringLiteral("$pow"), 2},
        {QStringLiteral("$sqrt"), 1}, {QStringLiteral("$ln"), 1}, {QStringLiteral("$log10"), 1},
        {QStringLiteral("$exp"), 1}, {QStringLiteral("$floor"), 1}, {QStringLiteral("$ceil"), 1}};
    return counts;
}
}

const QString& ExpressionValues::noValue()
{
    static const QString none = QStringLiteral("x");
    return none;
}

ExpressionValues::Kind ExpressionValues::kindOf(const QString& value)
{
    if (value.isEmpty())
    {
        return Kind::Number;
    }
    switch (value.at(0).unicode())
    {
    case 'x':
        return value.size() == 1 ? Kind::None : Kind::Number;
    case '"':
        return Kind::String;
    case '{':
        return Kind::Array;
    default:
        return Kind::Number;
    }
}

bool ExpressionValues::readInteger(const QString& text, qint64* value)
{
    if (readPlainDecimal(text, value))
    {
        return true;
    }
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

double ExpressionValues::toReal(const QString& value)
{
    if (value.contains(QLatin1Char('.')))
    {
        bool ok = false;
        const double real = literalDigits(value).toDouble(&ok);
        // A real too large for a double stays infinite, so that it never passes for 0.
        return ok || std::isinf(real) ? real : 0;
    }
    qint64 integer = 0;
    return readInteger(value, &integer) ? static_cast<double>(integer) : 0;
}

int ExpressionValues::literalBase(const QString& literal)
{
    const QRegularExpressionMatch match = literalPatterns().baseLetter.match(literal);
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

ExpressionValues::Operation ExpressionValues::binaryOperation(const QString& text)
{
    static const QHash<QString, Operation> operations = {{QStringLiteral("**"), Operation::Power},
        {QStringLiteral("*"), Operation::Multiply}, {QStringLiteral("/"), Operation::Divide},
        {QStringLiteral("%"), Operation::Remainder}, {QStringLiteral("+"), Operation::Add},
        {QStringLiteral("-"), Operation::Subtract}, {QStringLiteral("<<"), Operation::ShiftLeft},
        {QStringLiteral("<<<"), Operation::ShiftLeft}, {QStringLiteral(">>"), Operation::ShiftRight},
        {QStringLiteral(">>>"), Operation::ArithmeticShiftRight}, {QStringLiteral("<"), Operation::Less},
        {QStringLiteral("<="), Operation::LessOrEqual}, {QStringLiteral(">"), Operation::Greater},
        {QStringLiteral(">="), Operation::GreaterOrEqual}, {QStringLiteral("=="), Operation::Equal},
        {QStringLiteral("!="), Operation::NotEqual}, {QStringLiteral("&"), Operation::BitwiseAnd},
        {QStringLiteral("^"), Operation::BitwiseXor}, {QStringLiteral("~^"), Operation::BitwiseXnor},
        {QStringLiteral("^~"), Operation::BitwiseXnor}, {QStringLiteral("|"), Operation::BitwiseOr},
        {QStringLiteral("&&"), Operation::LogicalAnd}, {QStringLiteral("||"), Operation::LogicalOr}};
    return operations.value(text, Operation::None);
}

ExpressionValues::Operation ExpressionValues::unaryOperation(const QString& text)
{
    static const QHash<QString, Operation> operations = {{QStringLiteral("+"), Operation::Plus},
        {QStringLiteral("-"), Operation::Minus}, {QStringLiteral("!"), Operation::Not},
        {QStringLiteral("~"), Operation::Complement}};
    return operations.value(text, Operation::None);
}

int ExpressionValues::precedenceOf(Operation operation)
{
    switch (operation)
    {
    case Operation::Power:
        return 13;
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::Remainder:
        return 12;
    case Operation::Add:
    case Operation::Subtract:
        return 11;
    case Operation::ShiftLeft:
    case Operation::ShiftRight:
    case Operation::ArithmeticShiftRight:
        return 10;
    case Operation::Less:
    case Operation::LessOrEqual:
    case Operation::Greater:
    case Operation::GreaterOrEqual:
        return 9;
    case Operation::Equal:
    case Operation::NotEqual:
        return 8;
    case Operation::BitwiseAnd:
        return 7;
    case Operation::BitwiseXor:
    case Operation::BitwiseXnor:
        return 6;
    case Operation::BitwiseOr:
        return 5;
    case Operation::LogicalAnd:
        return 4;
    case Operation::LogicalOr:
        return 3;
    default:
        return -1;
    }
}

QString ExpressionValues::applyBinary(Operation operation, const QString& left, const QString& right)
{
    if (operation == Operation::LogicalAnd || operation == Operation::LogicalOr)
    {
        return logical(operation == Operation::LogicalAnd, left, right);
    }
    if (kindOf(left) == Kind::None || kindOf(right) == Kind::None)
    {
        return noValue();
    }
    if (isComparison(operation))
    {
        return comparison(operation, left, right);
    }
    if (kindOf(left) != Kind::Number || kindOf(right) != Kind::Number)
    {
        return noValue();
    }
    return operation <= Operation::Subtract ? arithmetic(operation, left, right) : bitwise(operation, left, right);
}

QString ExpressionValues::applyUnary(Operation operation, const QString& operand)
{
    if (kindOf(operand) != Kind::Number)
    {
        return noValue();
    }
    if (operation == Operation::Plus)
    {
        return operand;
    }
    if (operation == Operation::Not)
    {
        return truthText(truthOf(operand) == 0);
    }
    qint64 integer = 0;
    const bool isInteger = readInteger(operand, &integer);
    if (operation == Operation::Complement)
    {
        return isInteger ? QString::number(~integer) : noValue();
    }
    if (isInteger)
    {
        qint64 negated = 0;
        return __builtin_sub_overflow(qint64(0), integer, &negated) ? noValue() : QString::number(negated);
    }
    // A real keeps its written decimals: -1.50 stays -1.50.
    return operand.startsWith(QLatin1Char('-')) ? operand.mid(1) : QLatin1Char('-') + operand;
}

QString ExpressionValues::choose(const QString& condition, const QString& whenTrue, const QString& whenFalse)
{
    const int truth = truthOf(condition);
    if (truth < 0)
    {
        return noValue();
    }
    return truth == 1 ? whenTrue : whenFalse;
}

bool ExpressionValues::isFunction(const QString& name)
{
    return functionArguments().contains(name);
}

int ExpressionValues::argumentCount(const QString& name)
{
    return functionArguments().value(name, -1);
}

QString ExpressionValues::applyFunction(const QString& name, const QStringList& arguments)
{
    for (const QString& argument : arguments)
    {
        if (kindOf(argument) != Kind::Number)
        {
            return noValue();
        }
    }
    const QString& argument = arguments.first();
    if (name == QLatin1String("$clog2"))
    {
        return clog2(argument);
    }
    if (name == QLatin1String("$pow"))
    {
        return power(argument, arguments.at(1));
    }
    if (name == QLatin1String("$sqrt"))
    {
        return realFunction(argument, [](double value) { return value >= 0; }, std::sqrt);
    }
    if (name == QLatin1String("$ln"))
    {
        return realFunction(argument, [](double value) { return value > 0; }, std::log);
    }
    if (name == QLatin1String("$log10"))
    {
        return realFunction(argument, [](double value) { return value > 0; }, std::log10);
    }
    if (name == QLatin1String("$exp"))
    {
        return realFunction(argument, [](double) { return true; }, std::exp);
    }
    using Rounding = double (*)(double);
    return rounded(argument, name == QLatin1String("$floor") ? static_cast<Rounding>(std::floor)
                                                             : static_cast<Rounding>(std::ceil));
}

QString ExpressionValues::finalValue(const QString& value)
{
    const Kind kind = kindOf(value);
    if (kind != Kind::Number)
    {
        return value;
    }
    if (value.contains(QLatin1Char('.')))
    {
        const double real = toReal(value);
        return std::isfinite(real) ? QString::number(real, 'f', decimalCount(value)) : noValue();
    }
    qint64 integer = 0;
    return readInteger(value, &integer) ? QString::number(integer) : QStringLiteral("0");
}
