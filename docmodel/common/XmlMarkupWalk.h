#pragma once

#include <string>
#include <type_traits>

// Walks the markup of an XML text held as code units (char for UTF-8 and the other encodings that
// share ASCII, char16_t or char32_t in the machine's byte order), telling where its character
// data and its attribute values lie. Units are compared with ASCII only, so no character beyond
// it can pass for markup. Comments, processing instructions, CDATA sections and the document type
// declaration with its internal subset are passed over whole, end tags as they stand. Meant for
// well-formed XML; in any other text it stops at the end, never reading past it.
namespace XmlMarkupWalk
{
template <typename Unit>
unsigned int code(Unit unit)
{
    return static_cast<std::make_unsigned_t<Unit>>(unit);
}

template <typename Unit>
bool startsWith(const Unit* at, const Unit* end, const char* text)
{
    for (; *text; ++text, ++at)
    {
        if (at == end || code(*at) != static_cast<unsigned char>(*text))
        {
            return false;
        }
    }
    return true;
}

// The first unit after the next occurrence of the text, or the end.
template <typename Unit>
const Unit* after(const Unit* at, const Unit* end, const char* text)
{
    const unsigned int first = static_cast<unsigned char>(text[0]);
    for (; at < end; ++at)
    {
        if (code(*at) == first && startsWith(at, end, text))
        {
            return at + std::char_traits<char>::length(text);
        }
    }
    return end;
}

// The quote that closes the quoted literal opened at the quote, or the end.
template <typename Unit>
const Unit* closingQuote(const Unit* quote, const Unit* end)
{
    const Unit* at = quote + 1;
    while (at < end && code(*at) != code(*quote))
    {
        ++at;
    }
    return at;
}

// The first unit after the quoted literal opened at the quote.
template <typename Unit>
const Unit* afterLiteral(const Unit* quote, const Unit* end)
{
    const Unit* closing = closingQuote(quote, end);
    return closing < end ? closing + 1 : end;
}

// The first unit after a declaration that starts with "<!". Inside the internal subset a ">" ends
// one of the subset's declarations; quoted literals, and the subset's comments and processing
// instructions, may hold any character of markup.
template <typename Unit>
const Unit* afterDeclaration(const Unit* at, const Unit* end)
{
    bool inSubset = false;
    for (at += 2; at < end;)
    {
        const unsigned int c = code(*at);
        if (c == '"' || c == '\'')
        {
            at = afterLiteral(at, end);
        }
        else if (inSubset && startsWith(at, end, "<!--"))
        {
            at = after(at + 4, end, "-->");
        }
        else if (inSubset && startsWith(at, end, "<?"))
        {
            at = after(at + 2, end, "?>");
        }
        else if (c == '[')
        {
            inSubset = true;
            ++at;
        }
        else if (c == ']')
        {
            inSubset = false;
            ++at;
        }
        else if (c == '>' && !inSubset)
        {
            return at + 1;
        }
        else
        {
            ++at;
        }
    }
    return end;
}

// Calls onText(from, to) for each run of character data and onValue(from, to) for each attribute
// value, the quotes left out.
template <typename Unit, typename OnText, typename OnValue>
void walk(const Unit* begin, const Unit* end, OnText onText, OnValue onValue)
{
    const Unit* at = begin;
    while (at < end)
    {
        const Unit* text = at;
        while (at < end && code(*at) != '<')
        {
            ++at;
        }
        if (at != text)
        {
            onText(text, at);
        }
        if (at == end)
        {
            return;
        }
        if (startsWith(at, end, "<!--"))
        {
            at = after(at + 4, end, "-->");
        }
        else if (startsWith(at, end, "<![CDATA["))
        {
            at = after(at + 9, end, "]]>");
        }
        else if (startsWith(at, end, "<?"))
        {
            at = after(at + 2, end, "?>");
        }
        else if (startsWith(at, end, "<!"))
        {
            at = afterDeclaration(at, end);
        }
        else
        {
            // A start, empty or end tag: its values are quoted, and a ">" ends it anywhere else.
            for (++at; at < end && code(*at) != '>';)
            {
                const unsigned int c = code(*at);
                if (c == '"' || c == '\'')
                {
                    const Unit* closing = closingQuote(at, end);
                    onValue(at + 1, closing);
                    at = closing < end ? closing + 1 : end;
                }
                else
                {
                    ++at;
                }
            }
            at = at < end ? at + 1 : end;
        }
    }
}
}
