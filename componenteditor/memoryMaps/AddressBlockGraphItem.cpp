/*
 * Draws an address block in the memory visualization from the current values of its expressions.
 * updateDisplay evaluates them and stores the name, the address limits and the tooltip, while
 * refresh also rearranges the child items. Nothing evaluated is cached in this class, so the
 * getters follow the block whenever they are called.
 */
#include "AddressBlockGraphItem.h"

#include "VisualizedValues.h"

#include <common/UiColors.h>
#include <docmodel/component/AddressBlock.h>

AddressBlockGraphItem::AddressBlockGraphItem(QSharedPointer<AddressBlock> addressBlock,
    QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : MemoryVisualizationItem(expressionParser, parent),
      addressBlock_(addressBlock)
{
    setDefaultBrush(QBrush(UiColors::ADDRESS_BLOCK));
    // Reads addressBlock_, which the initializer list has already set. During construction the
    // call resolves to this class's own version.
    updateDisplay();
}

void AddressBlockGraphItem::refresh()
{
    // The item's own addresses are brought up to date first, so that the children are arranged
    // against the new limits.
    updateDisplay();
    reorganizeChildren();
}

void AddressBlockGraphItem::updateDisplay()
{
    setName(addressBlock_->name());
    const quint64 first = getOffset();
    const quint64 last = getLastAddress();
    setDisplayOffset(first);
    setDisplayLastAddress(last);
    setToolTip(QStringLiteral("<b>Name: </b>") + addressBlock_->name() + QStringLiteral("<br>")
        + QStringLiteral("<b>Offset: </b>") + toHexString(first) + QStringLiteral("<br>")
        + QStringLiteral("<b>Last address: </b>") + toHexString(last) + QStringLiteral("<br>")
        + QStringLiteral("<b>Size [AUB]: </b>") + QString::number(range()));
}

quint64 AddressBlockGraphItem::getOffset() const
{
    return VisualizedValues::unsignedValue(parser(), addressBlock_->getBaseAddress());
}

quint64 AddressBlockGraphItem::getLastAddress() const
{
    const quint64 end = getOffset() + range();
    // The last address is inclusive: offset 256 with range 16 ends at 271. An empty block at
    // offset 0 gives an end of 0, where subtracting 1 would wrap to the largest 64-bit number.
    return end == 0 ? 0 : end - 1;
}

qint64 AddressBlockGraphItem::getBitWidth() const
{
    return VisualizedValues::bitCountValue(parser(), addressBlock_->getWidth());
}

unsigned int AddressBlockGraphItem::getAddressUnitSize() const
{
    return addressUnitBits_;
}

bool AddressBlockGraphItem::isPresent() const
{
    return VisualizedValues::isPresent(parser(), addressBlock_->getIsPresent());
}

void AddressBlockGraphItem::setAddressUnitBits(unsigned int addressUnitBits)
{
    // Only stores the number, which is 0 until the first call; the display is not refreshed here.
    addressUnitBits_ = addressUnitBits;
}

quint64 AddressBlockGraphItem::range() const
{
    return VisualizedValues::unsignedValue(parser(), addressBlock_->getRange());
}
