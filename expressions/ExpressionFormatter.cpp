#include "ExpressionFormatter.h"

#include "ParameterFinder.h"

#include <QRegularExpression>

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
    static const QRegularExpression namePart(QStringLiteral("[a-zA-Z0-9:_.]+"));
    QString formatted;
    int position = 0;
    QRegularExpressionMatchIterator parts = namePart.globalMatch(expression);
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
