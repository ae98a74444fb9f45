#pragma once

#include "IHGraphicsLayout.h"
#include "StackedPlacement.h"

// Packs the items from the left in list order, each in a slot of its width rounded up to the grid.
template <typename T>
class HStackedLayout : public IHGraphicsLayout<T>
{
public:
    explicit HStackedLayout(qreal spacing) : placement_(spacing) {}

    void updateItemMove(QList<T*>& items, T* item, qreal minX) override
    {
        placement_.updateItemMove(items, item, minX);
    }

    void setItemPos(QList<T*>& items, T* item, qreal y, qreal minX) override
    {
        item->setPos(placement_.placeOf(items, item, minX), y);
    }

    void updateItemPositions(QList<T*>& items, qreal y, qreal minX) override
    {
        placement_.relay(items, minX, [y](T* item, qreal x) { item->setPos(x, y); });
    }

private:
    struct Horizontal
    {
        static qreal position(T* item) { return item->x(); }
        static void setPosition(T* item, qreal x) { item->setX(x); }
        static qreal extent(T* item) { return item->boundingRect().width(); }
        static qreal leadingEdge(T* item) { return item->boundingRect().left(); }
    };

    StackedPlacement<T, Horizontal> placement_;
};
