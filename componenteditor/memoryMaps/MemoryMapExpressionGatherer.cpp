/*
 * Puts the expressions of the map's default content first and then appends those of its remaps in
 * list order, using one remap gatherer for both.
 */
#include "MemoryMapExpressionGatherer.h"

#include "MemoryRemapExpressionGatherer.h"

#include <docmodel/component/MemoryMap.h>

QStringList MemoryMapExpressionGatherer::getExpressions(QSharedPointer<MemoryMap> memoryMap) const
{
    MemoryRemapExpressionGatherer remapGatherer;
    QStringList expressions = remapGatherer.getExpressions(memoryMap);
    for (const QSharedPointer<MemoryRemap>& remap : *memoryMap->getMemoryRemaps())
    {
        expressions.append(remapGatherer.getExpressions(remap));
    }
    return expressions;
}
