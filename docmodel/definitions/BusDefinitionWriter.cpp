/*
 * Writes a BusDefinition as an XML document. writeBusDefinition() hands RetainedOutput a callback,
 * and that callback produces the document on the writer it receives, using the helpers of
 * DocumentWriter for the common parts and the ones here for the rest. The helpers here give an
 * empty value no element, while the two plain flags are written in every case.
 */
#include "BusDefinitionWriter.h"

#include <docmodel/common/RetainedOutput.h>

BusDefinitionWriter::BusDefinitionWriter(QObject* parent):
    DocumentWriter(parent)
{
}

void BusDefinitionWriter::writeBusDefinition(QXmlStreamWriter& writer,
    QSharedPointer<BusDefinition> busDefinition) const
{
    // The callback holds busDefinition by reference, so it must not be kept beyond this call.
    RetainedOutput::write(writer,
        [this, &busDefinition](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, busDefinition); });
}

void BusDefinitionWriter::writeDocumentContent(QXmlStreamWriter& writer,
    QSharedPointer<BusDefinition> busDefinition) const
{
    writer.writeStartDocument();
    writeTopComments(writer, busDefinition);
    writeXMLProcessingInstructions(writer, busDefinition);

    // Elements follow the order of the sequence in the IP-XACT schema. Moving a line here can make
    // the output invalid, even though BusDefinitionReader would still find its own elements by
    // name.
    writer.writeStartElement(VLNV::IPXactType2String(VLNV::BUSDEFINITION));
    // Namespace declarations belong to the root's start tag, so they have to come before the first
    // child is written.
    writeNamespaceDeclarations(writer, busDefinition);
    writeVLNVElements(writer, busDefinition->getVlnv());
    writer.writeTextElement(QStringLiteral("ipxact:directConnection"), bool2Str(busDefinition->getDirectConnection()));
    writeBroadcast(writer, busDefinition);
    writer.writeTextElement(QStringLiteral("ipxact:isAddressable"), bool2Str(busDefinition->getIsAddressable()));
    writeExtends(writer, busDefinition);
    writeMaximumMasters(writer, busDefinition);
    writeMaximumSlaves(writer, busDefinition);
    writeSystemGroupNames(writer, busDefinition);
    writeDescription(writer, busDefinition);
    writeParameters(writer, busDefinition);
    writeAssertions(writer, busDefinition);
    writeVendorExtensions(writer, busDefinition);
    writer.writeEndElement();
    writer.writeEndDocument();
}

void BusDefinitionWriter::writeBroadcast(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const
{
    const QString broadcast = busDefinition->getBroadcast().toString();
    if (!broadcast.isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:broadcast"), broadcast);
    }
}

void BusDefinitionWriter::writeExtends(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const
{
    // A non-empty identifier is written even if it is invalid, in which case getDependentVLNVs()
    // does not list it.
    if (!busDefinition->getExtends().isEmpty())
    {
        writer.writeEmptyElement(QStringLiteral("ipxact:extends"));
        // The stream writer keeps the tag of an empty element open for attributes until the next
        // write. No end call may follow, as it would close the root instead.
        writeVLNVAttributes(writer, busDefinition->getExtends());
    }
}

void BusDefinitionWriter::writeMaximumMasters(QXmlStreamWriter& writer,
    QSharedPointer<BusDefinition> busDefinition) const
{
    if (!busDefinition->getMaxMasters().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:maxMasters"), busDefinition->getMaxMasters());
    }
}

void BusDefinitionWriter::writeMaximumSlaves(QXmlStreamWriter& writer,
    QSharedPointer<BusDefinition> busDefinition) const
{
    if (!busDefinition->getMaxSlaves().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:maxSlaves"), busDefinition->getMaxSlaves());
    }
}

void BusDefinitionWriter::writeSystemGroupNames(QXmlStreamWriter& writer,
    QSharedPointer<BusDefinition> busDefinition) const
{
    const QStringList names = busDefinition->getSystemGroupNames();
    // Returning early avoids a wrapper without names; the reader turns the missing wrapper back
    // into an empty list.
    if (names.isEmpty())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:systemGroupNames"));
    for (const QString& name : names)
    {
        writer.writeTextElement(QStringLiteral("ipxact:systemGroupName"), name);
    }
    writer.writeEndElement();
}

QString BusDefinitionWriter::bool2Str(bool value) const
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
