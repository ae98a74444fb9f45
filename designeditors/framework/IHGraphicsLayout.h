#pragma once

#include <QList>
#include <QtGlobal>

// A horizontal arrangement of items side by side, kept in list order from left to right.
template <typename T>
class IHGraphicsLayout
{
public:
    virtual ~IHGraphicsLayout() = default;

    // The item is being dragged sideways: reorders the list and moves the others out of its way.
    virtual void updateItemMove(QList<T*>& items, T* item, qreal minX) = 0;
    // Final placement of a released item.
    virtual void setItemPos(QList<T*>& items, T* item, qreal y, qreal minX) = 0;
    virtual void updateItemPositions(QList<T*>& items, qreal y, qreal minX) = 0;
};
