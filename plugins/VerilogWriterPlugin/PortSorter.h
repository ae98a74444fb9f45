#pragma once

#include <QList>
#include <QSharedPointer>
#include <QStringList>

class Component;
class Port;

// The order in which a module or an instance lists the ports of a component.
class PortSorter
{
public:
    virtual ~PortSorter() = default;

    virtual QStringList sortedPortNames(QSharedPointer<Component> component) const = 0;

    // Empty for a null component.
    virtual QList<QSharedPointer<Port>> sortedPorts(QSharedPointer<Component> component) const = 0;
};
