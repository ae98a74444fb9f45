/*
 * Draws everything in rows of equal height below the item's origin, which lies at the middle of
 * the top edge; name, interfaces and fill are set once in the constructor, so the size never
 * changes.
 */
#include "ComponentBoxItem.h"

#include <QPainter>

namespace
{
const qreal WIDTH = 160;
const qreal ROW_HEIGHT = 20;
}

ComponentBoxItem::ComponentBoxItem(const QString& name, const QStringList& interfaceNames, const QColor& fill,
    QGraphicsItem* parent)
    : QGraphicsObject(parent), name_(name), interfaceNames_(interfaceNames), fill_(fill)
{
}

QRectF ComponentBoxItem::boundingRect() const
{
    // One row for the name, one per interface and an empty one at the bottom: three interfaces
    // give 20 * (3 + 2) = 100.
    return QRectF(-WIDTH / 2, 0, WIDTH, ROW_HEIGHT * (interfaceNames_.size() + 2));
}

void ComponentBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = boundingRect();
    painter->setBrush(fill_);
    painter->setPen(Qt::black);
    painter->drawRect(box);
    painter->drawText(QRectF(box.left(), 0, WIDTH, ROW_HEIGHT), Qt::AlignCenter, name_);
    for (int i = 0; i < interfaceNames_.size(); ++i)
    {
        painter->drawText(QRectF(box.left() + 5, ROW_HEIGHT * (i + 1), WIDTH - 10, ROW_HEIGHT),
            Qt::AlignVCenter | Qt::AlignLeft, interfaceNames_.at(i));
    }
}

QString ComponentBoxItem::name() const
{
    return name_;
}

QStringList ComponentBoxItem::interfaceNames() const
{
    return interfaceNames_;
}

QColor ComponentBoxItem::fill() const
{
    return fill_;
}
