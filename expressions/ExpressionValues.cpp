/*
 * Computes with values held as text: each operation parses its operand strings, works on a 128-bit
 * integer or a double, and formats the result as text again. applyBinary, applyUnary and
 * applyFunction sort operands by kindOf first and then hand them to the helpers above them, which
 * try readInteger and fall back to toReal. A "." in the text is what separates a real from an
 * integer, so formatting decides how a result is read by the next operation. Failures are not
 * thrown but travel on as the text "x". The shared state is a handful of static tables and
 * patterns, built on first use and constant afterwards.
 */
#include "ExpressionValues.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace
{
using Operation = ExpressionValues::Operation;
using Integer = ExpressionValues::Integer;

// The limits are computed in 128 bits, because 1 << 63 and 1 << 64 would overflow a 64-bit type.
// The range is lopsided: it joins the signed minimum, -2^63, to the unsigned maximum, 2^64 - 1.
constexpr Integer SMALLEST_INTEGER = -(Integer(1) << 63);
constexpr Integer LARGEST_INTEGER = (Integer(1) << 64) - 1;
constexpr Integer LARGEST_SIGNED = (Integer(1) << 63) - 1;

// Significant digits of the fraction of a system function's real result: what a double holds.
constexpr int FUNCTION_PRECISION = 15;

// The size pattern looks ahead to the quote without consuming it, so it finds the 8 in 8'hFF but
// nothing in a plain 8. The two base patterns match the same text; only baseLetter captures the
// letter.
struct LiteralPatterns
{
    LiteralPatterns() :
        size(QStringLiteral("([1-9][0-9_]*)?(?=')")),
        baseMark(QStringLiteral("'[sS]?[dDbBoOhH]?")),
        baseLetter(QStringLiteral("'[sS]?([dDbBoOhH]?)"))
    {
        // Without optimize() Qt may put off compiling a pattern until it has been used.
        size.optimize();
        baseMark.optimize();
        baseLetter.optimize();
    }

    QRegularExpression size;
    QRegularExpression baseMark;
    QRegularExpression baseLetter;
};

// One set serves every call, since building the expressions for each literal would cost far more
// than matching them.
const LiteralPatterns& literalPatterns()
{
    static const LiteralPatterns compiled;
    return compiled;
}

// Reduces a literal to its sign and digits: -8'hF_F becomes -FF. The size has to go before the
// base mark, because its pattern needs the quote that the base mark removal takes away.
QString literalDigits(const QString& literal)
{
    QString digits = literal;
    digits.remove(literalPatterns().size);
    digits.remove(literalPatterns().baseMark);
    digits.remove(QLatin1Char('_'));
    return digits;
}

// Written decimals, trailing zeros included: "1.50" has 2 and "7" has 0. The count sets the
// precision of results, so it is taken from the text and not from the parsed double.
int decimalCount(const QString& text)
{
    if (text.count(QLatin1Char('.')) != 1)
    {
        return 0;
    }
    return text.size() - text.indexOf(QLatin1Char('.')) - 1;
}

// Both bounds are powers of two and therefore exact as doubles. The upper one is excluded because
// 2^63 itself no longer fits a qint64, and casting a double outside the type's range is undefined.
// NaN and infinities fail here too.
bool fitsInteger(double value)
{
    return std::isfinite(value) && value >= -9223372036854775808.0 && value < 9223372036854775808.0;
}

// Cuts toward zero, so 3.9 gives "3" and -3.9 gives "-3".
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
    // The 'g' format turns to an exponent for small fractions. With precision 4, 0.00001234 comes
    // out as "1.234e-05": the exponent -5 asks for four zeros, the mantissa without its point is
    // 1234, and the result is ".00001234".
    const int exponentAt = general.indexOf(QLatin1Char('e'));
    if (exponentAt < 0)
    {
        return general.mid(1);
    }
    const int exponent = general.mid(exponentAt + 1).toInt();
    const QString mantissa = general.left(exponentAt).remove(QLatin1Char('.'));
    return "." + QString(-exponent - 1, QLatin1Char('0')) + mantissa;
}

// Writes whole part and fraction separately, so the precision counts significant digits of the
// fraction alone, however large the whole part is. A whole result gets no ".", so 1.5 + 1.5 yields
// "3", which later operations read as an integer.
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
        // Rounding may carry into the whole part: 2.96 with precision 1 has the fraction 0.96,
        // which rounds to "1", and the result becomes "3".
        fraction = fractionText(fractionPart, qMax(precision, 1));
        if (fraction == QLatin1String("1"))
        {
            ++magnitude;
            fraction.clear();
        }
    }

    // Reals keep to the signed 64-bit range, whose negative side reaches one further, while
    // integers may go up to 2^64 - 1.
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

