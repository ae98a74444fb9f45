/*
 * Compares lists by looking up each element's name in a map of the other list, and leaves the
 * fields of a matched pair to compare() and diff() of the base class. A subclass for one element
 * type supplies only the field comparison and the type's name. The lists must hold no null
 * elements, as names are read without a check.
 */
#pragma once

#include "IPXactElementComparator.h"

#include <QMap>

// Compares two lists of named elements, matched by name (letter case included). Where a list
// repeats a name, its last element of that name stands for it.
template <class T>
class ListComparator : public IPXactElementComparator<T>
{
public:
    // The order of the elements does not matter, only their names and fields.
    virtual bool compareLists(QList<QSharedPointer<T>> first, QList<QSharedPointer<T>> second) const
    {
        // The loop below walks the first list only; without this check [a] would equal [a, b].
        if (first.size() != second.size())
        {
            return false;
        }
        const QMap<QString, QSharedPointer<T>> seconds = mapByName(second);
        for (const QSharedPointer<T>& element : first)
        {
            auto match = seconds.constFind(element->name());
            if (match == seconds.constEnd() || !this->compare(element, match.value()))
            {
                return false;
            }
        }
        return true;
    }

    // Modified and removed elements in reference order, then added ones in subject order; one
    // unnamed Unchanged record when nothing differs.
    virtual DiffList diffLists(QList<QSharedPointer<T>> references, QList<QSharedPointer<T>> subjects) const
    {
        // With references [a, b] and subjects [b, c], where b has changed, the result is a
        // Removed, b Modified, c Added.
        DiffList result;
        const QMap<QString, QSharedPointer<T>> subjectsByName = mapByName(subjects);
        for (const QSharedPointer<T>& reference : references)
        {
            auto match = subjectsByName.constFind(reference->name());
            if (match == subjectsByName.constEnd())
            {
                result.append(namedDiff(reference->name(), ElementDiff::Removed));
            }
            else if (!this->compare(reference, match.value()))
            {
                // compare() has just failed for two elements, so diff() gets past its own equality
                // test and describes the fields.
                result.append(this->diff(reference, match.value()));
            }
        }

        const QMap<QString, QSharedPointer<T>> referencesByName = mapByName(references);
        for (const QSharedPointer<T>& subject : subjects)
        {
            if (!referencesByName.contains(subject->name()))
            {
                result.append(namedDiff(subject->name(), ElementDiff::Added));
            }
        }

        if (result.isEmpty())
        {
            // Callers can rely on at least one record.
            result.append(namedDiff(QString(), ElementDiff::Unchanged));
        }
        return result;
    }

    virtual QMap<QString, QSharedPointer<T>> mapByName(QList<QSharedPointer<T>> list) const
    {
        QMap<QString, QSharedPointer<T>> map;
        for (const QSharedPointer<T>& element : list)
        {
            map.insert(element->name(), element);
        }
        return map;
    }

private:
    QSharedPointer<ElementDiff> namedDiff(const QString& name, ElementDiff::ChangeType changeType) const
    {
        // The base class depends on T, so its members are found only through this->.
        auto record = QSharedPointer<ElementDiff>::create(this->elementType(), name);
        record->setChangeType(changeType);
        return record;
    }
};
