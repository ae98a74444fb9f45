#pragma once

#include <QByteArray>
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
namespace XmlTexts
{
inline QStringList of(const QByteArray& xml)
{
    struct Open
    {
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
            open.append({parentPath + QLatin1Char('/') + name + QLatin1Char('[') + QString::number(index) +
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
            if (!element.text.trimmed().isEmpty() || (!element.holdsElements && element.holdsNodes))
            {
                texts.append(element.path + QLatin1Char('=') + element.text);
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
