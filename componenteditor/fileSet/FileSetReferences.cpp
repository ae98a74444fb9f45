/*
 * Collects the expressions of a file set or file, counts the parameter ids in them and reports
 * each use to a callback. The overloads for model objects gather the strings and hand them to the
 * one that counts.
 */
#include "FileSetReferences.h"

#include <componenteditor/memoryMaps/ReferenceCalculator.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

QStringList FileSetReferences::expressions(const FileSet& fileSet)
{
    QStringList result;
    for (const QSharedPointer<FileBuilder>& builder : *fileSet.getDefaultFileBuilders())
    {
        result.append(builder->getReplaceDefaultFlags());
    }
    for (const QSharedPointer<File>& file : *fileSet.getFiles())
    {
        result.append(expressions(*file));
    }
    return result;
}

QStringList FileSetReferences::expressions(const File& file)
{
    const QSharedPointer<BuildCommand> command = file.getBuildCommand();
    // A file without a build command yields an empty list, on which release() returns early.
    return command ? QStringList({command->getReplaceDefaultFlags()}) : QStringList();
}

void FileSetReferences::release(const QStringList& expressions, QSharedPointer<ParameterFinder> finder,
    const Release& release)
{
    if (!finder || expressions.isEmpty())
    {
        return;
    }
    const QMap<QString, int> references = ReferenceCalculator(finder).countParameterReferences(expressions);
    for (auto it = references.cbegin(); it != references.cend(); ++it)
    {
        // With counts of 2 for one id and 1 for the next, the callback runs three times.
        for (int i = 0; i < it.value(); ++i)
        {
            release(it.key());
        }
    }
}

void FileSetReferences::release(const FileSet& fileSet, QSharedPointer<ParameterFinder> finder,
    const Release& release)
{
    // The qualification is needed because the parameter named release hides the member functions.
    FileSetReferences::release(expressions(fileSet), finder, release);
}

void FileSetReferences::release(const File& file, QSharedPointer<ParameterFinder> finder, const Release& release)
{
    FileSetReferences::release(expressions(file), finder, release);
}
