/*
 * Declares the reader that builds a Catalog from a DOM document. The public call creates the
 * catalog and hands it to one private step for each kind of entry. Those steps differ just in
 * element name and target list, and share the last three methods.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentReader.h>
#include <docmodel/definitions/Catalog.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Reads a catalog document.
class DOCMODEL_EXPORT CatalogReader : public DocumentReader
{
public:
    explicit CatalogReader(QObject* parent = nullptr);

    QSharedPointer<Catalog> createCatalogFrom(const QDomNode& document) const;

private:
    void parseCatalogs(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseBusDefinitions(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseAbstractionDefinitions(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseComponents(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseAbstractors(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseDesigns(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseDesignCongfigurations(const QDomNode& root, QSharedPointer<Catalog> catalog) const;
    void parseGeneratorChains(const QDomNode& root, QSharedPointer<Catalog> catalog) const;

    // The group is a shared pointer to one of the catalog's own lists, so what is appended through
    // it lands in the catalog.
    void parseGroup(const QDomNode& root, const QString& elementName, Catalog::FileList group) const;
    QList<QSharedPointer<IpxactFile>> parseIpxactFileList(QDomElement& groupElement) const;
    QSharedPointer<IpxactFile> createIpxactFileFrom(const QDomNode& entryElement) const;
};
