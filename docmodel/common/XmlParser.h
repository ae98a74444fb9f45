#pragma once

#include "DocmodelExport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDomDocument;
class QDomElement;

// The one way documents are parsed: namespace processing stays off, so the xmlns declarations
// remain attributes of their elements and can be written back. Runs of blanks that lay the file
// out are dropped: those between the child elements of an element without text, and those that
// are all an element holds. Those inside a text, beside a comment, a processing instruction or a
// CDATA section, are kept as part of it, except in a document with a document type declaration,
// which is read as the tree's own parse reads it. Line ends and the blanks of attribute values
// are read as XML defines them, which the tree's parse does not do: a text holds a carriage
// return, and an attribute value a tab or a line break, only where the file gives a reference to
// one.
//
// A document must stay within two limits before it is parsed, since the tree is built, copied,
// written and freed by recursion and entity references expand in memory: a file nested too deep
// would overflow the stack of the thread that reads it, and a few references to a long entity
// can ask for gigabytes.
class DOCMODEL_EXPORT XmlParser
{
public:
    struct Error
    {
        QString message;
        int line = 0;
        int column = 0;
        // Refused for its depth or its entity expansion, not for a fault in the XML.
        bool overLimit = false;
    };

    // Elements nested deeper than this are refused. The standard's deepest element paths are
    // about fifteen levels and vendor extensions add a few more; at this depth the recursive
    // steps on the tree stay within a few hundred kilobytes of stack, which any thread has.
    static constexpr int MAX_DEPTH = 512;
    // Characters that all the entity references of one document may expand to, together.
    static constexpr qint64 MAX_ENTITY_EXPANSION = 8 * 1024 * 1024;

    // source names the document in messages (a file path); empty for a text of no file. Nothing
    // that the document declares or uses outside itself is fetched: each external entity and
    // document type definition it names adds a message to unreadEntities, which says what text
    // the document is read without.
    static bool parse(const QByteArray& content, QDomDocument& document, Error* error = nullptr,
        const QString& source = QString(), QStringList* unreadEntities = nullptr);

    // Reads and parses a file; an unreadable file is reported as an error at line 0.
    static bool parseFile(const QString& path, QDomDocument& document, Error* error = nullptr,
        QStringList* unreadEntities = nullptr);

    // The prefixes that the document element declares namespaces for, in the order the text
    // gives them, which the tree does not keep: known for the document last parsed on this
    // thread; empty for any other element.
    static QStringList declaredPrefixes(const QDomElement& documentElement);

    // Whether the document keeps within both limits. The check never recurses and expands no
    // entity, so it is safe on any input; readers that do not build a tree call it too. When
    // widestTag is given, it receives the most attributes that one start tag holds, where the
    // check counts them on the bytes (a document without a document type declaration in an
    // ASCII-compatible encoding), and 0 otherwise.
    static bool checkLimits(const QByteArray& content, const QString& source, Error* error = nullptr,
        int* widestTag = nullptr);
};
