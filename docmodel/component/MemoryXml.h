#pragma once

#include <QDomNode>
#include <QString>
#include <QStringList>

class RetainedElements;

// Small XML steps shared by the memory element readers.
namespace MemoryXml
{

// The character data of the first child element of this name: the value of that element's
// first child node, empty when either is missing.
QString childText(const QDomNode& node, const QString& name);

// Keeps every direct child element whose name is in retainedNames, anchored after the nearest
// preceding sibling whose name is in knownNames (an empty anchor when there is none).
void retainChildren(const QDomNode& parent, const QStringList& retainedNames,
                    const QStringList& knownNames, RetainedElements& retained);

}
