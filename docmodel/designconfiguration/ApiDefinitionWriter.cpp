/*
 * Writes an API definition as an XML document. writeApiDefinition passes writeDocumentContent to
 * RetainedOutput as a callback, and that method puts out the parts in a fixed order, using helpers
 * for the language and the two lists. The child element names match those ApiDefinitionReader
 * looks for, so a rename has to be made in both.
 */
#include "ApiDefinitionWriter.h"

#include "ApiDefinition.h"
#include "ApiFunction.h"
#include "RecordXml.h"

#include <docmodel/common/RetainedOutput.h>

#include <QXmlStreamWriter>

ApiDefinitionWriter::ApiDefinitionWriter(QObject* parent) : DocumentWriter(parent) {}

void ApiDefinitionWriter::writeApiDefinition(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const
{
    // The callback writes to the stream it is given, not to the outer writer.
    RetainedOutput::write(writer,
        [this, &definition](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, definition); });
}

void ApiDefinitionWriter::writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const
{
    writer.writeStartDocument();
    writeTopComments(writer, definition);
    writeXMLProcessingInstructions(writer, definition);

    writer.writeStartElement(QStringLiteral("corvena:apiDefinition"));
    // Has to come before any child element: QXmlStreamWriter can add to the root's start tag only
    // until content follows it.
    writeNamespaceDeclarations(writer, definition);
    writeVLNVElements(writer, definition->getVlnv());
    writeDescription(writer, definition);
    writeLanguage(writer, definition);
    RecordXml::writeVlnvElement(writer, QStringLiteral("corvena:comDefinitionRef"), definition->getComDefinitionRef());
    writeDataTypes(writer, definition);
    writeFunctions(writer, definition);
    writeVendorExtensions(writer, definition);
    writer.writeEndElement();

    writer.writeEndDocument();
}

void ApiDefinitionWriter::writeLanguage(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const
{
    // An empty language leaves out the element, and the reader then leaves the language empty as
    // well. The two lists, by contrast, get their enclosing element even when they have no
    // entries.
    if (!definition->getLanguage().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("corvena:language"), definition->getLanguage());
    }
}

void ApiDefinitionWriter::writeDataTypes(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const
{
    writer.writeStartElement(QStringLiteral("corvena:dataTypes"));
    for (const QString& type : *definition->getDataTypes())
    {
        writer.writeEmptyElement(QStringLiteral("corvena:dataType"));
        // An element from writeEmptyElement still takes attributes until the next item is written,
        // and needs no end call; the writeEndElement after the loop closes the enclosing list.
        writer.writeAttribute(QStringLiteral("name"), type);
    }
    writer.writeEndElement();
}

void ApiDefinitionWriter::writeFunctions(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const
{
    writer.writeStartElement(QStringLiteral("corvena:functions"));
    for (const QSharedPointer<ApiFunction>& function : *definition->getFunctions())
    {
        // Each function writes itself, the counterpart of the ApiFunction constructor to which the
        // reader passes the element.
        function->write(writer);
    }
    writer.writeEndElement();
}
