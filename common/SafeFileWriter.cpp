#include "SafeFileWriter.h"

#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// Why the plain file at path may not be replaced, in the file system's words ("Operation not
// permitted."), where the save file only says that it is not writable; empty when it may, or when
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
}

SafeFileWriter::SafeFileWriter(const QString& path):
    file_(path)
{
}

// Unbuffered: the save file's own buffer is written out by the commit, which then takes a failed
// write for a success and puts a shortened file in the old one's place.
bool SafeFileWriter::open(QIODevice::OpenMode mode)
{
    refusal_ = refusalOf(file_.fileName());
    return refusal_.isEmpty() && file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode);
}

// A write that the file system takes only in part gives no reason: the rest is written again,
// until a write takes nothing and says why.
bool SafeFileWriter::write(const QByteArray& content)
{
    qint64 written = 0;
    while (written < content.size())
    {
        const qint64 taken = file_.write(content.constData() + written, content.size() - written);
        if (taken <= 0)
        {
            return false;
        }
        written += taken;
    }
    return true;
}

bool SafeFileWriter::commit()
{
    return file_.commit();
}

QString SafeFileWriter::reason() const
{
    return refusal_.isEmpty() ? SystemReason::sentence(file_.errorString()) : refusal_;
}
