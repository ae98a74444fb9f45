/*
 * Draws a range of uncovered bits with the highest bit at the left and the lowest at the right.
 * The range itself is stored by the base class; refresh() writes it to the corners and the
 * tooltip.
 */
#include "FieldGapItem.h"

#include <algorithm>
#include <limits>

FieldGapItem::FieldGapItem(const QString& name, QSharedPointer<ExpressionParser> expressionParser,
    QGraphicsItem* parent)
    : MemoryGapItem(expressionParser, parent)
{
    setNamePosition(NAME_CENTERED, NAME_BOTTOM);
    setName(name);
    setExpansionRectVisible(false);
}

void FieldGapItem::refresh()
{
    VisualizerItem::setRightTopCorner(QString::number(getOffset()));
    setLeftTopCorner(QString::number(getLastAddress()));
    setToolTip(QStringLiteral("<b>") + getName() + QStringLiteral("</b> [") + QString::number(getLastAddress())
        + QStringLiteral("..") + QString::number(getOffset()) + QLatin1Char(']'));
    VisualizerItem::reorganizeChildren();
}

qint64 FieldGapItem::getBitWidth() const
{
    // Both ends belong to the gap: bits 8 to 15 give 15 - 8 + 1 = 8. The cap below keeps a huge
    // count from turning negative as a signed number.
    const quint64 bits = getLastAddress() - getOffset() + 1;
    return static_cast<qint64>(std::min<quint64>(bits, std::numeric_limits<qint64>::max()));
}

qreal FieldGapItem::itemTotalWidth() const
{
    return rect().width();
}

void FieldGapItem::setDisplayOffset(quint64 address)
{
    setLeftTopCorner(QString::number(address));
}

void FieldGapItem::setDisplayLastAddress(quint64 address)
{
    setRightTopCorner(QString::number(address));
}
