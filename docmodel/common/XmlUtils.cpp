#include "XmlUtils.h"

#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QXmlStreamWriter>

QString XmlUtils::removeWhiteSpace(const QString& text)
{
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QPointF XmlUtils::parsePoint(const QDomNode& node)
{
    const QDomNamedNodeMap attributes = node.attributes();
    const int x = attributes.namedItem(QStringLiteral("x")).nodeValue().toInt();
    const int y = attributes.namedItem(QStringLiteral("y")).nodeValue().toInt();
    return QPointF(x, y);
}

void XmlUtils::writeAttributes(QXmlStreamWriter& writer, const QMap<QString, QString>& attributes)
{
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
    {
        writer.writeAttribute(it.key(), it.value());
    }
}

QMap<QString, QString> XmlUtils::parseAttributes(const QDomNode& node)
{
    QMap<QString, QString> result;
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomNode attribute = attributes.item(i);
        result.insert(attribute.nodeName(), attribute.nodeValue());
    }
    return result;
}
