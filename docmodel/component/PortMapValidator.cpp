/*
 * Judges a port map by resolving its two port names, the logical one in the held abstraction
 * definition and the physical one in the component's port list, and then testing presence, ranges,
 * tie-off, direction, port type and size. validate gives a yes or no and stops at the first failed
 * test, while findErrorsIn goes on through its helpers and collects messages. Both rely on the
 * ports, abstraction definition and interface mode last set through the change methods, so these
 * have to be called before a check when the context moves. Bounds are expressions in text form and
 * pass through the expression parser before they are compared.
 */
#include "PortMapValidator.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Wire.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>

#include <QObject>

#include <algorithm>

// The abstraction reference and definition start out null and the mode at INTERFACE_MODE_COUNT.
// Until a change method supplies a reference and a definition, no logical port can be found and
// validate returns false.
PortMapValidator::PortMapValidator(QSharedPointer<ExpressionParser> expressionParser,
                                   QSharedPointer<QList<QSharedPointer<Port> > > ports, LibraryInterface* library)
    : expressionParser_(expressionParser),
      availablePorts_(ports),
      interfaceMode_(General::INTERFACE_MODE_COUNT),
      library_(library)
{
}

PortMapValidator::~PortMapValidator() = default;

// The list is shared with the caller, not copied, so ports added to it later are seen without
// another call.
void PortMapValidator::componentChanged(QSharedPointer<QList<QSharedPointer<Port> > > newPorts)
{
    availablePorts_ = newPorts;
}

void PortMapValidator::busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference> abstractionReference,
                                           General::InterfaceMode newInterfaceMode)
{
    if (abstractionReference) {
        abstractionReference_ = abstractionReference;
        // Cleared before the lookup so that, when there is no library, the definition of the
        // previous reference is not used with the new one.
        abstractionDefinition_.clear();
        if (library_) {
            // The cast gives null when the library returns some other kind of document, and
            // findLogicalPort then finds nothing.
            abstractionDefinition_ =
                library_->getModelReadOnly(*abstractionReference).dynamicCast<const AbstractionDefinition>();
        }
    }
    // The mode is taken over even when the reference is null, since wire directions and widths are
    // looked up by mode.
    interfaceMode_ = newInterfaceMode;
}

void PortMapValidator::abstractionDefinitionChanged(QSharedPointer<const AbstractionDefinition> definition,
                                                    General::InterfaceMode newInterfaceMode)
{
    // This compares pointers, not contents, so passing the definition already held leaves the
    // reference object as it is.
    if (definition && definition != abstractionDefinition_) {
        abstractionDefinition_ = definition;
        // The reference is rebuilt from the definition's own identifier to keep the two a pair;
        // findLogicalPort needs both to be set.
        abstractionReference_ = QSharedPointer<ConfigurableVLNVReference>(
            new ConfigurableVLNVReference(definition->getVlnv()));
    }
    interfaceMode_ = newInterfaceMode;
}

bool PortMapValidator::validate(QSharedPointer<PortMap> portMap) const
{
    QSharedPointer<PortAbstraction> portAbstraction;
    if (portMap->getLogicalPort()) {
        portAbstraction = findLogicalPort(portMap->getLogicalPort()->name);
    }
    QSharedPointer<Port> port;
    if (portMap->getPhysicalPort()) {
        port = findPhysicalPort(portMap->getPhysicalPort()->name);
    }

    // A name that was not found arrives here as a null port. hasValidLogicalPort and
    // hasValidPhysicalPort reject that case themselves, which is why the connection tests after
    // them can let a null port pass. A tied-off map without a physical port depends on this: its
    // port is null, yet it can still be valid.
    return hasValidIsPresent(portMap) && hasValidLogicalPort(portMap) && hasValidPhysicalPort(portMap, port) &&
        hasValidTieOff(portMap) && connectedPortsHaveValidDirections(portAbstraction, port) &&
        connectedPortsHaveValidPortTypes(portAbstraction, port) && connectedPortsHaveSameRange(portMap);
}

