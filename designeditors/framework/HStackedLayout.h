#pragma once

#include "IHGraphicsLayout.h"
#include "LayoutRounding.h"

#include <QRectF>

#include <cmath>
#include <limits>

// Packs the items from the left in list order, each in a slot of its width rounded up to the grid.
template <typename T>
class HStackedLayout : public IHGraphicsLayout<T>
{
public:
    explicit HStackedLayout(qreal spacing) : spacing_(spacing) {}

    void updateItemMove(QList<T*>& items, T* item, qreal minX) override
    {
        items.removeAll(item);
        items.append(item);

        const qreal itemLeft = item->x() + item->boundingRect().left();
        qreal x = minX;
        qreal bestDistance = std::numeric_limits<qreal>::max();
        int index = 0;
        for (int i = 0; i < items.size(); ++i)
        {
            const qreal distance = std::abs(x - itemLeft);
            if (distance > bestDistance)
            {
                break;
            }
            bestDistance = distance;
            index = i;
            x += slotWidth(items.at(i)) + spacing_;
        }
        items.move(items.size() - 1, index);

        x = minX;
        for (T* stacked : items)
        {
            if (stacked != item)
            {
                stacked->setX(x + leftOffset(stacked));
            }
            x += slotWidth(stacked) + spacing_;
        }
    }

    void setItemPos(QList<T*>& items, T* item, qreal y, qreal minX) override
    {
        qreal x = minX;
        const int index = items.indexOf(item);
        for (int i = 0; i < index; ++i)
        {
            x += slotWidth(items.at(i)) + spacing_;
        }
        item->setPos(x + leftOffset(item), y);
    }

    void updateItemPositions(QList<T*>& items, qreal y, qreal minX) override
    {
        qreal x = minX;
        for (T* item : items)
        {
            item->setPos(x + leftOffset(item), y);
            x += slotWidth(item) + spacing_;
        }
    }

private:
    static int slotWidth(T* item) { return LayoutRounding::roundUp10(int(item->boundingRect().width())); }
    static int leftOffset(T* item) { return LayoutRounding::roundUp10(int(-item->boundingRect().left())); }

    qreal spacing_;
};
