#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QString>

class Component;

// Which bus interfaces use each port of a component as a physical port, gathered in one pass
// over the port maps, so that large components are grouped in linear time. A port counts for an
// interface when a port map of the interface's first abstraction type names it, as
// Component::getInterfacesUsedByPort counts it.
class PortInterfaceNames
{
public:
    // A null component uses no interfaces.
    explicit PortInterfaceNames(QSharedPointer<const Component> component);

    // The one interface's name, "none" for no interface, "several" for two or more.
    QString interfaceName(const QString& portName) const;

    bool isInAnyInterface(const QString& portName) const;

    static const QString NO_INTERFACE;
    static const QString SEVERAL_INTERFACES;

private:
    struct Use
    {
        QString firstInterface;
        int interfaceCount = 0;
    };

    QHash<QString, Use> uses;
};
