#include "FieldGapItem.h"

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

int FieldGapItem::getBitWidth() const
{
    return static_cast<int>(getLastAddress() - getOffset() + 1);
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
