#pragma once

#include <QSharedPointer>

class ApiInterface;
class ComInterface;
class Component;

// Edits of a component's API and COM interface lists. Interfaces that a design adds must land in
// the lists the component is read back into, or they vanish after a save.
namespace ComponentInterfaceLists
{
void appendApi(const QSharedPointer<Component>& component, const QSharedPointer<ApiInterface>& apiInterface);
// The first occurrence only.
void removeApi(const QSharedPointer<Component>& component, const QSharedPointer<ApiInterface>& apiInterface);
void appendCom(const QSharedPointer<Component>& component, const QSharedPointer<ComInterface>& comInterface);
void removeCom(const QSharedPointer<Component>& component, const QSharedPointer<ComInterface>& comInterface);
}
