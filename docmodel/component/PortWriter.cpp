/*
 * Writes a Port as XML, merging modelled values with the elements retained when it was read. Each
 * known child is followed by the retained elements filed under its name, and those filed under the
 * empty key come before the first child. writePort sets the outer order and passes the wire or the
 * transactional part to a method of its own, which applies the same pattern one level down. Output
 * goes straight to the stream, so the order of the calls is the order in the document.
 */
#include "PortWriter.h"

#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/ProtocolWriter.h>
#include <docmodel/common/TransactionalTypes.h>
#include <docmodel/common/XmlUtils.h>

PortWriter::PortWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

void PortWriter::writePort(QXmlStreamWriter& writer, QSharedPointer<Port> port) const
{
    const RetainedElements& retained = port->getRetainedElements();
    writer.writeStartElement(QStringLiteral("ipxact:port"));
    // Has to come right after the start element: the stream writer accepts attributes and
    // namespace declarations for an element only before its content begins.
    retained.attachTo(writer);
    retained.write(writer, QString());

    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, port);
    // The name group is written by a single call, so elements kept under any of its three names
    // can only follow the group as a whole.
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:displayName"));
    retained.write(writer, QStringLiteral("ipxact:description"));

    writeIsPresent(writer, port->getIsPresent());
    retained.write(writer, QStringLiteral("ipxact:isPresent"));

    if (port->getWire())
        writeWire(writer, port->getWire());
    // Outside the condition, so elements retained after the wire position are written even when
    // the port has no wire.
    retained.write(writer, QStringLiteral("ipxact:wire"));

    // The two bodies are alternatives in the output, and the wire takes precedence: the
    // transactional part is written only for a port without a wire.
    if (!port->getWire() && port->getTransactional())
        writeTransactional(writer, port->getTransactional());
    retained.write(writer, QStringLiteral("ipxact:transactional"));

    writeArrays(writer, port->getArrays());
    retained.write(writer, QStringLiteral("ipxact:arrays"));

    writeVendorExtensions(writer, port);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));
    writer.writeEndElement();
}

