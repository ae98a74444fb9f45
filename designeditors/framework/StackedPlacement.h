#pragma once

#include "LayoutRounding.h"

#include <QList>
#include <QRectF>

#include <cmath>
#include <limits>

// The packing shared by the vertical and the horizontal stacked layouts, along one axis: every
// item takes a slot of its extent rounded up to the grid, in list order, from a minimum onwards.
// Axis gives an item's coordinate along the axis, sets it, and reads the extent and the leading
// edge of its bounding rectangle along the axis.
template <typename T, typename Axis>
class StackedPlacement
{
public:
    explicit StackedPlacement(qreal spacing) : spacing_(spacing) {}

    // Moves the dragged item to the slot whose start is nearest its leading edge, the later slot
    // winning a tie, and packs the others around it; the dragged item keeps its place.
    void updateItemMove(QList<T*>& items, T* item, qreal minimum) const
    {
        items.removeAll(item);
        items.append(item);

        const qreal itemStart = Axis::position(item) + Axis::leadingEdge(item);
        qreal start = minimum;
        qreal bestDistance = std::numeric_limits<qreal>::max();
        int index = 0;
        for (int i = 0; i < items.size(); ++i)
        {
            const qreal distance = std::abs(start - itemStart);
            if (distance > bestDistance)
            {
                break;
            }
            bestDistance = distance;
            index = i;
            start += slot(items.at(i)) + spacing_;
        }
        items.move(items.size() - 1, index);

        start = minimum;
        for (T* stacked : items)
        {
            if (stacked != item)
            {
                Axis::setPosition(stacked, start + offset(stacked));
            }
            start += slot(stacked) + spacing_;
        }
    }

    // The start of the item's slot plus its offset; the first slot for an item not listed.
    qreal placeOf(const QList<T*>& items, T* item, qreal minimum) const
    {
        qreal start = minimum;
        const int index = items.indexOf(item);
        for (int i = 0; i < index; ++i)
        {
            start += slot(items.at(i)) + spacing_;
        }
        return start + offset(item);
    }

    // Calls place (item, coordinate along the axis) for every item in list order.
    template <typename Place>
    void relay(const QList<T*>& items, qreal minimum, Place place) const
    {
        qreal start = minimum;
        for (T* item : items)
        {
            place(item, start + offset(item));
            start += slot(item) + spacing_;
        }
    }

private:
    static int slot(T* item) { return LayoutRounding::roundUp10(int(Axis::extent(item))); }
    static int offset(T* item) { return LayoutRounding::roundUp10(int(-Axis::leadingEdge(item))); }

    qreal spacing_;
};
