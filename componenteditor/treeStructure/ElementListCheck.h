#pragma once

#include <QSet>
#include <QString>

namespace ElementListCheck
{
// True when no element repeats the whole, case-sensitive name of an element before it and each
// passes the check; the first repeat or failure ends the walk. Names are kept in a hash, so a
// list of thousands is checked at every repaint of the tree.
template <typename List, typename NameOf, typename Check>
bool uniqueAndValid(const List& elements, NameOf nameOf, Check isValid)
{
    QSet<QString> names;
    names.reserve(elements.size());
    for (const auto& element : elements)
    {
        const QString name = nameOf(element);
        if (names.contains(name))
        {
            return false;
        }
        names.insert(name);
        if (!isValid(element))
        {
            return false;
        }
    }
    return true;
}

template <typename List, typename Check>
bool allValid(const List& elements, Check isValid)
{
    for (const auto& element : elements)
    {
        if (!isValid(element))
        {
            return false;
        }
    }
    return true;
}
}
