/*
 * Reads the attributes of tree nodes into lists, maps and points, tidies white space, and writes
 * attributes, text, comments and processing instructions through a QXmlStreamWriter. On the
 * reading side parseAttributes goes through attributesOf, which chooses by the number of
 * attributes between a lookup by index and readInOnePass. On the writing side comments and
 * processing instructions first go through withoutForbiddenCharacters, which rests on
 * removeForbiddenCharacters and allowedLength. The functions keep no state between calls: the
 * position in the output is the writer's.
 */
#include "XmlUtils.h"

#include "RetentionScope.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace
{
// Up to this many attributes, looking each up by index costs less than the one pass below.
const int FEW_ATTRIBUTES = 64;

// Narrower than isBlankText: a no-break space is not blank here.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The names of the attributes in one pass, from the start tag the tree writes for the element
// without its children: name="value" pairs whose values hold no quote, which it writes as an
// entity. The values are then taken from the tree. False when that start tag does not give
// every attribute once, as for those of namespaces the tree resolved, whose declarations it adds.
bool readInOnePass(const QDomNode& node, const QDomNamedNodeMap& attributes, QVector<QPair<QString, QString>>& result)
{
    QString tag;
    {
        // The stream has a scope of its own so that its destructor flushes everything into the
        // string before the scan reads it. The indent of -1 keeps layout out of the tag.
        QTextStream stream(&tag);
        node.cloneNode(false).save(stream, -1);
    }
    QSet<QString> names;
    names.reserve(attributes.count());
    // Position 0 holds the "<". For <a x="1" y="2"/> the name ends at 2, x starts at 3, its equals
    // sign is at 4 and its closing quote at 7, so the next round starts at 8.
    int at = 1;
    while (at < tag.size() && !isBlank(tag.at(at)) && tag.at(at) != QLatin1Char('/') && tag.at(at) != QLatin1Char('>'))
    {
        ++at;
    }
    while (true)
    {
        while (at < tag.size() && isBlank(tag.at(at)))
        {
            ++at;
        }
        if (at >= tag.size() || tag.at(at) == QLatin1Char('/') || tag.at(at) == QLatin1Char('>'))
        {
            break;
        }
        const int equals = tag.indexOf(QLatin1String("=\""), at);
        const int end = equals < 0 ? -1 : tag.indexOf(QLatin1Char('"'), equals + 2);
        if (end < 0)
        {
            return false;
        }
        const QString name = tag.mid(at, equals - at);
        const QDomNode attribute = attributes.namedItem(name);
        // A name the map does not know, or one met twice, means the written tag and the map
        // disagree, so the caller must look the attributes up by index.
        if (attribute.isNull() || names.contains(name))
        {
            return false;
        }
        names.insert(name);
        result.append({name, attribute.nodeValue()});
        at = end + 1;
    }
    // Each name found is known and distinct, so equal counts prove that none is missing.
    return result.size() == attributes.count();
}
}

