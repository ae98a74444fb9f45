/*
 * Joins, block by block, what AddressBlockExpressionGatherer lists for the address blocks of one
 * map or remap.
 */
#include "MemoryRemapExpressionGatherer.h"

#include "AddressBlockExpressionGatherer.h"

#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/MemoryMapBase.h>

QStringList MemoryRemapExpressionGatherer::getExpressions(QSharedPointer<MemoryMapBase> memoryMapBase) const
{
    QStringList expressions;
    AddressBlockExpressionGatherer blockGatherer;
    // The map must not be null, as it is used unchecked; one without blocks gives an empty list.
    for (const QSharedPointer<MemoryBlockBase>& block : *memoryMapBase->getMemoryBlocks())
    {
        if (QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>())
        {
            expressions.append(blockGatherer.getExpressions(addressBlock));
        }
    }
    return expressions;
}
