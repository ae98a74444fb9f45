/*
 * Evaluates the expressions of one parameter scope and writes the results as VHDL text. The free
 * functions sort a type name into a kind and then choose the literal by that kind, from the
 * expression as written, its evaluated value, or both. VhdlValueResolver supplies those two texts:
 * the parser gives the value, the finder resolves ids, and literal hands both on to vhdlLiteralOf.
 * Parser and finder share one scope, so that an id means the same to both. A value that cannot be
 * written ends as 0, false or empty text, and evaluate, isIndexable and literal tell the user why
 * through errorMessage.
 */
#include "VhdlValueResolver.h"

#include "VhdlGeneral.h"

#include <expressions/ExpressionEvaluator.h>
#include <expressions/ExpressionLexer.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterFinder.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <limits>

namespace
{
// The text that the parser gives for an expression without a value. It is compared as a plain
// string, so a change of the parser's text must be followed here.
const QString NO_VALUE = QStringLiteral("x");

// A name, an id or a number of an expression.
const QRegularExpression TOKEN(QStringLiteral("[a-zA-Z0-9:_.]+"));

// The range of integer, as the simulators and synthesis tools take it.
constexpr qint64 INTEGER_LOW = -2147483648LL;
constexpr qint64 INTEGER_HIGH = 2147483647LL;

// References nested deeper than the parser follows them have no value either.
constexpr int MAX_REFERENCE_DEPTH = 25;

// Parentheses nested deeper are not written as they stand: the value is.
constexpr int MAX_WRITTEN_NESTING = 32;

// Beyond this width a bit string would be a text of no use to anyone.
constexpr int MAX_BIT_STRING_WIDTH = 1 << 16;

// Whether the evaluated value is a whole number that no 64-bit integer holds.
bool isWholeNumberBeyondIntegers(const QString& value)
{
    // Tells a number that is merely too large from a text that is no number: 9223372036854775808
    // fails the conversion but matches, while x and 1.5 fail both.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    bool ok = false;
    value.toLongLong(&ok);
    return !ok && wholeNumber.match(value).hasMatch();
}

// The classes of types that share one literal form. Several type names fall into one kind, so code
// that must tell bit from std_logic, or natural from integer, looks at the name again.
enum class Kind
{
    Logic,
    Character,
    Array,
    Integer,
    Real,
    Boolean,
    String,
    Time,
    // No type given at all: the value alone decides the form.
    Untyped,
    // A type name that the table of kindOf does not hold, such as an enumeration of the user's.
    Other
};

Kind kindOf(const QString& typeText)
{
    // The lookup is made with the type mark, without its constraint, so that std_logic_vector(7
    // downto 0) finds the entry of std_logic_vector.
    const QString type = vhdlTypeMark(typeText);
    static const QHash<QString, Kind> kinds = {{QStringLiteral("bit"), Kind::Logic},
        {QStringLiteral("std_logic"), Kind::Logic}, {QStringLiteral("std_ulogic"), Kind::Logic},
        {QStringLiteral("character"), Kind::Character}, {QStringLiteral("bit_vector"), Kind::Array},
        {QStringLiteral("std_logic_vector"), Kind::Array}, {QStringLiteral("std_ulogic_vector"), Kind::Array},
        {QStringLiteral("signed"), Kind::Array}, {QStringLiteral("unsigned"), Kind::Array},
        {QStringLiteral("integer"), Kind::Integer}, {QStringLiteral("natural"), Kind::Integer},
        {QStringLiteral("positive"), Kind::Integer}, {QStringLiteral("real"), Kind::Real},
        {QStringLiteral("boolean"), Kind::Boolean}, {QStringLiteral("string"), Kind::String},
        {QStringLiteral("time"), Kind::Time}};
    // VHDL names ignore case, and the table holds lower case only.
    const QString name = type.trimmed().toLower();
    if (name.isEmpty())
    {
        return Kind::Untyped;
    }
    return kinds.value(name, Kind::Other);
}

// Separates the two types whose elements are just 0 and 1 from the std_logic family, which also
// takes values such as Z and U. Both kinds of type share Kind::Logic and Kind::Array.
bool isBitType(const QString& type)
{
    const QString name = vhdlTypeMark(type).toLower();
    return name == QLatin1String("bit") || name == QLatin1String("bit_vector");
}

bool matches(const QString& pattern, const QString& text)
{
    // The group keeps both anchors around the whole pattern; without it a pattern of alternatives
    // would be anchored at its first and last alternative only.
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern)).match(text).hasMatch();
}

