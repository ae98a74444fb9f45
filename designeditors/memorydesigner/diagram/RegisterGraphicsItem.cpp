/*
 * Draws a register as a row of field boxes, with the most significant bit at the left. The
 * constructor works out the sizes, then setupFields() walks the fields from the highest last bit
 * downwards, fills the gaps and appends each box to fieldItems_. That left-to-right order matters
 * afterwards: changeWidth() adds up growth along it, and createFieldOverlapItems() uses it to stop
 * its search early. Sums that could pass 64 bits are clamped, and a register that is empty or
 * filtered gets no field boxes.
 */
#include "RegisterGraphicsItem.h"

#include "FieldGraphicsItem.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/MemoryItem.h>

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

#include <limits>

namespace
{
// Whole address units in a size: 32 bits at 8 bits per address give 4, and 12 bits give 1, as the
// remainder is dropped. A unit of 0 bits gives 0 instead of a division by zero.
quint64 rangeOf(quint64 size, unsigned int addressUnitBits)
{
    return addressUnitBits == 0 ? 0 : size / addressUnitBits;
}

// The elements an item stands for: more than one only for an array drawn as one item.
quint64 elementCountOf(const QSharedPointer<MemoryItem>& registerItem)
{
    // Empty or non-numeric text, 0 and 1 all end as 1, so callers can multiply by the result
    // without losing the register itself.
    bool isNumber = false;
    const quint64 count = registerItem->getElementCount().toULongLong(&isNumber, 10);
    return isNumber && count > 1 ? count : 1;
}


// The addresses a register box covers: the range a filler gives, otherwise those of all its elements.
quint64 addressesOf(const QSharedPointer<MemoryItem>& registerItem)
{
    // The parse flag decides, not the value, so a given range of "0" is taken as it is. Without a
    // range, 4 elements of 32 bits at 8 bits per address cover 4 * 4 = 16 addresses.
    bool given = false;
    const quint64 range = registerItem->getRange().toULongLong(&given, 10);
    if (given)
    {
        return range;
    }
    // All the elements together, stopping at the top of the 64-bit range.
    return MemoryDiagram::multiplyClamped(
        rangeOf(registerItem->getSize().toULongLong(), registerItem->getAddressUnitBits().toUInt()),
        elementCountOf(registerItem));
}

// The last bit of a field, kept from wrapping past the top of the 64-bit range.
quint64 lastBitOf(quint64 firstBit, quint64 bitCount)
{
    // The bit count must be at least 1, since 0 would wrap the span to the largest value. First
    // bit 8 with 4 bits ends at 11.
    const quint64 span = bitCount - 1;
    return firstBit > std::numeric_limits<quint64>::max() - span ? std::numeric_limits<quint64>::max() :
                                                                     firstBit + span;
}
}

RegisterGraphicsItem::RegisterGraphicsItem(QSharedPointer<MemoryItem> registerItem, bool isEmpty,
    qreal registerWidth, const QVector<QString>& identifierChain, bool filterFields,
    QSharedPointer<ConnectivityInstance> containingInstance, MemoryDesignerGraphicsItem* parentItem) :
    MemoryDesignerChildGraphicsItem(registerItem, QStringLiteral("Register"), registerItem->getAddress().toULongLong(),
        addressesOf(registerItem), registerWidth, identifierChain, containingInstance, parentItem),
    isEmpty_(isEmpty),
    registerSize_(registerItem->getSize().toULongLong()),
    addressUnitBits_(registerItem->getAddressUnitBits().toUInt()),
    elementCount_(elementCountOf(registerItem)),
    filterFields_(filterFields)
{
    // An array of 4 elements gets "[0..3]" after its name. The text is completed before
    // setLabelPositions() runs below, so that the labels are placed with their final text.
    if (elementCount_ > 1)
    {
        getNameLabel()->setPlainText(getNameLabel()->toPlainText() +
            QStringLiteral("[0..%1]").arg(elementCount_ - 1));
        setToolTip(toolTip() + QStringLiteral("<br><b>Elements:</b> ") + QString::number(elementCount_));
    }
    setColors(UiColors::REGISTER, isEmpty);
    setLabelPositions();
    if (!isEmpty_ && !filterFields_)
    {
        setupFields(registerItem);
    }
}

