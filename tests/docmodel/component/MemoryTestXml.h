#pragma once

#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

// Fixture helpers of the memory element tests.
namespace MemoryTestXml
{

inline const char* NAMESPACES =
    "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:other=\"http://example.com/other\"";

// A document of the given root element holding the given content.
inline QByteArray document(const QString& rootName, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rootName.toUtf8() + " " + NAMESPACES +
           ">" + content + "</" + rootName.toUtf8() + ">";
}

inline QDomDocument parse(const QByteArray& content)
{
    QDomDocument document;
    XmlParser::parse(content, document);
    return document;
}

// The first element of this name in the content.
inline QDomElement firstElement(const QDomDocument& document, const QString& name)
{
    return document.elementsByTagName(name).at(0).toElement();
}

// Writes a document of the given root element with writeContent filling it.
template <typename WriteContent>
QByteArray write(const QString& rootName, WriteContent writeContent)
{
    QByteArray output;
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(rootName);
    for (const QString& declaration : QString::fromLatin1(NAMESPACES).split(' '))
    {
        const QStringList parts = declaration.split('=');
        writer.writeAttribute(parts.at(0), parts.at(1).mid(1, parts.at(1).size() - 2));
    }
    writeContent(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return output;
}

// A text form of an element that ignores formatting and attribute order, for comparing
// what was read with what was written.
inline QString canonical(const QDomNode& node)
{
    if (node.isText())
        return node.nodeValue().trimmed().isEmpty() ? QString() : node.nodeValue();
    if (!node.isElement())
        return QString();

    const QDomNamedNodeMap attributeNodes = node.attributes();
    QStringList attributes;
    for (int i = 0; i < attributeNodes.count(); ++i)
        attributes.append(attributeNodes.item(i).nodeName() + "=\"" + attributeNodes.item(i).nodeValue() + "\"");
    std::sort(attributes.begin(), attributes.end());

    QString text = "<" + node.nodeName();
    for (const QString& attribute : attributes)
        text += " " + attribute;
    text += ">";
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        text += canonical(child);
    return text + "</" + node.nodeName() + ">";
}

// The canonical forms of the element's children, without the element itself.
inline QString canonicalContent(const QDomNode& node)
{
    QString text;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        text += canonical(child);
    return text;
}

inline QString canonical(const QByteArray& content)
{
    return canonical(parse(content).documentElement());
}

}
