#pragma once

#include "IVGraphicsLayout.h"
#include "LayoutRounding.h"

#include <QRectF>

#include <cmath>
#include <limits>

// Packs the items from the top in list order, each in a slot of its height rounded up to the grid.
template <typename T>
class VStackedLayout : public IVGraphicsLayout<T>
{
public:
    explicit VStackedLayout(qreal spacing) : spacing_(spacing) {}

    void updateItemMove(QList<T*>& items, T* item, qreal minY) override
    {
        items.removeAll(item);
        items.append(item);

        const qreal itemTop = item->y() + item->boundingRect().top();
        qreal y = minY;
        qreal bestDistance = std::numeric_limits<qreal>::max();
        int index = 0;
        for (int i = 0; i < items.size(); ++i)
        {
            const qreal distance = std::abs(y - itemTop);
            if (distance > bestDistance)
            {
                break;
            }
            bestDistance = distance;
            index = i;
            y += slotHeight(items.at(i)) + spacing_;
        }
        items.move(items.size() - 1, index);

        y = minY;
        for (T* stacked : items)
        {
            if (stacked != item)
            {
                stacked->setY(y + topOffset(stacked));
            }
            y += slotHeight(stacked) + spacing_;
        }
    }

    void setItemPos(QList<T*>& items, T* item, qreal x, qreal minY) override
    {
        qreal y = minY;
        const int index = items.indexOf(item);
        for (int i = 0; i < index; ++i)
        {
            y += slotHeight(items.at(i)) + spacing_;
        }
        item->setPos(x, y + topOffset(item));
    }

    void updateItemPositions(QList<T*>& items, qreal x, qreal minY) override
    {
        qreal y = minY;
        for (T* item : items)
        {
            item->setPos(x, y + topOffset(item));
            y += slotHeight(item) + spacing_;
        }
    }

private:
    static int slotHeight(T* item) { return LayoutRounding::roundUp10(int(item->boundingRect().height())); }
    static int topOffset(T* item) { return LayoutRounding::roundUp10(int(-item->boundingRect().top())); }

    qreal spacing_;
};