QSharedPointer<MemoryItem> RegisterGraphicsItem::createFillerItem(quint64 firstAddress, quint64 lastAddress,
    const QString& addressUnitBits)
{
    // The whole 64-bit range holds one address more than its top: it stops there.
    const quint64 range = MemoryDiagram::addClamped(lastAddress - firstAddress, quint64(1));
    // Both ends are included, and the last address must not lie below the first or the subtraction
    // wraps. Addresses 16 to 31 at 8 bits each give a range of 16 and a size of 128.
    const quint64 size = MemoryDiagram::multiplyClamped(addressUnitBits.toULongLong(), range);

    QSharedPointer<MemoryItem> filler(new MemoryItem(QStringLiteral("Reserved"), QStringLiteral("register")));
    filler->setAddress(QString::number(firstAddress));
    // addressesOf() prefers this range to the size, so a filler whose size was clamped still
    // covers all its addresses.
    filler->setRange(QString::number(range));
    filler->setSize(QString::number(size));
    filler->setAddressUnitBits(addressUnitBits);
    return filler;
}

void RegisterGraphicsItem::changeHeight(qreal newHeight)
{
    for (FieldGraphicsItem* field : fieldItems_)
    {
        field->changeHeight(newHeight);
    }
    MemoryDesignerChildGraphicsItem::changeHeight(newHeight);
}

void RegisterGraphicsItem::setLabelPositions()
{
    // With filtered fields the labels may use the full width of the box; otherwise they end at the
    // label strip, where the field area begins.
    const QRectF bounds = boundingRect();
    placeNameAndRangeLabels(filterFields_ ? bounds.left() + bounds.width() : bounds.left() + MemoryDiagram::LABEL_STRIP);
}

qreal RegisterGraphicsItem::getItemWidth() const
{
    return fieldItems_.isEmpty() ? boundingRect().width() : MemoryDiagram::LABEL_STRIP;
}

int RegisterGraphicsItem::type() const
{
    return QGraphicsItem::UserType + 30;
}

void RegisterGraphicsItem::changeWidth(qreal widthChange)
{
    if (isEmpty_)
    {
        // boundingRect() counts the outline and setRect() does not, so one unit is taken off for a
        // pen one unit wide. The rectangle is centred on x, so moving the item by half the change
        // keeps its left edge in place.
        const QRectF bounds = boundingRect();
        const qreal width = bounds.width() + widthChange - 1;
        moveBy(widthChange / 2, 0);
        setRect(-width / 2, 0, width, bounds.height() - 1);
        setLabelPositions();
        return;
    }

    // The change is shared equally by the bits: 64 units over a 32-bit register widen each bit by
    // 2.
    const qreal perBit = registerSize_ == 0 ? 0 : widthChange / qreal(registerSize_);
    const qreal left = boundingRect().left();
    // Running state of the walk from the top bit down: the growth of the fields that reached a new
    // lowest bit, the part of it counted twice through overlaps, and the bits of the field that
    // reached lowest. The growth less the overlap is how far the next field has to move right.
    qreal grown = 0;
    qreal shift = 0;
    quint64 lowestFirst = registerSize_;
    quint64 lowestLast = registerSize_;

    for (FieldGraphicsItem* field : fieldItems_)
    {
        const quint64 first = field->getShownFirstAddress();
        const quint64 last = field->getShownLastAddress();
        const qreal growth = qreal(shownBitCount(first, last)) * perBit;
        field->changeWidth(growth);

        qreal overlap = 0;
        qreal newX = 0;
        // A field's x is the centre of its box, hence the half width. It is read after
        // field->changeWidth(), so it already holds the new width.
        const qreal atLeftEdge = field->boundingRect().width() / 2 + left + MemoryDiagram::LABEL_STRIP;
        if (last < registerSize_ && last >= lowestFirst)
        {
            // This field shares bits with those already passed, and their growth must not push it
            // twice. At 2 units per bit, fields 31..12 and 15..0 share 4 bits: the second moves by
            // 40 - 8 = 32 plus half its own growth, which matches the 16 bits above it.
            overlap = qreal(last - lowestFirst + 1) * perBit;
            newX = growth / 2 + field->x() + grown - (overlap + shift);
        }
        else if (lowestLast <= registerSize_)
        {
            newX = last < registerSize_ ? growth / 2 + field->x() + grown - shift : atLeftEdge;
        }
        else if (last >= registerSize_)
        {
            newX = atLeftEdge;
            // registerSize_ > 2 here: a register of fewer bits has no fields beyond its top.
            const quint64 topLimit = registerSize_ >= 2 ? registerSize_ - 2 : 0;
            overlap = lowestFirst < topLimit && first < topLimit ?
                qreal(registerSize_ - qMax(first, lowestFirst) + 1) * perBit :
                2 * perBit;
        }
        else
        {
            newX = growth / 2 + field->x() + grown - shift;
        }
        field->setX(newX);

        // A field that ends inside bits already passed adds nothing, because the fields after it
        // are placed from the lowest bit reached so far.
        if (first < lowestFirst)
        {
            grown += growth;
            shift += overlap;
            lowestFirst = first;
            lowestLast = last;
        }
    }

    // This needs a pass of its own: inside the loop above, fields later in the list would still
    // stand at their old x.
    for (FieldGraphicsItem* field : fieldItems_)
    {
        field->repositionOverlapItems();
    }
}

