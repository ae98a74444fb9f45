#pragma once

#include <QList>
#include <QtGlobal>

// A vertical arrangement of the items of a stack, kept in list order from top to bottom.
template <typename T>
class IVGraphicsLayout
{
public:
    virtual ~IVGraphicsLayout() = default;

    // The item is being dragged: reorders the list, taking the item in when it is not listed,
    // and moves the other items out of its way.
    virtual void updateItemMove(QList<T*>& items, T* item, qreal minY) = 0;
    // Final placement of a released item.
    virtual void setItemPos(QList<T*>& items, T* item, qreal x, qreal minY) = 0;
    virtual void updateItemPositions(QList<T*>& items, qreal x, qreal minY) = 0;
};
