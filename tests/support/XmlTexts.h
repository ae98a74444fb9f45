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
        QStringLiteral("ipxact:testable"), QStringLiteral("ipxact:shared"), QStringLiteral("ipxact:apiType"),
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

inline QStringList of(const QByteArray& xml)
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
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    QVector<Open> open;
    QStringList texts;
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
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
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty())
            {
                open.last().text += reader.text();
                open.last().holdsNodes = open.last().holdsNodes || reader.isCDATA();
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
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
        return {QStringLiteral("(not well-formed: ") + reader.errorString() + QLatin1Char(')')};
    }
    return texts;
}
}
