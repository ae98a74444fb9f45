#pragma once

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
