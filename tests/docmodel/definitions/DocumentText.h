#pragma once

// Turning fixtures into DOM documents and models into text, for the definition tests.

#include <docmodel/common/XmlParser.h>

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>
#include <QXmlStreamWriter>

namespace DocumentText
{
inline QDomDocument parse(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    return document;
}

// The text that the given writing function produces, indented as files are.
template <typename WriteFunction>
QByteArray written(WriteFunction write)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    write(writer);
    return text;
}

inline QStringList childElementNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        names.append(child.tagName());
    }
    return names;
}

// The first element of the name anywhere in the document, null when there is none.
inline QDomElement firstElement(const QDomDocument& document, const QString& tagName, int index = 0)
{
    return document.elementsByTagName(tagName).at(index).toElement();
}
}
