#include "FileCopy.h"

#include "FolderMaker.h"
#include "RegularFile.h"
#include "SafeFileWriter.h"
#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// Read and written a block at a time, so that a large file is never held whole.
const qint64 BLOCK_SIZE = 1024 * 1024;

bool failWith(QString* reason, const QString& text)
{
    if (reason)
    {
        *reason = SystemReason::sentence(text);
    }
    return false;
}

bool copyThrough(const QString& source, const QString& target, SafeFileWriter::AtLink atLink, QString* reason)
{
    QFile input(source);
    const QString unread = RegularFile::openToRead(input);
    if (!unread.isEmpty())
    {
        return failWith(reason, unread);
    }
    SafeFileWriter output(target, atLink);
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
}

bool FileCopy::copy(const QString& source, const QString& target, QString* reason)
{
    return copyThrough(source, target, SafeFileWriter::AtLink::WriteThrough, reason);
}

bool FileCopy::copyOverLink(const QString& source, const QString& target, QString* reason)
{
    return copyThrough(source, target, SafeFileWriter::AtLink::Replace, reason);
}

// The source is judged first, so that no folder is made for a copy that cannot be.
bool FileCopy::copyMakingFolders(const QString& source, const QString& target, QString* reason)
{
    const QString refusal = RegularFile::refusal(source);
    if (!refusal.isEmpty())
    {
        return failWith(reason, refusal);
    }
    return FolderMaker::make(QFileInfo(target).absolutePath(), reason) && copy(source, target, reason);
}
