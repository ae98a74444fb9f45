/*
 * Turns an expression of a document into Verilog text, or into nothing when it cannot be written.
 * Both forms of written first ask the parser about a probe in which numbers with unknown digits
 * are 0, then pass the original text to writtenValid. That function treats it as one string, as an
 * array whose elements go back through written, or as a row of tokens. writtenValue adds a second
 * pass for expressions that name parameters, replacing them by their value.
 */
#include "VerilogExpression.h"

#include "ParameterValues.h"

#include <docmodel/common/ExpressionParser.h>

#include <expressions/ExpressionEvaluator.h>
#include <expressions/ExpressionLexer.h>
#include <expressions/ExpressionValues.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

namespace VerilogExpression
{
namespace
{
using Kind = ExpressionLexer::Kind;
using Token = ExpressionLexer::Token;

// The expression language knows no escapes: between its quotes a Verilog escape that the author
// wrote stays, and a backslash before anything else, the closing quote included, is escaped.
QString stringLiteralOf(const QString& text)
{
    static const QString escapes = QStringLiteral("ntvfa\\\"01234567");
    QString literal(QLatin1Char('"'));
    for (int i = 0; i < text.size(); ++i)
    {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size() && escapes.contains(text.at(i + 1)))
        {
            literal += text.midRef(i, 2);
            ++i;
        }
        else
        {
            literal += ParameterValues::escapedCharacter(text.at(i));
        }
    }
    return literal + QLatin1Char('"');
}

// A parameter id or a number: no separator, quote, backslash or grave accent.
bool isPlainWord(const QString& word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.']+$"));
    return plain.match(word).hasMatch();
}

bool isNumberWithUnknownDigits(const QString& word)
{
    // At least one x or z digit is required, so 4'b10x1 matches while 8'hFF does not and reaches
    // the parser unchanged.
    static const QRegularExpression number(QStringLiteral("^[0-9_]*'[sS]?[bBoOdDhH][0-9a-fA-F_]*[xXzZ][0-9a-fA-F_xXzZ]*$"));
    return number.match(word).hasMatch();
}

// The text the parser is asked about: a number with unknown digits stands for 0 there.
QString withUnknownDigitsAsZero(const QString& text)
{
    QString probe = text;
    const QVector<Token> tokens = ExpressionLexer::tokens(text);
    // Replacing from the last token to the first keeps the start positions of the tokens still to
    // come valid, although each replacement changes the length of the text: 4'b10x1+4'bz becomes
    // 0+0.
    for (auto token = tokens.crbegin(); token != tokens.crend(); ++token)
    {
        if (token->kind == Kind::Word && isNumberWithUnknownDigits(ExpressionLexer::textOf(text, *token)))
        {
            probe.replace(token->start, token->length, QStringLiteral("0"));
        }
    }
    return probe;
}

// A word that is no number is a reference to a parameter.
bool holdsWord(const QString& expression)
{
    for (const Token& token : ExpressionLexer::tokens(expression))
    {
        if (token.kind == Kind::Word && !isNumberWithUnknownDigits(ExpressionLexer::textOf(expression, token)))
        {
            return true;
        }
    }
    return false;
}

std::optional<QString> writtenTokens(const QString& text)
{
    const QVector<Token> tokens = ExpressionLexer::tokens(text);
    QString written;
    for (int i = 0; i < tokens.size(); ++i)
    {
        const Token& token = tokens.at(i);
        const QString tokenText = ExpressionLexer::textOf(text, token);
        // One unacceptable token refuses the whole text; nothing is written in part.
        if (token.kind == Kind::Invalid || (token.kind == Kind::Word && !isPlainWord(tokenText)))
        {
            return std::nullopt;
        }
        if (i > 0)
        {
            // Two operators written together would read as another one: - - as --.
            const Token& previous = tokens.at(i - 1);
            // A gap of any width in the source, line breaks included, shrinks to one blank. The
            // second test parts operators that stood side by side without a gap.
            if (previous.start + previous.length < token.start
                || (previous.kind == Kind::Operator && token.kind == Kind::Operator))
            {
                written += QLatin1Char(' ');
            }
        }
        // The outer quotes are cut off because stringLiteralOf adds its own.
        written += token.kind == Kind::String ? stringLiteralOf(tokenText.mid(1, tokenText.size() - 2)) : tokenText;
    }
    return written;
}

// The texts between the commas outside parentheses and strings, as the expression language
// splits an array.
QStringList elementsOf(const QString& inner)
{
    QStringList elements;
    int depth = 0;
    int start = 0;
    for (const Token& token : ExpressionLexer::tokens(inner))
    {
        // Only a comma at depth 0 splits, so (a,b),c gives the two elements (a,b) and c.
        depth += token.kind == Kind::Open || token.kind == Kind::Call ? 1 : token.kind == Kind::Close ? -1 : 0;
        if (token.kind == Kind::Comma && depth == 0)
        {
            elements.append(inner.mid(start, token.start - start));
            start = token.start + 1;
        }
    }
    // The text after the last comma is added even when empty. An empty array therefore has one
    // empty element, which written refuses, and so does an array with a trailing comma.
    elements.append(inner.mid(start));
    return elements;
}

std::optional<QString> writtenArray(const QString& text, const ExpressionParser& parser)
{
    const bool apostrophe = text.startsWith(QLatin1Char('\''));
    const QString braces = apostrophe ? text.mid(1) : text;
    if (!braces.startsWith(QLatin1Char('{')) || !braces.endsWith(QLatin1Char('}')))
    {
        return std::nullopt;
    }

    QStringList elements;
    for (const QString& element : elementsOf(braces.mid(1, braces.size() - 2)))
    {
        // Each element is trimmed and checked by the parser on its own, and one that is itself an
        // array comes back here through written.
        const std::optional<QString> writtenElement = written(element, parser);
        if (!writtenElement)
        {
            return std::nullopt;
        }
        elements.append(*writtenElement);
    }
    return (apostrophe ? QStringLiteral("'{") : QStringLiteral("{")) + elements.join(QLatin1Char(','))
        + QLatin1Char('}');
}

// The written form of a text that the parser takes.
std::optional<QString> writtenValid(const QString& text, const ExpressionParser& parser)
{
    // In the order in which the expression language reads the text.
    if (ExpressionEvaluator::isStringLiteral(text))
    {
        // Tested before the braces, so a quoted text that holds { and } stays a string.
        return stringLiteralOf(text.mid(1, text.size() - 2));
    }
    if (text.contains(QLatin1Char('{')) && text.contains(QLatin1Char('}')))
    {
        return writtenArray(text, parser);
    }
    return writtenTokens(text);
}
}

