/*
 * Turns one clock driver element into an OtherClockDriver. createOtherClockDriverFrom() makes the
 * driver, opens a retention scope on it and then fills it from the attributes and child elements.
 * The three clock units go through the same parseClockUnit() with different element names.
 */
#include "OtherClockDriverReader.h"

#include "ComponentXml.h"
#include "OtherClockDriver.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ClockUnit.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

OtherClockDriverReader::OtherClockDriverReader(QObject* parent) : QObject(parent)
{
}

OtherClockDriverReader::~OtherClockDriverReader() = default;

QSharedPointer<OtherClockDriver> OtherClockDriverReader::createOtherClockDriverFrom(const QDomNode& driverNode) const
{
    QSharedPointer<OtherClockDriver> driver(new OtherClockDriver());
    // Has to be a named local: it lives until the function returns and so spans the reads below,
    // while a temporary would end with its own statement. The driver comes first because the scope
    // is given a reference to its retained elements.
    const RetentionScope retention(driverNode.toElement(), driver->getRetainedElements());
    parseClockDriverAttributes(driverNode, driver);
    driver->setClockPeriod(parseClockUnit(driverNode, QStringLiteral("ipxact:clockPeriod")));
    driver->setClockPulseOffset(parseClockUnit(driverNode, QStringLiteral("ipxact:clockPulseOffset")));
    parseClockPulseValue(driverNode, driver);
    driver->setClockPulseDuration(parseClockUnit(driverNode, QStringLiteral("ipxact:clockPulseDuration")));
    return driver;
}

void OtherClockDriverReader::parseClockDriverAttributes(const QDomNode& driverNode,
    QSharedPointer<OtherClockDriver> driver) const
{
    const QDomElement element = driverNode.toElement();
    driver->setClockName(element.attribute(QStringLiteral("clockName")));
    // Without the attribute the source keeps its default empty text.
    if (element.hasAttribute(QStringLiteral("clockSource")))
    {
        driver->setClockSource(element.attribute(QStringLiteral("clockSource")));
    }
}

QSharedPointer<ClockUnit> OtherClockDriverReader::parseClockUnit(const QDomNode& driverNode,
    const QString& elementName) const
{
    // A missing child gives a null element, on which hasAttribute() is false, so the unit keeps
    // the time unit its constructor set.
    const QDomElement element = driverNode.firstChildElement(elementName);
    QSharedPointer<ClockUnit> unit(new ClockUnit(elementText(element)));
    if (element.hasAttribute(QStringLiteral("units")))
    {
        unit->setTimeUnit(attributeWord(element, QStringLiteral("units")));
    }
    return unit;
}

void OtherClockDriverReader::parseClockPulseValue(const QDomNode& driverNode,
    QSharedPointer<OtherClockDriver> driver) const
{
    driver->setClockPulseValue(
        childText(driverNode, QStringLiteral("ipxact:clockPulseValue")));
}