const QString LOGIC_CHARACTER = QStringLiteral("'[01UXZWLHuxzwlh-]'");
const QString BIT_CHARACTER = QStringLiteral("'[01]'");

// Takes three written forms: a quoted string of elements, a based bit string such as x"0F", and an
// aggregate such as (others => '0'). With bitsOnly the first and the last admit no element but 0
// and 1.
bool isVhdlArrayLiteral(const QString& text, bool bitsOnly)
{
    const QString elements = bitsOnly ? QStringLiteral("01_") : QStringLiteral("01UXZWLHuxzwlh_-");
    return matches(QStringLiteral("\"[%1]*\"").arg(elements), text) ||
        matches(QStringLiteral("[bBoOxX]\"[0-9a-fA-F_]+\""), text) ||
        matches(QStringLiteral("\\(\\s*others\\s*=>\\s*%1\\s*\\)").arg(bitsOnly ? BIT_CHARACTER : LOGIC_CHARACTER), text);
}

bool readInteger(const QString& value, qint64* number)
{
    bool ok = false;
    *number = value.toLongLong(&ok);
    return ok;
}

// Takes plain digits alone, so a sign, a point or a based number such as 'h10 is refused.
// vhdlExpression relies on this to copy a literal unchanged.
bool isDecimal(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

bool isNumber(const QString& value)
{
    bool ok = false;
    value.toDouble(&ok);
    return ok;
}

bool isStringLiteral(const QString& text)
{
    // The size test keeps a lone quote, which both starts and ends with itself, from passing as a
    // literal; vhdlString cuts one character from each end and needs two.
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
}

// The text as a VHDL string literal: a quote doubled, and a control character, which no string
// literal may hold, joined by name ("a" & LF & "b"), so that the literal stays on its line.
QString quotedText(const QString& text)
{
    // The list is indexed by character code, so its order must stay that of the codes 0 to 31: LF
    // stands at position 10. FSP, GSP, RSP and USP are the names that VHDL gives to the last four,
    // since fs is a unit of time.
    static const QStringList controls = {QStringLiteral("NUL"), QStringLiteral("SOH"), QStringLiteral("STX"),
        QStringLiteral("ETX"), QStringLiteral("EOT"), QStringLiteral("ENQ"), QStringLiteral("ACK"),
        QStringLiteral("BEL"), QStringLiteral("BS"), QStringLiteral("HT"), QStringLiteral("LF"), QStringLiteral("VT"),
        QStringLiteral("FF"), QStringLiteral("CR"), QStringLiteral("SO"), QStringLiteral("SI"), QStringLiteral("DLE"),
        QStringLiteral("DC1"), QStringLiteral("DC2"), QStringLiteral("DC3"), QStringLiteral("DC4"),
        QStringLiteral("NAK"), QStringLiteral("SYN"), QStringLiteral("ETB"), QStringLiteral("CAN"),
        QStringLiteral("EM"), QStringLiteral("SUB"), QStringLiteral("ESC"), QStringLiteral("FSP"),
        QStringLiteral("GSP"), QStringLiteral("RSP"), QStringLiteral("USP")};
    QString literal = QStringLiteral("\"");
    for (const QChar character : text)
    {
        const ushort code = character.unicode();
        // Codes 128 to 159 are named C128 to C159 in VHDL-93, which the number in the name follows
        // directly.
        const QString name = code < 0x20 ? controls.at(code)
            : code == 0x7f             ? QStringLiteral("DEL")
            : code >= 0x80 && code < 0xa0 ? QStringLiteral("C%1").arg(code)
                                          : QString();
        if (!name.isEmpty())
        {
            // Closes the literal, joins the name and opens the literal again. A control at the end
            // therefore leaves an empty string behind it: a and LF become "a" & LF & "".
            literal += QStringLiteral("\" & ") + name + QStringLiteral(" & \"");
        }
        else
        {
            literal += character == QLatin1Char('"') ? QStringLiteral("\"\"") : QString(character);
        }
    }
    return literal + QLatin1Char('"');
}

// A string literal of the expression language as a VHDL string literal: an escaped quote
// becomes a doubled one.
QString vhdlString(const QString& literal)
{
    // Needs a text that isStringLiteral accepts, which both callers check first.
    QString inner = literal.mid(1, literal.size() - 2);
    // The escape goes before quotedText doubles the quotes; the other way round the backslash
    // would stay in the text. The literal "a\"b" becomes a"b here and "a""b" in VHDL.
    inner.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return quotedText(inner);
}

// The width's bits of the number, two's complement for a negative one; false in fits when the
// number needs more bits.
QString bitString(qint64 number, int width, bool* fits)
{
    // From 64 bits on each qint64 fits, and the shifts below would be undefined. Narrower widths
    // take 0 to 2**width - 1, or down to -2**(width - 1) for a negative number: 4 bits hold 15 and
    // -8, but neither 16 nor -9.
    if (width >= 64)
    {
        *fits = true;
    }
    else if (number >= 0)
    {
        *fits = number < (qint64(1) << width);
    }
    else
    {
        *fits = number >= -(qint64(1) << (width - 1));
    }
    QString bits(width, QLatin1Char('0'));
    for (int bit = 0; bit < width; ++bit)
    {
        // Bits from 63 up repeat the sign, since a shift by 64 or more is undefined. For -2 in 4
        // bits, bit 0 is clear and bits 1 to 3 are set, which gives "1110".
        const bool set = bit < 63 ? ((number >> bit) & 1) != 0 : number < 0;
        if (set)
        {
            // The leftmost character is the highest bit, so bit 0 goes to the end of the string.
            bits[width - 1 - bit] = QLatin1Char('1');
        }
    }
    return QLatin1Char('"') + bits + QLatin1Char('"');
}

// The element count of a constraint whose bounds are numbers; -1 for none.
int constraintWidth(const QString& type)
{
    QString left;
    QString right;
    bool leftOk = false;
    bool rightOk = false;
    if (!vhdlTypeConstraint(type, &left, &right))
    {
        // No constraint and one with a name in a bound, such as WIDTH-1 downto 0, both end as -1,
        // and the caller goes on to its next source of a width.
        return -1;
    }
    const qint64 leftValue = left.toLongLong(&leftOk);
    const qint64 rightValue = right.toLongLong(&rightOk);
    // The count is capped before the cast, since a 64-bit count could otherwise wrap to a small or
    // negative int. The constraint 7 downto 0 gives 8.
    return leftOk && rightOk ? int(qMin(vhdlBitCount(leftValue, rightValue), qint64(std::numeric_limits<int>::max())))
                             : -1;
}

// The size of a sized literal of the expression language, such as 8 of 8'b00000001; -1 for none.
int sizeOf(const QString& text)
{
    static const QRegularExpression sized(QStringLiteral("^([0-9]+)\\s*'[sS]?[bBoOdDhH]"));
    const QRegularExpressionMatch match = sized.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The range of an integer type: that of integer, natural or positive, narrowed by a constraint
// of numbers.
void integerRange(const QString& type, qint64* low, qint64* high)
{
    // The subtype's own range comes first and the constraint can only narrow it: natural with a
    // range of -5 to 7 gives 0 to 7. Taking the smaller and the larger bound makes a downto range
    // work as well.
    const QString mark = vhdlTypeMark(type).toLower();
    *low = mark == QLatin1String("natural") ? 0 : mark == QLatin1String("positive") ? 1 : INTEGER_LOW;
    *high = INTEGER_HIGH;
    QString left;
    QString right;
    bool leftOk = false;
    bool rightOk = false;
    if (vhdlTypeConstraint(type, &left, &right))
    {
        const qint64 leftValue = left.toLongLong(&leftOk);
        const qint64 rightValue = right.toLongLong(&rightOk);
        if (leftOk && rightOk)
        {
            *low = qMax(*low, qMin(leftValue, rightValue));
            *high = qMin(*high, qMax(leftValue, rightValue));
        }
    }
}

QString arrayLiteral(const QString& text, const QString& value, const QString& type, int width, bool* ok)
{
    // A text that already is VHDL goes out as written, before any width is looked for and without
    // a need for an evaluated value.
    if (isVhdlArrayLiteral(text, isBitType(type)))
    {
        return text;
    }
    // The sources of the width go from the strongest to the weakest: the caller's, the constraint
    // of the type, then the size written in the literal. Zero and negative widths both count as
    // not known.
    if (width <= 0)
    {
        width = constraintWidth(type);
    }
    if (width <= 0)
    {
        width = sizeOf(text);
    }
    qint64 number = 0;
    if (!readInteger(value, &number))
    {
        *ok = false;
        return QString();
    }
    if (width > 0 && width <= MAX_BIT_STRING_WIDTH)
    {
        // The fit is reported through ok: 9 in 3 bits still returns a text, but with ok false, so
        // a caller must look at ok before it uses the text.
        return bitString(number, width, ok);
    }
    if (width > MAX_BIT_STRING_WIDTH && number == 0)
    {
        // Zero is the one number that an aggregate can express at such a width; any other falls
        // through and gets ok false below.
        return QStringLiteral("(others => '0')");
    }
    // Without a known width (an unconstrained generic) the shortest bit string of the number
    // stands for it, since an aggregate of others has no bounds there.
    *ok = number >= 0 && width <= 0;
    // For example 5 becomes "101" and 0 becomes "0". A negative number has no shortest form that
    // shows its sign, so it is refused.
    return QLatin1Char('"') + QString::number(number, 2) + QLatin1Char('"');
}

// Without a type the forms are tried in turn: a boolean word from the text, then a string and a
// number from the value. Anything else has no literal.
QString untypedLiteral(const QString& text, const QString& value, bool* ok)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("false"))
    {
        return lower;
    }
    if (isStringLiteral(value))
    {
        return vhdlString(value);
    }
    *ok = isNumber(value);
    return *ok ? value : QString();
}
}