qreal RegisterGraphicsItem::getMaximumNeededChangeInFieldWidth() const
{
    // The neediest field sets the width per bit for the whole register, as changeWidth() spreads
    // its change evenly. Needs of 0.5 and 2 per bit in 32 bits give 64; starting from 0 keeps the
    // result from going negative.
    qreal needed = 0;
    for (FieldGraphicsItem* field : fieldItems_)
    {
        needed = qMax(needed, field->getNeededChangeInWidthPerBit());
    }
    return needed * qreal(registerSize_);
}

void RegisterGraphicsItem::createFieldOverlapItems()
{
    if (fieldItems_.size() < 2)
    {
        return;
    }

    const QBrush overlapBrush(UiColors::INVALID_ITEM, Qt::SolidPattern);
    // This is null until the register has been added to a scene, and it is handed on to the fields
    // as it is.
    QGraphicsScene* containingScene = scene();
    for (int i = 0; i < fieldItems_.size(); ++i)
    {
        FieldGraphicsItem* field = fieldItems_.at(i);
        const QRectF fieldRect = field->sceneBoundingRect();
        const qreal fieldPen = field->pen().widthF();
        for (int j = i + 1; j < fieldItems_.size(); ++j)
        {
            FieldGraphicsItem* other = fieldItems_.at(j);
            const QRectF otherRect = other->sceneBoundingRect();
            const qreal otherPen = other->pen().widthF();
            // The pens are taken off so that neighbours sharing just a border do not count as
            // overlapping. With a shared edge at 100 and pens of 1, the test compares 99.5 with
            // 100.5 and fails.
            const bool overlaps = fieldRect.left() + fieldRect.width() - fieldPen >= otherRect.left() + otherPen &&
                otherRect.left() + otherRect.width() - otherPen >= fieldRect.left() + fieldPen;
            if (!overlaps)
            {
                // setupFields() lists the boxes from left to right, so once one starts clear of
                // this field, those after it do too.
                break;
            }
            field->setBrush(overlapBrush);
            other->setBrush(overlapBrush);
            field->addOverlappingFieldItem(other, overlapBrush, containingScene);
            other->addOverlappingFieldItem(field, overlapBrush, containingScene);
        }
    }
}

QVector<FieldGraphicsItem*> RegisterGraphicsItem::getFieldItems() const
{
    return fieldItems_;
}

quint64 RegisterGraphicsItem::getRegisterSize() const
{
    return registerSize_;
}

bool RegisterGraphicsItem::hasNoBitLayout() const
{
    return addressUnitBits_ == 0 || registerSize_ < addressUnitBits_ || registerSize_ < 2;
}

QMultiMap<quint64, RegisterGraphicsItem::FieldPosition> RegisterGraphicsItem::getFieldPositions(
    const QSharedPointer<MemoryItem>& registerItem) const
{
    QMultiMap<quint64, FieldPosition> positions;
    const quint64 registerAddress = registerItem->getAddress().toULongLong();
    const QVector<QSharedPointer<MemoryItem>> children = registerItem->getChildItems();
    // A multi-map puts a new value first among equal keys, so walking it from the top down meets
    // fields of one last bit in the register's order.
    for (const QSharedPointer<MemoryItem>& child : children)
    {
        if (child->getType().compare(QLatin1String("field"), Qt::CaseInsensitive) != 0)
        {
            continue;
        }
        const quint64 width = child->getWidth().toULongLong();
        // Missing or non-numeric text also reads as 0 here. Such a field has no last bit, and
        // lastBitOf() would wrap on it.
        if (width == 0)
        {
            continue;
        }
        // The offset counts from the field's own address, so the distance to the register's
        // address is added in bits. Offset 4 at two addresses above the register, with 8 bits
        // each, gives first bit 4 + 16 = 20.
        const quint64 firstBit = child->getOffset().toULongLong() +
            (child->getAddress().toULongLong() - registerAddress) * addressUnitBits_;
        positions.insert(lastBitOf(firstBit, width), {firstBit, width, child});
    }
    return positions;
}

