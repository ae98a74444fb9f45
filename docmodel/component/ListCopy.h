#pragma once

#include <QList>
#include <QSharedPointer>

// Deep copies and replacement of the shared lists that model elements own. Null entries are
// dropped.
namespace ListCopy
{

// A new object copied from source, or null when source is null.
template <typename T>
QSharedPointer<T> copyOf(const QSharedPointer<T>& source)
{
    return source.isNull() ? QSharedPointer<T>() : QSharedPointer<T>(new T(*source));
}

// Appends a new copy of every non-null entry of source to target.
template <typename T>
void copyInto(const QSharedPointer<QList<QSharedPointer<T> > >& source,
              const QSharedPointer<QList<QSharedPointer<T> > >& target)
{
    if (source.isNull() || target.isNull())
        return;
    for (const QSharedPointer<T>& entry : *source)
    {
        if (entry)
            target->append(QSharedPointer<T>(new T(*entry)));
    }
}

// Appends the clone of every non-null entry of source to target, keeping each entry's kind.
template <typename T>
void cloneInto(const QSharedPointer<QList<QSharedPointer<T> > >& source,
               const QSharedPointer<QList<QSharedPointer<T> > >& target)
{
    if (source.isNull() || target.isNull())
        return;
    for (const QSharedPointer<T>& entry : *source)
    {
        if (entry)
            target->append(entry->clone());
    }
}

// Empties target in place and refills it with copies of source, for assignments. A target that
// is the source itself is left alone.
template <typename T>
void replaceWithCopies(const QSharedPointer<QList<QSharedPointer<T> > >& source,
                       const QSharedPointer<QList<QSharedPointer<T> > >& target)
{
    if (source == target)
        return;
    target->clear();
    copyInto(source, target);
}

template <typename T>
void replaceWithClones(const QSharedPointer<QList<QSharedPointer<T> > >& source,
                       const QSharedPointer<QList<QSharedPointer<T> > >& target)
{
    if (source == target)
        return;
    target->clear();
    cloneInto(source, target);
}

// The emptying setters: empties the held list in place, unless it is the new one, and holds the
// new one (a new empty list in place of a null one).
template <typename List>
void emptyAndReplace(QSharedPointer<List>& held, const QSharedPointer<List>& replacement)
{
    if (held == replacement)
        return;
    if (held)
        held->clear();
    held = replacement ? replacement : QSharedPointer<List>(new List());
}

}