// Appends to errors without clearing it, and one map can add several messages. The context text
// ends each message, to tell the reader where the port map sits.
void PortMapValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                    const QString& context) const
{
    QSharedPointer<PortAbstraction> portAbstraction;
    if (portMap->getLogicalPort()) {
        portAbstraction = findLogicalPort(portMap->getLogicalPort()->name);
    }
    QSharedPointer<Port> port;
    if (portMap->getPhysicalPort()) {
        port = findPhysicalPort(portMap->getPhysicalPort()->name);
    }

    findErrorsInIsPresent(errors, portMap, context);
    findErrorsInLogicalPort(errors, portMap, portAbstraction, context);
    findErrorsInPhysicalPort(errors, portMap, port, context);
    findErrorsInPortConnection(errors, portMap, portAbstraction, port, context);
}

bool PortMapValidator::hasValidIsPresent(QSharedPointer<PortMap> portMap) const
{
    const QString isPresent = portMap->getIsPresent();
    // An empty condition counts as valid. Otherwise the expression has to evaluate to 0 or 1; a
    // result of 2, or one that is not a whole number, fails.
    if (isPresent.isEmpty()) {
        return true;
    }
    bool ok = false;
    const int value = expressionParser_->parseExpression(isPresent).toInt(&ok, 10);
    return ok && (value == 0 || value == 1);
}

bool PortMapValidator::hasValidLogicalPort(QSharedPointer<PortMap> portMap) const
{
    QSharedPointer<PortMap::LogicalPort> logicalPort = portMap->getLogicalPort();
    // Without an abstraction reference even a named port fails, as there is nothing to look the
    // name up in.
    if (!logicalPort || logicalPort->name.isEmpty() || !abstractionReference_) {
        return false;
    }
    QSharedPointer<PortAbstraction> portAbstraction = findLogicalPort(logicalPort->name);
    return portAbstraction && logicalPortHasValidRange(logicalPort) &&
        logicalPortRangeIsWithinAbstractionWidth(logicalPort, portAbstraction);
}

// The physical port is judged when the map names one, has no tie-off and ports are known.
bool PortMapValidator::physicalSideIsChecked(QSharedPointer<PortMap> portMap) const
{
    // Whether the named port exists plays no part here, which lets findErrorsInPhysicalPort report
    // a port it could not find. An empty port list still counts as known; only a null list does
    // not.
    QSharedPointer<PortMap::PhysicalPort> physicalPort = portMap->getPhysicalPort();
    return physicalPort && !physicalPort->name.isEmpty() && portMap->getLogicalTieOff().isEmpty() && availablePorts_;
}

bool PortMapValidator::hasValidPhysicalPort(QSharedPointer<PortMap> portMap, QSharedPointer<Port> physicalPort) const
{
    // There are two ways to pass: a physical port that was found, with a fitting part select and
    // no tie-off, or a tie-off with no physical port object at all. A map with both, with neither,
    // or with an unknown port name falls through to false.
    if (physicalSideIsChecked(portMap) && physicalPort) {
        return physicalPortHasValidPartSelect(portMap->getPhysicalPort()) &&
            physicalPortRangeIsWithinReferencedPort(physicalPort, portMap->getPhysicalPort());
    }
    if (!portMap->getLogicalTieOff().isEmpty() && !portMap->getPhysicalPort()) {
        return tieOffIsValid(portMap->getLogicalTieOff());
    }
    return false;
}

// Decides only for a tied-off map without a physical port; the other maps pass here and are left
// to hasValidPhysicalPort.
bool PortMapValidator::hasValidTieOff(QSharedPointer<PortMap> portMap) const
{
    if (!portMap->getLogicalTieOff().isEmpty() && !portMap->getPhysicalPort()) {
        return tieOffIsValid(portMap->getLogicalTieOff());
    }
    return true;
}

