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

namespace
{
// The length of the character that starts at the position, 1 or 2 (a surrogate pair), or 0 when
// XML does not allow it.
int allowedLength(const QChar* at, const QChar* end)
{
    const ushort code = at->unicode();
    if (code >= 0x20 && code < 0xD800)
    {
        return 1;
    }
    if (code < 0x20)
    {
        return code == 0x9 || code == 0xA || code == 0xD ? 1 : 0;
    }
    if (QChar::isHighSurrogate(code))
    {
        return at + 1 < end && at[1].isLowSurrogate() ? 2 : 0;
    }
    if (QChar::isLowSurrogate(code))
    {
        return 0;
    }
    return code < 0xFFFE ? 1 : 0;
}
}

bool XmlUtils::removeForbiddenCharacters(QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* at = begin;
    int length = 0;
    while (at < end && (length = allowedLength(at, end)) > 0)
    {
        at += length;
    }
    if (at == end)
    {
        return false;
    }

    // Only now the text is detached, and the allowed characters move up over the dropped ones.
    const int first = int(at - begin);
    QChar* const data = text.data();
    const QChar* from = data + first;
    const QChar* const last = data + text.size();
    QChar* to = data + first;
    while (from < last)
    {
        length = allowedLength(from, last);
        if (length == 0)
        {
            ++from;
            continue;
        }
        for (int i = 0; i < length; ++i)
        {
            *to++ = *from++;
        }
    }
    text.truncate(int(to - data));
    return true;
}

QString XmlUtils::withoutForbiddenCharacters(const QString& text)
{
    QString allowed = text;
    removeForbiddenCharacters(allowed);
    return allowed;
}

void XmlUtils::writeComment(QXmlStreamWriter& writer, const QString& text)
{
    QString comment;
    comment.reserve(text.size());
    for (const QChar character : withoutForbiddenCharacters(text))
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

void XmlUtils::writeProcessingInstruction(QXmlStreamWriter& writer, const QString& target, const QString& data)
{
    QString allowed = withoutForbiddenCharacters(data);
    allowed.replace(QLatin1String("?>"), QLatin1String("? >"));
    writer.writeProcessingInstruction(withoutForbiddenCharacters(target), allowed);
}
