#include "MemoryCollisionItem.h"

#include "MemoryConnectionItem.h"

#include <common/UiColors.h>

#include <QBrush>
#include <QGraphicsScene>

MemoryCollisionItem::MemoryCollisionItem(MemoryConnectionItem* firstConnection,
    MemoryConnectionItem* secondConnection, QGraphicsScene* containingScene) :
    QObject(),
    QGraphicsRectItem(),
    firstConnection_(firstConnection),
    secondConnection_(secondConnection),
    firstConnectionBase_(firstConnection->getFirstAddress()),
    firstConnectionLast_(firstConnection->getLastAddress()),
    secondConnectionBase_(secondConnection->getFirstAddress()),
    secondConnectionLast_(secondConnection->getLastAddress())
{
    setRectangle();
    if (containingScene)
    {
        containingScene->addItem(this);
    }
    setBrush(QBrush(UiColors::INVALID_ITEM, Qt::SolidPattern));
    setOpacity(0.4);
}

MemoryConnectionItem* MemoryCollisionItem::getFirstConnection() const
{
    return firstConnection_;
}

MemoryConnectionItem* MemoryCollisionItem::getSecondConnection() const
{
    return secondConnection_;
}

void MemoryCollisionItem::setRectangle()
{
    const QRectF first = firstConnection_->sceneBoundingRect();
    const QRectF second = secondConnection_->sceneBoundingRect();
    const qreal left = qMax(first.left(), second.left());
    const qreal top = qMax(first.top(), second.top()) + 0.5;
    const qreal right = qMax(first.right(), second.right());
    const qreal bottom = qMin(first.bottom(), second.bottom() + 0.5);
    setRect(left, top, right - left, bottom - top - 1);
}
