#include "ParameterValues.h"

#include <docmodel/common/ExpressionParser.h>

#include <expressions/ParameterFinder.h>

#include <QRegularExpression>

namespace ParameterValues
{
namespace
{
// The runs of characters that may be an id; an id may hold a colon, as may a condition.
bool namesParameter(const QString& value, const ParameterFinder& finder, const QSet<QString>& names)
{
    static const QRegularExpression run(QStringLiteral("[A-Za-z0-9:_.]+"));
    for (QRegularExpressionMatchIterator runs = run.globalMatch(value); runs.hasNext();)
    {
        const QString text = runs.next().captured();
        if (finder.hasId(text) || names.contains(text))
        {
            return true;
        }
        for (const QString& side : text.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        {
            if (finder.hasId(side) || names.contains(side))
            {
                return true;
            }
        }
    }
    return false;
}

// Outside string literals, a word that is no digit of a based number ('hFF), no part of a real
// number (1.5e3) and no system function ($clog2).
bool holdsWord(const QString& value)
{
    static const QRegularExpression stringLiteral(QStringLiteral("\"(\\\\.|[^\"\\\\])*\""));
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z0-9_$'.])[A-Za-z_][A-Za-z0-9_$.]*"));
    QString outside = value;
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
    return QString();
}

QString stringLiteral(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool isText(const QString& value, const ExpressionParser& parser, const ParameterFinder& finder,
            const QSet<QString>& names)
{
    return !value.trimmed().isEmpty() && holdsWord(value) && !parser.isValidExpression(value)
        && !namesParameter(value, finder, names);
}

QString literalFor(const QString& value, const QString& type, const ExpressionParser& parser,
                   const ParameterFinder& finder, const QSet<QString>& names)
{
    const QString boolean = booleanLiteral(value);
    if (!boolean.isEmpty())
    {
        return type == QLatin1String("string") ? stringLiteral(value.trimmed()) : boolean;
    }
    return isText(value, parser, finder, names) ? stringLiteral(value.trimmed()) : QString();
}
}
