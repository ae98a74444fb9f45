#pragma once

#include <QDomNode>
#include <QString>
#include <QStringList>

class RetainedElements;

// Small XML steps shared by the memory element readers.
namespace MemoryXml
{

// Keeps every direct child element whose name is in retainedNames, anchored after the nearest
// preceding sibling whose name is in knownNames, and after that sibling's index among those of
// its name (an empty anchor when there is none).
void retainChildren(const QDomNode& parent, const QStringList& retainedNames,
                    const QStringList& knownNames, RetainedElements& retained);

}
