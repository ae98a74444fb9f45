#include "FileHold.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Opens the file at the path to read, for its locks only: a named pipe does not wait for its
// writer, a terminal does not become the program's, and a link is not followed.
int openForLocks(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
}

// A lock on the whole file.
struct flock wholeFile(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

bool lock(int descriptor)
{
    struct flock shared = wholeFile(F_RDLCK);
    return ::fcntl(descriptor, F_OFD_SETLK, &shared) == 0;
}

enum class Holding
{
    Free,
    Held,
    // The file system takes no locks, or the file could not be opened to ask.
    Unknown
};

// Whether a lock of another open file holds the file at the path: any hold keeps a lock of one's
// own from the whole file.
Holding holdingOf(const QString& path, struct stat* status)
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
}

FileHold::~FileHold()
{
    release();
}

bool FileHold::take(const QString& path)
{
    release();
    descriptor_ = openForLocks(path);
    if (descriptor_ >= 0 && !lock(descriptor_))
    {
        release();
    }
    return descriptor_ >= 0;
}

// The lock goes with the open file, which a second descriptor of it keeps open after the first
// is closed.
bool FileHold::take(int descriptor)
{
    release();
    if (lock(descriptor))
    {
        descriptor_ = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    }
    return descriptor_ >= 0;
}

void FileHold::release()
{
    if (descriptor_ >= 0)
    {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

// The descriptor stays open, unowned, until the program ends and the system closes it.
void FileHold::keepForTheRun()
{
    descriptor_ = -1;
}

bool FileHold::isHeld(const QString& path)
{
    return holdingOf(path, nullptr) == Holding::Held;
}

bool FileHold::isFree(const QString& path, struct stat* status)
{
    return holdingOf(path, status) == Holding::Free;
}
