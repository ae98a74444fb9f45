#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>

// Entries a command took out of one list of a design element, each with the place it stood at,
// for its undo to put them back there.
template <typename T>
class TakenEntries
{
public:
    // Takes out every entry that picks chooses, from the list's end, so that each keeps the place
    // it had in the whole list.
    template <typename Picks>
    void take(QList<QSharedPointer<T>>& list, Picks picks)
    {
        for (int i = list.size() - 1; i >= 0; --i)
        {
            if (picks(list.at(i)))
            {
                taken_.append({i, list.takeAt(i)});
            }
        }
    }

    // The first entry that is the very object, when the list holds it.
    void takeOne(QList<QSharedPointer<T>>& list, const QSharedPointer<T>& entry)
    {
        const int index = list.indexOf(entry);
        if (index >= 0)
        {
            taken_.append({index, list.takeAt(index)});
        }
    }

    // In the reverse order of taking, each at its place, or last where the list has grown shorter.
    void putBack(QList<QSharedPointer<T>>& list) const
    {
        for (auto taken = taken_.crbegin(); taken != taken_.crend(); ++taken)
        {
            list.insert(qMin(taken->first, list.size()), taken->second);
        }
    }

    void clear() { taken_.clear(); }

private:
    QList<QPair<int, QSharedPointer<T>>> taken_;
};
