#pragma once

#include <QList>
#include <QSharedPointer>

class Component;
class ComponentInstance;

// One copied instance: the live instance and its component model.
struct ComponentInstanceCopyData
{
    QSharedPointer<Component> component;
    QSharedPointer<ComponentInstance> instance;
};
