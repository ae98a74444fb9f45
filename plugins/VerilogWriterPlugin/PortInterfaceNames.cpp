/*
 * Counts, once at construction, how many bus interfaces map each physical port, and answers the
 * later queries from that table. The table is not refreshed, so a change to the component's port
 * maps needs a new object.
 */
#include "PortInterfaceNames.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>

#include <QSet>

const QString PortInterfaceNames::NO_INTERFACE = QStringLiteral("none");
const QString PortInterfaceNames::SEVERAL_INTERFACES = QStringLiteral("several");

PortInterfaceNames::PortInterfaceNames(QSharedPointer<const Component> component)
{
    if (component.isNull())
    {
        return;
    }

    for (const QSharedPointer<BusInterface>& busInterface : *component->getBusInterfaces())
    {
        const QSharedPointer<QList<QSharedPointer<PortMap>>> portMaps =
            busInterface ? busInterface->getPortMaps() : QSharedPointer<QList<QSharedPointer<PortMap>>>();
        // An interface that is null or has no port maps adds nothing to any count.
        if (portMaps.isNull())
        {
            continue;
        }

        // An interface mapping one port twice still counts once for it.
        QSet<QString> mapped;
        for (const QSharedPointer<PortMap>& portMap : *portMaps)
        {
            if (portMap && portMap->getPhysicalPort())
            {
                mapped.insert(portMap->getPhysicalPort()->name);
            }
        }
        for (const QString& portName : mapped)
        {
            Use& use = uses[portName];
            // The old count is zero only for the first interface met, so its name stays while
            // later ones just raise the count.
            if (use.interfaceCount++ == 0)
            {
                use.firstInterface = busInterface->name();
            }
        }
    }
}

QString PortInterfaceNames::interfaceName(const QString& portName) const
{
    // value() gives a default Use with count 0 for an unknown port and adds no entry.
    const Use use = uses.value(portName);
    if (use.interfaceCount == 0)
    {
        return NO_INTERFACE;
    }
    return use.interfaceCount == 1 ? use.firstInterface : SEVERAL_INTERFACES;
}

bool PortInterfaceNames::isInAnyInterface(const QString& portName) const
{
    return uses.value(portName).interfaceCount > 0;
}
