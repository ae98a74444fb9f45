#include "XmlLimitCheck.h"

#include "XmlUtils.h"

#include <QObject>
#include <QTextCodec>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <cstring>

namespace
{
bool startsWith(const char* position, const char* end, const char* text)
{
    const size_t length = std::strlen(text);
    return size_t(end - position) >= length && std::memcmp(position, text, length) == 0;
}

// The first byte after the next occurrence of the text, or the end.
const char* after(const char* position, const char* end, const char* text)
{
    const size_t length = std::strlen(text);
    while (position < end)
    {
        const char* found = static_cast<const char*>(std::memchr(position, text[0], size_t(end - position)));
        if (!found)
        {
            return end;
        }
        if (startsWith(found, end, text))
        {
            return found + length;
        }
        position = found + 1;
    }
    return end;
}

bool isNameStart(char c)
{
    const uchar u = uchar(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// A byte order mark or a zero byte among the first four bytes: the text is UTF-16 or UTF-32,
// whose markup the bytes do not show.
bool isWideEncoding(const QByteArray& content)
{
    if (content.size() >= 2)
    {
        const uchar first = uchar(content.at(0));
        const uchar second = uchar(content.at(1));
        if ((first == 0xFE && second == 0xFF) || (first == 0xFF && second == 0xFE))
        {
            return true;
        }
    }
    for (int i = 0; i < qMin(4, content.size()); ++i)
    {
        if (content.at(i) == '\0')
        {
            return true;
        }
    }
    return false;
}

QTextCodec* wideCodecWithoutMark(const QByteArray& content)
{
    if (content.size() < 4)
    {
        return nullptr;
    }
    const char* bytes = content.constData();
    if (bytes[0] == '\0' && bytes[1] == '\0' && bytes[2] == '\0')
    {
        return QTextCodec::codecForName("UTF-32BE");
    }
    if (bytes[1] == '\0' && bytes[2] == '\0' && bytes[3] == '\0')
    {
        return QTextCodec::codecForName("UTF-32LE");
    }
    if (bytes[0] == '\0')
    {
        return QTextCodec::codecForName("UTF-16BE");
    }
    if (bytes[1] == '\0')
    {
        return QTextCodec::codecForName("UTF-16LE");
    }
    return nullptr;
}

// Calls found with the name of every general entity reference ("&name;") from the position on.
template <typename Found>
void forEachReference(const QString& text, int from, Found found)
{
    const int longestName = 256;
    for (int at = text.indexOf(QLatin1Char('&'), from); at >= 0; at = text.indexOf(QLatin1Char('&'), at + 1))
    {
        // A name ends at the semicolon, which must come soon: the search never runs far ahead.
        const int last = qMin(text.size(), at + 2 + longestName);
        int end = at + 1;
        while (end < last && text.at(end) != QLatin1Char(';') && text.at(end) != QLatin1Char('&'))
        {
            ++end;
        }
        if (end == last || text.at(end) != QLatin1Char(';') || end == at + 1)
        {
            continue;
        }
        if (!found(text.mid(at + 1, end - at - 1)))
        {
            return;
        }
    }
}

// The blanks of ASCII, which every ASCII-compatible encoding shares.
struct BlankBytes
{
    bool table[256] = {};
    constexpr BlankBytes()
    {
        for (const char c : {' ', '\n', '\t', '\r', '\v', '\f'})
        {
            table[uchar(c)] = true;
        }
    }
};
constexpr BlankBytes BLANK_BYTES;

// The run of characters between two pieces of markup, as the tree's own parse sees it: one of
// nothing but blanks is dropped.
enum class Run { Blank, Text, Either };

// On the bytes, a run of blanks may also hold characters beyond ASCII (a no-break space, in
// whatever encoding) and character references, which may or may not be blanks.
Run runOfBytes(const char* position, const char* end)
{
    bool either = false;
    for (; position < end; ++position)
    {
        const uchar c = uchar(*position);
        if (BLANK_BYTES.table[c])
        {
            continue;
        }
        if (c >= 0x80)
        {
            either = true;
            continue;
        }
        if (c == '&' && position + 1 < end && position[1] == '#')
        {
            const void* semicolon = std::memchr(position, ';', size_t(end - position));
            if (!semicolon)
            {
                return Run::Either;
            }
            either = true;
            position = static_cast<const char*>(semicolon);
            continue;
        }
        return Run::Text;
    }
    return either ? Run::Either : Run::Blank;
}

// Follows what each open element holds, to tell whether one holds a run of blanks that belongs
// to its text: beside text or a CDATA section, or, in an element without child elements, beside
// a comment or a processing instruction. Runs of blanks between the child elements of an element
// without text are layout.
class BlanksInTexts
{
public:
    bool found() const { return found_; }

    void startElement()
    {
        held_[depth_] |= CHILD_ELEMENT;
        // In a malformed file end tags may run ahead of the scan's depth; the parse then fails.
        if (depth_ == XmlParser::MAX_DEPTH)
        {
            found_ = true;
            return;
        }
        held_[++depth_] = 0;
    }

    void emptyElement() { held_[depth_] |= CHILD_ELEMENT; }

    void endElement()
    {
        if (depth_ == 0)
        {
            return;
        }
        const uchar held = held_[depth_--];
        const bool textBeside = (held & TEXT) || (!(held & CHILD_ELEMENT) && (held & CHILD_NODE));
        if (held & BLANK)
        {
            found_ = found_ || textBeside || (held & EITHER);
        }
        else if (held & EITHER)
        {
            // The one run that may be blanks may also be the only text: it takes a second run.
            found_ = found_ || textBeside || (held & EITHER_TWICE);
        }
    }

    // A comment or a processing instruction.
    void node() { held_[depth_] |= CHILD_NODE; }
    void cdata() { held_[depth_] |= TEXT; }

    void run(Run run)
    {
        switch (run)
        {
        case Run::Blank:
            held_[depth_] |= BLANK;
            break;
        case Run::Text:
            held_[depth_] |= TEXT;
            break;
        case Run::Either:
            held_[depth_] |= (held_[depth_] & EITHER) ? EITHER_TWICE : EITHER;
            break;
        }
    }

private:
    enum : uchar
    {
        CHILD_ELEMENT = 1,
        CHILD_NODE = 2,
        TEXT = 4,
        BLANK = 8,
        EITHER = 16,
        EITHER_TWICE = 32
    };

    // What each open element holds, by depth; what stands outside the document element counts
    // for nothing.
    uchar held_[XmlParser::MAX_DEPTH + 1] = {};
    int depth_ = 0;
    bool found_ = false;
};

void lineAndColumn(const QByteArray& content, qint64 position, int& line, int& column)
{
    line = 1;
    qint64 lineStart = 0;
    for (qint64 i = 0; i < position; ++i)
    {
        if (content.at(int(i)) == '\n')
        {
            ++line;
            lineStart = i + 1;
        }
    }
    column = int(position - lineStart) + 1;
}
}

XmlLimitCheck::XmlLimitCheck(const QByteArray& content, const QString& source):
    content_(content),
    source_(source)
{
}

bool XmlLimitCheck::run(XmlParser::Error* error)
{
    qint64 position = 0;
    switch (scanBytes(position))
    {
    case ByteScan::Within:
        return true;
    case ByteScan::TooDeep:
    {
        int line = 0;
        int column = 0;
        lineAndColumn(content_, position, line, column);
        refuseDepth(error, line, column);
        return false;
    }
    case ByteScan::NeedsReader:
        break;
    }
    widestTag_ = 0;
    return readStream(error);
}

int XmlLimitCheck::widestTag() const
{
    return widestTag_;
}

bool XmlLimitCheck::blanksInTexts() const
{
    return blanksInTexts_;
}

bool XmlLimitCheck::valuesMayHoldBlanks() const
{
    return valuesMayHoldBlanks_;
}

// Follows the markup byte by byte. In well-formed XML without a document type declaration a
// "<" only ever opens markup, and only comments, processing instructions, character data
// sections and quoted attribute values can hide one, so the depth found is exact; in a malformed
// file it is never less than what a parser reaches before it stops at the fault.
XmlLimitCheck::ByteScan XmlLimitCheck::scanBytes(qint64& position)
{
    if (isWideEncoding(content_))
    {
        return ByteScan::NeedsReader;
    }

    const char* const begin = content_.constData();
    const char* const end = begin + content_.size();
    const char* at = begin;
    int depth = 0;
    BlanksInTexts blanks;
    // Any control character: the only ones XML allows are the tab, the line feed and the carriage
    // return.
    bool controlsInValues = false;
    while (at < end)
    {
        const char* const text = at;
        at = static_cast<const char*>(std::memchr(at, '<', size_t(end - at)));
        if (!at || at + 1 >= end)
        {
            break;
        }
        if (at != text && !blanks.found())
        {
            blanks.run(runOfBytes(text, at));
        }

        const char next = at[1];
        if (next == '/')
        {
            --depth;
            blanks.endElement();
            at = after(at + 2, end, ">");
        }
        else if (next == '?')
        {
            blanks.node();
            at = after(at + 2, end, "?>");
        }
        else if (next == '!')
        {
            if (startsWith(at, end, "<!--"))
            {
                blanks.node();
                at = after(at + 4, end, "-->");
            }
            else if (startsWith(at, end, "<![CDATA["))
            {
                blanks.cdata();
                at = after(at + 9, end, "]]>");
            }
            else if (startsWith(at, end, "<!DOCTYPE"))
            {
                return ByteScan::NeedsReader;
            }
            else
            {
                at = after(at + 2, end, ">");
            }
        }
        else if (isNameStart(next))
        {
            const char* tagEnd = at + 2;
            char quote = 0;
            int attributes = 0;
            for (; tagEnd < end; ++tagEnd)
            {
                const char c = *tagEnd;
                if (quote)
                {
                    quote = c == quote ? 0 : quote;
                    controlsInValues |= uchar(c) < 0x20;
                }
                else if (c == '"' || c == '\'')
                {
                    quote = c;
                }
                else if (c == '=')
                {
                    ++attributes;
                }
                else if (c == '>')
                {
                    break;
                }
            }
            widestTag_ = qMax(widestTag_, attributes);
            if (tagEnd == end)
            {
                break;
            }
            if (tagEnd[-1] == '/')
            {
                blanks.emptyElement();
            }
            else
            {
                if (++depth > XmlParser::MAX_DEPTH)
                {
                    position = at - begin;
                    return ByteScan::TooDeep;
                }
                blanks.startElement();
            }
            at = tagEnd + 1;
        }
        else
        {
            ++at;
        }
    }
    blanksInTexts_ = blanks.found();
    valuesMayHoldBlanks_ = controlsInValues;
    return ByteScan::Within;
}

// A stream reader keeps its open elements in a list of its own, so it measures any depth; it
// expands entities, so they are counted first, when the declarations have been read.
bool XmlLimitCheck::readStream(XmlParser::Error* error)
{
    QXmlStreamReader reader(content_);
    reader.setNamespaceProcessing(false);
    // The total is bounded once the references are counted; one long entity the parser takes.
    reader.setEntityExpansionLimit(int(XmlParser::MAX_ENTITY_EXPANSION));
    int depth = 0;
    bool declaresType = false;
    BlanksInTexts blanks;
    // The run of text being read, which the reader may give in parts: whether there is one, and
    // whether it holds more than blanks.
    bool inRun = false;
    bool runHoldsText = false;
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const bool continuesRun = (token == QXmlStreamReader::Characters && !reader.isCDATA()) ||
            token == QXmlStreamReader::EntityReference;
        if (continuesRun)
        {
            runHoldsText = runHoldsText || token == QXmlStreamReader::EntityReference || !XmlUtils::isBlankText(reader.text());
            inRun = true;
            continue;
        }
        if (inRun)
        {
            blanks.run(runHoldsText ? Run::Text : Run::Blank);
            inRun = false;
            runHoldsText = false;
        }
        switch (token)
        {
        case QXmlStreamReader::DTD:
            declaresType = true;
            if (!entitiesWithinLimit(reader))
            {
                refuseExpansion(error, int(reader.lineNumber()), int(reader.columnNumber()));
                return false;
            }
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > XmlParser::MAX_DEPTH)
            {
                refuseDepth(error, int(reader.lineNumber()), int(reader.columnNumber()));
                return false;
            }
            blanks.startElement();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            blanks.endElement();
            break;
        case QXmlStreamReader::Characters:
            blanks.cdata();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            blanks.node();
            break;
        default:
            break;
        }
    }
    blanksInTexts_ = blanks.found() && !declaresType;

