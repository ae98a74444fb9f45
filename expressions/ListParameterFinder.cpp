#include "ListParameterFinder.h"

#include <docmodel/common/Parameter.h>

ListParameterFinder::ListParameterFinder() : parameters_(new QList<QSharedPointer<Parameter>>())
{
}

QSharedPointer<Parameter> ListParameterFinder::getParameterWithID(const QString& id) const
{
    const QSharedPointer<Parameter> parameter = findParameter(id);
    return parameter ? parameter : QSharedPointer<Parameter>(new Parameter());
}

bool ListParameterFinder::hasId(const QString& id) const
{
    return !findParameter(id).isNull();
}

QString ListParameterFinder::nameForId(const QString& id) const
{
    return getParameterWithID(id)->name();
}

QString ListParameterFinder::valueForId(const QString& id) const
{
    return getParameterWithID(id)->getValue();
}

QStringList ListParameterFinder::getAllParameterIds() const
{
    QStringList ids;
    for (const QSharedPointer<Parameter>& parameter : *parameters_)
    {
        if (parameter && !parameter->getValueId().isEmpty())
        {
            ids.append(parameter->getValueId());
        }
    }
    return ids;
}

int ListParameterFinder::getNumberOfParameters() const
{
    return parameters_->size() - parameters_->count(QSharedPointer<Parameter>());
}

void ListParameterFinder::setParameterList(QSharedPointer<QList<QSharedPointer<Parameter>>> parameterList)
{
    parameters_ = parameterList ? parameterList : QSharedPointer<QList<QSharedPointer<Parameter>>>(
        new QList<QSharedPointer<Parameter>>());
}

QSharedPointer<Parameter> ListParameterFinder::findParameter(const QString& id) const
{
    for (const QSharedPointer<Parameter>& parameter : *parameters_)
    {
        if (parameter && parameter->getValueId() == id)
        {
            return parameter;
        }
    }
    return QSharedPointer<Parameter>();
}
