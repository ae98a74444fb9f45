/*
 * Writes a WireAbstraction as XML, mirroring the element names and words that the wire reader
 * accepts. writeWire emits the qualifier, the system, master and slave ports and then the default
 * value or driver, all on one stream in that order. Values that are unset are mostly left out, as
 * the reader restores the same state from their absence. Retained elements are put back between
 * the ones written from the model, so their position depends on the order of the calls.
 */
#include "WireAbstractionWriter.h"

#include <docmodel/definitions/QualifierXml.h>

#include <QLocale>

namespace
{
// Also the key for the surplus constraints the reader retained, so it must stay equal to the
// reader's constant.
const QString TIMING_CONSTRAINT = QStringLiteral("ipxact:timingConstraint");

// An empty result stands for no edge and makes the caller omit the attribute.
QString clockEdgeText(int edge)
{
    if (edge == TimingConstraint::RISE)
    {
        return QStringLiteral("rise");
    }
    return edge == TimingConstraint::FALL ? QStringLiteral("fall") : QString();
}

QString delayTypeText(int delayType)
{
    if (delayType == TimingConstraint::MIN_DELAY)
    {
        return QStringLiteral("min");
    }
    return delayType == TimingConstraint::MAX_DELAY ? QStringLiteral("max") : QString();
}

QString cellStrengthText(int strength)
{
    const QStringList strengths{QStringLiteral("low"), QStringLiteral("median"), QStringLiteral("high")};
    // The strength is an index, so 2 gives "high"; a number outside 0 to 2 gives an empty text
    // instead of reading past the list.
    return strength >= 0 && strength < strengths.size() ? strengths.at(strength) : QString();
}

QString cellClassText(int cellClass)
{
    if (cellClass == CellSpecification::COMBINATORIAL)
    {
        // A file that used the older word "combinatorial" is written back with this one, as the
        // model keeps only the class.
        return QStringLiteral("combinational");
    }
    return cellClass == CellSpecification::SEQUENTIAL ? QStringLiteral("sequential") : QString();
}

// The schema's word for one of the standard cell functions, or an empty text for any other. The
// model names the two-input nand "nd2", which the schema calls "nand2".
QString standardCellFunctionWord(const QString& function)
{
    // Holds the schema's words, not the model's: "nd2" is missing here and is translated below,
    // while a function stored as "nand2" passes unchanged.
    static const QStringList functions{QStringLiteral("nand2"), QStringLiteral("buf"), QStringLiteral("inv"),
        QStringLiteral("mux21"), QStringLiteral("dff"), QStringLiteral("latch"), QStringLiteral("xor2")};
    if (function == QLatin1String("nd2"))
    {
        return QStringLiteral("nand2");
    }
    return functions.contains(function) ? function : QString();
}
}

// The wire and each entry of its system list must not be null; a missing master or slave port is
// handled by writeWirePort.
void WireAbstractionWriter::writeWire(QXmlStreamWriter& writer, QSharedPointer<WireAbstraction> wire) const
{
    writer.writeStartElement(QStringLiteral("ipxact:wire"));
    writeQualifier(writer, wire->getQualifier());
    for (const QSharedPointer<WirePort>& systemPort : *wire->getSystemPorts())
    {
        writeSystemPort(writer, systemPort);
    }
    writeWirePort(writer, QStringLiteral("ipxact:onMaster"), wire->getMasterPort());
    writeWirePort(writer, QStringLiteral("ipxact:onSlave"), wire->getSlavePort());
    writeDriver(writer, wire);
    writer.writeEndElement();
}

void WireAbstractionWriter::writeQualifier(QXmlStreamWriter& writer, const Qualifier& qualifier) const
{
    QualifierXml::write(writer, qualifier, true);
}

void WireAbstractionWriter::writeSystemPort(QXmlStreamWriter& writer, QSharedPointer<WirePort> port) const
{
    writer.writeStartElement(QStringLiteral("ipxact:onSystem"));
    // Belongs between the start tag and the first child, because QXmlStreamWriter accepts
    // attributes only until other content is written.
    port->getRetainedElements().attachTo(writer);
    // Written even when the group is empty, unlike the optional texts in writeWirePortContent.
    writer.writeTextElement(QStringLiteral("ipxact:group"), port->getSystemGroup());
    writeWirePortContent(writer, port);
    writer.writeEndElement();
}

void WireAbstractionWriter::writeWirePort(QXmlStreamWriter& writer, const QString& elementName,
    QSharedPointer<WirePort> port) const
{
    // An absent side leaves no element, so reading the result gives a null port again.
    if (port.isNull())
    {
        return;
    }

    writer.writeStartElement(elementName);
    port->getRetainedElements().attachTo(writer);
    writeWirePortContent(writer, port);
    writer.writeEndElement();
}

void WireAbstractionWriter::writeWirePortContent(QXmlStreamWriter& writer, QSharedPointer<WirePort> port) const
{
    const QString presence = PresenceTypes::presence2Str(port->getPresence());
    if (!presence.isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:presence"), presence);
    }
    if (!port->getWidth().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:width"), port->getWidth());
    }
    // The reader uses DIRECTION_INVALID for a missing direction, so leaving the element out here
    // preserves that state.
    if (port->getDirection() != DirectionTypes::DIRECTION_INVALID)
    {
        writer.writeTextElement(QStringLiteral("ipxact:direction"), DirectionTypes::direction2Str(port->getDirection()));
    }

    // The arguments go drive before load, and both have the same type, so swapping them would
    // compile and exchange the two constraints.
    writeConstraints(writer, QStringLiteral("ipxact:modeConstraints"), port->getTimingConstraint(),
        port->getDriveConstraint(), port->getLoadConstraint(), port->getRetainedModeConstraints());
    writeConstraints(writer, QStringLiteral("ipxact:mirroredModeConstraints"), port->getMirroredTimingConstraint(),
        port->getMirroredDriveConstraint(), port->getMirroredLoadConstraint(),
        port->getRetainedMirroredModeConstraints());
}

