/*
 * Normalises line ends and the blanks in attribute values ahead of a parse. Outside values a
 * carriage return, with the line feed after it if there is one, becomes one line feed; inside
 * values each tab, line feed or line end becomes one space. The unit width is worked out first:
 * single bytes are changed in a copy, wider units are decoded, changed by the same routine and
 * encoded again. Content with nothing to change is returned as it came.
 */
#include "XmlNormalization.h"

#include "XmlMarkupWalk.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// How the document stores its characters: in units of one byte (UTF-8 and the encodings that
// share ASCII), two (UTF-16) or four (UTF-32), the wider ones in the byte order its first bytes
// show, with or without a byte order mark.
struct Units
{
    int width = 1;
    bool bigEndian = false;
};

Units unitsOf(const QByteArray& content)
{
    if (content.size() < 2)
    {
        return {};
    }
    const auto* b = reinterpret_cast<const uchar*>(content.constData());
    if (content.size() >= 4)
    {
        // The four-byte patterns come first because the two-byte tests would accept them too: FF
        // FE 00 00 begins with the UTF-16 mark FF FE, and 3C 00 00 00 has a zero second byte like
        // little-endian UTF-16.
        if (b[0] == 0 && b[1] == 0 && (b[2] == 0 || (b[2] == 0xFE && b[3] == 0xFF)))
        {
            return {4, true};
        }
        if (b[2] == 0 && b[3] == 0 && (b[1] == 0 || (b[0] == 0xFF && b[1] == 0xFE)))
        {
            return {4, false};
        }
    }
    if (b[0] == 0 || (b[0] == 0xFE && b[1] == 0xFF))
    {
        return {2, true};
    }
    if (b[1] == 0 || (b[0] == 0xFF && b[1] == 0xFE))
    {
        return {2, false};
    }
    return {};
}

bool isBlankInValue(unsigned int c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

// The attribute values that hold a blank to normalise, as offsets from the start.
template <typename Unit>
std::vector<std::pair<ptrdiff_t, ptrdiff_t>> valuesWithBlanks(const Unit* begin, const Unit* end)
{
    std::vector<std::pair<ptrdiff_t, ptrdiff_t>> values;
    XmlMarkupWalk::walk(begin, end, [](const Unit*, const Unit*) {},
        [begin, &values](const Unit* from, const Unit* to) {
            // Spaces need no change, and a character reference is just ordinary units here, so
            // neither puts a value on the list.
            if (std::any_of(from, to, [](Unit unit) { return isBlankInValue(XmlMarkupWalk::code(unit)); }))
            {
                values.emplace_back(from - begin, to - begin);
            }
        });
    return values;
}

template <typename Unit>
const Unit* nextCarriageReturn(const Unit* from, const Unit* end)
{
    return std::find_if(from, end, [](Unit unit) { return XmlMarkupWalk::code(unit) == '\r'; });
}

const char* nextCarriageReturn(const char* from, const char* end)
{
    const void* found = std::memchr(from, '\r', size_t(end - from));
    return found ? static_cast<const char*>(found) : end;
}

// Normalises the units in place and returns their new end. What lies between the units to change
// moves up as a whole.
template <typename Unit>
Unit* normalizeInPlace(Unit* begin, Unit* end, const std::vector<std::pair<ptrdiff_t, ptrdiff_t>>& values)
{
    // The ranges are in document order and never empty, so one iterator moving forward is enough.
    // The write position never overtakes the read position, as no step writes more units than it
    // reads.
    auto value = values.cbegin();
    Unit* to = begin;
    const Unit* from = begin;
    while (from < end)
    {
        const Unit* valueStart = value != values.cend() ? begin + value->first : end;
        const Unit* next = std::min<const Unit*>(nextCarriageReturn(from, valueStart), valueStart);
        to = std::copy(from, next, to);
        from = next;
        // With no value left valueStart equals end, so the loop must stop before inValue is
        // derived from that equality.
        if (from == end)
        {
            break;
        }
        const bool inValue = from == valueStart;
        const Unit* const last = inValue ? begin + value->second : end;
        // Outside a value one pass handles the carriage return found; inside, the loop runs up to
        // the closing quote. A value of a, carriage return, line feed, tab, b becomes a, two
        // spaces, b: five units shrink to four.
        do
        {
            const unsigned int c = XmlMarkupWalk::code(*from);
            if (c == '\r')
            {
                // A line feed right after it belongs to the same line end.
                from += from + 1 < last && XmlMarkupWalk::code(from[1]) == '\n' ? 2 : 1;
                *to++ = Unit(inValue ? ' ' : '\n');
            }
            else
            {
                *to++ = inValue && isBlankInValue(c) ? Unit(' ') : *from;
                ++from;
            }
        } while (inValue && from < last);
        value += inValue ? 1 : 0;
    }
    return to;
}

QByteArray normalizedBytes(const QByteArray& content, bool valuesMayHoldBlanks)
{
    const char* const begin = content.constData();
    const char* const end = begin + content.size();
    // With the flag false no value is looked for, so a tab or line feed in one would stay and a
    // carriage return would become a line feed; pass false only when no value holds them.
    const auto values = valuesMayHoldBlanks ? valuesWithBlanks(begin, end)
                                            : std::vector<std::pair<ptrdiff_t, ptrdiff_t>>();
    if (values.empty() && !std::memchr(begin, '\r', size_t(content.size())))
    {
        return content;
    }
    QByteArray normalized = content;
    // Calling data() detaches the copy from content. The values are kept as offsets, so they fit
    // the new buffer as well.
    char* const data = normalized.data();
    normalized.truncate(int(normalizeInPlace(data, data + normalized.size(), values) - data));
    return normalized;
}

QByteArray normalizedWideUnits(const QByteArray& content, const Units& units)
{
    const auto* bytes = reinterpret_cast<const uchar*>(content.constData());
    // Each UTF-16 unit gets its own entry, so the halves of a surrogate pair pass through
    // separately and unchanged.
    std::vector<char32_t> text(size_t(content.size() / units.width));
    for (size_t i = 0; i < text.size(); ++i)
    {
        char32_t unit = 0;
        for (int b = 0; b < units.width; ++b)
        {
            // In big-endian UTF-16 the first byte is shifted by 8 and the second by 0, so 00 3C
            // gives 0x3C; little-endian reverses the shifts.
            const int shift = 8 * (units.bigEndian ? units.width - 1 - b : b);
            unit |= char32_t(bytes[i * units.width + b]) << shift;
        }
        text[i] = unit;
    }
    const char32_t* const begin = text.data();
    const auto values = valuesWithBlanks(begin, begin + text.size());
    if (values.empty() && std::find(text.cbegin(), text.cend(), char32_t('\r')) == text.cend())
    {
        return content;
    }

    const char32_t* const last = normalizeInPlace(text.data(), text.data() + text.size(), values);
    QByteArray normalized;
    normalized.reserve(content.size());
    for (const char32_t* unit = begin; unit < last; ++unit)
    {
        for (int b = 0; b < units.width; ++b)
        {
            const int shift = 8 * (units.bigEndian ? units.width - 1 - b : b);
            normalized.append(char((*unit >> shift) & 0xFF));
        }
    }
    // A last byte that makes no whole unit stays, for the parse to refuse.
    normalized.append(content.right(content.size() % units.width));
    return normalized;
}
}

QByteArray XmlNormalization::normalized(const QByteArray& content, bool valuesMayHoldBlanks)
{
    const Units units = unitsOf(content);
    return units.width == 1 ? normalizedBytes(content, valuesMayHoldBlanks) : normalizedWideUnits(content, units);
}