void RegisterGraphicsItem::setupFields(const QSharedPointer<MemoryItem>& registerItem)
{
    const quint64 range = registerRange();
    const qreal bitWidth = registerSize_ == 0 ? 0 :
        (boundingRect().width() - MemoryDiagram::LABEL_STRIP) / qreal(registerSize_);
    const qreal fieldStart = boundingRect().left() + MemoryDiagram::LABEL_STRIP;
    QFont font = getNameLabel()->font();
    font.setPointSizeF(font.pointSizeF() - 1.6);

    // Without a bit layout the register holds only a filler over its bits.
    if (hasNoBitLayout())
    {
        // A register of 0 bits gets no filler, as its last bit would wrap below zero.
        if (registerSize_ > 0)
        {
            createEmptyFieldItem(0, registerSize_ - 1, bitWidth, range, fieldStart, font);
        }
        return;
    }

    // The lowest bit reached so far; bits from here to the top already have a box. In 32 bits with
    // fields 31..24 and 15..8, it goes from 32 to 24, a filler takes 16..23, it drops to 8, and
    // the last filler takes 0..7.
    quint64 lowest = registerSize_;
    const QMultiMap<quint64, FieldPosition> positions = getFieldPositions(registerItem);
    for (auto it = positions.cend(); it != positions.cbegin();)
    {
        --it;
        const quint64 lastBit = it.key();
        const FieldPosition& position = it.value();
        // The test against 0 comes first because lowest - 1 would wrap once bit 0 is covered.
        if (lowest != 0 && lastBit < lowest - 1)
        {
            createEmptyFieldItem(lastBit + 1, lowest - 1, bitWidth, range, fieldStart, font);
        }
        createFieldGraphicsItem(position.field, position.firstBit, position.bitWidth, false, bitWidth, range,
            fieldStart, font);
        // An overlapped field may begin above an earlier one. Taking its first bit without the
        // minimum would put fillers over bits that are already drawn.
        lowest = qMin(lowest, position.firstBit);
    }
    if (lowest != 0)
    {
        createEmptyFieldItem(0, lowest - 1, bitWidth, range, fieldStart, font);
    }
}

void RegisterGraphicsItem::createEmptyFieldItem(quint64 beginBit, quint64 endBit, qreal bitWidth,
    quint64 registerRange, qreal fieldStart, const QFont& font)
{
    QSharedPointer<MemoryItem> emptyItem(new MemoryItem(QStringLiteral("Reserved"), QStringLiteral("field")));
    createFieldGraphicsItem(emptyItem, beginBit, endBit - beginBit + 1, true, bitWidth, registerRange, fieldStart,
        font);
}

void RegisterGraphicsItem::createFieldGraphicsItem(QSharedPointer<MemoryItem> fieldItem, quint64 firstBit,
    quint64 bitCount, bool isEmpty, qreal bitWidth, quint64 registerRange, qreal fieldStart, const QFont& font)
{
    const quint64 lastBit = lastBitOf(firstBit, bitCount);
    const quint64 shownBits = shownBitCount(firstBit, lastBit);
    const qreal fieldWidth = qreal(shownBits) * bitWidth;
    // Set when fewer bits are drawn than the field has: in a 32-bit register, field 28..35 shows 4
    // of its 8 bits.
    const bool outside = shownBits < bitCount;

    auto* field = new FieldGraphicsItem(fieldItem, firstBit, lastBit, fieldWidth, registerRange, isEmpty,
        getIdentifierChain(), font, getContainingInstance(), outside, this);
    // Signal to signal: a request from a field is emitted again by the register, so a listener
    // needs to connect to the register alone.
    connect(field, &MemoryDesignerGraphicsItem::openComponentDocument, this,
        &MemoryDesignerGraphicsItem::openComponentDocument, Qt::UniqueConnection);
    fieldItems_.append(field);

    // x is the box's centre, moved right by the bits above the field. At 10 units per bit in 32
    // bits, field 7..0 is 80 wide and lies 40 + 24 * 10 = 280 from the start of the field area. A
    // field that reaches the top bit or passes it stays at the left edge.
    qreal x = fieldWidth / 2 + fieldStart;
    if (lastBit < registerSize_ - 1)
    {
        x += qreal(registerSize_ - 1 - lastBit) * bitWidth;
    }
    field->setPos(x, 0);
}

quint64 RegisterGraphicsItem::shownBitCount(quint64 firstBit, quint64 lastBit) const
{
    if (lastBit < registerSize_)
    {
        return lastBit - firstBit + 1;
    }
    // Two bits is the least drawn for a field that passes the top, even when one of its bits lies
    // inside. In a 32-bit register, 31..33 and 36..40 both give 2, while 28..35 gives 4.
    if (registerSize_ < 2 || firstBit > registerSize_ - 2)
    {
        return 2;
    }
    return registerSize_ - firstBit;
}

quint64 RegisterGraphicsItem::registerRange() const
{
    // Worked out from the sizes alone, without the range that addressesOf() prefers.
    return MemoryDiagram::multiplyClamped(rangeOf(registerSize_, addressUnitBits_), elementCount_);
}
