/*
 * Draws a register, or a run of elements of a register array, and lays its fields out below it by
 * bit position. Addresses are worked out anew on each call from the expressions, the parent block
 * and the element index. updateChildMap must run before repositionChildren: it drops the old gaps,
 * resets the conflict marks and sorts the fields by last bit, and the second then walks them from
 * the top bit down, filling gaps and marking overlaps.
 */
#include "RegisterGraphItem.h"

#include "FieldGapItem.h"
#include "VisualizedValues.h"

#include <common/UiColors.h>
#include <docmodel/component/Register.h>

#include <algorithm>
#include <limits>

namespace
{
quint64 firstBitOf(const MemoryVisualizationItem* item)
{
    return item->getOffset();
}
}

RegisterGraphItem::RegisterGraphItem(QSharedPointer<Register> reg, QSharedPointer<ExpressionParser> expressionParser,
    QGraphicsItem* parent)
    : MemoryVisualizationItem(expressionParser, parent),
      register_(reg)
{
    setDefaultBrush(QBrush(UiColors::REGISTER));
    // Shows element 0 and a count of 1 for now; the setters for these only store their values, so
    // the owner has to refresh the item afterwards.
    updateDisplay();
}

void RegisterGraphItem::refresh()
{
    updateDisplay();
    reorganizeChildren();
}

void RegisterGraphItem::updateDisplay()
{
    // A run shows its index range: index 4 with 12 elements gives [4..15]. A single element shows
    // its own index, and a register whose dimension evaluates to 0 keeps the bare name.
    QString name = register_->name();
    if (elementCount_ > 1)
        name += QStringLiteral("[%1..%2]").arg(dimensionIndex_).arg(dimensionIndex_ + elementCount_ - 1);
    else if (VisualizedValues::unsignedValue(parser(), register_->getDimension()) > 0)
        name += QLatin1Char('[') + QString::number(dimensionIndex_) + QLatin1Char(']');
    setName(name);

    const quint64 first = getOffset();
    const quint64 last = getLastAddress();
    setDisplayOffset(first);
    setDisplayLastAddress(last);
    setToolTip(QStringLiteral("<b>Name: </b>") + register_->name() + QStringLiteral("<br>")
        + QStringLiteral("<b>First address: </b>") + toHexString(first) + QStringLiteral("<br>")
        + QStringLiteral("<b>Last address: </b>") + toHexString(last) + QStringLiteral("<br>")
        + QStringLiteral("<b>Size [bits]: </b>") + QString::number(getBitWidth())
        + (elementCount_ > 1 ? QStringLiteral("<br><b>Elements: </b>") + QString::number(elementCount_) : QString()));
}

quint64 RegisterGraphItem::getOffset() const
{
    // Block offset, plus the elements before this one, plus the register's own offset. With a
    // block at 0x1000, 32 bits in 8-bit units, element 2 and offset 0x10 this is 0x1000 + 4 * 2 +
    // 0x10 = 0x1018.
    const MemoryVisualizationItem* block = parentMemoryItem();
    const quint64 blockOffset = block ? block->getOffset() : 0;
    return blockOffset + sizeInAddressUnits() * static_cast<quint64>(std::max(0, dimensionIndex_))
        + VisualizedValues::unsignedValue(parser(), register_->getAddressOffset());
}

quint64 RegisterGraphItem::getLastAddress() const
{
    // All the elements the item stands for, ending at the top of the 64-bit space at the most.
    const quint64 top = std::numeric_limits<quint64>::max();
    quint64 size = 0;
    if (__builtin_mul_overflow(sizeInAddressUnits(), elementCount_, &size))
        size = top;
    // A register without bits has no last address; leaving here also keeps size - 1 from wrapping
    // below.
    if (size == 0)
        return 0;
    const quint64 offset = getOffset();
    // The limit is tested by subtraction, as adding first could wrap around. Offset 0x1018 with a
    // size of 4 ends at 0x101B.
    return offset > top - (size - 1) ? top : offset + size - 1;
}

qint64 RegisterGraphItem::getBitWidth() const
{
    return VisualizedValues::bitCountValue(parser(), register_->getSize());
}

unsigned int RegisterGraphItem::getAddressUnitSize() const
{
    const MemoryVisualizationItem* block = parentMemoryItem();
    // Without a parent block the unit is 0, which sizeInAddressUnits raises to 1 before dividing.
    return block ? block->getAddressUnitSize() : 0;
}

bool RegisterGraphItem::isPresent() const
{
    return VisualizedValues::isPresent(parser(), register_->getIsPresent());
}

void RegisterGraphItem::setWidth(qreal width)
{
    if (width == width_)
        return;
    // Field positions and widths are scaled from width_, so it must be stored before the children
    // are laid out again.
    width_ = width;
    childWidth_ = width;
    setRect(0, 0, width, 40);
    reorganizeChildren();
}

void RegisterGraphItem::removeChild(MemoryVisualizationItem* child)
{
    removeFromChildMap(child);
}

void RegisterGraphItem::setDimensionIndex(int index)
{
    dimensionIndex_ = index;
}

void RegisterGraphItem::setElementCount(quint64 count)
{
    // At least one element is kept, since a count of 0 would make getLastAddress return 0.
    elementCount_ = std::max<quint64>(count, 1);
}

quint64 RegisterGraphItem::childKey(const MemoryVisualizationItem* child) const
{
    // Keyed by the most significant bit, the order in which repositionChildren walks the fields.
    // updateChildMap and createFieldGap insert under the same kind of key.
    return child->getLastAddress();
}

