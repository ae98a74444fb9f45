#pragma once

#include "XmlUtils.h"

#include <QDomElement>
#include <QDomNode>
#include <QString>

// The text of an element as every XML reader takes it: its text and CDATA children joined in
// document order, untrimmed. Comments and processing instructions beside the text are no part
// of it (the reading scope keeps them in their place). Empty for a null node or an element
// without text.
inline QString elementText(const QDomNode& element)
{
    QDomNode child = element.firstChild();
    if (child.isNull())
    {
        return QString();
    }
    // Most elements hold one text and nothing else.
    if (child.nextSibling().isNull())
    {
        return child.isText() ? child.nodeValue() : QString();
    }
    // A CDATA section counts as text too.
    QString text;
    for (; !child.isNull(); child = child.nextSibling())
    {
        if (child.isText())
        {
            text += child.nodeValue();
        }
    }
    return text;
}

// The text of the first child element of the given name; empty when the element or its text is
// missing.
inline QString childText(const QDomNode& node, const QString& elementName)
{
    return elementText(node.firstChildElement(elementName));
}

// The text of an element whose type takes one of a few fixed words (an enumeration's word, a
// boolean) as the schema reads it: with its white space collapsed, so that blanks and line breaks
// around the word, also beside a comment, are no part of it. Texts of other types (names,
// descriptions, values, expressions) keep their blanks.
inline QString elementWord(const QDomNode& element)
{
    return XmlUtils::collapseWhiteSpace(elementText(element));
}

// The fixed word of the first child element of the given name; empty when it is missing.
inline QString childWord(const QDomNode& node, const QString& elementName)
{
    return elementWord(node.firstChildElement(elementName));
}

// The value of an attribute whose type takes fixed words, its white space collapsed; empty when
// the attribute is missing.
inline QString attributeWord(const QDomElement& element, const QString& name)
{
    return XmlUtils::collapseWhiteSpace(element.attribute(name));
}
