#include "FolderMaker.h"

#include "SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace
{
bool isFolder(const QByteArray& path)
{
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder made, or the error number of why not; a file in the folder's place is "not a
// directory", as the system says of a path that leads through one.
bool makeOne(const QByteArray& path, int& error)
{
    if (::mkdir(path.constData(), 0777) == 0)
    {
        return true;
    }
    error = errno;
    if (error == EEXIST)
    {
        error = ENOTDIR;
        return isFolder(path);
    }
    return false;
}

// Makes the folder, making the folders above it first where they are missing.
bool makeFolder(const QByteArray& path, int& error)
{
    if (makeOne(path, error))
    {
        return true;
    }
    const int slash = path.lastIndexOf('/');
    return error == ENOENT && slash > 0 && makeFolder(path.left(slash), error) && makeOne(path, error);
}
}

bool FolderMaker::make(const QString& path, QString* reason)
{
    int error = ENOENT;
    if (!path.isEmpty() && makeFolder(QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())), error))
    {
        return true;
    }
    if (reason)
    {
        *reason = SystemReason::of(error);
    }
    return false;
}

QStringList FolderMaker::missing(const QString& path)
{
    QStringList folders;
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(folder))
    {
        folders.append(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
        {
            break;
        }
        folder = parent;
    }
    return folders;
}
