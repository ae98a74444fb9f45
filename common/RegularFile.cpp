/*
 * Judges a path by the file type that stat reports, and opens it only after that check passed. In
 * both functions an empty string means success.
 */
#include "RegularFile.h"

#include "SystemReason.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

QString RegularFile::refusal(const QString& path)
{
    struct stat status;
    // stat follows links, so a dangling link fails here with the reason for a missing file.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
    {
        return SystemReason::of(errno);
    }
    if (S_ISREG(status.st_mode))
    {
        return QString();
    }
    if (S_ISDIR(status.st_mode))
    {
        return SystemReason::of(EISDIR);
    }
    if (S_ISFIFO(status.st_mode))
    {
        return tr("Is a named pipe, not a regular file.");
    }
    if (S_ISSOCK(status.st_mode))
    {
        return tr("Is a socket, not a regular file.");
    }
    // With links followed, a character or block device remains.
    return tr("Is a device, not a regular file.");
}

QString RegularFile::openToRead(QFile& file, QIODevice::OpenMode mode)
{
    const QString why = refusal(file.fileName());
    if (!why.isEmpty())
    {
        return why;
    }
    return file.open(mode) ? QString() : SystemReason::sentence(file.errorString());
}
