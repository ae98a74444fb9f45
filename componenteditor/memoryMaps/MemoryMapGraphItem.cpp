/*
 * Draws a memory map or remap as an item whose address range and width come from its child items,
 * not from the map itself. updateDisplay() copies the name, range, colour and tool tip into the
 * item, so it has to run again after the map or the children change; refresh() does that and then
 * lays out the children.
 */
#include "MemoryMapGraphItem.h"

#include "VisualizedValues.h"

#include <common/UiColors.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapBase.h>
#include <docmodel/component/MemoryValues.h>

#include <algorithm>

MemoryMapGraphItem::MemoryMapGraphItem(QSharedPointer<MemoryMap> parentMemoryMap,
    QSharedPointer<MemoryMapBase> memoryMap, QSharedPointer<ExpressionParser> expressionParser,
    QGraphicsItem* parent)
    : MemoryVisualizationItem(expressionParser, parent),
      memoryMap_(memoryMap),
      parentMemoryMap_(parentMemoryMap)
{
    // The item has no children yet, so its range is 0 to 0 until a later updateDisplay(). A call
    // from a constructor also runs this class's version, not an override in a subclass.
    updateDisplay();
}

void MemoryMapGraphItem::refresh()
{
    updateDisplay();
    reorganizeChildren();
}

void MemoryMapGraphItem::updateDisplay()
{
    setName(memoryMap_->name());
    const quint64 first = getOffset();
    const quint64 last = getLastAddress();
    setDisplayOffset(first);
    setDisplayLastAddress(last);
    setDefaultBrush(QBrush(isPresent() ? UiColors::MEMORY_MAP : QColor(Qt::lightGray)));
    setToolTip(mapToolTip(memoryMap_->name(), getAddressUnitSize(), first, last));
}

QString MemoryMapGraphItem::mapToolTip(const QString& name, unsigned int addressUnitBits,
    quint64 first, quint64 last) const
{
    return QStringLiteral("<b>Name: </b>") + name + QStringLiteral("<br>")
        + QStringLiteral("<b>AUB: </b>") + QString::number(addressUnitBits) + QStringLiteral("<br>")
        + QStringLiteral("<b>First address: </b>") + toHexString(first) + QStringLiteral("<br>")
        + QStringLiteral("<b>Last address: </b>") + toHexString(last);
}

// Takes the lowest offset of the children that are not gaps: with a gap at 0 and blocks at 0x40
// and 0x100 the result is 0x40. The found flag is needed because 0 is itself a real offset and
// cannot stand for "none yet".
quint64 MemoryMapGraphItem::getOffset() const
{
    if (childMap_.isEmpty())
        return 0;

    bool found = false;
    quint64 lowest = 0;
    for (const MemoryVisualizationItem* child : childMap_)
    {
        if (isGapItem(child))
            continue;
        const quint64 offset = child->getOffset();
        lowest = found ? std::min(lowest, offset) : offset;
        found = true;
    }
    // With nothing but gaps, the last child in the map's key order decides.
    return found ? lowest : (childMap_.cend() - 1).value()->getOffset();
}

quint64 MemoryMapGraphItem::getLastAddress() const
{
    quint64 highest = 0;
    for (const MemoryVisualizationItem* child : childMap_)
    {
        if (!isGapItem(child))
            highest = std::max(highest, child->getLastAddress());
    }
    return highest;
}

qint64 MemoryMapGraphItem::getBitWidth() const
{
    qint64 widest = 0;
    for (const MemoryVisualizationItem* child : childMap_)
    {
        if (!isGapItem(child))
            widest = std::max(widest, child->getBitWidth());
    }
    return widest;
}

unsigned int MemoryMapGraphItem::getAddressUnitSize() const
{
    // The address unit bits are read from the parent map, also when the item shows a remap.
    return static_cast<unsigned int>(VisualizedValues::unsignedValue(parser(),
        MemoryValues::addressUnitBitsOf(parentMemoryMap_->getAddressUnitBits())));
}

bool MemoryMapGraphItem::isPresent() const
{
    return VisualizedValues::isPresent(parser(), memoryMap_->getIsPresent());
}
