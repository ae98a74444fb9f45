/*
 * Turns a catalog into one XML document. The public call hands a lambda to RetainedOutput, and
 * that lambda writes the document content into the buffer writer it is given. The content is the
 * prolog, then a root element with the identifier, the description, eight file groups and the
 * vendor extensions. Each group method just pairs a list with an element name and passes both to a
 * shared routine, which writes the entries one by one.
 */
#include "CatalogWriter.h"

#include <docmodel/common/RetainedOutput.h>

CatalogWriter::CatalogWriter(QObject* parent):
    DocumentWriter(parent)
{
}

void CatalogWriter::writeCatalog(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    // The catalog is captured by reference, so the lambda must not outlive this call. Its content
    // goes to the buffer it receives, not to the outer writer.
    RetainedOutput::write(writer,
        [this, &catalog](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, catalog); });
}

void CatalogWriter::writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    // Comments and processing instructions belong between the XML declaration and the root
    // element, so they must come before writeStartElement.
    writer.writeStartDocument();
    writeTopComments(writer, catalog);
    writeXMLProcessingInstructions(writer, catalog);

    writer.writeStartElement(VLNV::IPXactType2String(VLNV::CATALOG));
    writeNamespaceDeclarations(writer, catalog);
    writeVLNVElements(writer, catalog->getVlnv());
    writeDescription(writer, catalog);
    // The groups follow the fixed sequence of the IP-XACT schema; swapping two of these calls
    // would give a document that does not validate.
    writeCatalogs(writer, catalog);
    writeBusDefinitions(writer, catalog);
    writeAbstractionDefinitions(writer, catalog);
    writeComponents(writer, catalog);
    writeAbstractors(writer, catalog);
    writeDesigns(writer, catalog);
    writeDesignConfigurations(writer, catalog);
    writeGeneratorChains(writer, catalog);
    writeVendorExtensions(writer, catalog);
    writer.writeEndElement();
    writer.writeEndDocument();
}

void CatalogWriter::writeCatalogs(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getCatalogs(), QStringLiteral("ipxact:catalogs"));
}

void CatalogWriter::writeBusDefinitions(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getBusDefinitions(), QStringLiteral("ipxact:busDefinitions"));
}

void CatalogWriter::writeAbstractionDefinitions(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getAbstractionDefinitions(), QStringLiteral("ipxact:abstractionDefinitions"));
}

void CatalogWriter::writeComponents(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getComponents(), QStringLiteral("ipxact:components"));
}

void CatalogWriter::writeAbstractors(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getAbstractors(), QStringLiteral("ipxact:abstractors"));
}

void CatalogWriter::writeDesigns(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getDesigns(), QStringLiteral("ipxact:designs"));
}

void CatalogWriter::writeDesignConfigurations(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getDesignConfigurations(), QStringLiteral("ipxact:designConfigurations"));
}

void CatalogWriter::writeGeneratorChains(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const
{
    writeIpxactFileGroup(writer, catalog->getGeneratorChains(), QStringLiteral("ipxact:generatorChains"));
}

void CatalogWriter::writeIpxactFileGroup(QXmlStreamWriter& writer, Catalog::FileList group,
    const QString& elementName) const
{
    // An empty list leaves no element at all: a catalog with two components and nothing else gets
    // a single group, ipxact:components. The list pointer itself must not be null.
    if (group->isEmpty())
    {
        return;
    }

    writer.writeStartElement(elementName);
    for (const QSharedPointer<IpxactFile>& file : *group)
    {
        writeIpxactFile(writer, file);
    }
    writer.writeEndElement();
}

void CatalogWriter::writeIpxactFile(QXmlStreamWriter& writer, QSharedPointer<IpxactFile> file) const
{
    writer.writeStartElement(QStringLiteral("ipxact:ipxactFile"));
    // Attached while ipxact:ipxactFile is the element just opened, before a child is written.
    file->getRetainedElements().attachTo(writer);
    // writeEmptyElement leaves the tag open for attributes, so the identifier attributes of the
    // next call land on ipxact:vlnv. Writing an element in between would close it.
    writer.writeEmptyElement(QStringLiteral("ipxact:vlnv"));
    writeVLNVAttributes(writer, file->getVlnv());
    // The name is written even when empty, whereas an empty description leaves no element.
    writer.writeTextElement(QStringLiteral("ipxact:name"), file->getName());
    if (!file->getDescription().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), file->getDescription());
    }
    writeVendorExtensions(writer, file);
    writer.writeEndElement();
}