// The product of two integers in range; false when it leaves the range.
bool multiplied(Integer left, Integer right, Integer* result)
{
    using Magnitude = unsigned __int128;
    const bool negative = (left < 0) != (right < 0);
    // Two factors near 2^64 give a product near 2^128, too large for the signed Integer, so the
    // magnitudes are multiplied unsigned and the sign is put back after the range check.
    const Magnitude magnitude = static_cast<Magnitude>(left < 0 ? -left : left) *
        static_cast<Magnitude>(right < 0 ? -right : right);
    if (magnitude > static_cast<Magnitude>(negative ? -SMALLEST_INTEGER : LARGEST_INTEGER))
    {
        return false;
    }
    *result = negative ? -static_cast<Integer>(magnitude) : static_cast<Integer>(magnitude);
    return true;
}

// Power by repeated squaring, giving up as soon as a factor leaves the range. For a negative
// exponent the true result is a fraction and is cut to 0, except for bases 1 and -1. A base of 0
// with a negative exponent must be ruled out by the caller.
bool integerPower(Integer base, Integer exponent, Integer* result)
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

    // For 3 ** 5 the lowest bit of 5 makes power 3 and base 9, the next bit only squares base to
    // 81, and the last bit gives 3 * 81 = 243.
    Integer power = 1;
    while (exponent > 0)
    {
        if ((exponent & 1) && !multiplied(power, base, &power))
        {
            return false;
        }
        exponent >>= 1;
        // The base is squared only while exponent bits remain. Otherwise 4294967296 ** 1 would
        // fail on a square of 2^64 that the result never uses.
        if (exponent > 0 && !multiplied(base, base, &base))
        {
            return false;
        }
    }
    *result = power;
    return true;
}

// The bit operators work on 64-bit patterns. A value above the signed range can only be
// unsigned, and so is the pattern made from it; any other pattern reads as signed.
bool isUnsignedOnly(Integer value)
{
    return value > LARGEST_SIGNED;
}

// The same 64 one bits read as 18446744073709551615 when unsigned and as -1 when signed.
Integer fromBits(quint64 bits, bool asUnsigned)
{
    return asUnsigned ? static_cast<Integer>(bits) : static_cast<Integer>(static_cast<qint64>(bits));
}

// Shifts count in 64 bits; a count outside 0..63 shifts every bit out. An unsigned value shifts
// in zeros even where the shift is arithmetic.
Integer shifted(Integer value, Integer count, bool left, bool arithmetic)
{
    const bool asUnsigned = isUnsignedOnly(value);
    const quint64 bits = static_cast<quint64>(value);
    // C++ leaves a shift by 64 or more, or by a negative count, undefined, so such counts never
    // reach the shift operators below.
    const bool outside = count < 0 || count > 63;
    if (left)
    {
        return fromBits(outside ? 0 : bits << count, asUnsigned);
    }
    if (arithmetic && !asUnsigned)
    {
        // The sign bit is copied in: -8 >>> 1 is -4, and a count outside the range leaves -1 for a
        // negative value. The logical shift below turns -1 >> 1 into 9223372036854775807 instead.
        const qint64 signedValue = static_cast<qint64>(bits);
        return outside ? (signedValue < 0 ? -1 : 0) : signedValue >> count;
    }
    return fromBits(outside ? 0 : bits >> count, asUnsigned);
}

// Returns false when there is no result in range; what was written to result is then meaningless
// and must be dropped. Sums and differences of two values in range cannot overflow 128 bits, so
// checking them afterwards is enough.
bool applyIntegerOperator(Operation operation, Integer left, Integer right, Integer* result)
{
    switch (operation)
    {
    case Operation::Add:
        *result = left + right;
        return ExpressionValues::inRange(*result);
    case Operation::Subtract:
        *result = left - right;
        return ExpressionValues::inRange(*result);
    case Operation::Multiply:
        return multiplied(left, right, result);
    case Operation::Divide:
        *result = right != 0 ? left / right : 0;
        // Division truncates toward zero, -7 / 2 being -3. It can leave the range as well:
        // 18446744073709551615 / -1 lies far below the signed minimum.
        return right != 0 && ExpressionValues::inRange(*result);
    case Operation::Remainder:
        *result = right != 0 ? left % right : 0;
        return right != 0;
    default:
        // Power is the one operation left for this branch, as arithmetic receives nothing beyond
        // Subtract. 0 to a negative power would be a division by zero.
        return !(left == 0 && right < 0) && integerPower(left, right, result);
    }
}

