#include "EmptyFolderCleanup.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}

// Locations are compared as cleaned absolute paths followed by a separator, so ".../lib" does
// not hold ".../lib-old" and relative or slash-ended locations compare like the scan reads them.
EmptyFolderCleanup::EmptyFolderCleanup(const QStringList& locations)
{
    for (const QString& location : locations)
    {
        if (!location.trimmed().isEmpty())
        {
            locations_.append(cleanAbsolute(location));
        }
    }
}

bool EmptyFolderCleanup::isInsideLibrary(const QString& folder) const
{
    const QString path = cleanAbsolute(folder);
    for (const QString& location : locations_)
    {
        const QString prefix = location.endsWith(QLatin1Char('/')) ? location : location + QLatin1Char('/');
        if (path != location && path.startsWith(prefix))
        {
            return true;
        }
    }
    return false;
}

void EmptyFolderCleanup::clean(const QString& folder) const
{
    QString current = cleanAbsolute(folder);
    while (isInsideLibrary(current))
    {
        QDir dir(current);
        if (!dir.exists() || !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        {
            return;
        }
        const QString parent = QFileInfo(current).absolutePath();
        if (!QDir(parent).rmdir(QFileInfo(current).fileName()))
        {
            return;
        }
        current = parent;
    }
}
