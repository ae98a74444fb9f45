#pragma once

#include <docmodel/common/VLNV.h>

#include <QByteArray>
#include <QString>

class QDomDocument;

// What the library scan needs of a document file: whether it is well-formed XML, the name of its
// root element and the VLNV built from the root's first vendor, library, name and version
// children. Read with a stream reader, so no tree is built; the whole file is read, so a fault
// after the head is still found. A document beyond the parser's limits is refused as it would be
// on loading. A document with a start tag of very many attributes is parsed into a tree instead,
// which the stream reader would take minutes over.
struct DocumentHead
{
    bool wellFormed = false;
    QString rootName;
    VLNV vlnv;
    // Why a document was refused unread, being nested too deep or expanding too far; empty
    // otherwise. source names the document in it.
    QString refusal;

    static DocumentHead read(const QByteArray& content, const QString& source = QString());

    // The same head taken from a parsed document, by the rules the stream reading follows.
    static DocumentHead fromDocument(const QDomDocument& document);
};
