#pragma once

#include <QSharedPointer>
#include <QStringList>

class MemoryMap;

// Lists the expressions of a memory map: those of its default content, then those of each
// remap.
class MemoryMapExpressionGatherer
{
public:
    MemoryMapExpressionGatherer() = default;
    virtual ~MemoryMapExpressionGatherer() = default;

    // The address unit bits, presences and remap states do not count.
    QStringList getExpressions(QSharedPointer<MemoryMap> memoryMap) const;
};
