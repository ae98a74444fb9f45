#pragma once

#include <QString>
#include <QStringList>

class QDomDocument;

// What a parsed document declares or uses of entities whose text is not read: an external
// entity or document type definition is never fetched, so the text a reference to one stands
// for is left out of the document, and would be missing from it when it is written back.
class UnreadEntities
{
public:
    // One message for each such entity, naming the source (a file path; empty for a text of no
    // file) and the line of its first use; none for a document without a document type
    // declaration.
    static QStringList of(const QDomDocument& document, const QString& source);
};
