/*
 * Checks a definition in two parallel ways: validate answers yes or no and stops at the first
 * failure, while findErrorsIn carries on and appends a message for each finding. Both go from
 * references and parameters to the ports, then to the wire or transactional part, its side ports
 * and their constraints. The port list travels down the wire branch because timing constraints are
 * checked against it. A rule changed on one side has to be changed on the other, or a definition
 * could be refused without a message.
 */
#include "AbstractionDefinitionValidator.h"

#include <docmodel/common/TransactionalTypes.h>

#include <QObject>
#include <QRegularExpression>
#include <QSet>

namespace
{
// The side ports of a wire or a transactional part, master and slave first, then the system list.
template <typename Part, typename Port>
QList<QSharedPointer<Port>> sidePortsOf(const QSharedPointer<Part>& part)
{
    // Port occurs only in the result type and cannot be deduced, so callers name both template
    // arguments. The result shares the port objects with the part and does not copy them.
    QList<QSharedPointer<Port>> ports;
    if (part->hasMasterPort())
    {
        ports.append(part->getMasterPort());
    }
    if (part->hasSlavePort())
    {
        ports.append(part->getSlavePort());
    }
    ports.append(*part->getSystemPorts());
    return ports;
}
}

// The parameter validator gets a null choice list and the same expression parser as this class, so
// parameter values and port expressions are judged by one parser.
AbstractionDefinitionValidator::AbstractionDefinitionValidator(LibraryInterface* library,
    QSharedPointer<ExpressionParser> expressionParser):
    library_(library),
    expressionParser_(expressionParser),
    parameterValidator_(expressionParser, QSharedPointer<QList<QSharedPointer<Choice>>>())
{
}

bool AbstractionDefinitionValidator::validate(QSharedPointer<AbstractionDefinition> abstractionDefinition) const
{
    // The checks run left to right and stop at the first that fails, so the ports are not walked
    // when a reference is missing from the library.
    return abstractionDefinition->getVlnv().isValid() && hasValidReferences(abstractionDefinition) &&
        hasValidParameterValues(abstractionDefinition) && hasValidPorts(abstractionDefinition->getLogicalPorts());
}

void AbstractionDefinitionValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<AbstractionDefinition> abstractionDefinition) const
{
    const QString vlnvText = abstractionDefinition->getVlnv().toString(QStringLiteral(":"));
    // A failure here does not end the search; later messages still quote the text of the invalid
    // identifier.
    if (!abstractionDefinition->getVlnv().isValid())
    {
        errors.append(QObject::tr("The VLNV %1 is invalid.").arg(vlnvText));
    }

    const VLNV busType = abstractionDefinition->getBusType();
    // The bus type is looked up even when it is empty, whereas an empty extends means that nothing
    // is extended and passes.
    if (!library_->contains(busType))
    {
        errors.append(QObject::tr("The bus definition %1 referenced in %2 is not found in the library.")
            .arg(busType.toString(QStringLiteral(":")), vlnvText));
    }

    const VLNV extends = abstractionDefinition->getExtends();
    if (!extends.isEmpty() && !library_->contains(extends))
    {
        errors.append(QObject::tr("The bus definition %1 extended in %2 is not found in the library")
            .arg(extends.toString(QStringLiteral(":")), vlnvText));
    }

    const QString context = QObject::tr("abstraction definition %1").arg(vlnvText);
    for (const QSharedPointer<Parameter>& parameter : *abstractionDefinition->getParameters())
    {
        parameterValidator_.findErrorsIn(errors, parameter, context);
    }

    const PortList ports = abstractionDefinition->getLogicalPorts();
    if (ports->isEmpty())
    {
        errors.append(QObject::tr("Abstraction definition must define at least one port."));
    }

    QSet<QString> namesSeen;
    for (const QSharedPointer<PortAbstraction>& port : *ports)
    {
        // The first port of a name is not reported but each later one is: three ports named DATA
        // give two messages. Names are compared exactly, so data and DATA differ.
        if (namesSeen.contains(port->getLogicalName()))
        {
            // One arg call fills both places at once, so a port name that itself contains %2 is
            // not filled in again.
            errors.append(QObject::tr("Port name %1 is not unique within %2.").arg(port->getLogicalName(), context));
        }
        findErrorsInPortAbstraction(errors, port, ports);
        namesSeen.insert(port->getLogicalName());
    }
}

bool AbstractionDefinitionValidator::hasValidReferences(QSharedPointer<AbstractionDefinition> abstractionDefinition) const
{
    const VLNV extends = abstractionDefinition->getExtends();
    return library_->contains(abstractionDefinition->getBusType()) &&
        (extends.isEmpty() || library_->contains(extends));
}

