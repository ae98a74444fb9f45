/*
 * Classifies a file name by looking on disk and by matching a URL pattern.
 */
#include "FileLocation.h"

#include <docmodel/common/General.h>
#include <library/UrlPattern.h>

#include <QFileInfo>

bool FileLocation::isUrl(const QString& name)
{
    return !name.isEmpty() && Utils::urlExpression().match(name).hasMatch();
}

bool FileLocation::exists(const QString& xmlPath, const QString& name)
{
    if (name.isEmpty())
    {
        return false;
    }
    const QString path = QFileInfo(name).isAbsolute() ? name : General::getAbsolutePath(xmlPath, name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool FileLocation::isBroken(const QString& xmlPath, const QString& name)
{
    // The pattern is tried only when the disk lookup fails; an empty name fails both and counts as
    // broken.
    return !exists(xmlPath, name) && !isUrl(name);
}
