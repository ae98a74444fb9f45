/*
 * Keeps a file set's groups, files, default builders, dependencies and functions in lists behind
 * shared pointers. The getters hand out those pointers, not copies, so a caller that edits a
 * returned list edits the file set itself. Files are identified by path: contains, changeFileName
 * and removal go through indexOfPath and act on the first match, while addFile with a path
 * searches from the end. The file list may hold null entries, which the lookups skip. Commands and
 * flags for a file come from findBuilderFor, which matches its types against the default builders.
 */
#include <docmodel/component/FileSet.h>

#include <docmodel/component/File.h>
#include <docmodel/component/Function.h>
#include <docmodel/component/ListCopy.h>

#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/FileTypes.h>
#include <docmodel/common/UserCollator.h>

#include <QCollator>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace
{
    // FileSetReader looks for an element of this same name when it reads the id, so the two texts
    // must agree.
    const QString FILE_SET_ID_EXTENSION = QStringLiteral("corvena:fileSetId");
}

// Creates the lists up front, because the other methods dereference them without a null check.
FileSet::FileSet(const QString& name, const QString& group) :
    NameGroup(name, QString(), QString()),
    Extendable(),
    groups_(new QStringList()),
    files_(new QList<QSharedPointer<File> >()),
    defaultFileBuilders_(new QList<QSharedPointer<FileBuilder> >()),
    dependencies_(new QStringList()),
    functions_(new QList<QSharedPointer<Function> >())
{
    // An empty group adds no entry here, so a default file set has no groups, whereas setGroups
    // with an empty text stores one empty entry.
    if (!group.isEmpty())
    {
        groups_->append(group);
    }
}

// The new object gets lists of its own before copyFrom runs, since copyFrom writes into existing
// lists. Sharing the other set's pointers instead would make an edit in one set show up in both.
FileSet::FileSet(const FileSet& other) :
    NameGroup(other),
    Extendable(other),
    groups_(new QStringList()),
    files_(new QList<QSharedPointer<File> >()),
    defaultFileBuilders_(new QList<QSharedPointer<FileBuilder> >()),
    dependencies_(new QStringList()),
    functions_(new QList<QSharedPointer<Function> >())
{
    copyFrom(other);
}

FileSet& FileSet::operator=(const FileSet& other)
{
    // Assigning a set to itself must change nothing; without the test copyFrom would use the same
    // lists as source and target.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        copyFrom(other);
    }
    return *this;
}

FileSet::~FileSet() = default;

// Covers the lists only; the callers copy the name group and the extensions through the base
// classes. Text lists are copied by value, while lists of objects go through ListCopy. A new list
// field has to be added here as well as in both constructors.
void FileSet::copyFrom(const FileSet& other)
{
    *groups_ = *other.groups_;
    *dependencies_ = *other.dependencies_;
    ListCopy::replaceWithCopies(other.files_, files_);
    ListCopy::replaceWithCopies(other.defaultFileBuilders_, defaultFileBuilders_);
    ListCopy::replaceWithCopies(other.functions_, functions_);
}

QSharedPointer<QStringList> FileSet::getGroups() const
{
    return groups_;
}

void FileSet::setGroups(QSharedPointer<QStringList> groups)
{
    ListCopy::emptyAndReplace(groups_, groups);
}

void FileSet::setGroups(const QString& group)
{
    groups_->clear();
    groups_->append(group);
}

QSharedPointer<QList<QSharedPointer<File> > > FileSet::getFiles() const
{
    return files_;
}

void FileSet::setFiles(QSharedPointer<QList<QSharedPointer<File> > > files)
{
    ListCopy::emptyAndReplace(files_, files);
}

QSharedPointer<QList<QSharedPointer<FileBuilder> > > FileSet::getDefaultFileBuilders() const
{
    return defaultFileBuilders_;
}

void FileSet::setDefaultFileBuilders(QSharedPointer<QList<QSharedPointer<FileBuilder> > > builders)
{
    ListCopy::emptyAndReplace(defaultFileBuilders_, builders);
}

QSharedPointer<QStringList> FileSet::getDependencies() const
{
    return dependencies_;
}

void FileSet::setDependencies(QSharedPointer<QStringList> dependencies)
{
    ListCopy::emptyAndReplace(dependencies_, dependencies);
}

// Does not look for the path first, so a dependency added twice is listed twice.
void FileSet::addDependency(const QString& path)
{
    dependencies_->append(path);
}

QSharedPointer<QList<QSharedPointer<Function> > > FileSet::getFunctions() const
{
    return functions_;
}

