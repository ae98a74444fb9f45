#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QString>
#include <QVector>

// Named address areas of one container, with overlap queries. Every query sorts the areas by
// their first address.
class DOCMODEL_EXPORT MemoryReserve
{
public:
    MemoryReserve();
    ~MemoryReserve();

    // The area from begin to end, both included.
    void addArea(const QString& id, qint64 begin, qint64 end);

    bool hasOverlap();
    // Whether two areas with the same id overlap.
    bool hasIdDependantOverlap();

    // One message per overlapping pair, naming first the area that begins first.
    void findErrorsInOverlap(QVector<QString>& errors, const QString& itemType,
                             const QString& context);
    // One message per area overlapped by a later area of the same id.
    void findErrorsInIdDependantOverlap(QVector<QString>& errors, const QString& itemType,
                                        const QString& context);

private:
    struct MemoryArea
    {
        QString id;
        qint64 begin;
        qint64 end;
    };

    void sortAreas();

    QVector<MemoryArea> reserved_;
};
