#include "MetaComponent.h"

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>

#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
// -1 when the parameter's value refers to none of the list.
int indexOfFirstReferredBy(const QList<QSharedPointer<Parameter>>& list,
                           const QSharedPointer<Parameter>& parameter)
{
    for (int i = 0; i < list.size(); ++i)
    {
        if (parameter->getValue().contains(list.at(i)->getValueId()))
        {
            return i;
        }
    }
    return -1;
}
}

MetaComponent::MetaComponent(MessagePasser* messages, QSharedPointer<Component> component,
                             QSharedPointer<View> activeView) :
    messages(messages),
    activeView(activeView),
    component(component),
    parameters(QSharedPointer<QList<QSharedPointer<Parameter>>>::create()),
    ports(QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>>::create()),
    remapStates(QSharedPointer<QList<QSharedPointer<MetaRemapState>>>::create())
{
    if (component.isNull())
    {
        return;
    }

    if (activeView)
    {
        componentInstantiation =
            component->getModel()->findComponentInstantiation(activeView->getComponentInstantiationRef());
        if (componentInstantiation)
        {
            moduleName = componentInstantiation->getModuleName();
        }
    }
    if (moduleName.isEmpty())
    {
        moduleName = component->getVlnv().getName();
    }

    MetaComponent::collectParameters();
}

void MetaComponent::formatComponent()
{
    if (component.isNull())
    {
        return;
    }

    QSharedPointer<ComponentParameterFinder> finder = QSharedPointer<ComponentParameterFinder>::create(component);
    finder->setActiveView(activeView);
    QSharedPointer<ExpressionFormatter> formatter = QSharedPointer<ExpressionFormatter>::create(finder);

    formatParameters(formatter);
    formatPorts(formatter);
    formatRemapStates(formatter);
}

void MetaComponent::collectParameters()
{
    for (const QSharedPointer<Parameter>& parameter : *component->getParameters())
    {
        parameters->append(QSharedPointer<Parameter>::create(*parameter));
    }

    if (componentInstantiation)
    {
        // Only the parameter part of a module parameter is kept.
        for (const QSharedPointer<ModuleParameter>& parameter : *componentInstantiation->getModuleParameters())
        {
            parameters->append(QSharedPointer<Parameter>::create(static_cast<const Parameter&>(*parameter)));
        }
    }
}

void MetaComponent::formatParameters(QSharedPointer<ExpressionFormatter> formatter)
{
    sortParameters(parameters);

    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        parameter->setValue(formatter->replaceIdsWithNames(parameter->getValue()));
    }
}

void MetaComponent::formatPorts(QSharedPointer<ExpressionFormatter> formatter)
{
    if (component.isNull())
    {
        return;
    }

    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        QSharedPointer<MetaPort> metaPort = QSharedPointer<MetaPort>::create();
        metaPort->port = port;
        metaPort->arrayBounds = qMakePair(formatter->replaceIdsWithNames(port->getArrayLeft()),
                                          formatter->replaceIdsWithNames(port->getArrayRight()));
        metaPort->vectorBounds = qMakePair(formatter->replaceIdsWithNames(port->getLeftBound()),
                                           formatter->replaceIdsWithNames(port->getRightBound()));
        ports->insert(port->name(), metaPort);
    }
}

void MetaComponent::formatRemapStates(QSharedPointer<ExpressionFormatter> formatter)
{
    if (component.isNull())
    {
        return;
    }

    for (const QSharedPointer<RemapState>& state : *component->getRemapStates())
    {
        QSharedPointer<MetaRemapState> metaState = QSharedPointer<MetaRemapState>::create();
        metaState->state = state;
        remapStates->append(metaState);

        for (const QSharedPointer<RemapPort>& remapPort : *state->getRemapPorts())
        {
            QSharedPointer<MetaRemapPort> metaRemapPort = QSharedPointer<MetaRemapPort>::create();
            metaRemapPort->port = component->getPort(remapPort->getPortNameRef());
            metaRemapPort->value = formatter->replaceIdsWithNames(remapPort->getValue());
            metaState->ports.append(metaRemapPort);
        }
    }
}

// Containment of value ids decides references, and an empty id is contained in every value.
// Only the first parameter that P refers to bounds the search for the first one referring to P.
void MetaComponent::sortParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters)
{
    const QList<QSharedPointer<Parameter>> visitOrder = *parameters;
    for (const QSharedPointer<Parameter>& parameter : visitOrder)
    {
        const int searchStart = indexOfFirstReferredBy(*parameters, parameter) + 1;

        QSharedPointer<Parameter> referrer;
        for (int i = searchStart; i < parameters->size() && referrer.isNull(); ++i)
        {
            if (parameters->at(i)->getValue().contains(parameter->getValueId()))
            {
                referrer = parameters->at(i);
            }
        }

        if (referrer == parameter)
        {
            continue;
        }
        parameters->removeOne(parameter);
        if (referrer)
        {
            parameters->insert(parameters->indexOf(referrer), parameter);
        }
        else
        {
            parameters->append(parameter);
        }
    }
}

QSharedPointer<Component> MetaComponent::getComponent() const
{
    return component;
}

QSharedPointer<View> MetaComponent::getActiveView() const
{
    return activeView;
}

QSharedPointer<QList<QSharedPointer<Parameter>>> MetaComponent::getParameters() const
{
    return parameters;
}

QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>> MetaComponent::getPorts() const
{
    return ports;
}

QString MetaComponent::getModuleName() const
{
    return moduleName;
}

void MetaComponent::setModuleName(const QString& name)
{
    moduleName = name;
}

QSharedPointer<QList<QSharedPointer<MetaRemapState>>> MetaComponent::getRemapStates() const
{
    return remapStates;
}
