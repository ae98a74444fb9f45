/*
 * Draws a reserved block whose range is set from outside instead of being read from an element.
 * Bit width and address unit size are those of the parent item, so they depend on where the gap is
 * placed.
 */
#include "MemoryGapItem.h"

MemoryGapItem::MemoryGapItem(QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : MemoryVisualizationItem(expressionParser, parent)
{
    setDefaultBrush(QBrush(Qt::white));
    setName(tr("Reserved"));
    setLeftTopCorner(QStringLiteral("0x0"));
    setShowExpandableItem(false);
    setToolTip(tr("This memory block is reserved for future use."));
}

void MemoryGapItem::refresh()
{
    ExpandableItem::reorganizeChildren();
}

// A gap has no element whose changed values would have to be shown.
void MemoryGapItem::updateDisplay()
{
}

quint64 MemoryGapItem::getOffset() const
{
    return start_;
}

quint64 MemoryGapItem::getLastAddress() const
{
    return end_;
}

qint64 MemoryGapItem::getBitWidth() const
{
    // Without a parent memory item there is no width to take over, and the result is 0.
    const MemoryVisualizationItem* parent = parentMemoryItem();
    return parent ? parent->getBitWidth() : 0;
}

unsigned int MemoryGapItem::getAddressUnitSize() const
{
    const MemoryVisualizationItem* parent = parentMemoryItem();
    return parent ? parent->getAddressUnitSize() : 0;
}

void MemoryGapItem::setStartAddress(quint64 address)
{
    // Only the number is stored; the labels are not touched here.
    start_ = address;
}

void MemoryGapItem::setEndAddress(quint64 address)
{
    end_ = address;
}
