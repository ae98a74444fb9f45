#pragma once

#include "CommonItemsReader.h"

class Document;
class VendorExtension;

// The base of document readers: the frame that every document shares. Operations taking the
// document node are marked; the others take the root element.
class DOCMODEL_EXPORT DocumentReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit DocumentReader(QObject* parent = nullptr);

protected:
    // Comments before the root element; takes the document node.
    void parseTopComments(const QDomNode& documentNode, QSharedPointer<Document> document) const;
    // Processing instructions before the root element, all but the XML declaration; takes the
    // document node.
    void parseXMLProcessingInstructions(const QDomNode& documentNode, QSharedPointer<Document> document) const;

    void parseNamespaceDeclarations(const QDomNode& root, QSharedPointer<Document> document) const;
    void parseVLNVElements(const QDomNode& root, QSharedPointer<Document> document, VLNV::IPXactType type) const;
    void parseDescription(const QDomNode& root, QSharedPointer<Document> document) const;
    void parseParameters(const QDomNode& root, QSharedPointer<Document> document) const;
    void parseAssertions(const QDomNode& root, QSharedPointer<Document> document) const;
    // Takes the "corvena:cvn_attributes" element.
    void parseCorvenaAttributes(const QDomNode& attributesNode, QSharedPointer<Document> document) const;

    // Version, document attributes and licence, then the foreign extensions; the document's list
    // of extensions then stands in the order of the file.
    virtual void parseCorvenaAndVendorExtensions(const QDomNode& root, QSharedPointer<Document> document) const;

    // Puts the extensions read from the element back into the order their elements stood in it:
    // the readers take the system's own elements by name, before or after the others.
    static void orderAsRead(const QDomElement& extensions, QList<QSharedPointer<VendorExtension>>& list);
};
