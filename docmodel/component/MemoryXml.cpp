#include "MemoryXml.h"

#include <docmodel/common/RetainedElements.h>

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace MemoryXml
{

QString childText(const QDomNode& node, const QString& name)
{
    return node.firstChildElement(name).firstChild().nodeValue();
}

QMap<QString, QString> attributes(const QDomElement& element)
{
    QMap<QString, QString> result;
    const QDomNamedNodeMap attributeNodes = element.attributes();
    for (int i = 0; i < attributeNodes.count(); ++i)
    {
        const QDomNode attribute = attributeNodes.item(i);
        result.insert(attribute.nodeName(), attribute.nodeValue());
    }
    return result;
}

void retainChildren(const QDomNode& parent, const QStringList& retainedNames,
                    const QStringList& knownNames, RetainedElements& retained)
{
    QString anchor;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        const QString name = child.nodeName();
        if (retainedNames.contains(name))
            retained.retain(child, anchor);
        else if (knownNames.contains(name))
            anchor = name;
    }
}

}
