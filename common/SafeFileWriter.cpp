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
const SideFileName::Marks WRITING_MARKS{QLatin1String(".writing-"), QLatin1String("~w")};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Why the plain file at path may not be replaced, in the file system's words ("Operation not
// permitted."), where the file only says that it is not writable; empty when it may, or when
// there is none. The system says why when the file is opened for appending, which changes nothing
// in it. Only a plain file is opened: one end of a pipe would wait for the other.
QString refusalOf(const QString& path)
{
    const QFileInfo target(path);
    if (!target.isFile() || target.isWritable())
    {
        return QString();
    }
    QFile existing(path);
    if (existing.open(QIODevice::Append))
    {
        existing.close();
        return QString();
    }
    return SystemReason::sentence(existing.errorString());
}

// The file that the descriptor holds, by a name that a link to it may be made from.
QByteArray handleName(int descriptor)
{
    return "/proc/self/fd/" + QByteArray::number(descriptor);
}
}

SafeFileWriter::SafeFileWriter(const QString& path, AtLink atLink):
    path_(path),
    atLink_(atLink)
{
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

QString SafeFileWriter::finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 128; ++hops)
    {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

QString SafeFileWriter::unfinishedFor(const QString& path)
{
    return SideFileName::fileOf(path, WRITING_MARKS);
}

// The temporary file takes the old file's permissions, and no one else may read it until then. A
// link that is replaced itself has no permissions of its own to give, and what it leads to is
// not written.
bool SafeFileWriter::open(QIODevice::OpenMode)
{
    const bool overLink = atLink_ == AtLink::Replace && QFileInfo(path_).isSymLink();
    target_ = overLink ? path_ : finalTarget(path_);
    struct stat standing;
    replacing_ = overLink || ::stat(encoded(target_).constData(), &standing) == 0;
    if (!overLink && !mayReplace(replacing_ && S_ISDIR(standing.st_mode)))
    {
        return false;
    }

    const unsigned int permissions = replacing_ && !overLink ? 0600 : 0666;
    const QByteArray folder = encoded(QFileInfo(target_).absolutePath());
    descriptor_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, permissions);
    // A file system without unnamed files says why only for the named one, as for any other
    // failure: a folder that is not there, a full disk.
    if (descriptor_ < 0 && !openNamed(permissions))
    {
        return false;
    }
    // Held from now until it takes the file's place or goes, before it has a name where it can:
    // no scan names the hidden file of a write that is running as what an ended run left.
    hold_.take(descriptor_);
    // A file system without permissions keeps its own.
    if (replacing_ && !overLink)
    {
        ::fchmod(descriptor_, standing.st_mode & 0777);
    }
    return true;
}

bool SafeFileWriter::mayReplace(bool folder)
{
    reason_ = refusalOf(path_);
    if (!reason_.isEmpty())
    {
        return false;
    }
    if (replacing_ && folder)
    {
        reason_ = tr("Filename refers to a directory.");
        return false;
    }
    if (replacing_ && !QFileInfo(target_).isWritable())
    {
        reason_ = tr("Existing file %1 is not writable.").arg(target_);
        return false;
    }
    return true;
}

bool SafeFileWriter::openNamed(unsigned int permissions)
{
    return takeName([this, permissions](const QByteArray& name) {
        descriptor_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        return descriptor_ >= 0;
    });
}

// A new temporary name is tried where another write took the one before, and a brief one where
// the file's own name leaves no room for the full one.
bool SafeFileWriter::takeName(const std::function<bool(const QByteArray&)>& make)
{
    temporary_ = SideFileName::make(target_, WRITING_MARKS, make);
    if (temporary_.isEmpty())
    {
        fail(errno);
    }
    return !temporary_.isEmpty();
}

// A write that the file system takes only in part gives no reason: the rest is written again,
// until a write takes nothing and says why.
bool SafeFileWriter::write(const QByteArray& content)
{
    if (descriptor_ < 0 || failed_)
    {
        return false;
    }
    qint64 written = 0;
    while (written < content.size())
    {
        const ssize_t taken = ::write(descriptor_, content.constData() + written, size_t(content.size() - written));
        if (taken < 0 && errno == EINTR)
        {
            continue;
        }
        if (taken <= 0)
        {
            fail(taken < 0 ? errno : EIO);
            return false;
        }
        written += taken;
    }
    return true;
}

// The file takes the old one's place only once the disk holds it, and whole: a close may still
// report what a file system without syncs failed to write.
bool SafeFileWriter::commit()
{
    const bool written = descriptor_ >= 0 && !failed_ && sync() && name() && closeFile() && place();
    if (written)
    {
        temporary_.clear();
        madeInPlace_ = false;
    }
    discard();
    return written;
}

// A file system that cannot sync at all says so; its files are as far on the disk as it takes
// them. Any other failure, a write-back error above all, means the disk may not hold the file.
bool SafeFileWriter::sync()
{
    int synced = ::fdatasync(descriptor_);
    while (synced != 0 && errno == EINTR)
    {
        synced = ::fdatasync(descriptor_);
    }
    if (synced == 0 || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP)
    {
        return true;
    }
    fail(errno);
    return false;
}

// An unnamed file is linked where nothing stands in its place at once, which puts it there whole;
// otherwise under its hidden name, from which it replaces the old file.
bool SafeFileWriter::name()
{
    if (!temporary_.isEmpty())
    {
        return true;
    }
    const QByteArray handle = handleName(descriptor_);
    if (!replacing_)
    {
        if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, encoded(target_).constData(), AT_SYMLINK_FOLLOW) == 0)
        {
            madeInPlace_ = true;
            return true;
        }
        if (errno != EEXIST)
        {
            fail(errno);
            return false;
        }
        // Another file took the place since the write began: it is replaced, as it would have
        // been had it stood there.
        replacing_ = true;
    }
    return takeName([&handle](const QByteArray& name) {
        return ::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    });
}

bool SafeFileWriter::closeFile()
{
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
    {
        fail(errno);
    }
    return closed == 0;
}

bool SafeFileWriter::place()
{
    if (temporary_.isEmpty()
        || ::rename(encoded(temporary_).constData(), encoded(target_).constData()) == 0)
    {
        return true;
    }
    fail(errno);
    return false;
}

void SafeFileWriter::fail(int error)
{
    failed_ = true;
    reason_ = SystemReason::of(error);
}

// A file linked in place where nothing stood is the write's own, and goes with it. The hold ends
// once no hidden name is left.
void SafeFileWriter::discard()
{
    if (descriptor_ >= 0)
    {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.isEmpty())
    {
        ::unlink(encoded(temporary_).constData());
        temporary_.clear();
    }
    if (madeInPlace_)
    {
        ::unlink(encoded(target_).constData());
        madeInPlace_ = false;
    }
    hold_.release();
}

QString SafeFileWriter::reason() const
{
    return reason_;
}
