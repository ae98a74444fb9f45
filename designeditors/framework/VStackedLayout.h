#pragma once

#include "IVGraphicsLayout.h"
#include "StackedPlacement.h"

// Packs the items from the top in list order, each in a slot of its height rounded up to the grid.
template <typename T>
class VStackedLayout : public IVGraphicsLayout<T>
{
public:
    explicit VStackedLayout(qreal spacing) : placement_(spacing) {}

    void updateItemMove(QList<T*>& items, T* item, qreal minY) override
    {
        placement_.updateItemMove(items, item, minY);
    }

    void setItemPos(QList<T*>& items, T* item, qreal x, qreal minY) override
    {
        item->setPos(x, placement_.placeOf(items, item, minY));
    }

    void updateItemPositions(QList<T*>& items, qreal x, qreal minY) override
    {
        placement_.relay(items, minY, [x](T* item, qreal y) { item->setPos(x, y); });
    }

private:
    struct Vertical
    {
        static qreal position(T* item) { return item->y(); }
        static void setPosition(T* item, qreal y) { item->setY(y); }
        static qreal extent(T* item) { return item->boundingRect().height(); }
        static qreal leadingEdge(T* item) { return item->boundingRect().top(); }
    };

    StackedPlacement<T, Vertical> placement_;
};
