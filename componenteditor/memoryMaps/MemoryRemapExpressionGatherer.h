#pragma once

#include <QSharedPointer>
#include <QStringList>

class MemoryMapBase;

// Lists the expressions of the address blocks of a memory remap, of a memory map's default
// content or of a local memory map.
class MemoryRemapExpressionGatherer
{
public:
    MemoryRemapExpressionGatherer() = default;
    virtual ~MemoryRemapExpressionGatherer() = default;

    // The expressions of each memory block that is an address block, in list order; the map's
    // own presence is not among them.
    QStringList getExpressions(QSharedPointer<MemoryMapBase> memoryMapBase) const;
};