void FileSet::setFunctions(QSharedPointer<QList<QSharedPointer<Function> > > functions)
{
    ListCopy::emptyAndReplace(functions_, functions);
}

QSharedPointer<File> FileSet::addFile(const QString& path, QSettings& settings)
{
    QSharedPointer<File> result;
    // Walks backwards and stops at the first hit, so with several files of one path the last one
    // wins, unlike indexOfPath, which gives the first.
    for (auto file = files_->crbegin(); file != files_->crend() && !result; ++file)
    {
        if (*file && (*file)->name() == path)
        {
            result = *file;
        }
    }

    if (!result)
    {
        result = QSharedPointer<File>(new File(path));
        files_->append(result);
    }

    // Applies to a file that was already listed as well as to a new one. suffix() is the part
    // after the last dot, so "rtl/core.pkg.vhd" is looked up as "vhd".
    for (const QString& fileType : FileTypes::getFileTypes(settings, QFileInfo(path).suffix()))
    {
        result->addFileType(fileType);
    }
    return result;
}

void FileSet::addFile(QSharedPointer<File> file)
{
    if (!file)
    {
        return;
    }

    // Removing before appending keeps the path from being doubled. If this very file is already
    // listed, the effect is to move it to the end; the parameter keeps it alive meanwhile.
    removeFile(file->name());
    files_->append(file);
}

// The file is in the list before the caller has filled it in, so its path should be set before
// lookups by path are expected to find it.
QSharedPointer<File> FileSet::createFile()
{
    QSharedPointer<File> file(new File());
    files_->append(file);
    return file;
}

// Compares logical names, not paths, and returns a null pointer when none matches, so the caller
// must check the result.
QSharedPointer<File> FileSet::getFile(const QString& logicalName) const
{
    for (const QSharedPointer<File>& file : *files_)
    {
        if (file && file->getLogicalName() == logicalName)
        {
            return file;
        }
    }
    return QSharedPointer<File>();
}

bool FileSet::contains(const QString& path) const
{
    return indexOfPath(path) >= 0;
}

void FileSet::changeFileName(const QString& oldPath, const QString& newPath)
{
    int index = indexOfPath(oldPath);
    if (index >= 0)
    {
        // The same File object is renamed in place, so it keeps its position and pointers to it
        // stay valid. An unknown old path changes nothing.
        files_->at(index)->setName(newPath);
    }
}

void FileSet::removeFile(const QString& path)
{
    int index = indexOfPath(path);
    if (index >= 0)
    {
        files_->removeAt(index);
    }
}

// Works by path and not by pointer, so an equal-named copy is enough to remove the listed file.
void FileSet::removeFile(QSharedPointer<File> file)
{
    if (file)
    {
        removeFile(file->name());
    }
}

void FileSet::clearFiles()
{
    files_->clear();
}

QStringList FileSet::getFilePaths() const
{
    QStringList paths;
    for (const QSharedPointer<File>& file : *files_)
    {
        if (file)
        {
            paths.append(file->name());
        }
    }
    return paths;
}

// Gives the full stored paths, such as "rtl/top.v", and not bare file names.
QStringList FileSet::getFileNames() const
{
    return getFilePaths();
}

QStringList FileSet::getFileNames(const QStringList& fileTypes) const
{
    QStringList paths;
    for (const QSharedPointer<File>& file : *files_)
    {
        if (file && file->matchesFileType(fileTypes))
        {
            paths.append(file->name());
        }
    }
    return paths;
}

QStringList FileSet::findFilesByFileType(const QString& fileType) const
{
    return getFileNames(QStringList(fileType));
}

QList<QSharedPointer<File> > FileSet::getRTLFiles() const
{
    QList<QSharedPointer<File> > rtlFiles;
    for (const QSharedPointer<File>& file : *files_)
    {
        if (file && file->isRTLFile())
        {
            rtlFiles.append(file);
        }
    }
    return rtlFiles;
}

// Each logical name of a VHDL file is listed once, at its first appearance: files with the names
// work, ieee_ext, work give work, ieee_ext. Files with an empty logical name are left out.
QStringList FileSet::getVhdlLibraryNames() const
{
    QStringList libraries;
    for (const QSharedPointer<File>& file : *files_)
    {
        if (file && file->isVhdlFile() && !file->getLogicalName().isEmpty() &&
            !libraries.contains(file->getLogicalName()))
        {
            libraries.append(file->getLogicalName());
        }
    }
    return libraries;
}

