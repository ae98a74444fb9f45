/*
 * Walks the child elements once in document order and records for each retained one where it stood
 * among its known siblings.
 */
#include "MemoryXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/RetainedElements.h>

#include <QDomElement>
#include <QHash>

namespace MemoryXml
{

void retainChildren(const QDomNode& parent, const QStringList& retainedNames,
                    const QStringList& knownNames, RetainedElements& retained)
{
    QString anchor;
    int anchorIndex = -1;
    QHash<QString, int> counts;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        const QString name = child.nodeName();
        if (retainedNames.contains(name))
        {
            retained.retain(child, anchor, anchorIndex);
        }
        else if (knownNames.contains(name))
        {
            anchor = name;
            // The first sibling of a name gets index 0. With bank retained and addressBlock known,
            // the children addressBlock, bank, addressBlock, bank anchor the banks at indexes 0
            // and 1. Names in neither list leave the anchor alone.
            anchorIndex = counts[name]++;
        }
    }
}

}
