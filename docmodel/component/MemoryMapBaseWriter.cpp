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

    AddressBlockWriter blockWriter;
    for (const QSharedPointer<MemoryBlockBase>& block : *memoryMap->getMemoryBlocks())
    {
        if (QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>())
            blockWriter.writeAddressBlock(writer, addressBlock);
    }
    retained.write(writer, QStringLiteral("ipxact:addressBlock"));
}
