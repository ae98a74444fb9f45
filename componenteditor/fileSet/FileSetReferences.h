#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class File;
class FileSet;
class ParameterFinder;

// The parameter references that a file set or a file carries in its expressions, released when
// it leaves the component so that the usage counts of the parameters stay right.
class FileSetReferences
{
public:
    using Release = std::function<void(const QString& id)>;

    // The default builders' expressions and those of every file's build command.
    static QStringList expressions(const FileSet& fileSet);
    static QStringList expressions(const File& file);

    // Calls release once per occurrence of each id, ids in ascending order.
    static void release(const QStringList& expressions, QSharedPointer<ParameterFinder> finder,
        const Release& release);
    static void release(const FileSet& fileSet, QSharedPointer<ParameterFinder> finder, const Release& release);
    static void release(const File& file, QSharedPointer<ParameterFinder> finder, const Release& release);
};