bool AbstractionDefinitionValidator::hasValidParameterValues(
    QSharedPointer<AbstractionDefinition> abstractionDefinition) const
{
    // Only the values decide validity here; the messages report every parameter finding.
    for (const QSharedPointer<Parameter>& parameter : *abstractionDefinition->getParameters())
    {
        if (!parameterValidator_.hasValidValue(parameter))
        {
            return false;
        }
    }
    return true;
}

bool AbstractionDefinitionValidator::hasValidPorts(PortList ports) const
{
    // Without this test an empty list would pass, since the loop below would find nothing to
    // refuse.
    if (ports->isEmpty())
    {
        return false;
    }

    QSet<QString> namesSeen;
    for (const QSharedPointer<PortAbstraction>& port : *ports)
    {
        if (namesSeen.contains(port->getLogicalName()) || !isValidPortAbstraction(port, ports))
        {
            return false;
        }
        namesSeen.insert(port->getLogicalName());
    }
    return true;
}

bool AbstractionDefinitionValidator::isValidPortAbstraction(QSharedPointer<PortAbstraction> port, PortList ports) const
{
    // Equal answers mean that the port has both parts or neither, and both cases are refused. With
    // a wire only, true == false does not hold and the port goes on. Past this point a port
    // without a wire is known to have a transactional part, so the choice below needs no further
    // test.
    if (!hasValidName(port->getLogicalName()) || !isValidExpression(port->isPresent()) ||
        port->hasWire() == port->hasTransactional())
    {
        return false;
    }
    return port->hasWire() ? isValidWire(port->getWire(), ports) : isValidTransactional(port->getTransactional());
}

void AbstractionDefinitionValidator::findErrorsInPortAbstraction(QVector<QString>& errors,
    QSharedPointer<PortAbstraction> port, PortList ports) const
{
    const QString name = port->getLogicalName();
    if (!hasValidName(name))
    {
        errors.append(QObject::tr("Port name %1 is invalid.").arg(name));
    }
    if (!isValidExpression(port->isPresent()))
    {
        errors.append(QObject::tr("The presence '%1' of port %2 is invalid.").arg(port->isPresent(), name));
    }
    if (!port->hasWire() && !port->hasTransactional())
    {
        errors.append(QObject::tr("Port %1 has neither wire nor transactional defined.").arg(name));
    }
    else if (port->hasWire() && port->hasTransactional())
    {
        errors.append(QObject::tr("Port %1 has both wire and transactional.").arg(name));
    }

    const QString context = QObject::tr("port %1").arg(name);
    // These are two separate tests, not a choice, so a port with both parts gets the message above
    // and then the findings of each part. A port with neither gets only the message.
    if (port->hasWire())
    {
        findErrorsInWire(errors, port, context, ports);
    }
    if (port->hasTransactional())
    {
        findErrorsInTransactional(errors, port->getTransactional(), context);
    }
}

bool AbstractionDefinitionValidator::isValidWire(QSharedPointer<WireAbstraction> wire, PortList ports) const
{
    if (!isValidExpression(wire->getDefaultValue()))
    {
        return false;
    }
    for (const QSharedPointer<WirePort>& wirePort : sidePortsOf<WireAbstraction, WirePort>(wire))
    {
        if (!isValidWirePort(wirePort, ports))
        {
            return false;
        }
    }
    // A wire without a single side port also ends up here and is valid.
    return true;
}

// Takes the port rather than its wire because the message on the default value names the port; the
// side ports get the context text instead.
void AbstractionDefinitionValidator::findErrorsInWire(QVector<QString>& errors, QSharedPointer<PortAbstraction> port,
    const QString& context, PortList ports) const
{
    const QSharedPointer<WireAbstraction> wire = port->getWire();
    if (!isValidExpression(wire->getDefaultValue()))
    {
        errors.append(QObject::tr("Default value '%1' for port %2 is invalid.")
            .arg(wire->getDefaultValue(), port->getLogicalName()));
    }
    for (const QSharedPointer<WirePort>& wirePort : sidePortsOf<WireAbstraction, WirePort>(wire))
    {
        findErrorsInWirePort(errors, wirePort, context, ports);
    }
}

// Needs no port list, since the checks on a transactional port look at that port alone.
bool AbstractionDefinitionValidator::isValidTransactional(QSharedPointer<TransactionalAbstraction> transactional) const
{
    for (const QSharedPointer<TransactionalPort>& port :
        sidePortsOf<TransactionalAbstraction, TransactionalPort>(transactional))
    {
        if (!isValidTransactionalPort(port))
        {
            return false;
        }
    }
    return true;
}

void AbstractionDefinitionValidator::findErrorsInTransactional(QVector<QString>& errors,
    QSharedPointer<TransactionalAbstraction> transactional, const QString& context) const
{
    for (const QSharedPointer<TransactionalPort>& port :
        sidePortsOf<TransactionalAbstraction, TransactionalPort>(transactional))
    {
        findErrorsInTransactionalPort(errors, context, port);
    }
}