// Used once at least one operand is not an integer. NaN and results too large need no check here,
// since truncatedText and formatReal turn them into no value.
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

    // The left operand's form decides: 7 / 2.0 is cut to "3", while 7.0 / 2 gives "3.5". A
    // negative power counts as a division too, so 2 ** -1.0 gives "0" and 2.0 ** -1 gives "0.5".
    const bool truncates = operation == Operation::Divide || (operation == Operation::Power && b < 0);
    if (truncates && !left.contains(QLatin1Char('.')))
    {
        return truncatedText(result);
    }
    // The more precise operand sets the digits: 10.0 / 3 keeps one digit of the fraction, "3.3",
    // and 10.00 / 3 keeps two, "3.33".
    return formatReal(result, qMax(decimalCount(left), decimalCount(right)));
}

// Two integers are worked out exactly; a single real operand moves the whole operation to double
// precision.
QString arithmetic(Operation operation, const QString& left, const QString& right)
{
    Integer leftInteger = 0;
    Integer rightInteger = 0;
    if (ExpressionValues::readInteger(left, &leftInteger) && ExpressionValues::readInteger(right, &rightInteger))
    {
        Integer result = 0;
        return applyIntegerOperator(operation, leftInteger, rightInteger, &result)
            ? ExpressionValues::integerText(result)
            : ExpressionValues::noValue();
    }
    // The remainder, like the bitwise operators, is defined on integers only.
    return operation == Operation::Remainder ? ExpressionValues::noValue() : applyRealOperator(operation, left, right);
}

