/*
 * Shows a local memory map by reusing the item for ordinary memory maps, with two differences: an
 * unnamed map gets a general title, and the address unit size comes from the address space.
 */
#include "LocalMemoryMapGraphItem.h"

#include "VisualizedValues.h"

#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryValues.h>

// The base class also takes a memory map, which a local map does not have, so it is given a new,
// empty one.
LocalMemoryMapGraphItem::LocalMemoryMapGraphItem(QSharedPointer<AddressSpace> addressSpace,
    QSharedPointer<MemoryMapBase> localMemoryMap, QSharedPointer<ExpressionParser> expressionParser,
    QGraphicsItem* parent)
    : MemoryMapGraphItem(QSharedPointer<MemoryMap>(new MemoryMap()), localMemoryMap, expressionParser, parent),
      addressSpace_(addressSpace)
{
}

void LocalMemoryMapGraphItem::refresh()
{
    QString name = memoryMap()->name();
    if (name.isEmpty())
        name = tr("Local memory map");
    setName(name);

    // Read once, so that the corner labels and the tooltip show the same range.
    const quint64 first = getOffset();
    const quint64 last = getLastAddress();
    showFirstAddress(first);
    showLastAddress(last);
    setToolTip(mapToolTip(name, getAddressUnitSize(), first, last));
    reorganizeChildren();
}

unsigned int LocalMemoryMapGraphItem::getAddressUnitSize() const
{
    return static_cast<unsigned int>(VisualizedValues::unsignedValue(parser(),
        MemoryValues::addressUnitBitsOf(addressSpace_->getAddressUnitBits())));
}
