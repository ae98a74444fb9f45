/*
 * Collects the texts of named XML elements and builds the path under which a model list is
 * recorded. The two text functions differ in reach: one searches at depth through ItemElements,
 * the other walks the direct children.
 */
#include "ComponentXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>

#include <QDomElement>

namespace ComponentXml
{

QStringList textsBelow(const QDomNode& node, const QString& elementName)
{
    QStringList texts;
    for (const QDomElement& element : ItemElements::find(node, elementName))
        texts.append(elementText(element));
    return texts;
}

// A null node or one without such a child gives an empty list. Repeated elements stay as separate
// entries, and an element without text still takes its place.
QStringList childTexts(const QDomNode& node, const QString& elementName)
{
    QStringList texts;
    for (QDomElement element = node.firstChildElement(elementName); !element.isNull();
         element = element.nextSiblingElement(elementName))
        texts.append(elementText(element));
    return texts;
}

// For "ipxact:ports" the result is "ipxact:model/ipxact:ports".
QString modelListPath(const QString& wrapperName)
{
    return QStringLiteral("ipxact:model/") + wrapperName;
}

}
