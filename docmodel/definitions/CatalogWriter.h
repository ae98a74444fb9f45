/*
 * Declares the catalog writer as a thin layer over DocumentWriter: one public entry, a private
 * method that lays out the document, and group methods that feed a shared routine. The methods are
 * const and the class adds no fields, so no state is carried here from one catalog to the next.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentWriter.h>
#include <docmodel/definitions/Catalog.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes a catalog as a whole document; a catalog has no parameters or assertions.
class DOCMODEL_EXPORT CatalogWriter : public DocumentWriter
{
public:
    explicit CatalogWriter(QObject* parent = nullptr);

    // Covers the start and end of the document as well, so the caller writes neither.
    void writeCatalog(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeCatalogs(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeBusDefinitions(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeAbstractionDefinitions(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeComponents(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeAbstractors(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeDesigns(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeDesignConfigurations(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;
    void writeGeneratorChains(QXmlStreamWriter& writer, QSharedPointer<Catalog> catalog) const;

    // The element name is the full prefixed tag, such as ipxact:designs. Entries keep the order of
    // the list.
    void writeIpxactFileGroup(QXmlStreamWriter& writer, Catalog::FileList group, const QString& elementName) const;
    void writeIpxactFile(QXmlStreamWriter& writer, QSharedPointer<IpxactFile> file) const;
};
