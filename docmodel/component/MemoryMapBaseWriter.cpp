/*
 * Writes the shared children of a map or remap into an element the caller has opened and will
 * close. writeMemoryMapBase() fixes their order: name group, presence, then blocks, with retained
 * elements put back among the blocks. MemoryMapWriter calls it once for the map and again for its
 * remaps.
 */
#include "MemoryMapBaseWriter.h"

#include "AddressBlock.h"
#include "AddressBlockWriter.h"

#include <docmodel/common/NameGroupWriter.h>

MemoryMapBaseWriter::MemoryMapBaseWriter(QObject* parent)
    : CommonItemsWriter(parent)
{
}

MemoryMapBaseWriter::~MemoryMapBaseWriter() = default;

void MemoryMapBaseWriter::writeMemoryMapBase(QXmlStreamWriter& writer,
                                             QSharedPointer<MemoryMapBase> memoryMap) const
{
    writeNameGroup(writer, memoryMap);
    writeIsPresent(writer, memoryMap->getIsPresent());
    writeMemoryBlocks(writer, memoryMap);
}

void MemoryMapBaseWriter::writeNameGroup(QXmlStreamWriter& writer,
                                         QSharedPointer<MemoryMapBase> memoryMap) const
{
    NameGroupWriter().writeNameGroup(writer, memoryMap);
}

void MemoryMapBaseWriter::writeMemoryBlocks(QXmlStreamWriter& writer,
                                            QSharedPointer<MemoryMapBase> memoryMap) const
{
    // The kept banks and subspace maps belong among the blocks whatever preceded them when read,
    // so that names or a presence added later still come first.
    const RetainedElements& retained = memoryMap->getRetainedElements();
    for (const QString& anchor : {QString(), QStringLiteral("ipxact:name"),
                                  QStringLiteral("ipxact:displayName"),
                                  QStringLiteral("ipxact:description"),
                                  QStringLiteral("ipxact:isPresent")})
    {
        retained.write(writer, anchor);
    }

    // A kept element that stood between two blocks comes back after the same block.
    const QString blockName = QStringLiteral("ipxact:addressBlock");
    QList<QSharedPointer<AddressBlock>> blocks;
    for (const QSharedPointer<MemoryBlockBase>& block : *memoryMap->getMemoryBlocks())
    {
        // Entries that are null or of another block type drop out here. Collecting first gives
        // each address block its position among address blocks alone and makes the last one known.
        if (QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>())
            blocks.append(addressBlock);
    }
    AddressBlockWriter blockWriter;
    for (int i = 0; i < blocks.size(); ++i)
    {
        blockWriter.writeAddressBlock(writer, blocks.at(i));
        // The index counts address blocks only, as MemoryXml::retainChildren() counts siblings by
        // name; with two blocks, the calls get 0, false and 1, true.
        retained.writeAfter(writer, blockName, i, i == blocks.size() - 1);
    }
    // Without any block the loop never runs, so elements anchored after a block would otherwise be
    // lost.
    if (blocks.isEmpty())
        retained.write(writer, blockName);
}