    // Past a fault the depth is unknown, so the document is refused here with the fault.
    if (reader.hasError())
    {
        if (error)
        {
            *error = {reader.errorString(), int(reader.lineNumber()), int(reader.columnNumber())};
        }
        return false;
    }
    return true;
}

// Adds up, for every reference after the declarations, what its entity expands to; references
// in comments and character data count too, so the sum never falls short.
bool XmlLimitCheck::entitiesWithinLimit(const QXmlStreamReader& reader)
{
    const QXmlStreamEntityDeclarations declarations = reader.entityDeclarations();
    for (const QXmlStreamEntityDeclaration& declaration : declarations)
    {
        if (declaration.systemId().isEmpty() && declaration.publicId().isEmpty())
        {
            entityValues_.insert(declaration.name().toString(), declaration.value().toString());
        }
    }
    if (entityValues_.isEmpty())
    {
        return true;
    }

    const QString text = decodedText(reader.documentEncoding().toString());
    qint64 total = 0;
    forEachReference(text, int(reader.characterOffset()), [this, &total](const QString& name) {
        if (entityValues_.contains(name))
        {
            total += expansion(name);
        }
        return total <= XmlParser::MAX_ENTITY_EXPANSION;
    });
    return total <= XmlParser::MAX_ENTITY_EXPANSION;
}