void WireAbstractionWriter::writeConstraints(QXmlStreamWriter& writer, const QString& elementName,
    QSharedPointer<TimingConstraint> timing, QSharedPointer<CellSpecification> drive,
    QSharedPointer<CellSpecification> load, const RetainedElements& retained) const
{
    // Retained content alone is enough to open the group; without that last test, elements the
    // model cannot hold would be lost whenever the three constraints are null.
    if (timing.isNull() && drive.isNull() && load.isNull() && retained.isEmpty())
    {
        return;
    }

    writer.writeStartElement(elementName);
    retained.write(writer, QString());
    writeTimingConstraint(writer, timing);
    // Directly after the modelled constraint, so that with several in the file the first stays
    // first and the others follow it.
    retained.write(writer, TIMING_CONSTRAINT);
    writeCellConstraint(writer, QStringLiteral("ipxact:driveConstraint"), drive);
    retained.write(writer, QStringLiteral("ipxact:driveConstraint"));
    writeCellConstraint(writer, QStringLiteral("ipxact:loadConstraint"), load);
    retained.write(writer, QStringLiteral("ipxact:loadConstraint"));
    writer.writeEndElement();
}

void WireAbstractionWriter::writeTimingConstraint(QXmlStreamWriter& writer,
    QSharedPointer<TimingConstraint> timing) const
{
    if (timing.isNull())
    {
        return;
    }

    writer.writeStartElement(TIMING_CONSTRAINT);
    const QString edge = clockEdgeText(timing->getClockEdge());
    if (!edge.isEmpty())
    {
        writer.writeAttribute(QStringLiteral("clockEdge"), edge);
    }
    const QString delayType = delayTypeText(timing->getDelayType());
    if (!delayType.isEmpty())
    {
        writer.writeAttribute(QStringLiteral("delayType"), delayType);
    }
    // Written even if the name is empty, whereas edge and delay type are omitted when unset.
    // Attributes have to precede the text written below.
    writer.writeAttribute(QStringLiteral("clockName"), timing->getClockName());
    // The shortest text that reads back as the same number.
    writer.writeCharacters(QString::number(timing->getValue(), 'g', QLocale::FloatingPointShortest));
    writer.writeEndElement();
}

void WireAbstractionWriter::writeCellConstraint(QXmlStreamWriter& writer, const QString& elementName,
    QSharedPointer<CellSpecification> cell) const
{
    if (cell.isNull())
    {
        return;
    }

    writer.writeStartElement(elementName);
    // The reader takes the first child element whatever it is called, so this fixed name replaces
    // a different one used in the file.
    writer.writeStartElement(QStringLiteral("ipxact:cellSpecification"));
    const QString strength = cellStrengthText(cell->getCellStrength());
    if (!strength.isEmpty())
    {
        writer.writeAttribute(QStringLiteral("cellStrength"), strength);
    }

    const QString cellClass = cellClassText(cell->getCellClass());
    if (!cellClass.isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:cellClass"), cellClass);
    }

    // A function the document named in the "other" attribute stays there, also a standard one.
    const QString function = cell->getCellFunction();
    // The origin counts before the name: "buf" set as an ordinary function is written as the
    // element's text, but "buf" from the "other" attribute skips the lookup and returns to the
    // attribute.
    const QString standardWord = cell->isOtherCellFunction() ? QString() : standardCellFunctionWord(function);
    if (!standardWord.isEmpty())
    {
        // A stored "nd2" comes out as "nand2", which the reader turns into "nd2" again.
        writer.writeTextElement(QStringLiteral("ipxact:cellFunction"), standardWord);
    }
    else if (!function.isEmpty() || cell->isOtherCellFunction())
    {
        writer.writeStartElement(QStringLiteral("ipxact:cellFunction"));
        if (!function.isEmpty())
        {
            writer.writeAttribute(QStringLiteral("other"), function);
        }
        writer.writeCharacters(QStringLiteral("other"));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void WireAbstractionWriter::writeDriver(QXmlStreamWriter& writer, QSharedPointer<WireAbstraction> wire) const
{
    // The default value has precedence, so a stated false requirement next to it is not written.
    if (!wire->getDefaultValue().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:defaultValue"), wire->getDefaultValue());
        return;
    }
    if (!wire->requiresDriver())
    {
        if (wire->isDriverRequirementStated())
        {
            writer.writeStartElement(QStringLiteral("ipxact:requiresDriver"));
            // Tests for null and not for empty: clear() makes the word null, while a word that is
            // empty but not null is still written as an attribute.
            if (!wire->getUnrequiredDriverType().isNull())
            {
                writer.writeAttribute(QStringLiteral("driverType"), wire->getUnrequiredDriverType());
            }
            writer.writeCharacters(QStringLiteral("false"));
            writer.writeEndElement();
        }
        return;
    }

    // A driver of type none has no word in the schema's enumeration; without the attribute
    // it reads back as any, the schema's default, which is named only where the file named it.
    writer.writeStartElement(QStringLiteral("ipxact:requiresDriver"));
    const QString driverType = General::driverType2Str(wire->getDriverType());
    // An unnamed ANY is written without the attribute, so a file that relied on the default does
    // not gain one; other types with a word are named regardless of the flag.
    if (!driverType.isEmpty() && (wire->getDriverType() != General::ANY || wire->isDriverTypeStated()))
    {
        writer.writeAttribute(QStringLiteral("driverType"), driverType);
    }
    writer.writeCharacters(QStringLiteral("true"));
    writer.writeEndElement();
}
