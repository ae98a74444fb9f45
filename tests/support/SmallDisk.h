#pragma once

// A file system of a few pages mounted on a folder, so that a write fills it up, or that is then
// made read-only; only the superuser can mount one, and a test without it skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

class SmallDisk
{
public:
    ~SmallDisk()
    {
        if (mounted_)
        {
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        }
    }

    bool mount(const QString& folder, int kilobytes)
    {
        folder_ = folder;
        kilobytes_ = kilobytes;
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
        return mounted_;
    }

    // Mounts the file system again read-only, with what was written on it: nothing more can be
    // written or made there, by the superuser neither.
    bool makeReadOnly()
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes_) + "k";
        return mounted_
            && ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   options.constData()) == 0;
    }

    // Writes a file as large as the space left allows, less the bytes to keep free (whole pages).
    void fill(const QString& path, qint64 keep = 0)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'f');
        qint64 written = 0;
        for (qint64 taken = file.write(block); taken > 0; taken = file.write(block))
        {
            written += taken;
        }
        if (keep > 0)
        {
            file.resize(qMax<qint64>(0, written - keep));
        }
    }

private:
    QString folder_;
    int kilobytes_ = 0;
    bool mounted_ = false;
};
