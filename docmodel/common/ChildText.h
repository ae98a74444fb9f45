#pragma once

#include <QDomNode>
#include <QString>

// The text of the first child element of the given name: the value of its first child node,
// empty when the element or its text is missing.
inline QString childText(const QDomNode& node, const QString& elementName)
{
    return node.firstChildElement(elementName).firstChild().nodeValue();
}
