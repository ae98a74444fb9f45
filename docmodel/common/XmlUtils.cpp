#include "XmlUtils.h"

#include "RetentionScope.h"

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
    RetentionScope::keepAttributes(node);
    QMap<QString, QString> result;
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomNode attribute = attributes.item(i);
        result.insert(attribute.nodeName(), attribute.nodeValue());
    }
    return result;
}

void XmlUtils::writeFlagAttribute(QXmlStreamWriter& writer, const QString& name, bool value, bool statedFalse)
{
    if (value || statedFalse)
    {
        writer.writeAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

void XmlUtils::writeComment(QXmlStreamWriter& writer, const QString& text)
{
    QString comment;
    comment.reserve(text.size());
    for (const QChar character : text)
    {
        if (character == QLatin1Char('-') && comment.endsWith(QLatin1Char('-')))
        {
            comment.append(QLatin1Char(' '));
        }
        comment.append(character);
    }
    if (comment.endsWith(QLatin1Char('-')))
    {
        comment.append(QLatin1Char(' '));
    }
    writer.writeComment(comment);
}