bool AbstractionDefinitionValidator::isValidWirePort(QSharedPointer<WirePort> wirePort, PortList ports) const
{
    return isValidExpression(wirePort->getWidth()) && validateConstraints(wirePort, ports);
}

void AbstractionDefinitionValidator::findErrorsInWirePort(QVector<QString>& errors, QSharedPointer<WirePort> wirePort,
    const QString& context, PortList ports) const
{
    if (!isValidExpression(wirePort->getWidth()))
    {
        errors.append(QObject::tr("Wire port width '%1' is invalid in %2.").arg(wirePort->getWidth(), context));
    }
    findErrorsInConstraints(errors, wirePort, context, ports);
}

bool AbstractionDefinitionValidator::validateConstraints(QSharedPointer<WirePort> wirePort, PortList ports) const
{
    // A null constraint is passed over and does not make the port invalid. The braces hold copies
    // of the shared pointers, which live until the loop ends.
    for (const QSharedPointer<TimingConstraint>& timing :
        {wirePort->getTimingConstraint(), wirePort->getMirroredTimingConstraint()})
    {
        if (!timing.isNull() && !timingValidator_.validate(timing, ports))
        {
            return false;
        }
    }
    // Drive and load constraints, plain and mirrored, have one type, so a single loop covers all
    // four.
    for (const QSharedPointer<CellSpecification>& cell : {wirePort->getDriveConstraint(),
        wirePort->getMirroredDriveConstraint(), wirePort->getLoadConstraint(), wirePort->getMirroredLoadConstraint()})
    {
        if (!cell.isNull() && !cellValidator_.validate(cell))
        {
            return false;
        }
    }
    return true;
}

void AbstractionDefinitionValidator::findErrorsInConstraints(QVector<QString>& errors,
    QSharedPointer<WirePort> wirePort, const QString& context, PortList ports) const
{
    // Visits the same constraints in the same order as validateConstraints; one added there has to
    // be added here too.
    for (const QSharedPointer<TimingConstraint>& timing :
        {wirePort->getTimingConstraint(), wirePort->getMirroredTimingConstraint()})
    {
        if (!timing.isNull())
        {
            timingValidator_.findErrorsIn(errors, timing, context, ports);
        }
    }
    for (const QSharedPointer<CellSpecification>& cell : {wirePort->getDriveConstraint(),
        wirePort->getMirroredDriveConstraint(), wirePort->getLoadConstraint(), wirePort->getMirroredLoadConstraint()})
    {
        if (!cell.isNull())
        {
            cellValidator_.findErrorsIn(errors, cell, context);
        }
    }
}

bool AbstractionDefinitionValidator::isValidTransactionalPort(QSharedPointer<TransactionalPort> port) const
{
    // An empty initiative or kind is accepted, but a text that is given must pass its
    // TransactionalTypes test. The bus width gets the same leave to be empty through
    // isValidExpression.
    return (port->getInitiative().isEmpty() || TransactionalTypes::isIpXactInitiativeType(port->getInitiative())) &&
        (port->getKind().isEmpty() || TransactionalTypes::isIpXactKindType(port->getKind())) &&
        isValidExpression(port->getBusWidth()) &&
        (!port->hasProtocol() || protocolValidator_.validate(port->getProtocol()));
}

void AbstractionDefinitionValidator::findErrorsInTransactionalPort(QVector<QString>& errors, const QString& context,
    QSharedPointer<TransactionalPort> port) const
{
    // The tests are independent, so a port with a bad initiative and a bad kind gives two
    // messages.
    if (!port->getInitiative().isEmpty() && !TransactionalTypes::isIpXactInitiativeType(port->getInitiative()))
    {
        errors.append(QObject::tr("The transactional port initiative %1 is invalid in %2.")
            .arg(port->getInitiative(), context));
    }
    if (!port->getKind().isEmpty() && !TransactionalTypes::isIpXactKindType(port->getKind()))
    {
        errors.append(QObject::tr("The transactional port kind %1 is invalid in %2.").arg(port->getKind(), context));
    }
    if (!isValidExpression(port->getBusWidth()))
    {
        errors.append(QObject::tr("The transactional port bus width '%1' is invalid in %2.")
            .arg(port->getBusWidth(), context));
    }
    if (port->hasProtocol())
    {
        protocolValidator_.findErrorsIn(errors, port->getProtocol(), context);
    }
}

bool AbstractionDefinitionValidator::hasValidName(const QString& name) const
{
    // Blanks alone are no name, but blanks beside other characters are accepted: "   " is refused
    // while "my port" passes. The pattern is static so that it is built on the first call and then
    // reused.
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !name.isEmpty() && !whiteSpaceOnly.match(name).hasMatch();
}

bool AbstractionDefinitionValidator::isValidExpression(const QString& expression) const
{
    // The empty test comes first so that the parser is not asked about an empty text, whatever its
    // own answer to one would be.
    return expression.isEmpty() || expressionParser_->isValidExpression(expression);
}
