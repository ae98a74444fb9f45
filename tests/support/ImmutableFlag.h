#pragma once

// Files and folders made immutable (chattr +i), which stops the superuser too, who runs the tests
// on the build machines, and made mutable again when the object goes. Not every file system keeps
// the flag, and setting it takes a capability of the superuser: a test that cannot set it skips.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class ImmutableFlag
{
public:
    ImmutableFlag() = default;
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;

    ~ImmutableFlag()
    {
        for (const QString& path : paths_)
        {
            change(path, false);
        }
    }

    // True when the file or folder is immutable now, and nothing can be written to it.
    bool set(const QString& path)
    {
        if (!change(path, true))
        {
            return false;
        }
        paths_.append(path);
        if (writable(path))
        {
            failure_ = QStringLiteral("the file system of %1 does not keep the immutable flag").arg(path);
            return false;
        }
        return true;
    }

    // Why the flag could not be set, for the test's skip message.
    QString failure() const
    {
        return QStringLiteral("No immutable file can be made (chattr +i): ") + failure_ + QLatin1Char('.');
    }

    // A folder whose file system keeps the flag, to make temporary folders in: the system's
    // temporary folder, else the test program's own; empty when neither does.
    static QString capableFolder()
    {
        for (const QString& folder : {QDir::tempPath(), QCoreApplication::applicationDirPath()})
        {
            const QString probe = folder + QStringLiteral("/immutable-probe-") + QString::number(getpid());
            QFile file(probe);
            if (!file.open(QIODevice::WriteOnly))
            {
                continue;
            }
            file.close();
            bool holds = false;
            {
                ImmutableFlag flag;
                holds = flag.set(probe);
            }
            QFile::remove(probe);
            if (holds)
            {
                return folder;
            }
        }
        return QString();
    }

private:
    bool change(const QString& path, bool immutable)
    {
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (descriptor < 0)
        {
            failure_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        int flags = 0;
        bool changed = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        if (changed)
        {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            changed = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!changed)
        {
            failure_ = QString::fromLocal8Bit(std::strerror(errno));
        }
        ::close(descriptor);
        return changed;
    }

    static bool writable(const QString& path)
    {
        if (QFileInfo(path).isDir())
        {
            QFile inside(path + QStringLiteral("/immutable-check"));
            const bool created = inside.open(QIODevice::WriteOnly);
            inside.remove();
            return created;
        }
        QFile file(path);
        return file.open(QIODevice::Append);
    }

    QStringList paths_;
    QString failure_;
};
