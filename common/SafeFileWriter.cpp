#include "SafeFileWriter.h"

SafeFileWriter::SafeFileWriter(const QString& path):
    file_(path)
{
}

// Unbuffered: the save file's own buffer is written out by the commit, which then takes a failed
// write for a success and puts a shortened file in the old one's place.
bool SafeFileWriter::open(QIODevice::OpenMode mode)
{
    return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode);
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
    const QString text = file_.errorString();
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}
