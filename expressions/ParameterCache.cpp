#include "ParameterCache.h"

#include <docmodel/common/Parameter.h>

#include <QAbstractItemModel>

ParameterCache::ParameterCache(QSharedPointer<const Component> component) :
    QObject(nullptr),
    ComponentParameterFinder(component)
{
    resetCache();
}

QSharedPointer<Parameter> ParameterCache::getParameterWithID(const QString& id) const
{
    return parameters_.value(id);
}

bool ParameterCache::hasId(const QString& id) const
{
    return parameters_.contains(id);
}

QStringList ParameterCache::getAllParameterIds() const
{
    return parameters_.keys();
}

int ParameterCache::getNumberOfParameters() const
{
    return parameters_.size();
}

void ParameterCache::registerParameterModel(QAbstractItemModel* model)
{
    if (!model)
    {
        return;
    }
    connect(model, &QAbstractItemModel::modelReset, this, &ParameterCache::resetCache, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ParameterCache::resetCache, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ParameterCache::resetCache, Qt::UniqueConnection);
}

void ParameterCache::setComponent(QSharedPointer<const Component> component)
{
    ComponentParameterFinder::setComponent(component);
    resetCache();
}

void ParameterCache::resetCache()
{
    // One pass of the component search; the first parameter of an id wins, as in the search.
    parameters_.clear();
    forEachParameter([this](const QSharedPointer<Parameter>& parameter) {
        const QString id = parameter->getValueId();
        if (!id.isEmpty() && !parameters_.contains(id))
        {
            parameters_.insert(id, parameter);
        }
        return true;
    });
}