bool PortMapValidator::connectedPortsHaveValidDirections(QSharedPointer<PortAbstraction> logicalPort,
                                                         QSharedPointer<Port> physicalPort) const
{
    // Directions are compared only between two wires, and a physical wire that allows all logical
    // directions is exempt. A wire joined to a transactional passes here and is caught by
    // connectedPortsHaveValidPortTypes.
    if (!logicalPort || !physicalPort || !logicalPort->getWire() || !physicalPort->getWire() ||
        physicalPort->getWire()->getAllLogicalDirectionsAllowed()) {
        return true;
    }

    // The logical direction depends on the interface mode, so the same port map can pass in one
    // mode and fail in another.
    const DirectionTypes::Direction logicalDirection = logicalPort->getWire()->getDirection(interfaceMode_);
    const DirectionTypes::Direction physicalDirection = physicalPort->getWire()->getDirection();
    // One-way logical ports refuse only the opposite direction: logical IN with physical INOUT
    // passes, logical IN with physical OUT fails.
    if (logicalDirection == DirectionTypes::IN) {
        return physicalDirection != DirectionTypes::OUT;
    }
    if (logicalDirection == DirectionTypes::OUT) {
        return physicalDirection != DirectionTypes::IN;
    }
    // A two-way logical port is stricter and refuses both one-way directions.
    if (logicalDirection == DirectionTypes::INOUT) {
        return physicalDirection != DirectionTypes::IN && physicalDirection != DirectionTypes::OUT;
    }
    return true;
}

bool PortMapValidator::connectedPortsHaveValidPortTypes(QSharedPointer<PortAbstraction> logicalPort,
                                                        QSharedPointer<Port> physicalPort) const
{
    if (!logicalPort || !physicalPort) {
        return true;
    }
    // A wire against a transactional makes both flags false, and so does a port that has neither
    // body.
    const bool bothWires = logicalPort->getWire() && physicalPort->getWire();
    const bool bothTransactional = logicalPort->getTransactional() && physicalPort->getTransactional();
    return bothWires || bothTransactional;
}

bool PortMapValidator::connectedPortsHaveSameRange(QSharedPointer<PortMap> portMap) const
{
    QSharedPointer<PortMap::LogicalPort> logicalPort = portMap->getLogicalPort();
    QSharedPointer<PortMap::PhysicalPort> physicalPort = portMap->getPhysicalPort();
    // Sizes are compared only when both sides give bounds; if either maps its whole port, the test
    // passes.
    if (!logicalPort || !logicalPort->range || !physicalPort || !physicalPort->partSelect) {
        return true;
    }

    // Both sizes are distances between bounds, one less than the number of bits, which is enough
    // for an equality test. Logical 7..0 and physical 15..8 both give 7 and match, and so does
    // 0..7, because qAbs removes the sign.
    const qint64 logicalSize =
        qAbs(integerValue(logicalPort->range->getLeft()) - integerValue(logicalPort->range->getRight()));
    const qint64 physicalSize = qAbs(integerValue(physicalPort->partSelect->getLeftRange()) -
                                     integerValue(physicalPort->partSelect->getRightRange()));
    return logicalSize == physicalSize;
}

QSharedPointer<PortAbstraction> PortMapValidator::findLogicalPort(const QString& logicalPortName) const
{
    // The first port whose name matches exactly, case included, is returned, so a later duplicate
    // is not reached.
    if (abstractionReference_ && abstractionDefinition_) {
        for (const QSharedPointer<PortAbstraction>& port : *abstractionDefinition_->getLogicalPorts()) {
            if (port && port->getLogicalName() == logicalPortName) {
                return port;
            }
        }
    }
    return QSharedPointer<PortAbstraction>();
}

QSharedPointer<Port> PortMapValidator::findPhysicalPort(const QString& physicalPortName) const
{
    if (availablePorts_) {
        for (const QSharedPointer<Port>& port : *availablePorts_) {
            if (port && port->name() == physicalPortName) {
                return port;
            }
        }
    }
    return QSharedPointer<Port>();
}

bool PortMapValidator::rangeConvertsUnsigned(const QString& left, const QString& right) const
{
    // Two empty bounds count as no range given. Otherwise both must evaluate to whole numbers of
    // zero or more: 7 and 0 pass, while -1 and 3 fail because the unsigned conversion refuses a
    // minus sign.
    if (left.isEmpty() && right.isEmpty()) {
        return true;
    }
    bool leftOk = false;
    bool rightOk = false;
    unsignedValue(left, &leftOk);
    unsignedValue(right, &rightOk);
    return leftOk && rightOk;
}

