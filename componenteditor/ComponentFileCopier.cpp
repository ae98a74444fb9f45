/*
 * Walks the file names of the original component and settles each in one of three ways: skip it,
 * rewrite the copy's reference, or copy the file. Both folders are cleaned in the constructor,
 * since the later tests compare paths as plain text. The original is only read; reference changes
 * go to the copy, and failed copies are collected while the loop carries on.
 */
#include "ComponentFileCopier.h"

#include <common/FileCopy.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>
#include <library/UrlPattern.h>

#include <QDir>
#include <QFileInfo>
#include <QObject>

ComponentFileCopier::ComponentFileCopier(const QString& sourceFolder, const QString& targetFolder) :
    sourceFolder_(QDir::cleanPath(sourceFolder)),
    targetFolder_(QDir::cleanPath(QDir(targetFolder).absolutePath()))
{
}

QStringList ComponentFileCopier::copyFiles(QSharedPointer<const Component> original,
    QSharedPointer<Component> copy) const
{
    QStringList failures;
    // With one shared object, rewriting references would alter the original itself.
    if (original == copy)
    {
        return failures;
    }
    for (const QString& name : getComponentFileNames(original))
    {
        if (isKeptAsWritten(name))
        {
            continue;
        }
        const QString sourcePath = QDir::cleanPath(QDir(sourceFolder_).absoluteFilePath(name));
        if (leavesTarget(name))
        {
            updateFileReference(copy, name, sourcePath);
            continue;
        }
        const QString failure = copyFile(sourcePath, QDir::cleanPath(QDir(targetFolder_).absoluteFilePath(name)));
        if (!failure.isEmpty())
        {
            failures.append(failure);
        }
    }
    return failures;
}

QStringList ComponentFileCopier::getComponentFileNames(QSharedPointer<const Component> component)
{
    QStringList names;
    for (const QSharedPointer<FileSet>& fileSet : *component->getFileSets())
    {
        names.append(fileSet->getFileNames());
    }
    return names;
}

// Stops at the first file set that holds the name; copyFiles() calls this once for each listing,
// so a name listed twice comes here twice.
void ComponentFileCopier::updateFileReference(QSharedPointer<Component> copy, const QString& name,
    const QString& newName)
{
    for (const QSharedPointer<FileSet>& fileSet : *copy->getFileSets())
    {
        if (fileSet->contains(name))
        {
            fileSet->changeFileName(name, newName);
            return;
        }
    }
}

bool ComponentFileCopier::isKeptAsWritten(const QString& name) const
{
    return name.isEmpty() || QFileInfo(name).isAbsolute() || Utils::urlExpression().match(name).hasMatch();
}

bool ComponentFileCopier::leavesTarget(const QString& name) const
{
    // Tested on the raw text, so "a/../b.vhd" counts as leaving although it resolves to a place
    // below the folder.
    if (name.contains(QLatin1String("../")))
    {
        return true;
    }
    const QString targetPath = QDir::cleanPath(QDir(targetFolder_).absoluteFilePath(name));
    // The added slash keeps siblings out: for target "/lib/new", "/lib/new/top.vhd" passes, while
    // "/lib/new2/top.vhd" and "/lib/new" itself count as outside.
    return !targetPath.startsWith(targetFolder_ + QLatin1Char('/'));
}

QString ComponentFileCopier::copyFile(const QString& sourcePath, const QString& targetPath) const
{
    if (QFileInfo::exists(targetPath))
    {
        return QString();
    }
    QString reason;
    if (FileCopy::copyMakingFolders(sourcePath, targetPath, &reason))
    {
        return QString();
    }
    return QObject::tr("The file %1 could not be copied to %2.")
               .arg(QDir::toNativeSeparators(sourcePath), QDir::toNativeSeparators(targetPath)) +
        QLatin1Char(' ') + reason;
}
