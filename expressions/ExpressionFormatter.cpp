#include "ExpressionFormatter.h"

#include "ParameterFinder.h"

#include <QRegularExpression>
#include <QStringList>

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
        formatted += formatRun(part.captured(0));
        position = part.capturedEnd();
    }
    formatted += expression.midRef(position);
    return formatted;
}

QString ExpressionFormatter::formatRun(const QString& run) const
{
    if (finder_->hasId(run))
    {
        return finder_->nameForId(run);
    }
    if (!run.contains(QLatin1Char(':')))
    {
        return run;
    }
    // An id may hold a colon; a run that is no id is the two sides of a condition's ":".
    QStringList sides = run.split(QLatin1Char(':'));
    for (QString& side : sides)
    {
        side = finder_->hasId(side) ? finder_->nameForId(side) : side;
    }
    return sides.join(QLatin1Char(':'));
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
        // A colon ends a run: it may be the ":" of a condition.
        return (character.unicode() < 128 && character.isLetterOrNumber()) || character == QLatin1Char('_') ||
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
