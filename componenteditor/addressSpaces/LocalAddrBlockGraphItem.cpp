/*
 * Draws an address block of a local memory map from its base address and range expressions.
 * refresh() evaluates both again and resets the picture, after which the overlap setters may
 * replace the addresses shown without changing the block.
 */
#include "LocalAddrBlockGraphItem.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/VisualizedValues.h>
#include <docmodel/component/AddressBlock.h>

LocalAddrBlockGraphItem::LocalAddrBlockGraphItem(QSharedPointer<AddressBlock> addressBlock,
    const QString& addressSpaceWidth, QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : AddressSpaceVisualizationItem(addressSpaceWidth, expressionParser, parent),
      addressBlock_(addressBlock)
{
    setDefaultBrush(QBrush(UiColors::ADDRESS_BLOCK));
    setNamePosition(NAME_LEFT, NAME_MIDDLE);
}

void LocalAddrBlockGraphItem::refresh()
{
    setName(addressBlock_->name());
    const quint64 first = getOffset();
    const quint64 last = getLastAddress();
    // Puts the block's own addresses back in place of those set earlier for an overlap.
    setOverlappingTop(first);
    setOverlappingBottom(last);
    setToolTip(QStringLiteral("<b>Name: </b>") + addressBlock_->name() + QStringLiteral("<br>")
        + QStringLiteral("<b>Base address: </b>") + addressText(first) + QStringLiteral("<br>")
        + QStringLiteral("<b>Last address: </b>") + addressText(last) + QStringLiteral("<br>")
        + QStringLiteral("<b>Size [AUB]: </b>")
        + QString::number(VisualizedValues::unsignedValue(parser(), addressBlock_->getRange())));
    // Comes last, once the name and both addresses are in place.
    layOutLabels();
}

quint64 LocalAddrBlockGraphItem::getOffset() const
{
    return VisualizedValues::unsignedValue(parser(), addressBlock_->getBaseAddress());
}

quint64 LocalAddrBlockGraphItem::getLastAddress() const
{
    const quint64 end = getOffset() + VisualizedValues::unsignedValue(parser(), addressBlock_->getRange());
    // Base 0x100 with range 0x10 ends at 0x10F. With base 0 and range 0 the subtraction would wrap
    // to the largest 64-bit number, so 0 is returned instead.
    return end == 0 ? 0 : end - 1;
}

void LocalAddrBlockGraphItem::setOverlappingTop(quint64 address)
{
    firstShown_ = address;
    showLeftTopAddress();
}

void LocalAddrBlockGraphItem::setOverlappingBottom(quint64 address)
{
    lastShown_ = address;
    showLeftBottomAddress();
}
