#include "TopComponentParameterFinder.h"

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>

namespace
{
template <typename T>
void appendNonNull(QList<QSharedPointer<Parameter>>& list, const QSharedPointer<QList<QSharedPointer<T>>>& parameters)
{
    if (!parameters)
    {
        return;
    }
    for (const QSharedPointer<T>& parameter : *parameters)
    {
        if (parameter)
        {
            list.append(parameter);
        }
    }
}
}

TopComponentParameterFinder::TopComponentParameterFinder(QSharedPointer<const Component> topComponent) :
    topComponent_(topComponent)
{
}

QSharedPointer<Parameter> TopComponentParameterFinder::getParameterWithID(const QString& id) const
{
    const QSharedPointer<Parameter> parameter = findParameter(id);
    return parameter ? parameter : QSharedPointer<Parameter>(new Parameter());
}

bool TopComponentParameterFinder::hasId(const QString& id) const
{
    return !findParameter(id).isNull();
}

QString TopComponentParameterFinder::nameForId(const QString& id) const
{
    return getParameterWithID(id)->name();
}

QString TopComponentParameterFinder::valueForId(const QString& id) const
{
    return getParameterWithID(id)->getValue();
}

QStringList TopComponentParameterFinder::getAllParameterIds() const
{
    QStringList ids;
    for (const QSharedPointer<Parameter>& parameter : searchList())
    {
        ids.append(parameter->getValueId());
    }
    return ids;
}

int TopComponentParameterFinder::getNumberOfParameters() const
{
    return getAllParameterIds().size();
}

void TopComponentParameterFinder::setComponent(QSharedPointer<const Component> topComponent)
{
    topComponent_ = topComponent;
}

void TopComponentParameterFinder::setActiveView(QSharedPointer<const View> view)
{
    activeView_ = view;
}

QList<QSharedPointer<Parameter>> TopComponentParameterFinder::searchList() const
{
    QList<QSharedPointer<Parameter>> list;
    if (!topComponent_)
    {
        return list;
    }
    appendNonNull(list, topComponent_->getParameters());

    const QSharedPointer<Model> model = topComponent_->getModel();
    if (activeView_ && model)
    {
        const QSharedPointer<ComponentInstantiation> instantiation =
            model->findComponentInstantiation(activeView_->getComponentInstantiationRef());
        if (instantiation)
        {
            appendNonNull(list, instantiation->getParameters());
            appendNonNull(list, instantiation->getModuleParameters());
        }
    }
    return list;
}

QSharedPointer<Parameter> TopComponentParameterFinder::findParameter(const QString& id) const
{
    for (const QSharedPointer<Parameter>& parameter : searchList())
    {
        if (parameter->getValueId() == id)
        {
            return parameter;
        }
    }
    return QSharedPointer<Parameter>();
}
