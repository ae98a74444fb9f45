/*
 * Collects address areas and finds overlaps among them, either between any two or only between
 * areas of one id. Areas are added first; each query then sorts the stored list by begin, which
 * lets it look forward only and stop early.
 */
#include "MemoryReserve.h"

#include <QObject>

#include <algorithm>

MemoryReserve::MemoryReserve() = default;

MemoryReserve::~MemoryReserve() = default;

void MemoryReserve::addArea(const QString& id, qint64 begin, qint64 end)
{
    reserved_.append(MemoryArea{id, begin, end});
}

void MemoryReserve::sortAreas()
{
    // Stable, so areas with the same begin stay in the order they had, and their messages follow
    // it.
    std::stable_sort(reserved_.begin(), reserved_.end(),
                     [](const MemoryArea& first, const MemoryArea& second)
                     { return first.begin < second.begin; });
}

bool MemoryReserve::hasOverlap()
{
    sortAreas();
    for (int i = 1; i < reserved_.size(); ++i)
    {
        // Neighbours suffice: if an area reaches any later one, it also reaches the next, which
        // begins no later. Ends are included, so 0 to 9 and 9 to 12 overlap, but 0 to 9 and 10 to
        // 12 do not.
        if (reserved_.at(i).begin <= reserved_.at(i - 1).end)
            return true;
    }
    return false;
}

bool MemoryReserve::hasIdDependantOverlap()
{
    sortAreas();
    for (int i = 0; i < reserved_.size(); ++i)
    {
        const MemoryArea& area = reserved_.at(i);
        for (int j = i + 1; j < reserved_.size(); ++j)
        {
            if (reserved_.at(j).id == area.id)
            {
                if (reserved_.at(j).begin <= area.end)
                    return true;
                // Later areas of this id begin no earlier, so they cannot overlap this one either.
                break;
            }
        }
    }
    return false;
}

void MemoryReserve::findErrorsInOverlap(QVector<QString>& errors, const QString& itemType,
                                        const QString& context)
{
    sortAreas();
    for (int i = 0; i < reserved_.size(); ++i)
    {
        const MemoryArea& area = reserved_.at(i);
        // Goes past the neighbour: 0 to 20, 5 to 8 and 10 to 12 give two messages, both for the
        // first area.
        for (int j = i + 1; j < reserved_.size() && reserved_.at(j).begin <= area.end; ++j)
        {
            errors.append(QObject::tr("%1 %2 and %3 overlap within %4")
                              .arg(itemType)
                              .arg(area.id)
                              .arg(reserved_.at(j).id)
                              .arg(context));
        }
    }
}

void MemoryReserve::findErrorsInIdDependantOverlap(QVector<QString>& errors, const QString& itemType,
                                                   const QString& context)
{
    sortAreas();
    for (int i = 0; i < reserved_.size(); ++i)
    {
        const MemoryArea& area = reserved_.at(i);
        for (int j = i + 1; j < reserved_.size() && reserved_.at(j).begin <= area.end; ++j)
        {
            if (reserved_.at(j).id == area.id)
            {
                errors.append(QObject::tr("Multiple definitions of %1 %2 overlap within %3")
                                  .arg(itemType)
                                  .arg(area.id)
                                  .arg(context));
                break;
            }
        }
    }
}