QString XmlUtils::removeWhiteSpace(const QString& text)
{
    // Simplifying first drops the blanks at both ends and makes each inner run one space, so a run
    // gives a single underscore: "  a \t b " becomes "a_b".
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString XmlUtils::collapseWhiteSpace(const QString& text)
{
    const int size = text.size();
    bool collapses = size > 0 && (isBlank(text.front()) || isBlank(text.back()));
    for (int i = 0; i < size && !collapses; ++i)
    {
        const QChar c = text.at(i);
        // Reading one past i stays inside the text: a blank last character has already set the
        // flag and kept the loop from starting, so a space found here has a character after it.
        collapses = isBlank(c) && (c != QLatin1Char(' ') || isBlank(text.at(i + 1)));
    }
    if (!collapses)
    {
        return text;
    }

    QString collapsed;
    collapsed.reserve(size);
    bool afterBlank = false;
    for (const QChar c : text)
    {
        if (isBlank(c))
        {
            // A run is only remembered here and written as one space when a further character
            // follows. Leading blanks are forgotten because nothing is collected yet, and trailing
            // ones because nothing follows.
            afterBlank = !collapsed.isEmpty();
            continue;
        }
        if (afterBlank)
        {
            collapsed += QLatin1Char(' ');
            afterBlank = false;
        }
        collapsed += c;
    }
    return collapsed;
}

int XmlUtils::indexAmongNamesakes(const QDomElement& element)
{
    if (element.isNull())
    {
        return -1;
    }
    int index = 0;
    const QString name = element.tagName();
    // Counts backwards through the earlier siblings with this tag name. Among a, b, a the second a
    // gets 1, since b is passed over.
    for (QDomElement sibling = element.previousSiblingElement(name); !sibling.isNull();
         sibling = sibling.previousSiblingElement(name))
    {
        ++index;
    }
    return index;
}

QPointF XmlUtils::parsePoint(const QDomNode& node)
{
    const QDomNamedNodeMap attributes = node.attributes();
    // Only whole numbers are read: "1.5" fails the conversion and gives 0. A missing attribute is
    // a null node, whose empty value gives 0 as well.
    const int x = attributes.namedItem(QStringLiteral("x")).nodeValue().toInt();
    const int y = attributes.namedItem(QStringLiteral("y")).nodeValue().toInt();
    return QPointF(x, y);
}

bool XmlUtils::isBlankText(QStringView text)
{
    for (const QChar c : text)
    {
        if (!c.isSpace())
        {
            return false;
        }
    }
    return true;
}

void XmlUtils::writeAttributes(QXmlStreamWriter& writer, const QMap<QString, QString>& attributes)
{
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
    {
        writer.writeAttribute(it.key(), it.value());
    }
}

QVector<QPair<QString, QString>> XmlUtils::attributesOf(const QDomNode& node)
{
    QVector<QPair<QString, QString>> result;
    const QDomNamedNodeMap attributes = node.attributes();
    const int count = attributes.count();
    if (count == 0)
    {
        return result;
    }
    result.reserve(count);
    // Exactly 64 attributes still go by index; 65 are the first to try the single pass.
    if (count > FEW_ATTRIBUTES && node.isElement())
    {
        if (readInOnePass(node, attributes, result))
        {
            return result;
        }
        // The failed pass may have added some attributes already, which the loop below would
        // otherwise add a second time.
        result.clear();
    }
    for (int i = 0; i < count; ++i)
    {
        const QDomNode attribute = attributes.item(i);
        result.append({attribute.nodeName(), attribute.nodeValue()});
    }
    return result;
}

QMap<QString, QString> XmlUtils::parseAttributes(const QDomNode& node)
{
    RetentionScope::keepAttributes(node);
    QMap<QString, QString> result;
    // The map sorts by name, so the order that attributesOf gives is lost here.
    for (const auto& attribute : attributesOf(node))
    {
        result.insert(attribute.first, attribute.second);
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
        // The end is tested before the next character is read, so a high surrogate that closes the
        // text counts as unpaired.
        return at + 1 < end && at[1].isLowSurrogate() ? 2 : 0;
    }
    if (QChar::isLowSurrogate(code))
    {
        return 0;
    }
    // What is left starts at 0xE000, above the surrogates, so only 0xFFFE and 0xFFFF are refused.
    return code < 0xFFFE ? 1 : 0;
}
}

bool XmlUtils::removeForbiddenCharacters(QString& text)
{
    // Reading through constData keeps a shared text shared while it is searched for the first
    // forbidden character.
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
    // Detaching may move the characters to a new buffer, so the earlier pointers are not used from
    // here on; only the index in first carries the position over.
    QChar* const data = text.data();
    const QChar* from = data + first;
    const QChar* const last = data + text.size();
    QChar* to = data + first;
    while (from < last)
    {
        // The write position never passes the read position, so what is tested here is still the
        // original text. With "a", U+0001, "b" the search stops at 1, "b" moves from 2 to 1 and
        // the text is cut to length 2.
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
    // Forbidden characters go first, since dropping one that stands between two hyphens would
    // bring the hyphens together after the check. The text "a--b-" is written as "a- -b- ".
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

void XmlUtils::writeCharacters(QXmlStreamWriter& writer, const QString& text)
{
    const QLatin1Char carriageReturn('\r');
    int from = 0;
    // Each round writes the text before a carriage return and then the reference, so "a\rb" goes
    // out as a, &#13; and b. Without a carriage return the whole text is written in one call.
    for (int at = text.indexOf(carriageReturn); at >= 0; at = text.indexOf(carriageReturn, from))
    {
        writer.writeCharacters(text.mid(from, at - from));
        writer.writeEntityReference(QStringLiteral("#13"));
        from = at + 1;
    }
    writer.writeCharacters(from == 0 ? text : text.mid(from));
}

void XmlUtils::continueText(QXmlStreamWriter& writer)
{
    // Empty character data writes nothing, but counts as text to the writer's layout.
    writer.writeCharacters(QString());
}

void XmlUtils::writeProcessingInstruction(QXmlStreamWriter& writer, const QString& target, const QString& data)
{
    QString allowed = withoutForbiddenCharacters(data);
    // The replacement follows the filter because a dropped character may have kept the "?" and the
    // ">" apart. "a?>b" becomes "a? >b".
    allowed.replace(QLatin1String("?>"), QLatin1String("? >"));
    writer.writeProcessingInstruction(withoutForbiddenCharacters(target), allowed);
}
