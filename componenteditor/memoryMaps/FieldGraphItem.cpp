/*
 * Draws a field as a block labelled with its bit range, the most significant bit at the left.
 * Positions are evaluated from the field's expressions at each call, while the name, labels and
 * tooltip stay as last written until updateDisplay() runs again. The display setters change the
 * labels only, not the range the field reports.
 */
#include "FieldGraphItem.h"

#include "VisualizedValues.h"

#include <common/UiColors.h>
#include <docmodel/component/Field.h>

FieldGraphItem::FieldGraphItem(QSharedPointer<Field> field, QSharedPointer<ExpressionParser> expressionParser,
    QGraphicsItem* parent)
    : MemoryVisualizationItem(expressionParser, parent),
      field_(field)
{
    // Fading the parent item does not fade the field; it shows its own conflict state through its
    // own opacity.
    setFlag(QGraphicsItem::ItemIgnoresParentOpacity);
    setDefaultBrush(QBrush(UiColors::FIELD));
    setNamePosition(NAME_CENTERED, NAME_BOTTOM);
    setShowExpandableItem(false);
    setExpansionRectVisible(false);
    // A virtual call in a constructor runs this class's version, and field_ is already set by now.
    updateDisplay();
}

void FieldGraphItem::refresh()
{
    updateDisplay();
    ExpandableItem::reorganizeChildren();
}

void FieldGraphItem::updateDisplay()
{
    setName(field_->name());
    const quint64 mostSignificant = getLastAddress();
    const quint64 leastSignificant = getOffset();
    setLeftTopCorner(QString::number(mostSignificant));
    setRightTopCorner(QString::number(leastSignificant));
    // The display offset is the left label and so takes the highest bit, although getOffset()
    // returns the lowest.
    setDisplayOffset(mostSignificant);
    setDisplayLastAddress(leastSignificant);
    setToolTip(QStringLiteral("<b>") + field_->name() + QStringLiteral("</b> [")
        + QString::number(mostSignificant) + QStringLiteral("..") + QString::number(leastSignificant)
        + QLatin1Char(']'));
}

quint64 FieldGraphItem::getOffset() const
{
    return VisualizedValues::unsignedValue(parser(), field_->getBitOffset());
}

quint64 FieldGraphItem::getLastAddress() const
{
    const quint64 end = getOffset() + VisualizedValues::unsignedValue(parser(), field_->getBitWidth());
    // The last bit is inclusive: offset 8 and width 4 give end 12 and last bit 11. An end of 0 is
    // kept, as subtracting 1 would wrap to the largest 64-bit number.
    return end == 0 ? 0 : end - 1;
}

qint64 FieldGraphItem::getBitWidth() const
{
    return VisualizedValues::bitCountValue(parser(), field_->getBitWidth());
}

unsigned int FieldGraphItem::getAddressUnitSize() const
{
    return 0;
}

bool FieldGraphItem::isPresent() const
{
    return VisualizedValues::isPresent(parser(), field_->getIsPresent());
}

void FieldGraphItem::setWidth(qreal width)
{
    // The labels follow the new width, or a narrow field would draw them beyond its edges.
    VisualizerItem::setWidth(width);
}

void FieldGraphItem::setDisplayOffset(quint64 address)
{
    shownMostSignificantBit_ = address;
    setLeftTopCorner(QString::number(address));
}

void FieldGraphItem::setDisplayLastAddress(quint64 address)
{
    shownLeastSignificantBit_ = address;
    setRightTopCorner(QString::number(address));
}

void FieldGraphItem::setConflicted(bool conflicted)
{
    MemoryVisualizationItem::setConflicted(conflicted);
    // Clearing the conflict restores full opacity, so the call can be repeated in either
    // direction.
    setOpacity(conflicted ? 0.5 : 1);
}
