#pragma once

#include <docmodel/common/VLNV.h>

#include <QSharedPointer>

class Document;
class QDomDocument;
class QXmlStreamWriter;

// The document readers and writers of each kind, chosen by the document type.
namespace DocumentIO
{
// True when the type has a reader; documents of other types have no model.
bool canRead(VLNV::IPXactType type);

// The model read from a parsed document by the reader of the type; null when the type has no
// reader or the reader builds nothing.
QSharedPointer<Document> read(VLNV::IPXactType type, const QDomDocument& document);

// True when a writer exists for the type of the document's own VLNV.
bool canWrite(const QSharedPointer<Document>& document);

// Writes the whole XML document with the writer of its type; false when there is none.
bool write(QXmlStreamWriter& writer, const QSharedPointer<Document>& document);
}