// -1, 0 or 1 as left is below, equal to or above right.
int order(const QString& left, const QString& right)
{
    Integer leftInteger = 0;
    Integer rightInteger = 0;
    // Integers are compared as such, because doubles cannot tell 9007199254740993 from
    // 9007199254740992.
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

// Relies on Less through NotEqual standing side by side in the enum; an operation inserted between
// them would count as a comparison.
bool isComparison(Operation operation)
{
    return operation >= Operation::Less && operation <= Operation::NotEqual;
}

// Strings can only be tested for equality, and only against strings. Ordering them, or comparing a
// string with a number, has no value.
QString comparison(Operation operation, const QString& left, const QString& right)
{
    const ExpressionValues::Kind leftKind = ExpressionValues::kindOf(left);
    const ExpressionValues::Kind rightKind = ExpressionValues::kindOf(right);
    const bool equality = operation == Operation::Equal || operation == Operation::NotEqual;
    if (leftKind == ExpressionValues::Kind::String && rightKind == ExpressionValues::Kind::String && equality)
    {
        // The outer == flips the answer for NotEqual: differing texts make false == false, which
        // is "1".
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
    Integer integer = 0;
    if (ExpressionValues::readInteger(value, &integer))
    {
        return integer != 0 ? 1 : 0;
    }
    // Any real other than zero is true, 0.5 included, as nothing is rounded first.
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
    // With neither side deciding, one unknown leaves the result open: x && 1 is x, whereas x && 0
    // was already settled as 0.
    if (leftTruth < 0 || rightTruth < 0)
    {
        return ExpressionValues::noValue();
    }
    return truthText(conjunction);
}

// Integers only; a real operand gives no value. The inputs become 64-bit patterns, negative ones
// in two's complement.
QString bitwise(Operation operation, const QString& left, const QString& right)
{
    Integer a = 0;
    Integer b = 0;
    if (!ExpressionValues::readInteger(left, &a) || !ExpressionValues::readInteger(right, &b))
    {
        return ExpressionValues::noValue();
    }
    // One operand above the signed range makes the result unsigned: 18446744073709551615 & -1
    // stays 18446744073709551615. Shifts ignore this flag and go by their left operand alone,
    // since the count has no say in the sign.
    const bool asUnsigned = isUnsignedOnly(a) || isUnsignedOnly(b);
    const quint64 x = static_cast<quint64>(a);
    const quint64 y = static_cast<quint64>(b);
    switch (operation)
    {
    case Operation::BitwiseAnd:
        return ExpressionValues::integerText(fromBits(x & y, asUnsigned));
    case Operation::BitwiseOr:
        return ExpressionValues::integerText(fromBits(x | y, asUnsigned));
    case Operation::BitwiseXor:
        return ExpressionValues::integerText(fromBits(x ^ y, asUnsigned));
    case Operation::BitwiseXnor:
        return ExpressionValues::integerText(fromBits(~(x ^ y), asUnsigned));
    case Operation::ShiftLeft:
        return ExpressionValues::integerText(shifted(a, b, true, false));
    default:
        return ExpressionValues::integerText(shifted(a, b, false, operation == Operation::ArithmeticShiftRight));
    }
}

// Counts how often the argument can be halved until it is no more than 1: 8 takes 3 steps, 9 takes
// 4 (4.5, 2.25, 1.125, 0.5625), and 0 takes none.
QString clog2(const QString& value)
{
    double argument = ExpressionValues::toReal(value);
    // Infinity has to be caught here, because halving it gives infinity again and the loop would
    // not end.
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

// Differs from the ** operator on a negative integer exponent: $pow(2, -1) goes through doubles
// and gives "0.5", where 2 ** -1 is cut to "0". With an exponent of 0 or more, integers stay
// exact.
QString power(const QString& base, const QString& exponent)
{
    Integer baseInteger = 0;
    Integer exponentInteger = 0;
    if (ExpressionValues::readInteger(base, &baseInteger) &&
        ExpressionValues::readInteger(exponent, &exponentInteger) && exponentInteger >= 0)
    {
        Integer result = 0;
        return integerPower(baseInteger, exponentInteger, &result) ? ExpressionValues::integerText(result)
                                                                   : ExpressionValues::noValue();
    }
    const double a = ExpressionValues::toReal(base);
    const double b = ExpressionValues::toReal(exponent);
    if (a == 0 && b < 0)
    {
        return ExpressionValues::noValue();
    }
    // A negative base with a fractional exponent has no real result, and std::pow reports that as
    // NaN.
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
    // A result can still be too large for a value, as with $exp(100); formatReal then gives no
    // value.
    const double result = function(value);
    return std::isnan(result) ? ExpressionValues::noValue() : formatReal(result, FUNCTION_PRECISION);
}

QString rounded(const QString& argument, double (*rounding)(double))
{
    Integer integer = 0;
    // An integer is its own floor and ceiling. Returning it directly keeps every digit, which a
    // detour through a double would lose above 2^53, and also keeps values above the signed range.
    if (ExpressionValues::readInteger(argument, &integer))
    {
        return ExpressionValues::integerText(integer);
    }
    return formatReal(rounding(ExpressionValues::toReal(argument)), 0);
}

// Digits in the base with an optional sign; false when they do not form an integer in range.
bool readSigned(QString digits, int base, Integer* value)
{
    digits = digits.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
    {
        digits.remove(0, 1);
    }
    // One sign is already gone. A second one is refused here because toULongLong accepts a leading
    // "+" by itself, which would let "-+5" through.
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
    {
        return false;
    }
    bool ok = false;
    const quint64 magnitude = digits.toULongLong(&ok, base);
    if (!ok)
    {
        return false;
    }
    // The magnitude may use all 64 bits, but a negative value may not: -9223372036854775809
    // converts without error and is only stopped by the range check.
    const Integer integer = negative ? -static_cast<Integer>(magnitude) : static_cast<Integer>(magnitude);
    if (!ExpressionValues::inRange(integer))
    {
        return false;
    }
    *value = integer;
    return true;
}

// Decimal digits with an optional minus, the form of nearly every operand and result.
bool readPlainDecimal(const QString& text, Integer* value)
{
    const int first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // 20 digits are enough for 18446744073709551615, the largest value. A longer run is not
    // rejected for good: readInteger tries its general path next, which still reads a number
    // padded with zeros.
    if (text.size() <= first || text.size() - first > 20)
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
    return readSigned(text, 10, value);
}

// The table answers both isFunction and argumentCount. A function added here also needs its own
// branch in applyFunction, or it would be computed as $ceil.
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

// Only the first character is looked at, plus the length for "x". An empty text counts as a
// number, and finalValue gives it out as "0".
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

// Tries the plain decimal form first, so that most operands never touch the regular expressions.
// On false, value is left as it was.
bool ExpressionValues::readInteger(const QString& text, Integer* value)
{
    if (readPlainDecimal(text, value))
    {
        return true;
    }
    // A "." makes the text a real even when its value is whole, so "3.0" is no integer and keeps
    // later divisions from being truncated.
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
    if (!text.contains(QLatin1Char('\'')))
    {
        // Without a base mark the literal is decimal and only its underscores go.
        return readSigned(QString(text).remove(QLatin1Char('_')), 10, value);
    }
    return readSigned(literalDigits(text), literalBase(text), value);
}

bool ExpressionValues::inRange(Integer value)
{
    return value >= SMALLEST_INTEGER && value <= LARGEST_INTEGER;
}

// QString::number has no 128-bit form, so negatives pass through the signed and the rest through
// the unsigned type. A value outside the range would lose its upper bits; callers check that
// first.
QString ExpressionValues::integerText(Integer value)
{
    return value < 0 ? QString::number(static_cast<qint64>(value)) : QString::number(static_cast<quint64>(value));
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
    Integer integer = 0;
    // Reading through readInteger lets based literals and truth words work as reals too: 'hFF
    // gives 255 and true gives 1.
    return readInteger(value, &integer) ? static_cast<double>(integer) : 0;
}

// Looks for the letter behind the quote, past an optional s. A literal without a letter, or
// without a quote at all, captures nothing and is decimal.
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

// "+" and "-" also appear in unaryOperation with other meanings, so the caller must know from the
// position in the expression which of the two to ask.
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

// A higher number binds tighter: in 1 + 2 * 3, Multiply at 12 takes its operands before Add at 11.
// Unary operations and None get -1, below every binary one.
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

// The order of the checks matters. Logical operators come first because a known side can settle
// them even when the other is "x"; comparisons come before the number check because strings may be
// compared.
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
    // Depends on the enum listing Power through Subtract first. Moving an arithmetic operation
    // behind Subtract would send it to bitwise.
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
        // The text is handed back as written, so a based literal keeps its form until finalValue
        // or another operation reads it.
        return operand;
    }
    if (operation == Operation::Not)
    {
        return truthText(truthOf(operand) == 0);
    }
    Integer integer = 0;
    const bool isInteger = readInteger(operand, &integer);
    if (operation == Operation::Complement)
    {
        // The complement keeps the operand's signedness: ~5 is -6, while ~9223372036854775808 is
        // 9223372036854775807.
        return isInteger ? integerText(fromBits(~static_cast<quint64>(integer), isUnsignedOnly(integer))) : noValue();
    }
    if (isInteger)
    {
        // Negation can leave the range on one side only: -9223372036854775808 becomes
        // 9223372036854775808, which fits as unsigned, but negating 18446744073709551615 gives no
        // value.
        return inRange(-integer) ? integerText(-integer) : noValue();
    }
    // A real keeps its written decimals: -1.50 stays -1.50.
    return operand.startsWith(QLatin1Char('-')) ? operand.mid(1) : QLatin1Char('-') + operand;
}

// Meaningful only after applyBinary gave no value; the operation is not checked for success, so 1
// + 1 would answer true as well. Remainder, comparisons and bit operators never outgrow the range
// and answer false.
bool ExpressionValues::isBeyondValues(Operation operation, const QString& left, const QString& right)
{
    if (kindOf(left) != Kind::Number || kindOf(right) != Kind::Number)
    {
        return false;
    }
    Integer leftInteger = 0;
    Integer rightInteger = 0;
    const bool integers = readInteger(left, &leftInteger) && readInteger(right, &rightInteger);
    const double a = toReal(left);
    const double b = toReal(right);
    // Integers leave the range only by their size; a real result is NaN where it has none.
    switch (operation)
    {
    case Operation::Add:
        return integers || !std::isnan(a + b);
    case Operation::Subtract:
        return integers || !std::isnan(a - b);
    case Operation::Multiply:
        return integers || !std::isnan(a * b);
    case Operation::Divide:
        return b != 0 && (integers || !std::isnan(a / b));
    case Operation::Power:
        return !(a == 0 && b < 0) && (integers || !std::isnan(std::pow(a, b)));
    default:
        return false;
    }
}

// Of the unary operations only the negation of an integer can leave the range. This too
// presupposes that applyUnary gave no value.
bool ExpressionValues::isBeyondValues(Operation operation, const QString& operand)
{
    Integer integer = 0;
    return operation == Operation::Minus && readInteger(operand, &integer);
}

// An unknown condition gives no value even if both branches are equal. The chosen branch is
// returned untouched and may itself be a string or "x".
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

// The name must pass isFunction and the list must hold argumentCount(name) entries: first() and
// at(1) do not check for missing ones. One argument that is not a number leaves the whole call
// without value.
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
    // The casts pick the double overloads of std::floor and std::ceil. Every name not handled
    // above ends here, and anything but $floor is rounded up.
    return rounded(argument, name == QLatin1String("$floor") ? static_cast<Rounding>(std::floor)
                                                             : static_cast<Rounding>(std::ceil));
}

// Normalizes literals that no operation has rewritten yet: 'hFF becomes "255", true becomes "1"
// and 1_0.50 becomes "10.50". Strings, arrays and "x" pass unchanged.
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
    Integer integer = 0;
    // A number text that cannot be read as an integer, the empty one among them, is given out as
    // "0", in line with toReal.
    return readInteger(value, &integer) ? integerText(integer) : QStringLiteral("0");
}