void PortWriter::writeWire(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const
{
    const RetainedElements& retained = wire->getRetainedElements();
    writer.writeStartElement(QStringLiteral("ipxact:wire"));
    // Must precede any child, since it adds to the start tag that is still open. The second value
    // marks a false that was written out in the source, so it can be told apart from an attribute
    // that was absent.
    XmlUtils::writeFlagAttribute(writer, QStringLiteral("allLogicalDirectionsAllowed"),
        wire->getAllLogicalDirectionsAllowed(), wire->isAllLogicalDirectionsAllowedStated());
    retained.write(writer, QString());

    writer.writeTextElement(QStringLiteral("ipxact:direction"), DirectionTypes::direction2Str(wire->getDirection()));
    retained.write(writer, QStringLiteral("ipxact:direction"));

    writeVector(writer, wire);
    retained.write(writer, QStringLiteral("ipxact:vectors"));

    writeWireTypeDefinitions(writer, wire);
    retained.write(writer, QStringLiteral("ipxact:wireTypeDefs"));

    writeWireDefaultValue(writer, wire);
    retained.write(writer, QStringLiteral("ipxact:drivers"));
    writer.writeEndElement();
}

// Writes the modelled vector first and the retained ones after it, matching
// PortReader::parseWireVectors, which models the first. The container is left out only if there is
// neither.
void PortWriter::writeVector(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const
{
    const QSharedPointer<Vector> vector = wire->getVector();
    // One bound is enough. Both elements are then written, so left "7" with an empty right gives
    // an empty right element.
    const bool hasBounds = vector && (!vector->getLeft().isEmpty() || !vector->getRight().isEmpty());
    const RetainedElements& furtherVectors = wire->getRetainedVectors();
    if (!hasBounds && furtherVectors.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:vectors"));
    if (hasBounds)
    {
        writer.writeStartElement(QStringLiteral("ipxact:vector"));
        writer.writeTextElement(QStringLiteral("ipxact:left"), vector->getLeft());
        writer.writeTextElement(QStringLiteral("ipxact:right"), vector->getRight());
        writer.writeEndElement();
    }
    furtherVectors.write(writer, QStringLiteral("ipxact:vector"));
    writer.writeEndElement();
}

// Nothing is written for a missing or empty list, so an empty container in the source is not
// reproduced.
void PortWriter::writeWireTypeDefinitions(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const
{
    const auto typeDefs = wire->getWireTypeDefs();
    if (!typeDefs || typeDefs->isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:wireTypeDefs"));
    for (const auto& entry : *typeDefs)
    {
        if (entry)
            writeSingleTypeDefinition(writer, entry, QStringLiteral("ipxact:wireTypeDef"), QStringLiteral("constrained"));
    }
    writer.writeEndElement();
}

// Common to wire and transactional entries. The caller supplies the element name and the attribute
// that carries the constrained flag, "constrained" for wires and "exact" for transactional ports,
// the same pairs the reader uses.
void PortWriter::writeSingleTypeDefinition(QXmlStreamWriter& writer, QSharedPointer<WireTypeDef> entry,
                                           const QString& elementName, const QString& flagAttribute) const
{
    const RetainedElements& retained = entry->getRetainedElements();
    writer.writeStartElement(elementName);
    retained.attachTo(writer);
    retained.write(writer, QString());

    // The flag is an attribute of the type name element, so an entry without a type name writes no
    // flag either.
    if (!entry->getTypeName().isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:typeName"));
        // Goes between the start element and the characters; once text has been written, the
        // attribute could no longer be added.
        XmlUtils::writeFlagAttribute(writer, flagAttribute, entry->isConstrained(), entry->isUnconstrainedStated());
        writer.writeCharacters(entry->getTypeName());
        writer.writeEndElement();
    }
    retained.write(writer, QStringLiteral("ipxact:typeName"));

    for (const QString& definition : entry->getTypeDefinitions())
        writer.writeTextElement(QStringLiteral("ipxact:typeDefinition"), definition);
    retained.write(writer, QStringLiteral("ipxact:typeDefinition"));

    for (const QString& viewRef : entry->getViewRefs())
        writer.writeTextElement(QStringLiteral("ipxact:viewRef"), viewRef);
    retained.write(writer, QStringLiteral("ipxact:viewRef"));
    writer.writeEndElement();
}

// Rebuilds the driver order that PortReader::parseWireDefaultValue took apart. With drivers 0 and
// 1 under the empty key, a default value from driver 2, and driver 3 under the driver name, the
// output is 0, 1, the default value, 3.
void PortWriter::writeWireDefaultValue(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const
{
    const QString defaultValue = wire->getDefaultDriverValue();
    const RetainedElements& otherDrivers = wire->getRetainedDrivers();
    // Retained drivers alone are enough to need the container, even if no default value is set.
    if (defaultValue.isEmpty() && otherDrivers.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:drivers"));
    otherDrivers.write(writer, QString());
    if (!defaultValue.isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:driver"));
        writer.writeTextElement(QStringLiteral("ipxact:defaultValue"), defaultValue);
        writer.writeEndElement();
    }
    // When no driver was plain on reading, all of them are under this key and come out here in one
    // run.
    otherDrivers.write(writer, QStringLiteral("ipxact:driver"));
    writer.writeEndElement();
}

// Follows the same pattern as writeWire: flag attribute first, then each child with its retained
// followers. The initiative is written even if empty, while the kind, bus width, type definitions
// and connection limits are left out when unset.
void PortWriter::writeTransactional(QXmlStreamWriter& writer, QSharedPointer<Transactional> transactional) const
{
    const RetainedElements& retained = transactional->getRetainedElements();
    writer.writeStartElement(QStringLiteral("ipxact:transactional"));
    XmlUtils::writeFlagAttribute(writer, QStringLiteral("allLogicalInitiativesAllowed"),
        transactional->getAllLogicalInitiativesAllowed(), transactional->isAllLogicalInitiativesAllowedStated());
    retained.write(writer, QString());

    writer.writeTextElement(QStringLiteral("ipxact:initiative"), transactional->getInitiative());
    retained.write(writer, QStringLiteral("ipxact:initiative"));

    writeTransactionalKind(writer, transactional->getKind());
    retained.write(writer, QStringLiteral("ipxact:kind"));

    writeTransactionalBusWidth(writer, transactional->getBusWidth());
    retained.write(writer, QStringLiteral("ipxact:busWidth"));

    ProtocolWriter protocolWriter;
    protocolWriter.writeProtocol(writer, transactional->getProtocol());
    retained.write(writer, QStringLiteral("ipxact:protocol"));

    writeTransactionalTypeDefinitions(writer, transactional);
    retained.write(writer, QStringLiteral("ipxact:transTypeDefs"));

    writeTransactionalMinMaxConnections(writer, transactional);
    retained.write(writer, QStringLiteral("ipxact:connection"));
    writer.writeEndElement();
}

// Reverses the folding done in PortReader::parseTransactionalKind. A recognised kind is written as
// plain text; another one, such as "stream", becomes the text "custom" with "stream" in the custom
// attribute, from where the reader takes it back.
void PortWriter::writeTransactionalKind(QXmlStreamWriter& writer, const QString& kind) const
{
    if (kind.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:kind"));
    if (TransactionalTypes::isIpXactKindType(kind))
    {
        writer.writeCharacters(kind);
    }
    else
    {
        // The attribute has to be written before the text, which closes the start tag.
        writer.writeAttribute(QStringLiteral("custom"), kind);
        writer.writeCharacters(QStringLiteral("custom"));
    }
    writer.writeEndElement();
}

void PortWriter::writeTransactionalBusWidth(QXmlStreamWriter& writer, const QString& busWidth) const
{
    if (!busWidth.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:busWidth"), busWidth);
}

// Transactional twin of writeWireTypeDefinitions; null entries are skipped in both.
void PortWriter::writeTransactionalTypeDefinitions(QXmlStreamWriter& writer,
                                                   QSharedPointer<Transactional> transactional) const
{
    const auto typeDefs = transactional->getTransTypeDef();
    if (!typeDefs || typeDefs->isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:transTypeDefs"));
    for (const auto& entry : *typeDefs)
    {
        if (entry)
            writeSingleTypeDefinition(writer, entry, QStringLiteral("ipxact:transTypeDef"), QStringLiteral("exact"));
    }
    writer.writeEndElement();
}

// Writes the container if at least one limit is set, and inside it only the limits that are. With
// a maximum of "4" and no minimum, the single child is maxConnections.
void PortWriter::writeTransactionalMinMaxConnections(QXmlStreamWriter& writer,
                                                     QSharedPointer<Transactional> transactional) const
{
    const QString maximum = transactional->getMaxConnections();
    const QString minimum = transactional->getMinConnections();
    if (maximum.isEmpty() && minimum.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:connection"));
    if (!maximum.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:maxConnections"), maximum);
    if (!minimum.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:minConnections"), minimum);
    writer.writeEndElement();
}

// The list must not be null; an empty one writes nothing. Bounds go out as the text they were read
// as, so expressions are not replaced by their values.
void PortWriter::writeArrays(QXmlStreamWriter& writer, QSharedPointer<QList<QSharedPointer<Array>>> arrays) const
{
    if (arrays->isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:arrays"));
    for (const auto& array : *arrays)
    {
        if (!array)
            continue;
        writer.writeStartElement(QStringLiteral("ipxact:array"));
        writer.writeTextElement(QStringLiteral("ipxact:left"), array->getLeft());
        writer.writeTextElement(QStringLiteral("ipxact:right"), array->getRight());
        writer.writeEndElement();
    }
    writer.writeEndElement();
}
