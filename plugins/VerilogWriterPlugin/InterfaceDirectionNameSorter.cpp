#include "InterfaceDirectionNameSorter.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

#include <algorithm>

namespace
{
struct SortKey
{
    QString interfaceName;
    DirectionTypes::Direction direction;
    QSharedPointer<Port> port;
};

const QString NO_INTERFACE = QStringLiteral("none");
const QString SEVERAL_INTERFACES = QStringLiteral("several");

QString interfaceKey(const Component& component, const QString& portName)
{
    const QSharedPointer<QList<QSharedPointer<BusInterface>>> interfaces =
        component.getInterfacesUsedByPort(portName);
    if (interfaces->isEmpty())
    {
        return NO_INTERFACE;
    }
    return interfaces->size() == 1 ? interfaces->first()->name() : SEVERAL_INTERFACES;
}

bool interfaceBefore(const QString& first, const QString& second)
{
    if (first == NO_INTERFACE)
    {
        return false;
    }
    if (second == NO_INTERFACE)
    {
        return true;
    }
    if (first == SEVERAL_INTERFACES)
    {
        return false;
    }
    if (second == SEVERAL_INTERFACES)
    {
        return true;
    }
    return first < second;
}

bool keyBefore(const SortKey& first, const SortKey& second)
{
    if (first.interfaceName != second.interfaceName)
    {
        return interfaceBefore(first.interfaceName, second.interfaceName);
    }
    if (first.direction != second.direction)
    {
        return first.direction < second.direction;
    }
    return QString::compare(first.port->name(), second.port->name(), Qt::CaseInsensitive) < 0;
}
}

QStringList InterfaceDirectionNameSorter::sortedPortNames(QSharedPointer<Component> component) const
{
    QStringList names;
    for (const QSharedPointer<Port>& port : sortedPorts(component))
    {
        names.append(port->name());
    }
    return names;
}

QList<QSharedPointer<Port>> InterfaceDirectionNameSorter::sortedPorts(QSharedPointer<Component> component) const
{
    if (component.isNull())
    {
        return {};
    }

    QList<SortKey> keys;
    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        if (port.isNull())
        {
            continue;
        }
        keys.append({interfaceKey(*component, port->name()), port->getDirection(), port});
    }

    // Stable, so ports whose names differ only in case keep the component's order.
    std::stable_sort(keys.begin(), keys.end(), keyBefore);

    QList<QSharedPointer<Port>> ports;
    for (const SortKey& key : keys)
    {
        ports.append(key.port);
    }
    return ports;
}
