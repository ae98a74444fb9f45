#pragma once

#include "PortSorter.h"

// Groups the ports by the bus interface that uses them, with the ports of several interfaces
// and then those of none last; within a group by direction, then by name without regard to case.
class InterfaceDirectionNameSorter : public PortSorter
{
public:
    InterfaceDirectionNameSorter() = default;

    QStringList sortedPortNames(QSharedPointer<Component> component) const override;
    QList<QSharedPointer<Port>> sortedPorts(QSharedPointer<Component> component) const override;
};