bool PortMapValidator::logicalPortHasValidRange(QSharedPointer<PortMap::LogicalPort> logicalPort) const
{
    return !logicalPort->range || rangeConvertsUnsigned(logicalPort->range->getLeft(), logicalPort->range->getRight());
}

bool PortMapValidator::logicalPortRangeIsWithinAbstractionWidth(QSharedPointer<PortMap::LogicalPort> logicalPort,
                                                                QSharedPointer<PortAbstraction> portAbstraction) const
{
    if (!portAbstraction) {
        return false;
    }
    // With no range the whole port is mapped, and a logical port without a wire has no width to
    // compare with.
    if (!logicalPort->range || !portAbstraction->getWire()) {
        return true;
    }
    const QString width = portAbstraction->getWire()->getWidth(interfaceMode_);
    // An empty width for this mode sets no limit.
    if (width.isEmpty()) {
        return true;
    }

    // A width of 0 wraps around to the largest value and so accepts every range.
    const quint64 highest = unsignedValue(width) - 1;
    // Bits are counted from 0, so a width of 8 gives a highest bit of 7: the range 7..0 fits and
    // 8..1 does not.
    return unsignedValue(logicalPort->range->getLeft()) <= highest &&
        unsignedValue(logicalPort->range->getRight()) <= highest;
}

bool PortMapValidator::physicalPortHasValidPartSelect(QSharedPointer<PortMap::PhysicalPort> physicalPort) const
{
    return !physicalPort->partSelect ||
        rangeConvertsUnsigned(physicalPort->partSelect->getLeftRange(), physicalPort->partSelect->getRightRange());
}

bool PortMapValidator::physicalPortRangeIsWithinReferencedPort(QSharedPointer<Port> port,
                                                               QSharedPointer<PortMap::PhysicalPort> physicalPort) const
{
    // A null port has to pass: findErrorsInPhysicalPort calls this even after reporting a missing
    // port, and on false it would read the name of that null port.
    if (!port || !physicalPort->partSelect) {
        return true;
    }
    const QString left = physicalPort->partSelect->getLeftRange();
    const QString right = physicalPort->partSelect->getRightRange();
    if (left.isEmpty() && right.isEmpty()) {
        return true;
    }

    const quint64 portLeft = unsignedValue(port->getLeftBound());
    const quint64 portRight = unsignedValue(port->getRightBound());
    // Taking the minimum and maximum lets the port be declared as 7..0 or 0..7. Against either, a
    // select of 5..2 fits, while 9..2 fails because 9 is above 7.
    const quint64 lowest = std::min(portLeft, portRight);
    const quint64 highest = std::max(portLeft, portRight);
    const quint64 selectLeft = unsignedValue(left);
    const quint64 selectRight = unsignedValue(right);
    return lowest <= selectLeft && selectLeft <= highest && lowest <= selectRight && selectRight <= highest;
}

bool PortMapValidator::tieOffIsValid(const QString& tieOff) const
{
    bool ok = false;
    const qint64 value = expressionParser_->parseExpression(tieOff).toLongLong(&ok, 10);
    return ok && value > 0;
}

void PortMapValidator::findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                             const QString& context) const
{
    if (!hasValidIsPresent(portMap)) {
        errors.append(QObject::tr("Invalid isPresent set for port map within %1").arg(context));
    }
}

void PortMapValidator::findErrorsInLogicalPort(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                               QSharedPointer<PortAbstraction> portAbstraction,
                                               const QString& context) const
{
    QSharedPointer<PortMap::LogicalPort> logicalPort = portMap->getLogicalPort();
    if (!logicalPort || logicalPort->name.isEmpty()) {
        errors.append(QObject::tr("Port map does not contain a logical port within %1").arg(context));
        // The tests below read the logical port and put its name in their messages, so they cannot
        // run without one.
        return;
    }

    if (abstractionReference_ && !portAbstraction) {
        errors.append(QObject::tr("Could not locate logical port %1 mapped within %2").arg(logicalPort->name, context));
    }
    if (!logicalPortHasValidRange(logicalPort)) {
        errors.append(QObject::tr("Invalid range given for logical port %1 mapped within %2")
                          .arg(logicalPort->name, context));
    }
    if (!logicalPortRangeIsWithinAbstractionWidth(logicalPort, portAbstraction)) {
        errors.append(QObject::tr("Logical port %1 range is not within referenced abstraction definition port "
                                  "width within %2").arg(logicalPort->name, context));
    }
}

