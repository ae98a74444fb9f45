#pragma once

// Small elements for the comparator tests, built in code.

#include <docmodel/common/Parameter.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <wizards/comparators/ElementDiff.h>

#include <QSharedPointer>
#include <QStringList>

namespace ComparatorFixtures
{
inline QSharedPointer<Parameter> parameter(const QString& name, const QString& value,
    const QString& description = QString())
{
    auto result = QSharedPointer<Parameter>::create();
    result->setName(name);
    result->setValue(value);
    result->setDescription(description);
    return result;
}

inline QSharedPointer<Port> port(const QString& name, DirectionTypes::Direction direction = DirectionTypes::IN)
{
    return QSharedPointer<Port>::create(name, direction);
}

// A list of ports of these names, all alike.
inline QList<QSharedPointer<Port>> ports(const QStringList& names)
{
    QList<QSharedPointer<Port>> result;
    for (const QString& name : names)
    {
        result.append(port(name));
    }
    return result;
}

// "Modified a" and the like, one entry per record.
inline QStringList describe(const QList<QSharedPointer<ElementDiff>>& diffs)
{
    static const QStringList changes = {"Added", "Removed", "Modified", "Unchanged"};
    QStringList result;
    for (const auto& diff : diffs)
    {
        result.append((diff->getElementType() + " " + changes.at(diff->getChangeType()) + " " + diff->getName())
                          .trimmed());
    }
    return result;
}

// "label: previous -> updated", one entry per changed field.
inline QStringList describeChanges(const ElementDiff& diff)
{
    QStringList result;
    for (const FieldChange& change : diff.getChangeList())
    {
        result.append(change.changedElement + ": " + change.previousValue + " -> " + change.updatedValue);
    }
    return result;
}
}
