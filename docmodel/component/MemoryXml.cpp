#include "MemoryXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/RetainedElements.h>

#include <QDomElement>

namespace MemoryXml
{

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