// The length of the entity's value with its own references expanded, at most one past the limit;
// an entity that refers to itself has no end and counts as past the limit.
qint64 XmlLimitCheck::expansion(const QString& name)
{
    const qint64 pastLimit = XmlParser::MAX_ENTITY_EXPANSION + 1;
    const auto known = expansions_.constFind(name);
    if (known != expansions_.constEnd())
    {
        return known.value();
    }
    if (expanding_.contains(name))
    {
        return pastLimit;
    }

    expanding_.insert(name);
    const QString value = entityValues_.value(name);
    qint64 length = value.size();
    forEachReference(value, 0, [this, &length, pastLimit](const QString& inner) {
        if (entityValues_.contains(inner))
        {
            length = qMin(pastLimit, length + expansion(inner));
        }
        return length < pastLimit;
    });
    expanding_.remove(name);
    length = qMin(pastLimit, length);
    expansions_.insert(name, length);
    return length;
}

QString XmlLimitCheck::decodedText(const QString& declaredEncoding) const
{
    QTextCodec* codec = QTextCodec::codecForUtfText(content_, nullptr);
    if (!codec)
    {
        codec = wideCodecWithoutMark(content_);
    }
    if (!codec && !declaredEncoding.isEmpty())
    {
        codec = QTextCodec::codecForName(declaredEncoding.toLatin1());
    }
    if (!codec)
    {
        codec = QTextCodec::codecForName("UTF-8");
    }
    return codec->toUnicode(content_);
}

void XmlLimitCheck::refuseDepth(XmlParser::Error* error, int line, int column) const
{
    if (!error)
    {
        return;
    }
    const QString message = source_.isEmpty()
        ? QObject::tr("The document is nested more than %1 levels deep at line %2 and was not read.")
              .arg(XmlParser::MAX_DEPTH).arg(line)
        : QObject::tr("File %1 is nested more than %2 levels deep at line %3 and was not read.")
              .arg(source_).arg(XmlParser::MAX_DEPTH).arg(line);
    *error = {message, line, column, true};
}

void XmlLimitCheck::refuseExpansion(XmlParser::Error* error, int line, int column) const
{
    if (!error)
    {
        return;
    }
    const QString message = source_.isEmpty()
        ? QObject::tr("The entity references of the document expand to more than %1 characters; it was "
              "not read.").arg(XmlParser::MAX_ENTITY_EXPANSION)
        : QObject::tr("The entity references of file %1 expand to more than %2 characters; it was not "
              "read.").arg(source_).arg(XmlParser::MAX_ENTITY_EXPANSION);
    *error = {message, line, column, true};
}