QString vhdlLiteralOf(const QString& text, const QString& value, const QString& type, int width, bool* ok,
    QString* range)
{
    *ok = true;
    // The written text and the value are kept apart, since forms such as 'Z' or 10 ns are
    // recognized in the text and not in the value.
    const QString written = text.trimmed();
    qint64 number = 0;
    const bool isInteger = readInteger(value, &number);
    switch (kindOf(type))
    {
    case Kind::Logic:
        if (matches(isBitType(type) ? BIT_CHARACTER : LOGIC_CHARACTER, written))
        {
            return written;
        }
        *ok = isInteger && (number == 0 || number == 1);
        // Only 0 and 1 get this far with ok true; a 2 is refused rather than cut to its lowest
        // bit.
        return *ok ? QStringLiteral("'%1'").arg(number) : QString();
    case Kind::Character:
        // A graphic character of ISO 8859-1: a control would end the literal's line.
        *ok = matches(QStringLiteral("'[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}]'"), written);
        return *ok ? written : QString();
    case Kind::Array:
        return arrayLiteral(written, value, type, width, ok);
    case Kind::Integer:
    {
        *ok = isInteger;
        qint64 low = 0;
        qint64 high = 0;
        // The range is filled in only for a number that lies outside it. A value that is no
        // integer leaves it empty, and literal uses that difference to choose its message.
        integerRange(type, &low, &high);
        if (isInteger && (number < low || number > high))
        {
            *ok = false;
            if (range)
            {
                *range = QStringLiteral("%1 to %2").arg(low).arg(high);
            }
        }
        return *ok ? value : QString();
    }
    case Kind::Real:
        *ok = isNumber(value);
        if (!*ok)
        {
            return QString();
        }
        return value.contains(QLatin1Char('.')) ? value : value + QStringLiteral(".0");
    case Kind::Boolean:
        if (written.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            written.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        {
            return written.toLower();
        }
        *ok = isInteger;
        // Any number but 0 counts as true, so 2 gives true.
        return *ok ? (number != 0 ? QStringLiteral("true") : QStringLiteral("false")) : QString();
    case Kind::String:
    {
        if (isStringLiteral(value))
        {
            return vhdlString(value);
        }
        // A text that is no expression stands for itself, as other tools write file names.
        QString inner = value != NO_VALUE && !value.isEmpty() ? value : written;
        *ok = !inner.isEmpty();
        // The value wins over the text where there is one: 4+4 is written as "8", while a file
        // name without a value is written as it stands.
        return *ok ? quotedText(inner) : QString();
    }
    case Kind::Time:
        *ok = matches(QStringLiteral("[0-9]+(\\.[0-9]+)?\\s*(fs|ps|ns|us|ms|sec|min|hr)"), written);
        // The unit is required: 10 ns is taken and a bare 10 is not.
        return *ok ? written : QString();
    case Kind::Untyped:
        return untypedLiteral(written, value, ok);
    case Kind::Other:
        break;
    }
    // A type of the user's: a number, or a name such as an enumeration literal.
    if (isNumber(value))
    {
        return value;
    }
    *ok = matches(QStringLiteral("[A-Za-z](_?[A-Za-z0-9])*"), written) && !isVhdlReservedWord(written);
    // The name must be a VHDL identifier: it starts with a letter and has no double or trailing
    // underscore, so idle_2 passes and a__b does not. A reserved word would break the syntax of
    // the generated file.
    return *ok ? written : QString();
}

QString vhdlUndrivenValue(const QString& type)
{
    const QString name = type.trimmed().toLower();
    switch (kindOf(type))
    {
    case Kind::Logic:
        return name == QLatin1String("bit") ? QStringLiteral("'0'") : QStringLiteral("'Z'");
    case Kind::Array:
        if (name == QLatin1String("bit_vector"))
        {
            return QStringLiteral("(others => '0')");
        }
        return QStringLiteral("(others => 'Z')");
    case Kind::Integer:
        return name == QLatin1String("positive") ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Real:
        return QStringLiteral("0.0");
    case Kind::Boolean:
        return QStringLiteral("false");
    // Characters, strings, times, types of the user's and an empty type have no value to be tied
    // to.
    default:
        return QString();
    }
}

QString vhdlZeroLiteral(const QString& type, int width)
{
    switch (kindOf(type))
    {
    case Kind::Logic:
        return QStringLiteral("'0'");
    case Kind::Character:
        // The name is written because a control character cannot stand between quotes.
        return QStringLiteral("NUL");
    case Kind::Array:
    {
        // Without a width the one bit of "0".
        bool ok = false;
        // The result of ok can be ignored: 0 fits any width, and beyond the longest bit string it
        // becomes the aggregate.
        return arrayLiteral(QStringLiteral("0"), QStringLiteral("0"), type, width, &ok);
    }
    case Kind::Integer:
    {
        qint64 low = 0;
        qint64 high = 0;
        integerRange(type, &low, &high);
        // Zero is moved to the nearest bound when the range leaves it out: 3 to 9 gives 3, and -9
        // to -2 gives -2.
        return QString::number(qBound(low, qint64(0), high));
    }
    case Kind::Real:
        return QStringLiteral("0.0");
    case Kind::Boolean:
        return QStringLiteral("false");
    case Kind::String:
        return QStringLiteral("\"\"");
    case Kind::Time:
        return QStringLiteral("0 ns");
    default:
        return QString();
    }
}

// The parser is built on the same finder that the methods ask for ids, so that following a
// reference and evaluating it see the same parameters.
VhdlValueResolver::VhdlValueResolver(QSharedPointer<ParameterFinder> finder, QObject* parent) :
    QObject(parent), finder_(finder), parser_(QSharedPointer<IPXactSystemVerilogParser>::create(finder))
{
}

QSharedPointer<ParameterFinder> VhdlValueResolver::finder() const
{
    return finder_;
}

QSharedPointer<ExpressionParser> VhdlValueResolver::parser() const
{
    return parser_;
}

QStringList VhdlValueResolver::idsIn(const QString& expression) const
{
    return idsIn(expression, *finder_);
}

QString VhdlValueResolver::replaceTokens(const QString& expression,
    const std::function<QString(const QString&)>& replacement)
{
    QString text;
    int position = 0;
    QRegularExpressionMatchIterator tokens = TOKEN.globalMatch(expression);
    while (tokens.hasNext())
    {
        const QRegularExpressionMatch match = tokens.next();
        // Copies what stands between two tokens unchanged. The replacement goes straight to the
        // result and is not searched again, so a name that looks like another id is not replaced
        // twice.
        text += expression.midRef(position, match.capturedStart() - position);
        text += replacement(match.captured(0));
        position = match.capturedEnd();
    }
    return text + expression.midRef(position);
}

QString VhdlValueResolver::vhdlExpression(const QString& expression, const QMap<QString, QString>& names)
{
    using Kind = ExpressionLexer::Kind;
    // Walks the tokens once, with expectOperand telling whether an operand or an operator must
    // come next. Each branch accepts one kind of token in one of these states, and the first token
    // that fits none ends the walk with empty text.
    const QVector<ExpressionLexer::Token> tokens = ExpressionLexer::tokens(expression);
    QString written;
    bool namesAny = false;
    bool expectOperand = true;
    bool atGroupStart = true;
    bool hasSign = false;
    bool hasPower = false;
    // The last binary operator of each open group: VHDL takes no a ** b ** c.
    QVector<QString> lastOperators(1);
    for (int i = 0; i < tokens.size(); ++i)
    {
        const ExpressionLexer::Token& token = tokens.at(i);
        const QString text = ExpressionLexer::textOf(expression, token);
        QString part = text;
        const bool sign = text == QLatin1String("+") || text == QLatin1String("-");
        if (expectOperand && token.kind == Kind::Operator && sign && atGroupStart)
        {
            hasSign = true;
            // A sign is taken only at the start of the text or of a parenthesis, and just once: -a
            // + b passes, while a * -b and --a are refused.
            atGroupStart = false;
        }
        else if (expectOperand && token.kind == Kind::Open && lastOperators.size() < MAX_WRITTEN_NESTING)
        {
            // The list holds one entry for the text itself and one for each open parenthesis, so
            // its size also serves as the nesting depth.
            lastOperators.append(QString());
            atGroupStart = true;
        }
        else if (expectOperand && (token.kind == Kind::Literal && isDecimal(text)))
        {
            expectOperand = false;
        }
        else if (expectOperand && token.kind == Kind::Word && names.contains(text))
        {
            part = names.value(text);
            namesAny = true;
            expectOperand = false;
        }
        else if (!expectOperand && token.kind == Kind::Operator &&
            (sign || text == QLatin1String("*") || text == QLatin1String("**")))
        {
            const bool power = text == QLatin1String("**");
            if (power && lastOperators.last() == text)
            {
                return QString();
            }
            hasPower = hasPower || power;
            // The operator is kept for this group alone. That refuses a ** b ** c but takes a **
            // (b ** c), where the inner group starts with an empty entry, and a ** b * c ** d,
            // where the * comes between.
            lastOperators.last() = text;
            expectOperand = true;
            atGroupStart = false;
        }
        else if (!expectOperand && token.kind == Kind::Close && lastOperators.size() > 1)
        {
            // The closed group now counts as an operand of the outer one, so expectOperand stays
            // false and an operator must follow.
            lastOperators.removeLast();
        }
        else
        {
            return QString();
        }
        if (i > 0 && tokens.at(i - 1).start + tokens.at(i - 1).length < token.start)
        {
            // Any gap between two tokens becomes one space, which also removes line breaks from
            // the text.
            written += QLatin1Char(' ');
        }
        written += part;
    }
    // A sign binds tighter than ** in the expression language and looser in VHDL.
    const bool complete = !expectOperand && lastOperators.size() == 1 && !(hasSign && hasPower);
    // With a = 3, -a ** 2 is 9 in the expression language and -9 in VHDL. The two flags cover the
    // whole text, so (-a) * b ** 2 is refused too. An operand still expected or a parenthesis
    // still open also gives empty text.
    return complete && namesAny ? written : QString();
}

QStringList VhdlValueResolver::idsIn(const QString& expression, const ParameterFinder& finder)
{
    QStringList ids;
    QRegularExpressionMatchIterator tokens = TOKEN.globalMatch(expression);
    while (tokens.hasNext())
    {
        const QString candidate = tokens.next().captured(0);
        // The pattern also matches numbers and operators' neighbours such as the hFF of 8'hFF, so
        // the finder decides what is an id. An id named twice is listed twice.
        if (finder.hasId(candidate))
        {
            ids.append(candidate);
        }
    }
    return ids;
}

bool VhdlValueResolver::dependsOn(const QString& expression, const QString& id) const
{
    QSet<QString> seen;
    QStringList pending = idsIn(expression);
    // Searches level by level: first the ids of the expression, then those of their values, and so
    // on. The depth limit ends the search with false on a longer chain.
    for (int depth = 0; depth < MAX_REFERENCE_DEPTH && !pending.isEmpty(); ++depth)
    {
        QStringList next;
        for (const QString& reference : qAsConst(pending))
        {
            if (reference == id)
            {
                return true;
            }
            // Each parameter is opened once, so a cycle that does not contain the id runs dry
            // instead of being followed again at each level.
            if (!seen.contains(reference))
            {
                seen.insert(reference);
                next.append(idsIn(finder_->valueForId(reference)));
            }
        }
        pending = next;
    }
    return false;
}

qint64 VhdlValueResolver::evaluate(const QString& expression, const QString& owner)
{
    if (expression.trimmed().isEmpty())
    {
        // An empty bound counts as 0 and gives no message, unlike a text that fails to evaluate.
        return 0;
    }
    bool ok = false;
    const QString text = parser_->parseExpression(expression);
    const qint64 value = text.toLongLong(&ok);
    if (!ok && isWholeNumberBeyondIntegers(text))
    {
        emit errorMessage(tr("The value %1 of %2 is %3, beyond the 64-bit integers; 0 is used.")
            .arg(expression, owner, text));
        return 0;
    }
    // The search through the references is made only after a failure. It must come before the
    // general message, which would hide the cause.
    const QString cycle = ok ? QString() : recursiveParameter(expression);
    if (!cycle.isEmpty())
    {
        emit errorMessage(tr("The value %1 of %2 names parameter %3, whose value refers to itself; 0 is used.")
            .arg(expression, owner, cycle));
        return 0;
    }
    if (!ok)
    {
        reportUnevaluated(expression, owner, QStringLiteral("0"));
        return 0;
    }
    return value;
}

qint64 VhdlValueResolver::width(const QString& left, const QString& right, const QString& owner)
{
    // A bound that fails has been reported by evaluate and counts as 0, so the width is still a
    // number: 7 and a failed bound give 8.
    return vhdlBitCount(evaluate(left, owner), evaluate(right, owner));
}

bool VhdlValueResolver::isIndexable(const QString& left, const QString& right, const QString& owner)
{
    // Asks the parser directly and not through evaluate, which would report the bound and turn it
    // into 0 before the test for its size.
    const ExpressionEvaluator::Result leftResult = parser_->evaluate(left);
    const ExpressionEvaluator::Result rightResult = parser_->evaluate(right);
    const QString& leftValue = leftResult.value;
    const QString& rightValue = rightResult.value;
    // A bound of 2**64 or more has no value at all, which the evaluator holds apart from a
    // division by zero; it is shown as written.
    const auto beyond = [](const ExpressionEvaluator::Result& bound) {
        return bound.beyondIntegers || isWholeNumberBeyondIntegers(bound.value);
    };
    if (beyond(leftResult) || beyond(rightResult))
    {
        emit errorMessage(tr("The range [%1:%2] of %3 has a bound beyond the 64-bit integers; no vhdl file is "
            "written.").arg(shownBound(left, leftValue), shownBound(right, rightValue), owner));
        return false;
    }
    // The vector types take a natural index, which integer bounds; a range of as many elements
    // is written from 0.
    if (vhdlBitCount(leftValue.toLongLong(), rightValue.toLongLong()) > qint64(std::numeric_limits<int>::max()) + 1)
    {
        // The limit is 2147483648 elements, the indices 0 to 2147483647. A bound without a value
        // enters the count as 0.
        emit errorMessage(tr("The range [%1:%2] of %3 is wider than VHDL can index; no vhdl file is written.")
            .arg(leftValue, rightValue, owner));
        return false;
    }
    return true;
}

QString VhdlValueResolver::literal(const QString& expression, const QString& type, qint64 width,
    const QString& owner, const QString& fallback)
{
    if (expression.trimmed().isEmpty())
    {
        return QString();
    }
    bool ok = false;
    QString range;
    const ExpressionEvaluator::Result evaluated = parser_->evaluate(expression);
    const QString& value = evaluated.value;
    // Beyond the widths of bit strings an aggregate stands for the value anyway.
    const int elements = int(qMin(width, qint64(std::numeric_limits<int>::max())));
    // The text passed on is the end of the chain of references, so a parameter whose value is 'Z'
    // keeps that literal although it has no number. The cast above is capped, and a width of -1
    // passes through it unchanged.
    const QString result = vhdlLiteralOf(followReferences(expression), value, type, elements, &ok, &range);
    if (!ok && !range.isEmpty())
    {
        // Stands first among the failures because it is the most exact: the value is known and
        // only the range of the type refuses it.
        emit errorMessage(tr("The value %1 of %2 is %3, outside the range %4 of type %5; it is not written.")
            .arg(expression, owner, value, range, type));
        return QString();
    }
    const QString cycle = recursiveParameter(expression);
    if (!ok && !cycle.isEmpty())
    {
        emit errorMessage(tr("The value %1 of %2 names parameter %3, whose value refers to itself; it is not "
            "written.").arg(expression, owner, cycle));
        return QString();
    }
    const bool lacksValue = value == NO_VALUE && evaluated.valid && !evaluated.beyondIntegers;
    if (!ok && lacksValue && !fallback.isEmpty())
    {
        // The fallback is named in the message but not returned; the caller gets empty text and
        // writes the fallback itself.
        reportUnevaluated(expression, owner, fallback);
        return QString();
    }
    if (!ok)
    {
        emit errorMessage(tr("The value %1 of %2 has no VHDL form of type %3; it is not written.")
            .arg(expression, owner, type.isEmpty() ? tr("(none)") : type));
        return QString();
    }
    return result;
}

void VhdlValueResolver::reportUnevaluated(const QString& expression, const QString& owner, const QString& used)
{
    emit errorMessage(tr("The value %1 of %2 could not be evaluated; %3 is used.").arg(expression, owner, used));
}

QString VhdlValueResolver::shownBound(const QString& expression, const QString& value) const
{
    if (value != NO_VALUE)
    {
        return value;
    }
    // Ids mean nothing to a user, so the names replace them, while numbers and operators stay as
    // written: 2**64 is shown as 2**64.
    return replaceTokens(expression.trimmed(), [this](const QString& token) {
        return finder_->hasId(token) ? finder_->nameForId(token) : token;
    });
}

QString VhdlValueResolver::recursiveParameter(const QString& expression) const
{
    for (const QString& id : idsIn(expression))
    {
        // Starts from the parameter's own value, not from the expression: with a as b + 1 and b as
        // a, the search from b + 1 reaches a again and a is named.
        if (dependsOn(finder_->valueForId(id), id))
        {
            return finder_->nameForId(id);
        }
    }
    return QString();
}

QString VhdlValueResolver::typeForValue(const QString& expression) const
{
    // The word is looked for at the end of the chain, so a parameter that refers to another one
    // holding true is a boolean too.
    const QString text = followReferences(expression);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    {
        return QStringLiteral("boolean");
    }
    const QString value = parser_->parseExpression(expression);
    if (isStringLiteral(value))
    {
        return QStringLiteral("string");
    }
    if (isNumber(value) && value.contains(QLatin1Char('.')))
    {
        return QStringLiteral("real");
    }
    // A number beyond the range of integer, such as an address range of 'h80000000, is held
    // as the bits of a vector.
    qint64 number = 0;
    if (readInteger(value, &number) && (number < INTEGER_LOW || number > INTEGER_HIGH))
    {
        // The first number above the range is 2147483648 and the first below it is -2147483649.
        return QStringLiteral("std_logic_vector");
    }
    return QStringLiteral("integer");
}

QString VhdlValueResolver::followReferences(const QString& expression) const
{
    QString text = expression.trimmed();
    // Stops at the first text that is not an id as a whole, so a + 1 is returned as it is. The
    // depth limit ends a chain that runs in a circle, with an id as the result.
    for (int depth = 0; depth < MAX_REFERENCE_DEPTH && finder_->hasId(text); ++depth)
    {
        text = finder_->valueForId(text).trimmed();
    }
    return text;
}
