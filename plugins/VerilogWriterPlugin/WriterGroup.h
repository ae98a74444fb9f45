#pragma once

#include "Writer.h"

#include <QList>
#include <QSharedPointer>

// Writers rendered in the order in which they were added, followed by one line break when the
// group holds any.
class WriterGroup : public Writer
{
public:
    WriterGroup() = default;

    void add(QSharedPointer<Writer> writer);

    void write(QTextStream& output) const override;

protected:
    QList<QSharedPointer<Writer>> childWriters;
};
