#include "FileCopy.h"

#include "SafeFileWriter.h"

#include <QFile>

namespace
{
// Read and written a block at a time, so that a large file is never held whole.
const qint64 BLOCK_SIZE = 1024 * 1024;

bool failWith(QString* reason, const QString& text)
{
    if (reason)
    {
        *reason = text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
    }
    return false;
}
}

bool FileCopy::copy(const QString& source, const QString& target, QString* reason)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
    {
        return failWith(reason, input.errorString());
    }
    SafeFileWriter output(target);
    if (!output.open())
    {
        return failWith(reason, output.reason());
    }
    for (QByteArray block = input.read(BLOCK_SIZE); !block.isEmpty(); block = input.read(BLOCK_SIZE))
    {
        if (!output.write(block))
        {
            return failWith(reason, output.reason());
        }
    }
    if (input.error() != QFileDevice::NoError)
    {
        return failWith(reason, input.errorString());
    }
    if (!output.commit())
    {
        return failWith(reason, output.reason());
    }
    QFile::setPermissions(target, input.permissions());
    return true;
}