void PortMapValidator::findErrorsInPhysicalPort(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                                QSharedPointer<Port> port, const QString& context) const
{
    // The branches follow the same conditions as hasValidPhysicalPort, so that the messages agree
    // with the verdict of validate.
    if (physicalSideIsChecked(portMap)) {
        QSharedPointer<PortMap::PhysicalPort> physicalPort = portMap->getPhysicalPort();
        if (!port) {
            errors.append(QObject::tr("Could not locate physical port %1 mapped within %2")
                              .arg(physicalPort->name, context));
        }
        // Needs only the port map, so a malformed part select is reported even when the port
        // itself was not found.
        if (!physicalPortHasValidPartSelect(physicalPort)) {
            errors.append(QObject::tr("Invalid part select given for physical port %1 mapped within %2")
                              .arg(physicalPort->name, context));
        }
        if (!physicalPortRangeIsWithinReferencedPort(port, physicalPort)) {
            errors.append(QObject::tr("Physical port ranges are not within the referenced port %1 within %2")
                              .arg(port->name(), context));
        }
    } else if (!portMap->getLogicalTieOff().isEmpty() && !portMap->getPhysicalPort()) {
        if (!tieOffIsValid(portMap->getLogicalTieOff())) {
            errors.append(QObject::tr("Invalid port map logical tie off set within %1").arg(context));
        }
    } else {
        errors.append(QObject::tr("Port map does not contain a physical port or a logical tie off within %1")
                          .arg(context));
    }
}

void PortMapValidator::findErrorsInPortConnection(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                                  QSharedPointer<PortAbstraction> portAbstraction,
                                                  QSharedPointer<Port> port, const QString& context) const
{
    // A connection needs two resolved ends. An end that is missing has already been dealt with by
    // the two helpers that findErrorsIn runs before this one.
    if (!portAbstraction || !port) {
        return;
    }

    if (!connectedPortsHaveValidDirections(portAbstraction, port)) {
        // Neither getWire() is null here, because the direction test returns false only when both
        // ports have a wire.
        const QString logicalDirection =
            DirectionTypes::direction2Str(portAbstraction->getWire()->getDirection(interfaceMode_));
        const QString physicalDirection = DirectionTypes::direction2Str(port->getWire()->getDirection());
        errors.append(QObject::tr("Invalid connection made between logical port %1 with direction %2 and physical "
                                  "port %3 with direction %4 within %5")
                          .arg(portAbstraction->getLogicalName(), logicalDirection, port->name(), physicalDirection,
                               context));
    }
    // This message and the direction message exclude each other: a direction failure needs two
    // wires, and two wires pass the type test.
    if (!connectedPortsHaveValidPortTypes(portAbstraction, port)) {
        // Each chained arg call fills the lowest-numbered marker still left, so %1, %3 and %5
        // receive the logical name, the physical name and the context in that order.
        errors.append(QObject::tr("Connected logical port %1 and physical port %3 do not have the same port type "
                                  "within %5")
                          .arg(portAbstraction->getLogicalName())
                          .arg(port->name())
                          .arg(context));
    }
    if (!connectedPortsHaveSameRange(portMap)) {
        errors.append(QObject::tr("Connected logical port %1 and physical port %2 do not have the same range size "
                                  "within %3").arg(portAbstraction->getLogicalName(), port->name(), context));
    }
}

// A failed conversion returns 0 and is visible only through ok, so a caller that passes no ok
// reads a bad bound as 0. This is why hasValidLogicalPort and hasValidPhysicalPort test that the
// bounds convert before they compare them with the port.
quint64 PortMapValidator::unsignedValue(const QString& expression, bool* ok) const
{
    return expressionParser_->parseExpression(expression).toULongLong(ok, 10);
}

// Signed, so that 0 - 7 gives -7 for qAbs to turn into 7; unsigned values would wrap around
// instead. Text that does not convert counts as 0.
qint64 PortMapValidator::integerValue(const QString& expression) const
{
    return expressionParser_->parseExpression(expression).toLongLong(nullptr, 10);
}