std::optional<QString> written(const QString& expression, const ExpressionParser& parser)
{
    const QString text = expression.trimmed();
    // The probe serves this check only. The text itself is written, so 4'b10x1 keeps its digits.
    if (text.isEmpty() || !parser.isValidExpression(withUnknownDigitsAsZero(text)))
    {
        return std::nullopt;
    }
    return writtenValid(text, parser);
}

std::optional<QString> written(const QString& expression, const SystemVerilogExpressionParser& parser,
                               bool* hasValue)
{
    const QString text = expression.trimmed();
    const ExpressionEvaluator::Result result =
        text.isEmpty() ? ExpressionEvaluator::Result() : parser.evaluate(withUnknownDigitsAsZero(text));
    *hasValue = result.value != ExpressionValues::noValue();
    // hasValue has been set by now, so the caller can read it for a refused text too; the pointer
    // must not be null.
    if (!result.valid)
    {
        return std::nullopt;
    }
    return writtenValid(text, parser);
}

std::optional<QString> writtenValue(const QString& expression, const ExpressionParser& parser)
{
    if (expression.trimmed().isEmpty())
    {
        // A present but empty string, unlike nullopt: blank is an accepted value, not a refused
        // one.
        return QString();
    }
    const std::optional<QString> asWritten = written(expression, parser);
    if (!asWritten || !holdsWord(expression))
    {
        return asWritten;
    }
    // The evaluated text goes through the same check and rewriting as any other expression, so a
    // value without a written form gives nothing here as well.
    return written(parser.parseExpression(expression), parser);
}
}
