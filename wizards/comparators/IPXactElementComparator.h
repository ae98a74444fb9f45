#pragma once

#include "ElementDiff.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

using DiffList = QList<QSharedPointer<ElementDiff>>;

// Tells whether two versions of an element are equal and, if not, what differs. The earlier
// version is the reference, the later one the subject. Comparators hold no state.
template <class T>
class IPXactElementComparator
{
public:
    virtual ~IPXactElementComparator() = default;

    // The same object (two nulls included) is equal without looking at its fields.
    virtual bool compare(QSharedPointer<T> first, QSharedPointer<T> second) const
    {
        if (first == second)
        {
            return true;
        }
        if (first.isNull() || second.isNull())
        {
            return false;
        }
        return compareFields(first, second);
    }

    // Both elements are non-null.
    virtual bool compareFields(QSharedPointer<T> first, QSharedPointer<T> second) const = 0;

    virtual DiffList diff(QSharedPointer<T> reference, QSharedPointer<T> subject) const
    {
        if (compare(reference, subject))
        {
            return createNoChangeDiff();
        }
        if (subject.isNull())
        {
            return createRemoveDiff();
        }
        if (reference.isNull())
        {
            return createAddDiff();
        }
        return diffFields(reference, subject);
    }

    // Both elements are non-null.
    virtual DiffList diffFields(QSharedPointer<T> reference, QSharedPointer<T> subject) const = 0;

    virtual QString elementType() const = 0;

    virtual DiffList createAddDiff() const { return fixedDiff(ElementDiff::Added); }
    virtual DiffList createRemoveDiff() const { return fixedDiff(ElementDiff::Removed); }
    virtual DiffList createNoChangeDiff() const { return fixedDiff(ElementDiff::Unchanged); }

protected:
    // The one record of the element-specific difference: the reference's name, Modified even
    // when no field text turns out to differ.
    QSharedPointer<ElementDiff> modifiedDiff(const QString& name) const
    {
        auto record = QSharedPointer<ElementDiff>::create(elementType(), name);
        record->setChangeType(ElementDiff::Modified);
        return record;
    }

private:
    DiffList fixedDiff(ElementDiff::ChangeType changeType) const
    {
        auto record = QSharedPointer<ElementDiff>::create(elementType(), QString());
        record->setChangeType(changeType);
        return {record};
    }
};
