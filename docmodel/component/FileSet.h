#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class File;
class FileBuilder;
class Function;
class QSettings;

// A named collection of a component's files with their default builders, dependencies and
// functions. Its identifier is kept as the vendor extension "corvena:fileSetId".
class DOCMODEL_EXPORT FileSet : public NameGroup, public Extendable
{
public:
    explicit FileSet(const QString& name = QString(), const QString& group = QString());
    FileSet(const FileSet& other);
    FileSet& operator=(const FileSet& other);
    ~FileSet() override;

    QSharedPointer<QStringList> getGroups() const;
    void setGroups(QSharedPointer<QStringList> groups);
    // The groups become exactly this one text, also when it is empty.
    void setGroups(const QString& group);

    QSharedPointer<QList<QSharedPointer<File> > > getFiles() const;
    void setFiles(QSharedPointer<QList<QSharedPointer<File> > > files);

    QSharedPointer<QList<QSharedPointer<FileBuilder> > > getDefaultFileBuilders() const;
    void setDefaultFileBuilders(QSharedPointer<QList<QSharedPointer<FileBuilder> > > builders);

    QSharedPointer<QStringList> getDependencies() const;
    void setDependencies(QSharedPointer<QStringList> dependencies);
    void addDependency(const QString& path);

    QSharedPointer<QList<QSharedPointer<Function> > > getFunctions() const;
    void setFunctions(QSharedPointer<QList<QSharedPointer<Function> > > functions);

    // The last file of the path, or a new one appended; either way given the types that the
    // settings name for the path's suffix.
    QSharedPointer<File> addFile(const QString& path, QSettings& settings);
    // Replaces the first file of the same path and puts the new file last.
    void addFile(QSharedPointer<File> file);
    QSharedPointer<File> createFile();

    // The first file with this logical name.
    QSharedPointer<File> getFile(const QString& logicalName) const;
    bool contains(const QString& path) const;
    void changeFileName(const QString& oldPath, const QString& newPath);
    void removeFile(const QString& path);
    void removeFile(QSharedPointer<File> file);
    void clearFiles();

    QStringList getFilePaths() const;
    QStringList getFileNames() const;
    // The paths of the files that have any of the types.
    QStringList getFileNames(const QStringList& fileTypes) const;
    QStringList findFilesByFileType(const QString& fileType) const;
    QList<QSharedPointer<File> > getRTLFiles() const;
    QStringList getVhdlLibraryNames() const;

    // Decided by the file's type order first, then by the builders' order.
    QString getDefaultCommand(QSharedPointer<File> file) const;
    QString getDefaultFlags(QSharedPointer<File> file) const;

    // Sorts the file list in place by file name, numbers by value (a2.v before a10.v).
    void sortFiles();
    // Holds a new list with the files of the given paths in that order; other files are dropped.
    void sortFiles(const QStringList& paths);

    QString getFileSetId() const;
    void setFileSetId(const QString& id);

private:
    void copyFrom(const FileSet& other);
    QSharedPointer<FileBuilder> findBuilderFor(QSharedPointer<File> file) const;
    int indexOfPath(const QString& path) const;

    QSharedPointer<QStringList> groups_;
    QSharedPointer<QList<QSharedPointer<File> > > files_;
    QSharedPointer<QList<QSharedPointer<FileBuilder> > > defaultFileBuilders_;
    QSharedPointer<QStringList> dependencies_;
    QSharedPointer<QList<QSharedPointer<Function> > > functions_;
};
