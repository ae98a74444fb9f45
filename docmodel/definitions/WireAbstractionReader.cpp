/*
 * Builds a WireAbstraction from a DOM element, in one pass that looks children up by name.
 * createWireAbstractionFrom reads the qualifier, then the ports, and last the default value and
 * the driver, whose order matters because their setters reset each other. Each port goes through
 * parseWirePort, which also reads its two constraint groups. Content with no field in the model is
 * kept in the port's retained elements, from where the writer puts it back.
 */
#include "WireAbstractionReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/definitions/QualifierXml.h>

#include <QDomElement>

namespace
{
// Serves both as the element name to look up and as the key under which further constraints are
// retained; the writer asks for them by the same text.
const QString TIMING_CONSTRAINT = QStringLiteral("ipxact:timingConstraint");

// An unknown or missing word gives NO_EDGE, for which the writer leaves the attribute out.
int clockEdgeFrom(const QString& text)
{
    if (text == QLatin1String("rise"))
    {
        return TimingConstraint::RISE;
    }
    return text == QLatin1String("fall") ? TimingConstraint::FALL : TimingConstraint::NO_EDGE;
}

int delayTypeFrom(const QString& text)
{
    if (text == QLatin1String("min"))
    {
        return TimingConstraint::MIN_DELAY;
    }
    return text == QLatin1String("max") ? TimingConstraint::MAX_DELAY : TimingConstraint::NO_DELAY;
}

int cellStrengthFrom(const QString& text)
{
    const QStringList strengths{QStringLiteral("low"), QStringLiteral("median"), QStringLiteral("high")};
    const int index = strengths.indexOf(text);
    // The position in the list is the stored strength: "low" gives 0, "median" 1 and "high" 2. The
    // writer indexes an identical list, so both must keep the same order.
    return index < 0 ? CellSpecification::STRENGTH_UNSPECIFIED : index;
}
}

WireAbstractionReader::WireAbstractionReader(QObject* parent):
    QObject(parent)
{
}

QSharedPointer<WireAbstraction> WireAbstractionReader::createWireAbstractionFrom(const QDomNode& wireElement) const
{
    const QDomElement element = wireElement.toElement();
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());

    parseQualifier(element, wire);

    for (const QDomElement& systemElement : ItemElements::find(element, QStringLiteral("ipxact:onSystem")))
    {
        QSharedPointer<WirePort> systemPort = parseWirePort(systemElement);
        // The group exists for system ports only, so it is read here and not in parseWirePort,
        // which serves all three sides.
        systemPort->setSystemGroup(childText(systemElement, QStringLiteral("ipxact:group")));
        wire->addSystemPort(systemPort);
    }

    const QDomElement masterElement = element.firstChildElement(QStringLiteral("ipxact:onMaster"));
    // Without this test an absent side would become an empty port, and hasMasterPort would return
    // true.
    if (!masterElement.isNull())
    {
        wire->setMasterPort(parseWirePort(masterElement));
    }
    const QDomElement slaveElement = element.firstChildElement(QStringLiteral("ipxact:onSlave"));
    if (!slaveElement.isNull())
    {
        wire->setSlavePort(parseWirePort(slaveElement));
    }

    // Must come before parseDriver: setDefaultValue clears the driver requirement even for an
    // empty text. If an element holds both the value "1" and a true requirement, "1" is stored
    // first and then emptied by setDriverType, so the driver wins.
    wire->setDefaultValue(childText(element, QStringLiteral("ipxact:defaultValue")));
    parseDriver(element, wire);
    return wire;
}

void WireAbstractionReader::parseQualifier(const QDomElement& wireElement, QSharedPointer<WireAbstraction> wire) const
{
    // The flag must match the one the wire writer passes to QualifierXml::write; the transactional
    // writer passes false.
    wire->setQualifier(QualifierXml::read(wireElement.firstChildElement(QStringLiteral("ipxact:qualifier")), true));
}

void WireAbstractionReader::parseDriver(const QDomElement& wireElement, QSharedPointer<WireAbstraction> wire) const
{
    const QDomElement driverElement = wireElement.firstChildElement(QStringLiteral("ipxact:requiresDriver"));
    const XmlBoolean required = XmlBoolean::of(driverElement);
    if (required.isTrue())
    {
        // ANY is the fallback, so a required driver never ends up as NO_DRIVER merely because its
        // type was left out.
        wire->setDriverType(General::str2DriverType(attributeWord(driverElement, QStringLiteral("driverType")),
            General::ANY));
        // Corrects the flag that setDriverType has just set to true, so the order of these two
        // calls matters.
        wire->setDriverTypeStated(driverElement.hasAttribute(QStringLiteral("driverType")));
    }
    // Asks for a stated false and not for the absence of true, because a missing element must not
    // be written back as a refusal.
    wire->setDriverRequirementStated(required.isFalse());
    if (required.isFalse() && driverElement.hasAttribute(QStringLiteral("driverType")))
    {
        // The raw word is kept instead of a DriverType value, so a word outside the enumeration
        // also survives being written again.
        wire->setUnrequiredDriverType(driverElement.attribute(QStringLiteral("driverType")));
    }
}

QSharedPointer<WirePort> WireAbstractionReader::parseWirePort(const QDomElement& portElement) const
{
    QSharedPointer<WirePort> port(new WirePort());
    // Needs to be a named local, as a temporary would end at once: it is created before the first
    // child is read and lasts until the method returns. The port is declared earlier and so
    // outlives it.
    const RetentionScope retention(portElement, port->getRetainedElements());
    port->setPresence(PresenceTypes::str2Presence(childText(portElement, QStringLiteral("ipxact:presence")),
        PresenceTypes::UNSPECIFIED));
    port->setWidth(childText(portElement, QStringLiteral("ipxact:width")));
    port->setDirection(DirectionTypes::str2Direction(childWord(portElement, QStringLiteral("ipxact:direction")),
        DirectionTypes::DIRECTION_INVALID));

    parseConstraints(portElement, port);
    parseMirroredConstraints(portElement, port);
    return port;
}

