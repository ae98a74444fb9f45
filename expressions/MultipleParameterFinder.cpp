#include "MultipleParameterFinder.h"

#include <docmodel/common/Parameter.h>

QSharedPointer<Parameter> MultipleParameterFinder::getParameterWithID(const QString& id) const
{
    const QSharedPointer<ParameterFinder> finder = finderFor(id);
    const QSharedPointer<Parameter> parameter = finder ? finder->getParameterWithID(id) : QSharedPointer<Parameter>();
    return parameter ? parameter : QSharedPointer<Parameter>(new Parameter());
}

bool MultipleParameterFinder::hasId(const QString& id) const
{
    return !finderFor(id).isNull();
}

QString MultipleParameterFinder::nameForId(const QString& id) const
{
    return getParameterWithID(id)->name();
}

QString MultipleParameterFinder::valueForId(const QString& id) const
{
    const QSharedPointer<ParameterFinder> finder = finderFor(id);
    return finder ? finder->valueForId(id) : QString();
}

QStringList MultipleParameterFinder::getAllParameterIds() const
{
    QStringList ids;
    for (const QSharedPointer<ParameterFinder>& finder : finders_)
    {
        ids.append(finder->getAllParameterIds());
    }
    return ids;
}

int MultipleParameterFinder::getNumberOfParameters() const
{
    return getAllParameterIds().size();
}

void MultipleParameterFinder::addFinder(QSharedPointer<ParameterFinder> finder)
{
    // A finder holding itself would ask itself for ever.
    if (finder && finder.data() != this && !finders_.contains(finder))
    {
        finders_.append(finder);
    }
}

void MultipleParameterFinder::removeFinder(QSharedPointer<ParameterFinder> finder)
{
    finders_.removeAll(finder);
}

QSharedPointer<ParameterFinder> MultipleParameterFinder::finderFor(const QString& id) const
{
    for (const QSharedPointer<ParameterFinder>& finder : finders_)
    {
        if (finder->hasId(id))
        {
            return finder;
        }
    }
    return QSharedPointer<ParameterFinder>();
}
