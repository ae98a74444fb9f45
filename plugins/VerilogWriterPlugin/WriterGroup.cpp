/*
 * Forwards rendering to each stored writer in turn; an empty group leaves the stream untouched,
 * without even a line break.
 */
#include "WriterGroup.h"

#include <QTextStream>

void WriterGroup::add(QSharedPointer<Writer> writer)
{
    childWriters.append(writer);
}

void WriterGroup::write(QTextStream& output) const
{
    for (const QSharedPointer<Writer>& child : childWriters)
    {
        child->write(output);
    }

    if (!childWriters.isEmpty())
    {
        output << Qt::endl;
    }
}
