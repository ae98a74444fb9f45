/*
 * Decides, one row and one column at a time, whether a shown value is acceptable. Both row checks
 * go through passesCommonChecks first, which also hands the validator the current definition and
 * mode. A port map row then goes on to isValidPortMapField, where most columns are settled by the
 * validator. No results are kept, so each answer reflects the component and port maps at the time
 * of the call.
 */
#include "PortMapCellChecker.h"

#include "PortMapTreeModel.h"

#include <docmodel/common/PresenceTypes.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>

PortMapCellChecker::PortMapCellChecker(QSharedPointer<Component> component,
    QSharedPointer<PortMapValidator> validator, QSharedPointer<AbstractionDefinition> definition,
    General::InterfaceMode mode) :
    component_(component),
    validator_(validator),
    definition_(definition),
    mode_(mode)
{
}

bool PortMapCellChecker::hasLogicalPortInMode(const QString& logicalName) const
{
    return definition_ && definition_->hasPort(logicalName, mode_);
}

bool PortMapCellChecker::isValidLogicalRow(const QSharedPointer<PortAbstraction>& logicalPort,
    const QList<QSharedPointer<PortMap>>& portMaps, const QString& physicalName, int column) const
{
    if (!passesCommonChecks(logicalPort, physicalName, column))
    {
        return false;
    }
    // An illegal logical port passes as long as nothing is mapped to it; a single port map makes
    // each column of its row fail.
    return !(logicalPort->getPresence(mode_) == PresenceTypes::ILLEGAL && !portMaps.isEmpty());
}

bool PortMapCellChecker::isValidPortMapRow(const QSharedPointer<PortAbstraction>& logicalPort,
    const QSharedPointer<PortMap>& portMap, const QString& physicalName, int column) const
{
    if (!passesCommonChecks(logicalPort, physicalName, column))
    {
        return false;
    }
    // With no validator, only the two columns it has no say in can pass.
    if (!validator_)
    {
        return column == PortMapTreeModel::REQUIREMENT || column == PortMapTreeModel::INVERT;
    }
    return isValidPortMapField(portMap, column);
}

bool PortMapCellChecker::passesCommonChecks(const QSharedPointer<PortAbstraction>& logicalPort,
    const QString& physicalName, int column) const
{
    if (!definition_)
    {
        return false;
    }
    // Has to come before any question to the validator, so that it judges by this definition and
    // mode.
    if (validator_)
    {
        validator_->abstractionDefinitionChanged(definition_, mode_);
    }
    if (!hasLogicalPortInMode(logicalPort->getLogicalName()))
    {
        return false;
    }
    return (column != PortMapTreeModel::LOGICAL_PORT && column != PortMapTreeModel::PHYSICAL_PORT) ||
        directionsMeet(logicalPort, physicalName);
}

bool PortMapCellChecker::directionsMeet(const QSharedPointer<PortAbstraction>& logicalPort,
    const QString& physicalName) const
{
    const QSharedPointer<Port> port = component_->getPort(physicalName);
    const QSharedPointer<WireAbstraction> wire = logicalPort->getWire();
    // Nothing to compare: the name belongs to no port of the component, or the logical port has no
    // wire part.
    if (!port || !wire)
    {
        return true;
    }
    const DirectionTypes::Direction logicalDirection = wire->getDirection(mode_);
    const DirectionTypes::Direction physicalDirection = port->getDirection();
    if (logicalDirection == DirectionTypes::DIRECTION_INVALID ||
        physicalDirection == DirectionTypes::DIRECTION_INVALID)
    {
        return false;
    }
    // Only the physical side is flexible: an inout physical port suits an in logical port, but an
    // in physical port does not suit an inout logical one.
    return logicalDirection == physicalDirection || physicalDirection == DirectionTypes::INOUT ||
        physicalDirection == DirectionTypes::PHANTOM;
}

// Needs a validator; isValidPortMapRow checks for it first.
bool PortMapCellChecker::isValidPortMapField(const QSharedPointer<PortMap>& portMap, int column) const
{
    switch (column)
    {
    case PortMapTreeModel::LOGICAL_PORT:
        return validator_->hasValidLogicalPort(portMap);
    case PortMapTreeModel::LOGICAL_LEFT:
    case PortMapTreeModel::LOGICAL_RIGHT:
        return validator_->hasValidLogicalPort(portMap) && validator_->connectedPortsHaveSameRange(portMap);
    case PortMapTreeModel::REQUIREMENT:
    case PortMapTreeModel::INVERT:
        return true;
    default:
        break;
    }

    const QSharedPointer<PortMap::PhysicalPort> physical = portMap->getPhysicalPort();
    // Connection and tie-off exclude each other: with both present, the physical columns and the
    // tie-off column fail alike.
    if (physical && !portMap->getLogicalTieOff().isEmpty())
    {
        return false;
    }
    if (column == PortMapTreeModel::TIEOFF)
    {
        return validator_->hasValidTieOff(portMap);
    }
    if (!physical)
    {
        return true;
    }
    if (!validator_->hasValidPhysicalPort(portMap, component_->getPort(physical->name)))
    {
        return false;
    }
    // The name needs only a valid port; the bounds must also give both sides the same range.
    return column == PortMapTreeModel::PHYSICAL_PORT || validator_->connectedPortsHaveSameRange(portMap);
}
