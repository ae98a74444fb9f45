/*
 * Flattens an address space into one list of expression texts, in the order range, width,
 * segments, local memory map, and leaves the map's part to the memory map gatherer.
 */
#include "AddressSpaceExpressionGatherer.h"

#include <componenteditor/memoryMaps/MemoryMapExpressionGatherer.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMap.h>

QStringList AddressSpaceExpressionGatherer::getExpressions(QSharedPointer<AddressSpace> space) const
{
    QStringList expressions;
    expressions << space->getRange() << space->getWidth();
    for (const QSharedPointer<Segment>& segment : *space->getSegments())
    {
        expressions << segment->getAddressOffset() << segment->getRange();
    }
    if (space->hasLocalMemoryMap())
    {
        // The map gatherer reads a memory map: one that holds the local map's own blocks.
        const QSharedPointer<MemoryMapBase> localMap = space->getLocalMemoryMap();
        // Built for this call only; what leaves the method is a list of strings, not the map.
        QSharedPointer<MemoryMap> stand(new MemoryMap(localMap->name()));
        stand->setMemoryBlocks(localMap->getMemoryBlocks());
        expressions << MemoryMapExpressionGatherer().getExpressions(stand);
    }
    return expressions;
}
