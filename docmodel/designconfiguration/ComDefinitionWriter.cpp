#include "ComDefinitionWriter.h"

#include "ComDefinition.h"
#include "ComProperty.h"

#include <docmodel/common/RetainedOutput.h>

#include <QXmlStreamWriter>

ComDefinitionWriter::ComDefinitionWriter(QObject* parent) : DocumentWriter(parent) {}

void ComDefinitionWriter::writeComDefinition(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const
{
    RetainedOutput::write(writer,
        [this, &definition](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, definition); });
}

void ComDefinitionWriter::writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const
{
    writer.writeStartDocument();
    writeTopComments(writer, definition);
    writeXMLProcessingInstructions(writer, definition);

    writer.writeStartElement(QStringLiteral("corvena:comDefinition"));
    writeNamespaceDeclarations(writer, definition);
    writeVLNVElements(writer, definition->getVlnv());
    writeDescription(writer, definition);
    writeTransferTypes(writer, definition);
    writeProperties(writer, definition);
    writeVendorExtensions(writer, definition);
    writer.writeEndElement();

    writer.writeEndDocument();
}

void ComDefinitionWriter::writeTransferTypes(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const
{
    writer.writeStartElement(QStringLiteral("corvena:transferTypes"));
    for (const QString& type : *definition->getTransferTypes())
    {
        writer.writeEmptyElement(QStringLiteral("corvena:transferType"));
        writer.writeAttribute(QStringLiteral("name"), type);
    }
    writer.writeEndElement();
}

void ComDefinitionWriter::writeProperties(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const
{
    writer.writeStartElement(QStringLiteral("corvena:properties"));
    for (const QSharedPointer<ComProperty>& property : *definition->getProperties())
    {
        property->write(writer);
    }
    writer.writeEndElement();
}
