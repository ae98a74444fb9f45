#pragma once

#include "Range.h"

#include <QSharedPointer>
#include <QStringList>

// A part of a port: a range and a list of index expressions.
class DOCMODEL_EXPORT PartSelect
{
public:
    PartSelect(const QString& leftRange = QString(), const QString& rightRange = QString());
    // Copies the indices into a new list.
    PartSelect(const PartSelect& other);
    // Keeps this index list object, refilled with the source's indices.
    PartSelect& operator=(const PartSelect& other);
    virtual ~PartSelect();

    QString getLeftRange() const;
    void setLeftRange(const QString& leftRange);
    QString getRightRange() const;
    void setRightRange(const QString& rightRange);

    QSharedPointer<QStringList> getIndices() const;
    void setIndices(QSharedPointer<QStringList> indices);

private:
    Range range_;
    QSharedPointer<QStringList> indices_;
};
