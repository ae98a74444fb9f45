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
class XmlLimitCheck
{
public:
    XmlLimitCheck(const QByteArray& content, const QString& source);

    bool run(XmlParser::Error* error);
    // The most attributes one start tag holds, as far as the bytes were measured: 0 when the
    // stream reader measured the document.
    int widestTag() const;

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
};
