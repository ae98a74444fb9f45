#include "MemoryMapScene.h"

#include "MemoryMapGraphItem.h"

#include <QGraphicsSceneWheelEvent>

namespace
{
const qreal ITEM_SPACING = 10;
const int STRIP_WIDTH = 16;
const int MINIMUM_WIDTH = 200;
}

MemoryMapScene::MemoryMapScene(QObject* parent)
    : QGraphicsScene(parent)
{
    // Every layout moves, resizes, hides and remakes items all through a map. A position index
    // takes each changed item and its whole subtree out and searches its list of unplaced items
    // for each, which grows with the square of the map; the drawing is a few columns of nested
    // rectangles, cheap to walk without one.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

MemoryMapScene::~MemoryMapScene()
{
    // The items outlive this part of the scene while the graphics base deletes them.
    for (MemoryMapGraphItem* item : memoryMaps_)
        disconnect(item, nullptr, this, nullptr);
}

void MemoryMapScene::addMemoryMapItem(MemoryMapGraphItem* item)
{
    const bool wasEmpty = memoryMaps_.isEmpty();
    qreal y = 0;
    if (!wasEmpty)
    {
        const MemoryMapGraphItem* last = memoryMaps_.last();
        y = last->y() + last->itemTotalRect().height() + ITEM_SPACING;
    }

    item->setPos(0, y);
    item->setWidth(itemWidth_);
    addItem(item);
    memoryMaps_.append(item);
    connect(item, &MemoryMapGraphItem::expandStateChanged, this, &MemoryMapScene::rePosition, Qt::UniqueConnection);

    QRectF area = wasEmpty ? itemsBoundingRect() : sceneRect();
    area.setHeight(y + item->rect().height() - area.top());
    setSceneRect(area);
    invalidate();
}

void MemoryMapScene::removeMemoryMapItem(MemoryMapGraphItem* item)
{
    const int index = memoryMaps_.indexOf(item);
    qreal y = item->y();
    if (item->scene() == this)
        removeItem(item);
    memoryMaps_.removeAll(item);
    disconnect(item, &MemoryMapGraphItem::expandStateChanged, this, &MemoryMapScene::rePosition);

    if (index >= 0)
    {
        for (int i = index; i < memoryMaps_.size(); ++i)
        {
            MemoryMapGraphItem* following = memoryMaps_.at(i);
            following->setPos(0, y);
            y += following->itemTotalRect().bottom() + ITEM_SPACING;
        }
    }

    QRectF area = sceneRect();
    area.setHeight(y - area.top());
    setSceneRect(area);
    invalidate();
}

void MemoryMapScene::rePosition()
{
    qreal y = 0;
    for (MemoryMapGraphItem* item : memoryMaps_)
    {
        item->setPos(0, y);
        y += item->itemTotalRect().bottom() + ITEM_SPACING;
    }

    QRectF area = sceneRect();
    area.setHeight(y - area.top());
    setSceneRect(area);
    invalidate();
}

void MemoryMapScene::setWidth(int width)
{
    if (width <= MINIMUM_WIDTH || itemWidth_ == width - STRIP_WIDTH)
        return;

    itemWidth_ = width - STRIP_WIDTH;
    for (MemoryMapGraphItem* item : memoryMaps_)
        item->setWidth(itemWidth_);

    QRectF area = sceneRect();
    area.setWidth(width);
    setSceneRect(area);
}

void MemoryMapScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
    {
        setWidth(static_cast<int>(event->delta() / 6 + sceneRect().width()));
        event->accept();
        return;
    }
    QGraphicsScene::wheelEvent(event);
}
