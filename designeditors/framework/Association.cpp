/*
 * Draws the line between two items and keeps it on their connection points. Each paint calls
 * updateLine first, which asks both items where the line attaches and copies the end into the
 * stored position.
 */
#include "Association.h"

#include "Associable.h"

#include <docmodel/common/CorvenaPosition.h>

#include <QPainter>
#include <QPen>

Association::Association(Associable* startItem, Associable* endItem, QSharedPointer<CorvenaPosition> endPosition)
    : QGraphicsLineItem()
    , startItem_(startItem)
    , endItem_(endItem)
    , endPosition_(endPosition)
{
    setFlag(ItemIsSelectable);
    setPen(QPen(QBrush(Qt::black), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    // Puts the line behind items at the default Z value of 0.
    setZValue(-1);
    updateLine();
}

int Association::type() const
{
    return Type;
}

void Association::updateLine()
{
    // The end is not known yet, so the start is asked with the null point; the end is then found
    // from that start.
    const QPointF start = startItem_->connectionPoint(QPointF());
    const QPointF end = endItem_->connectionPoint(start);

    // A geometry change schedules a repaint, and paint calls this: change only what moved.
    const QLineF newLine(start, end);
    if (line() != newLine)
    {
        prepareGeometryChange();
        setLine(newLine);
    }
    if (endPosition_)
    {
        endPosition_->setPosition(end);
    }
}

QSharedPointer<CorvenaPosition> Association::getEndPosition() const
{
    return endPosition_;
}

Associable* Association::getStartItem() const
{
    return startItem_;
}

Associable* Association::getEndItem() const
{
    return endItem_;
}

void Association::setEndItem(Associable* item)
{
    // Swaps the pointer only: the items' own lists are left to the caller.
    endItem_ = item;
}

void Association::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    updateLine();
    painter->setPen(isSelected() ? QPen(Qt::blue, 2, Qt::SolidLine) : pen());
    painter->drawLine(line());
}
