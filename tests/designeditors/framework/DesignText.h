#pragma once

#include <docmodel/design/Design.h>
#include <docmodel/design/DesignWriter.h>

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

// The design as the design writer saves it: what undo and redo must bring back exactly.
inline QString designText(QSharedPointer<Design> design)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    DesignWriter().writeDesign(writer, design);
    return text;
}

// The element with its attributes and text, one line, and below it its children, those of lists
// in sorted order: an undo may append an element it gives back. A route keeps its points' order.
inline QString canonical(const QDomElement& element, const QString& indent = QString())
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
    {
        attributes.append(map.item(i).nodeName() + "=\"" + map.item(i).nodeValue() + "\"");
    }
    std::sort(attributes.begin(), attributes.end());
    QStringList children;
    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isElement())
        {
            children.append(canonical(child.toElement(), indent + "  "));
        }
        else if (child.isText())
        {
            text += child.nodeValue().trimmed();
        }
    }
    if (element.tagName() != "corvena:route")
    {
        std::sort(children.begin(), children.end());
    }
    QStringList lines {indent + element.tagName() + " " + attributes.join(' ') + " " + text};
    return (lines + children).join('\n');
}

// The design as written, element by element in the canonical order.
inline QStringList canonicalDesign(QSharedPointer<Design> design)
{
    QDomDocument document;
    document.setContent(designText(design));
    return canonical(document.documentElement()).split('\n');
}
