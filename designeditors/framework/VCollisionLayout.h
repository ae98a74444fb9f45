/*
 * Places a dragged item in a vertical list and clears the overlaps it causes. The drag limits the
 * item to the area, finds its index from the items above it, lets one neighbour change sides if it
 * fits, and then works downwards. The list must come in ordered from top to bottom.
 */
#pragma once

#include "IVGraphicsLayout.h"

#include <QRectF>

#include <algorithm>

// Items keep the vertical places the user gives them; only overlaps are resolved, by letting the
// next item jump above the dragged one when there is room, else by pushing the items below down.
template <typename T>
class VCollisionLayout : public IVGraphicsLayout<T>
{
public:
    explicit VCollisionLayout(qreal spacing) : spacing_(spacing) {}

    void updateItemMove(QList<T*>& items, T* item, qreal minY) override
    {
        // Limits the top edge, not the origin: with minY 31 and a bounding rectangle starting at
        // -5, y is at least 36.
        item->setY(std::max(item->y(), minY - item->boundingRect().top()));
        const QRectF rect = rectOf(item);

        items.removeAll(item);

        int index = 0;
        qreal lastBottom = minY;
        while (index < items.size())
        {
            const qreal bottom = rectOf(items.at(index)).bottom() + spacing_;
            if (bottom > rect.top())
            {
                break;
            }
            lastBottom = bottom;
            ++index;
        }

        if (index < items.size())
        {
            T* next = items.at(index);
            const QRectF nextRect = rectOf(next);
            const qreal jumpedY = next->y() + (rect.top() - spacing_ - nextRect.bottom());
            // With spacing 10, minY 0 and nothing above, an item at 60 to 100 meets the next at 80
            // to 120. The room needed is 0 + 40 + 10 = 50, so the next one jumps to 10 to 50.
            if (next->y() > item->y() && rect.bottom() + spacing_ > nextRect.top() &&
                rect.top() >= lastBottom + nextRect.height() + spacing_ && jumpedY >= minY)
            {
                next->setY(jumpedY);
                ++index;
            }
        }

        items.insert(index, item);

        // A push carries on down the list until a gap absorbs it.
        for (int i = index + 1; i < items.size(); ++i)
        {
            const qreal limit = rectOf(items.at(i - 1)).bottom() + spacing_;
            T* current = items.at(i);
            const qreal top = rectOf(current).top();
            if (top < limit)
            {
                current->setY(current->y() + limit - top);
            }
        }
    }

    void setItemPos(QList<T*>&, T* item, qreal x, qreal) override
    {
        item->setX(x);
    }

    void updateItemPositions(QList<T*>&, qreal, qreal) override {}

private:
    static QRectF rectOf(T* item) { return item->mapRectToParent(item->boundingRect()); }

    qreal spacing_;
};
