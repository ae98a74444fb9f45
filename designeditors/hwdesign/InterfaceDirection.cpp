/*
 * Reduces the directions of an interface's mapped ports to a single one, skipping names the
 * component does not have.
 */
#include "InterfaceDirection.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

DirectionTypes::Direction getInterfaceDirection(QSharedPointer<BusInterface> busInterface,
    QSharedPointer<Component> component)
{
    if (!busInterface || !component)
    {
        return DirectionTypes::DIRECTION_INVALID;
    }

    bool found = false;
    DirectionTypes::Direction direction = DirectionTypes::DIRECTION_INVALID;
    for (const QString& portName : busInterface->getPhysicalPortNames())
    {
        QSharedPointer<Port> port = component->getPort(portName);
        if (!port)
        {
            continue;
        }
        // A separate flag marks the first port, since its own direction could be the invalid
        // value.
        if (!found)
        {
            direction = port->getDirection();
            found = true;
        }
        else if (port->getDirection() != direction)
        {
            // Ports in, in, out end here at the third; in, in gives in.
            return DirectionTypes::INOUT;
        }
    }
    return direction;
}
