#pragma once

#include <QList>
#include <QSharedPointer>

// The tree rows of a memory element list: some entries of the list (register files, banks) get
// no row, so a list position does not name a child position. The items map between the two: an
// added entry takes its row after the rows of the entries before it, and a removal drops the row
// whose element is no longer in the list.
namespace ListChildMapping
{
// The row that the entry at the list position takes, or -1 when the position is out of range
// or the entry gets no row.
template <typename Entry, typename Shown>
int rowForEntry(const QList<QSharedPointer<Entry>>& entries, int position, Shown shown)
{
    if (position < 0 || position >= entries.size() || !shown(entries.at(position)))
    {
        return -1;
    }
    int row = 0;
    for (int i = 0; i < position; ++i)
    {
        if (shown(entries.at(i)))
        {
            ++row;
        }
    }
    return row;
}

// The first row whose element the list no longer holds (compared by pointer), or -1.
template <typename Entry, typename Element>
int rowOfMissingElement(const QList<QSharedPointer<Entry>>& entries, const QList<Element*>& rowElements)
{
    for (int row = 0; row < rowElements.size(); ++row)
    {
        bool found = false;
        for (const QSharedPointer<Entry>& entry : entries)
        {
            if (entry.data() == rowElements.at(row))
            {
                found = true;
                break;
            }
        }
        if (!found)
        {
            return row;
        }
    }
    return -1;
}

// The first entry that is shown and has no row yet, in list order; null when there is none.
template <typename Shown, typename Entry, typename Element>
QSharedPointer<Entry> firstEntryWithoutRow(const QList<QSharedPointer<Entry>>& entries,
    const QList<Element*>& rowElements, Shown shown)
{
    for (const QSharedPointer<Entry>& entry : entries)
    {
        if (!shown(entry))
        {
            continue;
        }
        bool hasRow = false;
        for (Element* element : rowElements)
        {
            if (entry.data() == element)
            {
                hasRow = true;
                break;
            }
        }
        if (!hasRow)
        {
            return entry;
        }
    }
    return QSharedPointer<Entry>();
}
}
