/*
 * Reads a component's list into a local one, edits that and sets it back as a whole; without the
 * final set the component would not get the edit. A null component or interface leaves everything
 * as it was.
 */
#include "ComponentInterfaceLists.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>

void ComponentInterfaceLists::appendApi(const QSharedPointer<Component>& component,
    const QSharedPointer<ApiInterface>& apiInterface)
{
    if (!component || !apiInterface)
    {
        return;
    }
    QList<QSharedPointer<ApiInterface>> interfaces = component->getApiInterfaces();
    // Duplicates are not looked for: an interface appended twice stands in the list twice, and one
    // removal leaves one.
    interfaces.append(apiInterface);
    component->setApiInterfaces(interfaces);
}

void ComponentInterfaceLists::removeApi(const QSharedPointer<Component>& component,
    const QSharedPointer<ApiInterface>& apiInterface)
{
    if (!component || !apiInterface)
    {
        return;
    }
    QList<QSharedPointer<ApiInterface>> interfaces = component->getApiInterfaces();
    // Shared pointers compare by address, so an equal interface held in another object is not
    // found, and the component's list is then not set.
    if (interfaces.removeOne(apiInterface))
    {
        component->setApiInterfaces(interfaces);
    }
}

void ComponentInterfaceLists::appendCom(const QSharedPointer<Component>& component,
    const QSharedPointer<ComInterface>& comInterface)
{
    if (!component || !comInterface)
    {
        return;
    }
    QList<QSharedPointer<ComInterface>> interfaces = component->getComInterfaces();
    interfaces.append(comInterface);
    component->setComInterfaces(interfaces);
}

void ComponentInterfaceLists::removeCom(const QSharedPointer<Component>& component,
    const QSharedPointer<ComInterface>& comInterface)
{
    if (!component || !comInterface)
    {
        return;
    }
    QList<QSharedPointer<ComInterface>> interfaces = component->getComInterfaces();
    if (interfaces.removeOne(comInterface))
    {
        component->setComInterfaces(interfaces);
    }
}
