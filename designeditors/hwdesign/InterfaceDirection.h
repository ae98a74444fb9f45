#pragma once

#include <docmodel/common/DirectionTypes.h>

#include <QSharedPointer>

class BusInterface;
class Component;

// The signal direction of a bus interface: that of the first mapped port the component has,
// inout when a later one differs, invalid when none is found.
DirectionTypes::Direction getInterfaceDirection(QSharedPointer<BusInterface> busInterface,
    QSharedPointer<Component> component);