QString FileSet::getDefaultCommand(QSharedPointer<File> file) const
{
    QSharedPointer<FileBuilder> builder = findBuilderFor(file);
    return builder ? builder->getCommand() : QString();
}

QString FileSet::getDefaultFlags(QSharedPointer<File> file) const
{
    QSharedPointer<FileBuilder> builder = findBuilderFor(file);
    return builder ? builder->getFlags() : QString();
}

// For a file with the types A, B and builders listed for B and then A, the builder for A is
// returned, because the file's types form the outer loop. The search ends at the first match even
// if that builder's command or flags are empty, so getDefaultCommand and getDefaultFlags do not
// fall through to a later builder.
QSharedPointer<FileBuilder> FileSet::findBuilderFor(QSharedPointer<File> file) const
{
    if (!file)
    {
        return QSharedPointer<FileBuilder>();
    }

    for (const QString& fileType : *file->getFileTypes())
    {
        for (const QSharedPointer<FileBuilder>& builder : *defaultFileBuilders_)
        {
            if (builder && builder->hasFileType(fileType))
            {
                return builder;
            }
        }
    }
    return QSharedPointer<FileBuilder>();
}

void FileSet::sortFiles()
{
    QCollator collator = UserCollator::create();
    collator.setNumericMode(true);

    // The names are worked out once, not at every comparison.
    QList<std::pair<QString, QSharedPointer<File> > > named;
    named.reserve(files_->size());
    for (const QSharedPointer<File>& file : *files_)
    {
        // A null entry gets an empty name as its key, so the comparison never dereferences it and
        // the entry stays in the list. The directory is not part of the key: "tb/a.v" sorts as
        // "a.v".
        named.append(std::make_pair(file ? QFileInfo(file->name()).fileName() : QString(), file));
    }

    // Stability matters for files with equal names in different directories: "rtl/top.v" and
    // "tb/top.v" keep their earlier relative order.
    std::stable_sort(named.begin(), named.end(),
        [&collator](const std::pair<QString, QSharedPointer<File> >& first,
                    const std::pair<QString, QSharedPointer<File> >& second)
        {
            return collator.compare(first.first, second.first) < 0;
        });

    // Refills the existing list, so pointers from an earlier getFiles see the new order. The files
    // survive the clearing because the pairs hold them too.
    files_->clear();
    for (const std::pair<QString, QSharedPointer<File> >& entry : named)
    {
        files_->append(entry.second);
    }
}

// Each path should be given once, since a repeated path adds its files again. Several files of one
// path are all kept, in their present order.
void FileSet::sortFiles(const QStringList& paths)
{
    QSharedPointer<QList<QSharedPointer<File> > > sorted(new QList<QSharedPointer<File> >());
    for (const QString& path : paths)
    {
        for (const QSharedPointer<File>& file : *files_)
        {
            if (file && file->name() == path)
            {
                sorted->append(file);
            }
        }
    }
    // The pointer itself is replaced, so a list fetched earlier through getFiles keeps the old
    // contents and is no longer tied to this set.
    files_ = sorted;
}

QString FileSet::getFileSetId() const
{
    for (const QSharedPointer<VendorExtension>& extension : *getVendorExtensions())
    {
        if (extension && extension->type() == FILE_SET_ID_EXTENSION)
        {
            // The first extension of this type decides. If it is not a CorvenaValue the id is
            // reported as empty, with no search further on.
            QSharedPointer<CorvenaValue> id = extension.dynamicCast<CorvenaValue>();
            return id ? id->value() : QString();
        }
    }
    return QString();
}

// Removes the existing ids before adding one, so at most one is left afterwards. An empty id
// therefore just deletes the identifier.
void FileSet::setFileSetId(const QString& id)
{
    QSharedPointer<QList<QSharedPointer<VendorExtension> > > extensions = getVendorExtensions();
    extensions->erase(std::remove_if(extensions->begin(), extensions->end(),
        [](const QSharedPointer<VendorExtension>& extension)
        {
            return extension && extension->type() == FILE_SET_ID_EXTENSION;
        }), extensions->end());

    if (!id.isEmpty())
    {
        extensions->append(QSharedPointer<VendorExtension>(new CorvenaValue(FILE_SET_ID_EXTENSION, id)));
    }
}

// Returns the index of the first file with the path, or -1, which callers test for before they
// index the list.
int FileSet::indexOfPath(const QString& path) const
{
    for (int i = 0; i < files_->size(); ++i)
    {
        if (files_->at(i) && files_->at(i)->name() == path)
        {
            return i;
        }
    }
    return -1;
}
