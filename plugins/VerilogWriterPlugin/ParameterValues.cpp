/*
 * Decides how a parameter value that is no Verilog expression gets written, and finds the
 * parameters whose values lead back to themselves. literalFor tries booleanLiteral first and then
 * isText, and quotes through stringLiteral; an empty result tells the caller to write the value as
 * it stands. runsOf cuts a value into candidate ids both for the scope check in namesParameter and
 * for the reference search in selfReferring, so the two agree on what may be an id.
 */
#include "ParameterValues.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/Parameter.h>

#include <expressions/ParameterFinder.h>

#include <QHash>
#include <QRegularExpression>

namespace ParameterValues
{
namespace
{
// The runs of a value and the parts of each between colons.
QStringList runsOf(const QString& value)
{
    // Operators, blanks and quotes end a run. For a:b+c the result is a:b, a, b, c: the whole run
    // comes first, since an id may itself hold the colon.
    static const QRegularExpression run(QStringLiteral("[A-Za-z0-9:_.]+"));
    QStringList runs;
    for (QRegularExpressionMatchIterator matches = run.globalMatch(value); matches.hasNext();)
    {
        const QString text = matches.next().captured();
        runs.append(text);
        if (text.contains(QLatin1Char(':')))
        {
            runs.append(text.split(QLatin1Char(':'), Qt::SkipEmptyParts));
        }
    }
    return runs;
}

// The runs of characters that may be an id; an id may hold a colon, as may a condition.
bool namesParameter(const QString& value, const ParameterFinder& finder, const QSet<QString>& names)
{
    for (const QString& text : runsOf(value))
    {
        if (finder.hasId(text) || names.contains(text))
        {
            return true;
        }
    }
    return false;
}

// Outside string literals, a word that is no digit of a based number ('hFF), no part of a real
// number (1.5e3) and no system function ($clog2).
bool holdsWord(const QString& value)
{
    static const QRegularExpression stringLiteral(QStringLiteral("\"(\\\\.|[^\"\\\\])*\""));
    // The lookbehind rejects a match that starts inside a longer token: in 8'hFF the h follows an
    // apostrophe, in 1.5e3 the e follows a digit, in $clog2 the c follows a dollar sign.
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z0-9_$'.])[A-Za-z_][A-Za-z0-9_$.]*"));
    QString outside = value;
    // A blank takes the literal's place, so that the texts on either side of it do not join into
    // one word.
    outside.replace(stringLiteral, QStringLiteral(" "));
    return word.match(outside).hasMatch();
}
}

QString booleanLiteral(const QString& value)
{
    const QString word = value.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    {
        return QStringLiteral("1'b1");
    }
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    {
        return QStringLiteral("1'b0");
    }
    // The empty string means "no boolean" and is what literalFor tests for.
    return QString();
}

QString escapedCharacter(QChar character)
{
    const ushort code = character.unicode();
    switch (code)
    {
    case '\\':
        return QStringLiteral("\\\\");
    case '"':
        return QStringLiteral("\\\"");
    case '\n':
        return QStringLiteral("\\n");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (code < 0x20 || code == 0x7F)
    {
        // Three octal digits are always written, so a digit that follows in the text is not read
        // as part of the escape: code 7 becomes \007.
        return QStringLiteral("\\%1").arg(code, 3, 8, QLatin1Char('0'));
    }
    return QString(character);
}

QString stringLiteral(const QString& text)
{
    QString literal(QLatin1Char('"'));
    for (const QChar character : text)
    {
        literal += escapedCharacter(character);
    }
    return literal + QLatin1Char('"');
}

QList<QSharedPointer<Parameter>> selfReferring(const QList<QSharedPointer<Parameter>>& parameters)
{
    // When two parameters share a value id, the later one in the list takes the entry.
    QHash<QString, QSharedPointer<Parameter>> byId;
    for (const QSharedPointer<Parameter>& parameter : parameters)
    {
        if (!parameter->getValueId().isEmpty())
        {
            byId.insert(parameter->getValueId(), parameter);
        }
    }
    const auto referred = [&byId](const QSharedPointer<Parameter>& parameter) {
        QList<QSharedPointer<Parameter>> found;
        for (const QString& run : runsOf(parameter->getValue()))
        {
            if (byId.contains(run))
            {
                found.append(byId.value(run));
            }
        }
        return found;
    };

    QList<QSharedPointer<Parameter>> selfReferring;
    for (const QSharedPointer<Parameter>& parameter : parameters)
    {
        // The starting parameter is not put in here at the start, so finding it later proves that
        // a reference led back to it. With a = b and b = b, only b is reported: the search from a
        // reaches b but never a. Each parameter is expanded once, which ends the search on any
        // cycle.
        QSet<QSharedPointer<Parameter>> seen;
        QList<QSharedPointer<Parameter>> pending = referred(parameter);
        while (!pending.isEmpty() && !seen.contains(parameter))
        {
            const QSharedPointer<Parameter> next = pending.takeLast();
            if (!seen.contains(next))
            {
                seen.insert(next);
                pending.append(referred(next));
            }
        }
        if (seen.contains(parameter))
        {
            selfReferring.append(parameter);
        }
    }
    return selfReferring;
}

bool isText(const QString& value, const ExpressionParser& parser, const ParameterFinder& finder,
            const QSet<QString>& names)
{
    // A value such as 8'hFF already fails holdsWord and is left as an expression.
    return !value.trimmed().isEmpty() && holdsWord(value) && !parser.isValidExpression(value)
        && !namesParameter(value, finder, names);
}

QString literalFor(const QString& value, const QString& type, const ExpressionParser& parser,
                   const ParameterFinder& finder, const QSet<QString>& names)
{
    const QString boolean = booleanLiteral(value);
    if (!boolean.isEmpty())
    {
        // In a string parameter TRUE becomes "TRUE" with its case kept; in any other type it
        // becomes 1'b1.
        return type == QLatin1String("string") ? stringLiteral(value.trimmed()) : boolean;
    }
    return isText(value, parser, finder, names) ? stringLiteral(value.trimmed()) : QString();
}
}
