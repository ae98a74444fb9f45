#pragma once

#include <docmodel/common/XmlParser.h>

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>

// Helpers for the reader and writer tests of the model section.
namespace XmlFixture
{

// The root element of an inline fixture; the document must outlive the element.
inline QDomElement parse(const QByteArray& xml, QDomDocument& document)
{
    XmlParser::parse(xml, document);
    return document.documentElement();
}

// What the given write step emits, without formatting.
inline QByteArray written(const std::function<void(QXmlStreamWriter&)>& write)
{
    QByteArray output;
    QXmlStreamWriter writer(&output);
    write(writer);
    return output;
}

// A text form of an element that ignores comments, white-space-only text and attribute order,
// so that a document and its written-back form can be compared.
inline QString canonical(const QDomNode& node)
{
    if (node.isText() || node.isCDATASection())
        return node.nodeValue().trimmed().isEmpty() ? QString() : node.nodeValue();
    if (!node.isElement())
        return QString();

    const QDomElement element = node.toElement();
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap attributeNodes = element.attributes();
    for (int i = 0; i < attributeNodes.count(); ++i)
        attributes.insert(attributeNodes.item(i).nodeName(), attributeNodes.item(i).nodeValue());

    QString text = QLatin1Char('<') + element.tagName();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        text += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value());
    text += QLatin1Char('>');
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        text += canonical(child);
    return text + QStringLiteral("</") + element.tagName() + QLatin1Char('>');
}

inline QString canonical(const QByteArray& xml)
{
    QDomDocument document;
    return canonical(parse(xml, document));
}

// A minimal component around model content, for the schema check.
inline QByteArray component(const QByteArray& views, const QByteArray& instantiations, const QByteArray& ports,
                            const QByteArray& fileSets = QByteArray())
{
    QByteArray model;
    if (!views.isEmpty())
        model += "<ipxact:views>" + views + "</ipxact:views>";
    if (!instantiations.isEmpty())
        model += "<ipxact:instantiations>" + instantiations + "</ipxact:instantiations>";
    if (!ports.isEmpty())
        model += "<ipxact:ports>" + ports + "</ipxact:ports>";

    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:corvena=\"http://corvena.org/XMLSchema/corvena\" xmlns:x=\"http://example.org/x\">"
           "<ipxact:vendor>example.org</ipxact:vendor><ipxact:library>test</ipxact:library>"
           "<ipxact:name>fixture</ipxact:name><ipxact:version>1.0</ipxact:version>"
           "<ipxact:model>" + model + "</ipxact:model>" +
        (fileSets.isEmpty() ? QByteArray() : "<ipxact:fileSets>" + fileSets + "</ipxact:fileSets>") +
        "</ipxact:component>\n";
}

}
