/*
 * Builds a key of interface name, direction and port for each port, sorts the keys and strips the
 * ports back out of them. sortedPortNames() takes its order from sortedPorts(), so the two cannot
 * disagree. A null component gives an empty list, and null ports are left out.
 */
#include "InterfaceDirectionNameSorter.h"

#include "PortInterfaceNames.h"

#include <docmodel/common/DirectionTypes.h>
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

bool interfaceBefore(const QString& first, const QString& second)
{
    // The last group is tested first on either side, so it loses to SEVERAL_INTERFACES too. Two
    // equal names give false, as a strict ordering for the sort requires.
    if (first == PortInterfaceNames::NO_INTERFACE)
    {
        return false;
    }
    if (second == PortInterfaceNames::NO_INTERFACE)
    {
        return true;
    }
    if (first == PortInterfaceNames::SEVERAL_INTERFACES)
    {
        return false;
    }
    if (second == PortInterfaceNames::SEVERAL_INTERFACES)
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
    // Directions follow the order of the enumeration's values, not their names.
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

    // The interface names are looked up once per port here, not at each comparison of the sort.
    const PortInterfaceNames interfaces(component);
    QList<SortKey> keys;
    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        if (port.isNull())
        {
            continue;
        }
        keys.append({interfaces.interfaceName(port->name()), port->getDirection(), port});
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
