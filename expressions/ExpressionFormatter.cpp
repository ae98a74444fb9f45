#include "ExpressionFormatter.h"

#include "ParameterFinder.h"

#include <QRegularExpression>

namespace
{
// The characters of an id or a name; an id is found only as a whole run of them.
const QRegularExpression& namePart()
{
    static const QRegularExpression pattern(QStringLiteral("[a-zA-Z0-9:_.]+"));
    return pattern;
}
}

ExpressionFormatter::ExpressionFormatter(QSharedPointer<ParameterFinder> finder) : finder_(finder)
{
}

QString ExpressionFormatter::replaceIdsWithNames(const QString& expression) const
{
    if (!finder_)
    {
        return expression;
    }

    // Whole runs only, so that an id never matches inside a longer word (p1 inside p10).
    QString formatted;
    int position = 0;
    QRegularExpressionMatchIterator parts = namePart().globalMatch(expression);
    while (parts.hasNext())
    {
        const QRegularExpressionMatch part = parts.next();
        formatted += expression.midRef(position, part.capturedStart() - position);
        const QString text = part.captured(0);
        formatted += finder_->hasId(text) ? finder_->nameForId(text) : text;
        position = part.capturedEnd();
    }
    formatted += expression.midRef(position);
    return formatted;
}

int ExpressionFormatter::countIdOccurrences(const QString& expression, const QString& id)
{
    if (id.isEmpty())
    {
        return 0;
    }

    // The characters around an occurrence must not continue a run of name characters.
    const auto continuesRun = [&expression](int position) {
        if (position < 0 || position >= expression.size())
        {
            return false;
        }
        const QChar character = expression.at(position);
        return (character.unicode() < 128 && character.isLetterOrNumber()) || character == QLatin1Char('_') || character == QLatin1Char(':') ||
            character == QLatin1Char('.');
    };

    int count = 0;
    for (int at = expression.indexOf(id); at >= 0; at = expression.indexOf(id, at + 1))
    {
        if (!continuesRun(at - 1) && !continuesRun(at + id.size()))
        {
            ++count;
            at += id.size() - 1;
        }
    }
    return count;
}
