#include "ReferenceCalculator.h"

#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterFinder.h>

ReferenceCalculator::ReferenceCalculator(QSharedPointer<ParameterFinder> finder) : finder_(finder)
{
}

QMap<QString, int> ReferenceCalculator::countParameterReferences(const QStringList& expressions) const
{
    QMap<QString, int> references;
    if (!finder_)
    {
        return references;
    }

    // The blank keeps the last id of one text from running into the first of the next.
    const QString joined = expressions.join(QLatin1Char(' '));
    for (const QString& id : finder_->getAllParameterIds())
    {
        const int count = ExpressionFormatter::countIdOccurrences(joined, id);
        if (count > 0)
        {
            references.insert(id, count);
        }
    }
    return references;
}
