#include "FileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

FileStamp FileStamp::of(const QString& path, const QByteArray& content)
{
    FileStamp stamp;
    stamp.path_ = path;
    stamp.size_ = content.size();
    stamp.hash_ = hashOf(content);
    return stamp;
}

bool FileStamp::isNull() const
{
    return path_.isEmpty();
}

QString FileStamp::path() const
{
    return path_;
}

bool FileStamp::fileChanged() const
{
    const QFileInfo now(path_);
    if (!now.exists() || now.isDir())
    {
        return false;
    }
    if (now.size() != size_)
    {
        return true;
    }
    QFile file(path_);
    return !file.open(QIODevice::ReadOnly) || hashOf(file.readAll()) != hash_;
}

// Stamps are compared within one run of the program only. With a seed, Qt hashes bytes as a
// CRC-32C where the processor computes one, so every read of the library can afford it.
uint FileStamp::hashOf(const QByteArray& content)
{
    return qHash(content, 0x9e3779b9u);
}
