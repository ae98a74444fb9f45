/*
 * Keeps what the boxes of the address space picture share: the shown address range, the conflict
 * and overlap flags, the size and the address labels. A subclass supplies the real range, while
 * the scene narrows the shown one, sets the height and marks conflicts. Addresses are padded
 * according to the space's width, and a change of size lays the labels out again.
 */
#include "AddressSpaceVisualizationItem.h"

#include <common/UiColors.h>
#include <componenteditor/memoryMaps/MemoryVisualizationItem.h>
#include <componenteditor/memoryMaps/VisualizedValues.h>

#include <algorithm>
#include <limits>

namespace
{
const int MAX_ADDRESS_DIGITS = 16;
const qreal ITEM_HEIGHT = 46;
}

AddressSpaceVisualizationItem::AddressSpaceVisualizationItem(const QString& addressSpaceWidth,
    QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : VisualizerItem(parent),
      expressionParser_(expressionParser),
      addressSpaceWidth_(addressSpaceWidth)
{
    setRect(0, 0, rect().width(), ITEM_HEIGHT);
    layOutLabels();
}

int AddressSpaceVisualizationItem::getBitWidth() const
{
    // Evaluated on each call, as the width is kept as an expression; clamping keeps a huge value
    // from being mangled by the cast to int.
    const qint64 width = VisualizedValues::signedValue(*expressionParser_, addressSpaceWidth_);
    return static_cast<int>(std::clamp<qint64>(width, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AddressSpaceVisualizationItem::setBottomCoordinate(qreal y)
{
    // The height is measured from the item's current position, so the position must be set first:
    // a y of 94 at position 46 gives 48.
    setRect(0, 0, rect().width(), y - pos().y());
    layOutLabels();
}

void AddressSpaceVisualizationItem::setHeight(qreal height)
{
    setRect(0, 0, rect().width(), height);
    layOutLabels();
}

quint64 AddressSpaceVisualizationItem::getOverlappingTop() const
{
    return firstShown_;
}

quint64 AddressSpaceVisualizationItem::getOverlappingBottom() const
{
    return lastShown_;
}

void AddressSpaceVisualizationItem::setCompleteOverlap()
{
    // The flag is never cleared in this class; a refresh of the scene creates new items instead.
    completelyOverlapped_ = true;
    hide();
}

bool AddressSpaceVisualizationItem::isCompletelyOverlapped() const
{
    return completelyOverlapped_;
}

void AddressSpaceVisualizationItem::setConflicted(bool conflicted)
{
    conflicted_ = conflicted;
    setBrush(conflicted ? QBrush(UiColors::INVALID_ITEM) : getDefaultBrush());
}

bool AddressSpaceVisualizationItem::isConflicted() const
{
    return conflicted_;
}

void AddressSpaceVisualizationItem::setLeftTopCorner(quint64 address)
{
    VisualizerItem::setLeftTopCorner(addressText(address));
}

void AddressSpaceVisualizationItem::setRightTopCorner(quint64 address)
{
    VisualizerItem::setRightTopCorner(addressText(address));
}

void AddressSpaceVisualizationItem::setLeftBottomCorner(quint64 address)
{
    VisualizerItem::setLeftBottomCorner(addressText(address));
}

void AddressSpaceVisualizationItem::setRightBottomCorner(quint64 address)
{
    VisualizerItem::setRightBottomCorner(addressText(address));
}

QString AddressSpaceVisualizationItem::addressText(quint64 address) const
{
    // A width of 32 gives 8 digits, so 1F00 becomes 00001F00 before grouping. 16 digits hold any
    // quint64, a negative width pads nothing, and an address longer than the padding is not cut.
    const int digits = std::min(MAX_ADDRESS_DIGITS, getBitWidth() / 4);
    return MemoryVisualizationItem::groupByFour(
        QString::number(address, 16).toUpper().rightJustified(std::max(0, digits), QLatin1Char('0')));
}

void AddressSpaceVisualizationItem::layOutLabels()
{
    VisualizerItem::reorganizeChildren();
}

void AddressSpaceVisualizationItem::showRightAddresses()
{
    setRightTopCorner(firstShown_);
    if (lastShown_ == firstShown_)
        VisualizerItem::setRightBottomCorner(QString());
    else
        setRightBottomCorner(lastShown_);
}

void AddressSpaceVisualizationItem::showLeftTopAddress()
{
    // The bottom corner is only cleared here; showLeftBottomAddress fills it, so a complete pair
    // needs both methods.
    setLeftTopCorner(firstShown_);
    if (lastShown_ == firstShown_)
        VisualizerItem::setLeftBottomCorner(QString());
}

void AddressSpaceVisualizationItem::showLeftBottomAddress()
{
    if (lastShown_ == firstShown_)
        VisualizerItem::setLeftBottomCorner(QString());
    else
        setLeftBottomCorner(lastShown_);
}
