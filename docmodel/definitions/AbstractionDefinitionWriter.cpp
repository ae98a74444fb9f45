/*
 * Writes a definition as one XML document, with the elements under the root in the order in which
 * the reader parses them. The content goes to the writer that RetainedOutput::write hands to the
 * callback, and each port attaches its retained elements to that same writer. An empty extends,
 * port list, display name or description is left out, while the bus type and a port's logical name
 * are written even when empty.
 */
#include "AbstractionDefinitionWriter.h"

#include <docmodel/common/RetainedOutput.h>
#include <docmodel/definitions/TransactionalAbstractionWriter.h>
#include <docmodel/definitions/WireAbstractionWriter.h>

AbstractionDefinitionWriter::AbstractionDefinitionWriter(QObject* parent):
    DocumentWriter(parent)
{
}

void AbstractionDefinitionWriter::writeAbstractionDefinition(QXmlStreamWriter& writer,
    QSharedPointer<AbstractionDefinition> definition) const
{
    // The lambda refers to this function's own definition pointer, so it can be used only while
    // this call lasts. It must write to the writer it is handed, not to the outer one.
    RetainedOutput::write(writer,
        [this, &definition](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, definition); });
}

void AbstractionDefinitionWriter::writeDocumentContent(QXmlStreamWriter& writer,
    QSharedPointer<AbstractionDefinition> definition) const
{
    writer.writeStartDocument();
    writeTopComments(writer, definition);
    writeXMLProcessingInstructions(writer, definition);

    // The tag comes from the VLNV type, while the reader looks for ipxact:abstractionDefinition;
    // the two have to agree for a written document to be read back.
    writer.writeStartElement(VLNV::IPXactType2String(VLNV::ABSTRACTIONDEFINITION));
    writeNamespaceDeclarations(writer, definition);
    writeVLNVElements(writer, definition->getVlnv());
    writeBusType(writer, definition);
    writeExtends(writer, definition);
    writePorts(writer, definition);
    writeDescription(writer, definition);
    writeParameters(writer, definition);
    writeAssertions(writer, definition);
    writeVendorExtensions(writer, definition);
    writer.writeEndElement();
    writer.writeEndDocument();
}

void AbstractionDefinitionWriter::writeBusType(QXmlStreamWriter& writer,
    QSharedPointer<AbstractionDefinition> definition) const
{
    // An empty element takes attributes only until the next item is written, so they have to
    // follow at once.
    writer.writeEmptyElement(QStringLiteral("ipxact:busType"));
    writeVLNVAttributes(writer, definition->getBusType());
}

void AbstractionDefinitionWriter::writeExtends(QXmlStreamWriter& writer,
    QSharedPointer<AbstractionDefinition> definition) const
{
    // An empty identifier means that nothing is extended, so no element is written for it.
    if (!definition->getExtends().isEmpty())
    {
        writer.writeEmptyElement(QStringLiteral("ipxact:extends"));
        writeVLNVAttributes(writer, definition->getExtends());
    }
}

void AbstractionDefinitionWriter::writePorts(QXmlStreamWriter& writer,
    QSharedPointer<AbstractionDefinition> definition) const
{
    // No ports element is written for an empty list; reading such a document gives an empty list
    // again.
    if (definition->getLogicalPorts()->isEmpty())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:ports"));
    for (const QSharedPointer<PortAbstraction>& port : *definition->getLogicalPorts())
    {
        writePort(writer, port);
    }
    writer.writeEndElement();
}

void AbstractionDefinitionWriter::writePort(QXmlStreamWriter& writer, QSharedPointer<PortAbstraction> port) const
{
    writer.writeStartElement(QStringLiteral("ipxact:port"));
    // Attached right after the start tag, while the port is the open element and none of its
    // children has been written.
    port->getRetainedElements().attachTo(writer);
    writeIsPresent(writer, port->isPresent());
    writer.writeTextElement(QStringLiteral("ipxact:logicalName"), port->getLogicalName());
    if (!port->displayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:displayName"), port->displayName());
    }
    if (!port->description().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), port->description());
    }
    writeWire(writer, port);
    writeTransactional(writer, port);
    writeVendorExtensions(writer, port);
    writer.writeEndElement();
}

void AbstractionDefinitionWriter::writeWire(QXmlStreamWriter& writer, QSharedPointer<PortAbstraction> port) const
{
    // Tested apart from the transactional part, so a port that holds both is written with both.
    if (port->hasWire())
    {
        WireAbstractionWriter wireWriter;
        wireWriter.writeWire(writer, port->getWire());
    }
}

void AbstractionDefinitionWriter::writeTransactional(QXmlStreamWriter& writer,
    QSharedPointer<PortAbstraction> port) const
{
    if (port->hasTransactional())
    {
        TransactionalAbstractionWriter transactionalWriter;
        transactionalWriter.writeTransactional(writer, port->getTransactional());
    }
}
