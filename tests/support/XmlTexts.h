#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

// The texts of a document as a stream reader takes them, apart from the document model's own
// reader: one line per element ("path=text"), its character data and CDATA sections joined in
// order, comments and processing instructions left out. Blanks between child elements and in an
// element that holds nothing else are layout: an element has a line when its text is not only
// blanks, or when it holds no child element but a comment, a processing instruction or a CDATA
// section, whatever its text. Paths are those of XmlLeaves.
// The text of an element that holds one of a few fixed words, of a type whose white space the
// schema collapses, is taken as a schema-aware reader takes it: with its blanks collapsed.
namespace XmlTexts
{
// The standard's elements whose text is an enumeration's word or a boolean of a type that
// collapses white space, and the system's own elements of fixed words.
inline bool holdsFixedWord(const QString& name)
{
    static const QSet<QString> names = {QStringLiteral("ipxact:direction"), QStringLiteral("ipxact:usage"),
        QStringLiteral("ipxact:volatile"), QStringLiteral("ipxact:access"),
        QStringLiteral("ipxact:modifiedWriteValue"), QStringLiteral("ipxact:readAction"),
        QStringLiteral("ipxact:testable"), QStringLiteral("ipxact:writeAsRead"),
        QStringLiteral("ipxact:useEnumeratedValues"), QStringLiteral("ipxact:shared"), QStringLiteral("ipxact:apiType"),
        QStringLiteral("ipxact:transportMethod"), QStringLiteral("ipxact:connectionRequired"),
        QStringLiteral("ipxact:isInformative"), QStringLiteral("ipxact:isVirtual"),
        QStringLiteral("ipxact:isStructural"), QStringLiteral("ipxact:isIncludeFile"),
        QStringLiteral("ipxact:isAddress"), QStringLiteral("ipxact:isData"), QStringLiteral("ipxact:isClock"),
        QStringLiteral("ipxact:isReset"), QStringLiteral("ipxact:requiresDriver"),
        QStringLiteral("ipxact:cellFunction"), QStringLiteral("ipxact:cellClass"),
        QStringLiteral("ipxact:directConnection"), QStringLiteral("ipxact:broadcast"),
        QStringLiteral("ipxact:isAddressable"), QStringLiteral("corvena:cvn_productHier"),
        QStringLiteral("corvena:cvn_implementation"), QStringLiteral("corvena:cvn_firmness"),
        QStringLiteral("corvena:comDirection"), QStringLiteral("corvena:dependencyDirection")};
    return names.contains(name);
}

// The text with its blanks (space, tab, line feed, carriage return) dropped at both ends and
// each run of them inside made one space.
inline QString collapsed(const QString& text)
{
    QString result;
    bool afterBlank = false;
    for (const QChar c : text)
    {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        {
            afterBlank = !result.isEmpty();
            continue;
        }
        if (afterBlank)
        {
            result += QLatin1Char(' ');
            afterBlank = false;
        }
        result += c;
    }
    return result;
}

namespace Detail
{
struct Open
{
    QString name;
    QString path;
    QString text;
    bool holdsElements = false;
    bool holdsNodes = false;
    QVector<QPair<QString, int>> counts;
};

// Opens the element the reader stands on, below the innermost open one.
inline void open(QVector<Open>& open, const QXmlStreamReader& reader)
{
    const QString name = reader.qualifiedName().toString();
    int index = 0;
    if (!open.isEmpty())
    {
        Open& parent = open.last();
        parent.holdsElements = true;
        auto count = std::find_if(parent.counts.begin(), parent.counts.end(),
            [&name](const QPair<QString, int>& entry) { return entry.first == name; });
        if (count == parent.counts.end())
        {
            parent.counts.append({name, 1});
        }
        else
        {
            index = count->second++;
        }
    }
    const QString parentPath = open.isEmpty() ? QString() : open.last().path;
    open.append({name, parentPath + QLatin1Char('/') + name + QLatin1Char('[') + QString::number(index) +
        QLatin1Char(']'), QString(), false, false, {}});
}

// The attribute lines of the element the reader stands on, in name order.
inline QStringList attributes(const QString& path, const QXmlStreamReader& reader)
{
    QStringList lines;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
    {
        lines.append(path + QLatin1Char('@') + attribute.qualifiedName().toString() + QLatin1Char('=') +
            attribute.value().toString());
    }
    lines.sort();
    return lines;
}

// Reads the document once: the texts of of() and the lines of attributesAndNodesOf().
inline void read(const QByteArray& xml, QStringList& texts, QStringList& others)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    QVector<Open> open;
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const QString path = open.isEmpty() ? QString() : open.last().path;
        switch (token)
        {
        case QXmlStreamReader::StartElement:
            Detail::open(open, reader);
            others += attributes(open.last().path, reader);
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty())
            {
                open.last().text += reader.text();
                open.last().holdsNodes = open.last().holdsNodes || reader.isCDATA();
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            others.append(token == QXmlStreamReader::Comment
                    ? path + QStringLiteral("<!--") + reader.text().toString() + QStringLiteral("-->")
                    : path + QStringLiteral("<?") + reader.processingInstructionTarget().toString() +
                        QLatin1Char(' ') + reader.processingInstructionData().toString() + QStringLiteral("?>"));
            if (!open.isEmpty())
            {
                open.last().holdsNodes = true;
            }
            break;
        case QXmlStreamReader::EndElement:
        {
            const Open element = open.takeLast();
            const QString text = holdsFixedWord(element.name) ? collapsed(element.text) : element.text;
            if (!text.trimmed().isEmpty() || (!element.holdsElements && element.holdsNodes))
            {
                texts.append(element.path + QLatin1Char('=') + text);
            }
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError())
    {
        texts = QStringList(QStringLiteral("(not well-formed: ") + reader.errorString() + QLatin1Char(')'));
        others = texts;
    }
}
}

inline QStringList of(const QByteArray& xml)
{
    QStringList texts;
    QStringList others;
    Detail::read(xml, texts, others);
    return texts;
}

// What else a stream reader takes from the document: one line per attribute ("path@name=value",
// an element's attributes in name order), per comment ("path<!--text-->") and per processing
// instruction ("path<?target data?>"), the path being that of the element holding it, empty
// outside the document element.
inline QStringList attributesAndNodesOf(const QByteArray& xml)
{
    QStringList texts;
    QStringList others;
    Detail::read(xml, texts, others);
    return others;
}
}
