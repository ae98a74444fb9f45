#include "SideFileName.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>

namespace
{
// The length of the unique part of the full name, and of the brief one.
const int FULL_ID_LENGTH = 12;
const int BRIEF_ID_LENGTH = 4;
const int NAME_TRIES = 16;

bool isLowerHex(const QStringRef& text)
{
    for (const QChar digit : text)
    {
        const ushort code = digit.unicode();
        if (!((code >= '0' && code <= '9') || (code >= 'a' && code <= 'f')))
        {
            return false;
        }
    }
    return true;
}

QString nameBeside(const QString& path, QLatin1String mark, int idLength)
{
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + mark
        + QUuid::createUuid().toString(QUuid::Id128).left(idLength);
}

QString fileOfForm(const QString& path, QLatin1String mark, int idLength)
{
    const QFileInfo side(path);
    const QString name = side.fileName();
    const int markAt = name.size() - idLength - mark.size();
    if (markAt < 2 || !name.startsWith(QLatin1Char('.')) || name.midRef(markAt, mark.size()) != mark
        || !isLowerHex(name.midRef(markAt + mark.size())))
    {
        return QString();
    }
    return side.absolutePath() + QLatin1Char('/') + name.mid(1, markAt - 1);
}
}

// The file system says where a name is too long, in bytes of its own encoding: no count of
// characters stands in for that.
QString SideFileName::make(const QString& path, const Marks& marks,
    const std::function<bool(const QByteArray&)>& step)
{
    bool brief = false;
    int error = 0;
    for (int tries = 0; tries < NAME_TRIES; ++tries)
    {
        const QString candidate = brief ? nameBeside(path, marks.brief, BRIEF_ID_LENGTH)
                                        : nameBeside(path, marks.full, FULL_ID_LENGTH);
        if (step(QFile::encodeName(candidate)))
        {
            return candidate;
        }
        error = errno;
        if (error == ENAMETOOLONG && !brief)
        {
            brief = true;
        }
        else if (error != EEXIST)
        {
            break;
        }
    }
    errno = error;
    return QString();
}

QString SideFileName::fileOf(const QString& path, const Marks& marks)
{
    const QString full = fileOfForm(path, marks.full, FULL_ID_LENGTH);
    return full.isEmpty() ? fileOfForm(path, marks.brief, BRIEF_ID_LENGTH) : full;
}
