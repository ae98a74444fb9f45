#pragma once

#include <QList>
#include <QSharedPointer>

// Deep copies of the shared children that the definition models own.
namespace SharedCopy
{
// A new object copied from the source, or null when the source is null.
template <typename T>
QSharedPointer<T> of(const QSharedPointer<T>& source)
{
    return source.isNull() ? QSharedPointer<T>() : QSharedPointer<T>(new T(*source));
}

// Replaces the content of the target list by copies of the source's items, keeping the list object.
template <typename T>
void copyInto(const QSharedPointer<QList<QSharedPointer<T>>>& target, const QList<QSharedPointer<T>>& source)
{
    target->clear();
    for (const QSharedPointer<T>& item : source)
    {
        target->append(of(item));
    }
}
}
