#include "ComponentParameterFinder.h"

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/RegisterBase.h>
#include <docmodel/component/View.h>

namespace
{
using Visitor = std::function<bool(const QSharedPointer<Parameter>&)>;

template <typename T>
bool visitList(const QSharedPointer<QList<QSharedPointer<T>>>& parameters, const Visitor& visit)
{
    if (!parameters)
    {
        return true;
    }
    for (const QSharedPointer<T>& parameter : *parameters)
    {
        if (parameter && !visit(parameter))
        {
            return false;
        }
    }
    return true;
}

bool visitView(const QSharedPointer<const View>& view, const Model& model, const Visitor& visit)
{
    if (!view)
    {
        return true;
    }
    const QSharedPointer<ComponentInstantiation> instantiation =
        model.findComponentInstantiation(view->getComponentInstantiationRef());
    return !instantiation ||
        (visitList(instantiation->getModuleParameters(), visit) && visitList(instantiation->getParameters(), visit));
}

bool visitViews(const QSharedPointer<const View>& activeView, const Component& component, const Visitor& visit)
{
    const QSharedPointer<Model> model = component.getModel();
    if (!model)
    {
        return true;
    }
    if (activeView)
    {
        return visitView(activeView, *model, visit);
    }
    for (const QSharedPointer<View>& view : *model->getViews())
    {
        if (!visitView(view, *model, visit))
        {
            return false;
        }
    }
    return true;
}

bool visitBusInterfaces(const Component& component, const Visitor& visit)
{
    for (const QSharedPointer<BusInterface>& busInterface : *component.getBusInterfaces())
    {
        if (busInterface && !visitList(busInterface->getParameters(), visit))
        {
            return false;
        }
    }
    return true;
}

// Only the register elements directly in address blocks; remaps and the registers inside
// register files are not searched.
bool visitMemoryMaps(const Component& component, const Visitor& visit)
{
    for (const QSharedPointer<MemoryMap>& memoryMap : *component.getMemoryMaps())
    {
        if (!memoryMap || !memoryMap->getMemoryBlocks())
        {
            continue;
        }
        for (const QSharedPointer<MemoryBlockBase>& block : *memoryMap->getMemoryBlocks())
        {
            const QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>();
            if (!addressBlock || !addressBlock->getRegisterData())
            {
                continue;
            }
            for (const QSharedPointer<RegisterBase>& registerElement : *addressBlock->getRegisterData())
            {
                if (registerElement && !visitList(registerElement->getParameters(), visit))
                {
                    return false;
                }
            }
        }
    }
    return true;
}
}

ComponentParameterFinder::ComponentParameterFinder(QSharedPointer<const Component> component) :
    component_(component)
{
}

QSharedPointer<Parameter> ComponentParameterFinder::getParameterWithID(const QString& id) const
{
    QSharedPointer<Parameter> found;
    forEachParameter([&id, &found](const QSharedPointer<Parameter>& parameter) {
        if (parameter->getValueId() == id)
        {
            found = parameter;
            return false;
        }
        return true;
    });
    return found;
}

bool ComponentParameterFinder::hasId(const QString& id) const
{
    return !getParameterWithID(id).isNull();
}

QString ComponentParameterFinder::nameForId(const QString& id) const
{
    const QSharedPointer<Parameter> parameter = getParameterWithID(id);
    return parameter ? parameter->name() : QString();
}

QString ComponentParameterFinder::valueForId(const QString& id) const
{
    const QSharedPointer<Parameter> parameter = getParameterWithID(id);
    return parameter ? parameter->getValue() : QString();
}

QStringList ComponentParameterFinder::getAllParameterIds() const
{
    QStringList ids;
    forEachParameter([&ids](const QSharedPointer<Parameter>& parameter) {
        if (!parameter->getValueId().isEmpty())
        {
            ids.append(parameter->getValueId());
        }
        return true;
    });
    return ids;
}

int ComponentParameterFinder::getNumberOfParameters() const
{
    return ComponentParameterFinder::getAllParameterIds().size();
}

void ComponentParameterFinder::setComponent(QSharedPointer<const Component> component)
{
    component_ = component;
}

void ComponentParameterFinder::setActiveView(const QString& viewName)
{
    activeView_.clear();
    if (component_ && component_->getModel() && !viewName.isEmpty())
    {
        activeView_ = component_->getModel()->findView(viewName);
    }
}

void ComponentParameterFinder::setActiveView(QSharedPointer<const View> view)
{
    activeView_ = view;
}

QSharedPointer<const Component> ComponentParameterFinder::component() const
{
    return component_;
}

void ComponentParameterFinder::forEachParameter(const Visitor& visit) const
{
    if (!component_)
    {
        return;
    }
    const Component& component = *component_;
    if (visitList(component.getParameters(), visit) && visitViews(activeView_, component, visit) &&
        visitBusInterfaces(component, visit))
    {
        visitMemoryMaps(component, visit);
    }
}
