/*
 * Cuts an expression text into tokens that hold a kind, a start and a length instead of the
 * characters. tokens() skips blanks and lets the next character decide between a string,
 * punctuation and a run of name characters. Text that fits nothing becomes an Invalid token, which
 * is left to the parser to refuse. One number pattern serves twice, with a digit limit to
 * recognise literals and without it to find numbers too large for 64 bits.
 */
#include "ExpressionLexer.h"

#include "ExpressionValues.h"

#include <QRegularExpression>


namespace
{
using Kind = ExpressionLexer::Kind;

bool isSpecial(QChar character)
{
    switch (character.unicode())
    {
    case '(': case ')': case ',': case '?': case ':': case '+': case '-': case '*': case '/': case '%':
    case '<': case '>': case '=': case '!': case '&': case '|': case '^': case '~': case '"': case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

// The quote of a base, "." and "$" are not special, so "8'hFF" and "1.5" are single runs.
bool isNameCharacter(QChar character)
{
    return !ExpressionLexer::isBlank(character) && !isSpecial(character);
}

struct LiteralPatterns
{
    LiteralPatterns()
    {
        literal.setPattern("^(?:" + ExpressionLexer::unsignedNumberPattern() + "|[0-9_]+[.][0-9_]+|(?i:true|false))$");
        literal.optimize();
    }

    QRegularExpression literal;
};

const LiteralPatterns& literalPatterns()
{
    static const LiteralPatterns compiled;
    return compiled;
}

// Decimal digits only, at most 18 of them: the most common literal, told without the pattern.
bool isShortDecimal(const QStringRef& run)
{
    // Up to 18 digits fit a 64-bit integer, so runAt() need not read the value. An empty run would
    // pass, but runAt() starts on a name character.
    if (run.size() > 18)
    {
        return false;
    }
    for (const QChar character : run)
    {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
        {
            return false;
        }
    }
    return true;
}

// The length of the operator at the position, longest first ("<<<" before "<<" and "<"); 0 for
// a character that starts none.
int operatorLength(const QString& text, int at)
{
    // Yields 0 past the end, so the cases below need no bounds check.
    const auto next = [&text](int position) {
        return position < text.size() ? text.at(position).unicode() : ushort(0);
    };
    const ushort first = text.at(at).unicode();
    const ushort second = next(at + 1);
    switch (first)
    {
    case '<':
    case '>':
        if (second == first)
        {
            // For ">>=" this gives 2, and the "=" left over starts no operator unless another "="
            // follows.
            return next(at + 2) == first ? 3 : 2;
        }
        return second == '=' ? 2 : 1;
    case '*':
    case '&':
    case '|':
        return second == first ? 2 : 1;
    case '=':
        return second == '=' ? 2 : 0;
    case '!':
        return second == '=' ? 2 : 1;
    case '~':
        return second == '^' ? 2 : 1;
    case '^':
        return second == '~' ? 2 : 1;
    case '+':
    case '-':
    case '/':
    case '%':
        return 1;
    default:
        return 0;
    }
}

ExpressionLexer::Token punctuation(const QString& text, int at)
{
    switch (text.at(at).unicode())
    {
    case '(':
        return {Kind::Open, at, 1};
    case ')':
        return {Kind::Close, at, 1};
    case ',':
        return {Kind::Comma, at, 1};
    case '?':
        return {Kind::Question, at, 1};
    case ':':
        return {Kind::Colon, at, 1};
    case '{':
    case '}':
        return {Kind::Brace, at, 1};
    default:
        break;
    }
    // An unknown character still takes up one place, which keeps tokens() moving forward.
    const int length = operatorLength(text, at);
    return length > 0 ? ExpressionLexer::Token{Kind::Operator, at, length}
                      : ExpressionLexer::Token{Kind::Invalid, at, 1};
}

ExpressionLexer::Token stringAt(const QString& text, int at)
{
    // The next quote ends the string, as no escape is recognised. Without one, the rest of the
    // text is a single Invalid token.
    const int close = text.indexOf(QLatin1Char('"'), at + 1);
    return close < 0 ? ExpressionLexer::Token{Kind::Invalid, at, text.size() - at}
                     : ExpressionLexer::Token{Kind::String, at, close - at + 1};
}

int skipBlanks(const QString& text, int at)
{
    while (at < text.size() && ExpressionLexer::isBlank(text.at(at)))
    {
        ++at;
    }
    return at;
}

// A run of name characters: a literal, a word, or a system function with its "(".
ExpressionLexer::Token runAt(const QString& text, int at)
{
    int end = at;
    while (end < text.size() && isNameCharacter(text.at(end)))
    {
        ++end;
    }
    const QStringRef run = text.midRef(at, end - at);
    if (run.startsWith(QLatin1Char('$')))
    {
        // The token covers blanks before the "(": "$clog2 (8)" gives a call of length 8. Without a
        // "(" the run becomes a word below.
        const int open = skipBlanks(text, end);
        if (open < text.size() && text.at(open) == QLatin1Char('('))
        {
            const Kind kind = ExpressionValues::isFunction(run.toString()) ? Kind::Call : Kind::Invalid;
            return {kind, at, open - at + 1};
        }
    }
    const QString word = run.toString();
    ExpressionValues::Integer value = 0;
    // The pattern limits the digits, not the value: 99999999999999999999 has the permitted 20
    // digits but exceeds 64 bits, and so becomes a word. Numbers with a point skip the integer
    // reading.
    const bool literal = isShortDecimal(run) ||
        (literalPatterns().literal.match(word).hasMatch() &&
            (word.contains(QLatin1Char('.')) || ExpressionValues::readInteger(word, &value)));
    return {literal ? Kind::Literal : Kind::Word, at, end - at};
}
}

QVector<ExpressionLexer::Token> ExpressionLexer::tokens(const QString& text)
{
    QVector<Token> found;
    int at = skipBlanks(text, 0);
    while (at < text.size())
    {
        const QChar character = text.at(at);
        Token token{Kind::Invalid, at, 1};
        if (character == QLatin1Char('"'))
        {
            token = stringAt(text, at);
        }
        else if (isSpecial(character))
        {
            token = punctuation(text, at);
        }
        else
        {
            token = runAt(text, at);
        }
        found.append(token);
        at = skipBlanks(text, token.start + token.length);
    }
    return found;
}

QString ExpressionLexer::unsignedNumberPattern()
{
    // Digits as many as a 64-bit value can need, with any underscores and leading zeros; a
    // literal of that length whose value is still too large is no literal (runAt).
    return numberPattern(true);
}

bool ExpressionLexer::isNumberBeyondIntegers(const QString& word)
{
    // A number begins with a digit or with the quote of its base, a name never does.
    if (word.isEmpty() || !(word.at(0).isDigit() || word.at(0) == QLatin1Char('\'')))
    {
        return false;
    }
    static const QRegularExpression anyLength("^" + numberPattern(false) + "$");
    ExpressionValues::Integer value = 0;
    // The form is that of a number of any length, so what remains to test is whether its value can
    // be read.
    return anyLength.match(word).hasMatch() && !ExpressionValues::readInteger(word, &value);
}

QString ExpressionLexer::numberPattern(bool bounded)
{
    const QString size = QStringLiteral("[1-9]?[0-9]*+");
    const QString sign = QStringLiteral("[sS]?");
    const auto digits = [bounded](const QString& digit, int count) {
        const QString repeat = bounded ? "{0," + QString::number(count) + "}" : QStringLiteral("*+");
        // The lookahead demands a digit or underscore, because the rest can match nothing. Leading
        // zeros are consumed first and do not count towards the limit. The possessive "*+" keeps a
        // failing match from trying other splits.
        return "(?=[" + digit + "_])[0_]*+(?:[" + digit + "]_*+)" + repeat;
    };
    // The prefix is optional, and so is the "d" in it: "12", "8'12" and "8'sd12" all match.
    const QString decimal = "(?:" + size + "'" + sign + "[dD]?)?" + digits("0-9", 20);
    const QString hexadecimal = size + "'" + sign + "[hH]" + digits("0-9a-fA-F", 16);
    // An octal digit holds 3 bits, so 64 bits need 22 of them.
    const QString octal = size + "'" + sign + "[oO]" + digits("0-7", 22);
    const QString binary = size + "'" + sign + "[bB]" + digits("01", 64);
    // Decimal comes last: in a pattern without anchors it would match just the "8" of "8'hFF".
    return "(?:" + hexadecimal + "|" + octal + "|" + binary + "|" + decimal + ")";
}

bool ExpressionLexer::isBlank(QChar character)
{
    // The blanks of the grammar's patterns: ASCII white space only.
    const ushort code = character.unicode();
    // A no-break space is not blank and stays part of a word.
    return code == ' ' || (code >= '\t' && code <= '\r');
}

QString ExpressionLexer::textOf(const QString& text, const Token& token)
{
    if (token.kind != Kind::Call)
    {
        return text.mid(token.start, token.length);
    }
    int end = token.start + 1;
    while (end < text.size() && isNameCharacter(text.at(end)))
    {
        ++end;
    }
    // Blanks before the "(" are dropped, so "$pow (" and "$pow(" give the same text.
    return text.mid(token.start, end - token.start) + QLatin1Char('(');
}
