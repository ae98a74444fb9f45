#pragma once

// The memory this test process holds, for checking that opening a view stays within a bound
// whatever numbers a document carries.

#include <QByteArray>
#include <QFile>
#include <QList>

// The resident memory of this process, in KiB; -1 where the system does not say.
inline qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
    {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("VmRSS:"))
        {
            return line.mid(6).simplified().split(' ').first().toLongLong();
        }
    }
    return -1;
}
