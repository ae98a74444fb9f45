#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Copies a folder with everything below it; false when a file could not be copied.
inline bool copyFolder(const QString& source, const QString& target)
{
    QDir().mkpath(target);
    const QDir from(source);
    for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString destination = target + QLatin1Char('/') + entry.fileName();
        const bool copied = entry.isDir() ? copyFolder(entry.absoluteFilePath(), destination)
                                          : QFile::copy(entry.absoluteFilePath(), destination);
        if (!copied)
        {
            return false;
        }
    }
    return true;
}
