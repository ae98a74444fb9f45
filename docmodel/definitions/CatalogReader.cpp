/*
 * Turns the DOM tree of a catalog into a Catalog. Besides the common parts, one step for each kind
 * of document names a group element and the catalog list that belongs to it, and parseGroup() does
 * the work for all of them. From there parseIpxactFileList() finds the entries and
 * createIpxactFileFrom() builds an IpxactFile from each. The entries reach the catalog through the
 * shared lists its getters return, so no setter is needed for them.
 */
#include "CatalogReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>


CatalogReader::CatalogReader(QObject* parent):
    DocumentReader(parent)
{
}

QSharedPointer<Catalog> CatalogReader::createCatalogFrom(const QDomNode& document) const
{
    QSharedPointer<Catalog> catalog(new Catalog());
    parseTopComments(document, catalog);
    parseXMLProcessingInstructions(document, catalog);

    const QDomElement root = document.firstChildElement();
    // Covers the root element until the function returns. The scope that createIpxactFileFrom()
    // makes for an entry opens and closes inside this one.
    const RetentionScope retention(root, catalog->getRetainedElements());
    parseNamespaceDeclarations(root, catalog);
    parseVLNVElements(root, catalog, VLNV::CATALOG);
    parseDescription(root, catalog);
    parseCatalogs(root, catalog);
    parseBusDefinitions(root, catalog);
    parseAbstractionDefinitions(root, catalog);
    parseComponents(root, catalog);
    parseAbstractors(root, catalog);
    parseDesigns(root, catalog);
    parseDesignCongfigurations(root, catalog);
    parseGeneratorChains(root, catalog);
    parseCorvenaAndVendorExtensions(root, catalog);
    return catalog;
}

void CatalogReader::parseCatalogs(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:catalogs"), catalog->getCatalogs());
}

void CatalogReader::parseBusDefinitions(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:busDefinitions"), catalog->getBusDefinitions());
}

void CatalogReader::parseAbstractionDefinitions(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:abstractionDefinitions"), catalog->getAbstractionDefinitions());
}

void CatalogReader::parseComponents(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:components"), catalog->getComponents());
}

void CatalogReader::parseAbstractors(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:abstractors"), catalog->getAbstractors());
}

void CatalogReader::parseDesigns(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:designs"), catalog->getDesigns());
}

void CatalogReader::parseDesignCongfigurations(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:designConfigurations"), catalog->getDesignConfigurations());
}

void CatalogReader::parseGeneratorChains(const QDomNode& root, QSharedPointer<Catalog> catalog) const
{
    parseGroup(root, QStringLiteral("ipxact:generatorChains"), catalog->getGeneratorChains());
}

// The handle is passed by value but points at the catalog's own list, so appending here is what
// stores the entries. Only the first element with the given name is read, and without one the list
// stays as it was, which is empty in a new catalog.
void CatalogReader::parseGroup(const QDomNode& root, const QString& elementName, Catalog::FileList group) const
{
    QDomElement groupElement = root.firstChildElement(elementName);
    if (!groupElement.isNull())
    {
        group->append(parseIpxactFileList(groupElement));
    }
}

QList<QSharedPointer<IpxactFile>> CatalogReader::parseIpxactFileList(QDomElement& groupElement) const
{
    QList<QSharedPointer<IpxactFile>> files;
    for (const QDomElement& entry : ItemElements::find(groupElement, QStringLiteral("ipxact:ipxactFile")))
    {
        files.append(createIpxactFileFrom(entry));
    }
    return files;
}

// A file is returned even when the entry lacks a name or an identifier; CatalogValidator is what
// judges such entries.
QSharedPointer<IpxactFile> CatalogReader::createIpxactFileFrom(const QDomNode& entryElement) const
{
    QSharedPointer<IpxactFile> file(new IpxactFile());
    // This scope is tied to the retained elements of the file, not to those of the catalog, and
    // lasts until the return so that it spans the parsing of the whole entry.
    const RetentionScope retention(entryElement.toElement(), file->getRetainedElements());
    file->setVlnv(parseVLNVAttributes(entryElement.firstChildElement(QStringLiteral("ipxact:vlnv")), VLNV::CATALOG));
    file->setName(childText(entryElement, QStringLiteral("ipxact:name")));
    file->setDescription(childText(entryElement, QStringLiteral("ipxact:description")));
    parseVendorExtensions(entryElement, file);
    return file;
}
