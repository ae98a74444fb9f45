#pragma once

#include "CommonItemsReader.h"

class Document;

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

    // Version, document attributes and licence, in this order, then the foreign extensions.
    virtual void parseCorvenaAndVendorExtensions(const QDomNode& root, QSharedPointer<Document> document) const;
};
