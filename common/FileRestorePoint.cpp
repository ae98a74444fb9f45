#include "FileRestorePoint.h"

#include "SafeFileWriter.h"
#include "SideFileName.h"
#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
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

// Opens the file at the path to read, for its locks only: a named pipe does not wait for its
// writer, a terminal does not become the program's, and a link is not followed.
int openForLocks(const QString& path)
{
    return ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
}

// A lock on the whole file that goes with the open file, not with the process: no other
// descriptor's close ends it, and another descriptor of this program, as of any other, sees it.
struct flock wholeFile(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

enum class Holding
{
    Free,
    Held,
    // The file system takes no locks, or the file could not be opened to ask.
    Unknown
};

// Whether a lock of another open file holds the file at the path.
Holding holdingOf(const QString& path, struct stat* status = nullptr)
{
    const int descriptor = openForLocks(path);
    if (descriptor < 0)
    {
        return Holding::Unknown;
    }
    struct flock probe = wholeFile(F_WRLCK);
    Holding holding = Holding::Unknown;
    if (::fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && (!status || ::fstat(descriptor, status) == 0))
    {
        holding = probe.l_type == F_UNLCK ? Holding::Free : Holding::Held;
    }
    ::close(descriptor);
    return holding;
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
    hold();
    const QByteArray original = encoded(target_);
    kept_ = SideFileName::make(target_, KEPT_MARKS, [&original](const QByteArray& name) {
        return ::link(original.constData(), name.constData()) == 0;
    });
    if (kept_.isEmpty())
    {
        reason_ = tr("File %1 could not be kept to be put back: %2").arg(target_, SystemReason::of(errno));
        valid_ = false;
        release();
    }
}

// The file is held from before it is kept until it is dropped or put back, so that no scan, of
// this program or of another one on the same folder, takes the kept file for what a run that
// ended left, and drops it while it is still the file at its place. A file that cannot be opened
// to be held is kept all the same: a scan that cannot open it either leaves it.
void FileRestorePoint::hold()
{
    holder_ = openForLocks(target_);
    struct flock lock = wholeFile(F_RDLCK);
    if (holder_ >= 0 && ::fcntl(holder_, F_OFD_SETLK, &lock) != 0)
    {
        release();
    }
}

void FileRestorePoint::release()
{
    if (holder_ >= 0)
    {
        ::close(holder_);
        holder_ = -1;
    }
}

FileRestorePoint::~FileRestorePoint()
{
    dropKept();
}

void FileRestorePoint::dropKept()
{
    if (!kept_.isEmpty())
    {
        ::unlink(encoded(kept_).constData());
        kept_.clear();
    }
    release();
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
    else if (!kept_.isEmpty())
    {
        if (::rename(encoded(kept_).constData(), encoded(target_).constData()) != 0)
        {
            reason_ = tr("File %1 could not be put back; it is kept as %2: %3")
                .arg(target_, kept_, SystemReason::of(errno));
            return false;
        }
        kept_.clear();
        release();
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

bool FileRestorePoint::isHeld(const QString& path)
{
    return holdingOf(path) == Holding::Held;
}

// The file asked about is the one judged, whatever another program renames meanwhile.
bool FileRestorePoint::dropUnreplaced(const QString& path)
{
    const QString original = keptFrom(path);
    struct stat kept;
    struct stat standing;
    return !original.isEmpty() && holdingOf(path, &kept) == Holding::Free
        && ::lstat(encoded(original).constData(), &standing) == 0 && kept.st_dev == standing.st_dev
        && kept.st_ino == standing.st_ino && ::unlink(encoded(path).constData()) == 0;
}
