#include "FileRestorePoint.h"

#include "FileHold.h"
#include "SafeFileWriter.h"
#include "SideFileName.h"
#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
const SideFileName::Marks KEPT_MARKS{QLatin1String(".kept-"), QLatin1String("~k")};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Both names lead to one file: the same device and inode, not a copy with equal bytes. A link at
// either name is not followed.
bool sameFile(const QString& one, const QString& other)
{
    struct stat first;
    struct stat second;
    return ::lstat(encoded(one).constData(), &first) == 0 && ::lstat(encoded(other).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The link's text as written, which a relative link keeps.
QString linkText(const QString& path)
{
    QByteArray text(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(encoded(path).constData(), text.data(), size_t(text.size()));
    return length > 0 ? QFile::decodeName(text.left(int(length))) : QString();
}
}

FileRestorePoint::FileRestorePoint(const QString& path):
    path_(path)
{
    const QFileInfo standing(path);
    if (standing.isSymLink())
    {
        link_ = linkText(path);
    }
    target_ = link_.isEmpty() ? path : SafeFileWriter::finalTarget(path);

    struct stat status;
    if (::stat(encoded(target_).constData(), &status) != 0)
    {
        nothingStood_ = errno == ENOENT;
        return;
    }
    if (S_ISDIR(status.st_mode))
    {
        return;
    }
    // Held from before it is kept, so that no scan ever meets the kept file free. A file that
    // cannot be held is kept all the same: a scan that cannot open it either leaves it.
    hold_.take(target_);
    const QByteArray original = encoded(target_);
    kept_ = SideFileName::make(target_, KEPT_MARKS, [&original](const QByteArray& name) {
        return ::link(original.constData(), name.constData()) == 0;
    });
    if (kept_.isEmpty())
    {
        reason_ = tr("File %1 could not be kept to be put back: %2").arg(target_, SystemReason::of(errno));
        valid_ = false;
        hold_.release();
    }
}

// A kept file that could not be put back stays where the user was told it is, held until the
// program ends: it is the user's only copy of the file.
FileRestorePoint::~FileRestorePoint()
{
    if (putBackFailed_ && !kept_.isEmpty())
    {
        hold_.keepForTheRun();
        return;
    }
    dropKept();
}

void FileRestorePoint::dropKept()
{
    if (!kept_.isEmpty())
    {
        ::unlink(encoded(kept_).constData());
        kept_.clear();
    }
    hold_.release();
}

// The file kept is still the one at its place, where no write replaced it: renaming one link of
// a file onto another of the same file changes nothing, and would leave the kept one.
bool FileRestorePoint::stillStanding() const
{
    return sameFile(kept_, target_);
}

bool FileRestorePoint::isValid() const
{
    return valid_;
}

bool FileRestorePoint::restore()
{
    if (!kept_.isEmpty() && stillStanding())
    {
        dropKept();
    }
    else if (!kept_.isEmpty() && !putBack())
    {
        return false;
    }
    else if (nothingStood_ && !removeMadeFile())
    {
        return false;
    }
    if (!link_.isEmpty() && !QFileInfo(path_).isSymLink()
        && ::symlink(encoded(link_).constData(), encoded(path_).constData()) != 0)
    {
        reason_ = tr("The link %1 to %2 could not be put back: %3").arg(path_, link_, SystemReason::of(errno));
        return false;
    }
    return true;
}

bool FileRestorePoint::putBack()
{
    if (::rename(encoded(kept_).constData(), encoded(target_).constData()) != 0)
    {
        reason_ = tr("File %1 could not be put back; it is kept as %2: %3")
            .arg(target_, kept_, SystemReason::of(errno));
        putBackFailed_ = true;
        return false;
    }
    kept_.clear();
    hold_.release();
    return true;
}

QString FileRestorePoint::reason() const
{
    return reason_;
}

// A folder made there is left: it may hold what others put in it since.
bool FileRestorePoint::removeMadeFile()
{
    struct stat status;
    if (::lstat(encoded(target_).constData(), &status) != 0 || S_ISDIR(status.st_mode)
        || ::unlink(encoded(target_).constData()) == 0 || errno == ENOENT)
    {
        return true;
    }
    reason_ = tr("File %1 could not be removed: %2").arg(target_, SystemReason::of(errno));
    return false;
}

QString FileRestorePoint::keptFrom(const QString& path)
{
    return SideFileName::fileOf(path, KEPT_MARKS);
}

// The file asked about is the one judged, whatever another program renames meanwhile.
bool FileRestorePoint::dropUnreplaced(const QString& path)
{
    const QString original = keptFrom(path);
    struct stat kept;
    struct stat standing;
    return !original.isEmpty() && FileHold::isFree(path, &kept)
        && ::lstat(encoded(original).constData(), &standing) == 0 && kept.st_dev == standing.st_dev
        && kept.st_ino == standing.st_ino && ::unlink(encoded(path).constData()) == 0;
}
