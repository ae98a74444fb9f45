/*
 * Writes a clock driver as one XML element: the attributes first, then the period, offset, pulse
 * value and duration as children in that fixed order. The three clock units share
 * writeClockUnit(), which copes with a null unit, while the driver itself has to be non-null.
 */
#include "OtherClockDriverWriter.h"

#include "OtherClockDriver.h"

#include <docmodel/common/ClockUnit.h>

#include <QXmlStreamWriter>

OtherClockDriverWriter::OtherClockDriverWriter(QObject* parent) : QObject(parent)
{
}

OtherClockDriverWriter::~OtherClockDriverWriter() = default;

void OtherClockDriverWriter::writeOtherClockDriver(QXmlStreamWriter& writer,
    QSharedPointer<OtherClockDriver> driver) const
{
    writer.writeStartElement(QStringLiteral("ipxact:otherClockDriver"));
    // QXmlStreamWriter takes attributes only directly after a start element, so this call has to
    // come before any child is written.
    writeClockDriverAttributes(writer, driver);
    driver->getRetainedElements().attachTo(writer);
    writeClockUnit(writer, driver->getClockPeriod(), QStringLiteral("ipxact:clockPeriod"));
    writeClockUnit(writer, driver->getClockPulseOffset(), QStringLiteral("ipxact:clockPulseOffset"));
    writer.writeTextElement(QStringLiteral("ipxact:clockPulseValue"), driver->getClockPulseValue());
    writeClockUnit(writer, driver->getClockPulseDuration(), QStringLiteral("ipxact:clockPulseDuration"));
    writer.writeEndElement();
}

void OtherClockDriverWriter::writeClockDriverAttributes(QXmlStreamWriter& writer,
    QSharedPointer<OtherClockDriver> driver) const
{
    writer.writeAttribute(QStringLiteral("clockName"), driver->getClockName());
    // An empty source is left out and not written as an empty attribute.
    if (!driver->getClockSource().isEmpty())
    {
        writer.writeAttribute(QStringLiteral("clockSource"), driver->getClockSource());
    }
}

void OtherClockDriverWriter::writeClockUnit(QXmlStreamWriter& writer, QSharedPointer<ClockUnit> unit,
    const QString& elementName) const
{
    // A unit set to null by a caller is written as an empty element: the element is required.
    writer.writeStartElement(elementName);
    // An unspecified time unit gets no attribute: a value of "10" then yields an element with the
    // text 10 alone.
    if (unit && unit->getTimeUnit() != ClockUnit::TIMEUNIT_UNSPECIFIED)
    {
        writer.writeAttribute(QStringLiteral("units"), unit->timeUnitToString());
    }
    writer.writeCharacters(unit ? unit->getValue() : QString());
    writer.writeEndElement();
}
