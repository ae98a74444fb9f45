#pragma once

#include <QList>
#include <QSharedPointer>

// The list handling that the file and file set models share.
namespace SharedListUtils
{
    // Lets the held list object go empty, then holds the given one. Handing in the list already
    // held changes nothing; a null list is held as a new empty one.
    template <typename List>
    void replaceList(QSharedPointer<List>& held, QSharedPointer<List> given)
    {
        if (held == given)
        {
            return;
        }

        held->clear();
        held = given.isNull() ? QSharedPointer<List>(new List()) : given;
    }

    // Empties target, then fills it with a new copy of every non-null entry of source. The
    // source is taken by value, so target and source may be the same list.
    template <typename Item>
    void replaceWithCopies(QList<QSharedPointer<Item> >& target, const QList<QSharedPointer<Item> > source)
    {
        target.clear();
        for (const QSharedPointer<Item>& item : source)
        {
            if (!item.isNull())
            {
                target.append(QSharedPointer<Item>(new Item(*item)));
            }
        }
    }
}
