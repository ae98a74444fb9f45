#pragma once

#include "CommonItemsWriter.h"

class Document;

// The base of document writers: the frame that every document shares.
class DOCMODEL_EXPORT DocumentWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit DocumentWriter(QObject* parent = nullptr);

protected:
    using CommonItemsWriter::writeParameters;

    void writeTopComments(QXmlStreamWriter& writer, QSharedPointer<Document> document) const;
    void writeXMLProcessingInstructions(QXmlStreamWriter& writer, QSharedPointer<Document> document) const;
    // On the root element just started, followed by the fixed schema location; the document's
    // retained content is attached there too.
    void writeNamespaceDeclarations(QXmlStreamWriter& writer, QSharedPointer<Document> document) const;
    void writeDescription(QXmlStreamWriter& writer, QSharedPointer<Document> document) const;
    void writeParameters(QXmlStreamWriter& writer, QSharedPointer<Document> document) const;
    void writeAssertions(QXmlStreamWriter& writer, QSharedPointer<Document> document) const;
};
