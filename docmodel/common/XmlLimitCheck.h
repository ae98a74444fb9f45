#pragma once

#include "XmlParser.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

class QXmlStreamReader;

// Measures how deep a document nests and how far its entity references expand, without building
// a tree and without expanding anything. A document in an ASCII-compatible encoding without a
// document type declaration, which is every usual one, is measured on its bytes; one with a
// declaration (the only place entities are declared) or in UTF-16 or UTF-32 is measured with a
// stream reader, after its references were counted against the declared entities.
//
// On the way it notes whether the document holds a run of blanks inside a text, beside a comment,
// a processing instruction or a CDATA section, which the tree's own parse drops.
class XmlLimitCheck
{
public:
    XmlLimitCheck(const QByteArray& content, const QString& source);

    bool run(XmlParser::Error* error);
    // The most attributes one start tag holds, as far as the bytes were measured: 0 when the
    // stream reader measured the document.
    int widestTag() const;
    // Whether an element holds a run of blanks between two of its nodes, or between a node and
    // its start or end tag, and holds a text beside it: text or a CDATA section, or, without child
    // elements, a comment or a processing instruction. It may be true for a document without such
    // a run, never false for one with it, but for a document with a document type declaration,
    // for which it is always false.
    bool blanksInTexts() const;
    // Whether an attribute value may hold a tab, a line feed or a carriage return as it stands,
    // not as a reference: never false for a document with one, always true for a document the
    // stream reader measured.
    bool valuesMayHoldBlanks() const;

private:
    enum class ByteScan { Within, TooDeep, NeedsReader };

    ByteScan scanBytes(qint64& position);
    bool readStream(XmlParser::Error* error);
    bool entitiesWithinLimit(const QXmlStreamReader& reader);
    qint64 expansion(const QString& name);
    QString decodedText(const QString& declaredEncoding) const;

    void refuseDepth(XmlParser::Error* error, int line, int column) const;
    void refuseExpansion(XmlParser::Error* error, int line, int column) const;

    const QByteArray& content_;
    QString source_;
    QHash<QString, QString> entityValues_;
    QHash<QString, qint64> expansions_;
    QSet<QString> expanding_;
    int widestTag_ = 0;
    bool blanksInTexts_ = false;
    bool valuesMayHoldBlanks_ = true;
};