quint64 RegisterGraphItem::sizeInAddressUnits() const
{
    const quint64 bits = bitCount();
    const quint64 unit = std::max(1u, getAddressUnitSize());
    // Rounds up to whole units: 12 bits in 8-bit units take 1 + 1 = 2.
    return bits / unit + (bits % unit == 0 ? 0 : 1);
}

quint64 RegisterGraphItem::bitCount() const
{
    return VisualizedValues::unsignedValue(parser(), register_->getSize());
}

quint64 RegisterGraphItem::highestBit() const
{
    const quint64 bits = bitCount();
    return bits == 0 ? 0 : bits - 1;
}

void RegisterGraphItem::updateChildMap()
{
    deleteGapItems();

    const quint64 highest = highestBit();
    // The keys of the old map may be stale once an offset or width has changed, so the order is
    // rebuilt in a new map.
    ChildMap ordered;
    for (MemoryVisualizationItem* child : childMap_)
    {
        const quint64 lastBit = child->getLastAddress();
        // Also clears the mark left by an earlier layout; overlaps between fields are added later
        // by repositionChildren.
        child->setConflicted(lastBit > highest);
        // Start and end are swapped for display because the most significant bit stands on the
        // left.
        child->setDisplayOffset(lastBit);
        child->setDisplayLastAddress(child->getOffset());
        child->setVisible(isExpanded() && child->isPresent());
        ordered.insert(lastBit, child);
    }
    orderEqualKeys(ordered, firstBitOf);
    childMap_ = ordered;
}

void RegisterGraphItem::repositionChildren()
{
    const quint64 bits = bitCount();
    const quint64 highest = highestBit();
    // The lowest bit covered so far, starting one past the top bit.
    quint64 lowestInUse = bits;
    MemoryVisualizationItem* previous = nullptr;
    bool anyPresent = false;

    // createFieldGap adds to childMap_ during the walk, so the loop runs over a copy.
    const QList<MemoryVisualizationItem*> snapshot = childMap_.values();
    for (int i = snapshot.size() - 1; i >= 0; --i)
    {
        MemoryVisualizationItem* child = snapshot.at(i);
        if (!child->isPresent())
            continue;
        anyPresent = true;

        const quint64 first = child->getOffset();
        const quint64 last = child->getLastAddress();
        // With 32 bits and fields at 15..8 and 3..0, the first field leaves the gap 31..16 and the
        // second the gap 7..4.
        if (i == snapshot.size() - 1 && last < highest)
            createFieldGap(first + static_cast<quint64>(std::max<qint64>(0, child->getBitWidth())), highest);
        else if (last + 1 < lowestInUse)
            createFieldGap(last + 1, lowestInUse - 1);

        // Overlapping the neighbour above marks both fields. The other branch catches a last bit
        // beyond the register, or a field reaching into an earlier, wider one; that wider field
        // was already marked when its own next neighbour was placed.
        if (previous && last >= previous->getOffset())
        {
            child->setConflicted(true);
            previous->setConflicted(true);
        }
        else if (last >= lowestInUse)
        {
            child->setConflicted(true);
        }

        child->setPos(getChildPosition(child));
        child->setWidth(getChildWidth(child));

        // The minimum is needed because a wide field placed earlier can reach further down than
        // this one.
        lowestInUse = std::min(lowestInUse, first);
        previous = child;
    }

    // A register with no present field gets no gap at all.
    if (anyPresent && lowestInUse > 0)
        createFieldGap(0, lowestInUse - 1);
}

QPointF RegisterGraphItem::getChildPosition(const MemoryVisualizationItem* child) const
{
    const qreal y = rect().bottom();
    const quint64 bits = bitCount();
    // Fields that reach or pass the top bit start at the left edge; this also avoids dividing by a
    // size of zero.
    if (bits == 0 || child->getLastAddress() >= highestBit())
        return QPointF(0, y);

    const qreal bitWidth = width_ / static_cast<qreal>(bits);
    // With a width of 200 and 32 bits, a field whose last bit is 15 has 16 bits from there to the
    // right edge and starts at 200 - 16 * 6.25 = 100.
    const quint64 bitsToTheRight = std::min(child->getLastAddress() + 1, bits);
    return QPointF(width_ - static_cast<qreal>(bitsToTheRight) * bitWidth, y);
}

qreal RegisterGraphItem::getChildWidth(const MemoryVisualizationItem* child) const
{
    const quint64 bits = bitCount();
    const quint64 first = child->getOffset();
    if (bits == 0 || first >= bits)
        return 0;

    const quint64 childBits = static_cast<quint64>(std::max<qint64>(0, child->getBitWidth()));
    // The part beyond the register is cut off: 8 bits starting at bit 28 of 32 are drawn 4 bits
    // wide. The check above keeps bits - first from wrapping.
    return (width_ / static_cast<qreal>(bits)) * static_cast<qreal>(std::min(childBits, bits - first));
}

void RegisterGraphItem::createFieldGap(quint64 first, quint64 last)
{
    auto* gap = new FieldGapItem(tr("Reserved"), expressionParser(), this);
    gap->setStartAddress(first);
    gap->setDisplayLastAddress(first);
    gap->refresh();

    // Clamped so that a gap never runs past the register's top bit.
    const quint64 end = std::min(last, highestBit());
    gap->setEndAddress(end);
    gap->setDisplayOffset(end);
    gap->refresh();

    gap->setPos(getChildPosition(gap));
    gap->setWidth(getChildWidth(gap));
    childMap_.insert(end, gap);
}