void WireAbstractionReader::parseConstraints(const QDomElement& portElement, QSharedPointer<WirePort> port) const
{
    const QDomElement constraints = portElement.firstChildElement(QStringLiteral("ipxact:modeConstraints"));
    // With no group the constraints stay as the new port has them, and there is nothing to retain.
    if (constraints.isNull())
    {
        return;
    }

    port->setTimingConstraint(parseTimingConstraint(constraints.firstChildElement(TIMING_CONSTRAINT)));
    port->setLoadConstraint(parseCellSpecification(constraints.firstChildElement(QStringLiteral("ipxact:loadConstraint"))));
    port->setDriveConstraint(parseCellSpecification(constraints.firstChildElement(QStringLiteral("ipxact:driveConstraint"))));
    // Mode and mirrored constraints have separate stores, so that each surplus element returns to
    // the group it came from.
    retainFurtherTimingConstraints(constraints, port->getRetainedModeConstraints());
}

void WireAbstractionReader::parseMirroredConstraints(const QDomElement& portElement, QSharedPointer<WirePort> port) const
{
    const QDomElement constraints = portElement.firstChildElement(QStringLiteral("ipxact:mirroredModeConstraints"));
    if (constraints.isNull())
    {
        return;
    }

    port->setMirroredTimingConstraint(parseTimingConstraint(constraints.firstChildElement(TIMING_CONSTRAINT)));
    port->setMirroredLoadConstraint(parseCellSpecification(
        constraints.firstChildElement(QStringLiteral("ipxact:loadConstraint"))));
    port->setMirroredDriveConstraint(parseCellSpecification(
        constraints.firstChildElement(QStringLiteral("ipxact:driveConstraint"))));
    retainFurtherTimingConstraints(constraints, port->getRetainedMirroredModeConstraints());
}

QSharedPointer<TimingConstraint> WireAbstractionReader::parseTimingConstraint(const QDomElement& constraintElement) const
{
    // A null result tells the writer that there was no constraint, which differs from a constraint
    // with the value 0.
    if (constraintElement.isNull())
    {
        return QSharedPointer<TimingConstraint>();
    }

    QSharedPointer<TimingConstraint> constraint(new TimingConstraint());
    constraint->setClockEdge(clockEdgeFrom(attributeWord(constraintElement, QStringLiteral("clockEdge"))));
    constraint->setDelayType(delayTypeFrom(attributeWord(constraintElement, QStringLiteral("delayType"))));
    constraint->setClockName(constraintElement.attribute(QStringLiteral("clockName")));
    // A text that is no number gives 0.
    constraint->setValue(elementText(constraintElement).toDouble());
    return constraint;
}

QSharedPointer<CellSpecification> WireAbstractionReader::parseCellSpecification(const QDomElement& constraintElement) const
{
    if (constraintElement.isNull())
    {
        return QSharedPointer<CellSpecification>();
    }

    // The cell specification is the constraint's first child element, whatever its name.
    const QDomElement cellElement = constraintElement.firstChildElement();
    // Created even if the constraint element has no child, so the result is null only when the
    // constraint itself is absent.
    QSharedPointer<CellSpecification> cell(new CellSpecification());
    cell->setCellStrength(cellStrengthFrom(attributeWord(cellElement, QStringLiteral("cellStrength"))));

    const QDomElement functionElement = cellElement.firstChildElement(QStringLiteral("ipxact:cellFunction"));
    const QString function = elementWord(functionElement);
    if (function == QLatin1String("other"))
    {
        // For the text "other" with the attribute other="foo" the stored function is "foo", and
        // the model remembers that it came from the attribute.
        cell->setOtherCellFunction(functionElement.attribute(QStringLiteral("other")));
    }
    else if (function == QLatin1String("nand2"))
    {
        // The schema's word for the function the model names nd2.
        cell->setCellFunction(QStringLiteral("nd2"));
    }
    else
    {
        // Other words, and an empty one for a missing element, are stored as they stand.
        cell->setCellFunction(function);
    }

    const QString cellClass = childWord(cellElement, QStringLiteral("ipxact:cellClass"));
    // A word that matches neither branch leaves the class as the new CellSpecification has it.
    if (cellClass == QLatin1String("sequential"))
    {
        cell->setCellClass(CellSpecification::SEQUENTIAL);
    }
    else if (cellClass == QLatin1String("combinational") || cellClass == QLatin1String("combinatorial"))
    {
        // The schema's word is combinational; combinatorial is read too, as older files hold it.
        cell->setCellClass(CellSpecification::COMBINATORIAL);
    }
    return cell;
}

void WireAbstractionReader::retainFurtherTimingConstraints(const QDomElement& constraintsElement,
    RetainedElements& retained) const
{
    // The model holds one timing constraint per group; the schema allows more, which must not be lost.
    QDomElement further = constraintsElement.firstChildElement(TIMING_CONSTRAINT).nextSiblingElement(TIMING_CONSTRAINT);
    // The first constraint is skipped because parseTimingConstraint has taken it: of three, the
    // second and third are retained in document order. With none or one, the element is null and
    // the loop does not run.
    while (!further.isNull())
    {
        retained.retain(further, TIMING_CONSTRAINT);
        further = further.nextSiblingElement(TIMING_CONSTRAINT);
    }
}
