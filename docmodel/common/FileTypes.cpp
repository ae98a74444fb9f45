/*
 * Checks names against the fixed IP-XACT table and looks up suffixes in the user's settings, where
 * types need not be IP-XACT names.
 */
#include "FileTypes.h"

#include <QFileInfo>
#include <QSettings>

bool FileTypes::isIpXactFileType(const QString& fileType)
{
    for (const char* name : FILE_TYPE_NAMES)
    {
        if (fileType == QLatin1String(name))
        {
            return true;
        }
    }
    return false;
}

QStringList FileTypes::getFileTypes(QSettings& settings, const QString& suffix)
{
    QStringList fileTypes;
    settings.beginGroup(QStringLiteral("FileTypes"));
    const QStringList typeGroups = settings.childGroups();
    for (const QString& fileType : typeGroups)
    {
        // With "c;;h" under a type, the parts are "c" and "h": the suffix "C" finds the type, and
        // an empty suffix finds none.
        const QStringList extensions =
            settings.value(fileType + QStringLiteral("/Extensions")).toString().split(
                QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& extension : extensions)
        {
            if (extension.compare(suffix, Qt::CaseInsensitive) == 0)
            {
                fileTypes.append(fileType);
            }
        }
    }
    // Closes the group opened above, so the caller's settings object returns to its previous
    // group.
    settings.endGroup();
    return fileTypes;
}

QStringList FileTypes::getFileTypes(QSettings& settings, const QFileInfo& file)
{
    return getFileTypes(settings, file.suffix());
}
