/*
 * Holds the name of a remap state beside the shared map content; the name is stored unchecked, and
 * MemoryMapValidator matches it later.
 */
#include "MemoryRemap.h"

MemoryRemap::MemoryRemap(const QString& name, const QString& remapState)
    : MemoryMapBase(name),
      remapState_(remapState)
{
}

MemoryRemap::~MemoryRemap() = default;

QString MemoryRemap::elementName() const
{
    // Words for messages, not the XML tag, which is ipxact:memoryRemap.
    return QStringLiteral("memory remap");
}

QString MemoryRemap::getRemapState() const
{
    return remapState_;
}

void MemoryRemap::setRemapState(QString state)
{
    remapState_ = state;
}
