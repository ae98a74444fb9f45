#include "SideFileName.h"

#include <QFileInfo>
#include <QUuid>

namespace
{
// The length of the name's unique part.
const int ID_LENGTH = 12;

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
}

QString SideFileName::beside(const QString& path, QLatin1String mark)
{
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + mark
        + QUuid::createUuid().toString(QUuid::Id128).left(ID_LENGTH);
}

QString SideFileName::fileOf(const QString& path, QLatin1String mark)
{
    const QFileInfo side(path);
    const QString name = side.fileName();
    const int markAt = name.size() - ID_LENGTH - mark.size();
    if (markAt < 2 || !name.startsWith(QLatin1Char('.')) || name.midRef(markAt, mark.size()) != mark
        || !isLowerHex(name.midRef(markAt + mark.size())))
    {
        return QString();
    }
    return side.absolutePath() + QLatin1Char('/') + name.mid(1, markAt - 1);
}
