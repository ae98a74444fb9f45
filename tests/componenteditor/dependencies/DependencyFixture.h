#pragma once

// Helpers the file dependency tests share: a scratch folder of sources beside a component
// folder, file sets, and records in a short text form.

#include <componenteditor/dependencies/FileDependencyModel.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <pluginhost/FileDependencyDesc.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSharedPointer>
#include <QStringList>
#include <QTemporaryDir>

// A scratch folder whose "ip" folder is the component's; files are named relative to it.
class SourceTree
{
public:
    SourceTree() { QDir(dir_.path()).mkpath(QStringLiteral("ip")); }

    // The component's folder, without a trailing "/".
    QString base() const { return dir_.path() + QStringLiteral("/ip"); }
    QString absolute(const QString& relative) const { return QDir::cleanPath(base() + QLatin1Char('/') + relative); }

    void write(const QString& relative, const QByteArray& content = QByteArray("-- source\n")) const
    {
        const QString path = absolute(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    void makeFolder(const QString& relative) const { QDir().mkpath(absolute(relative)); }
    void link(const QString& target, const QString& relative) const { QFile::link(target, absolute(relative)); }

private:
    QTemporaryDir dir_;
};

inline QSharedPointer<Component> newComponent()
{
    return QSharedPointer<Component>(new Component(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"),
        QStringLiteral("ip"), QStringLiteral("core"), QStringLiteral("1.0"))));
}

// A file set of the component holding new files of one type.
inline QSharedPointer<FileSet> addFileSet(const QSharedPointer<Component>& component, const QString& name,
    const QStringList& paths = QStringList(), const QString& fileType = QStringLiteral("vhdlSource"))
{
    QSharedPointer<FileSet> fileSet = component->getFileSet(name);
    if (!fileSet)
    {
        fileSet = QSharedPointer<FileSet>(new FileSet(name));
        component->getFileSets()->append(fileSet);
    }
    for (const QString& path : paths)
    {
        fileSet->addFile(QSharedPointer<File>(new File(path, fileType)));
    }
    return fileSet;
}

inline QList<QSharedPointer<File>> filesNamed(const QSharedPointer<Component>& component, const QString& path)
{
    QList<QSharedPointer<File>> files;
    for (const QSharedPointer<FileSet>& fileSet : *component->getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            if (file->name() == path && !files.contains(file))
            {
                files.append(file);
            }
        }
    }
    return files;
}

// "a -> b" or "a <-> b", with "|description" after it where the record has one.
inline QSharedPointer<FileDependency> record(const QString& text)
{
    QSharedPointer<FileDependency> dependency(new FileDependency());
    const QString description = text.section(QLatin1Char('|'), 1);
    const QString files = text.section(QLatin1Char('|'), 0, 0);
    const bool bidirectional = files.contains(QStringLiteral(" <-> "));
    const QStringList ends = files.split(bidirectional ? QStringLiteral(" <-> ") : QStringLiteral(" -> "));
    dependency->setFile1(ends.value(0));
    dependency->setFile2(ends.value(1));
    dependency->setBidirectional(bidirectional);
    dependency->setDescription(description);
    return dependency;
}

inline QString statusText(FileDependency::Status status)
{
    switch (status)
    {
    case FileDependency::STATUS_ADDED:
        return QStringLiteral("added");
    case FileDependency::STATUS_REMOVED:
        return QStringLiteral("removed");
    default:
        return QStringLiteral("unchanged");
    }
}

// The records as "a -> b [status]" with "|description" where there is one.
inline QStringList recordTexts(const QList<QSharedPointer<FileDependency>>& dependencies)
{
    QStringList texts;
    for (const QSharedPointer<FileDependency>& dependency : dependencies)
    {
        QString text = dependency->getFile1() + (dependency->isBidirectional() ? QStringLiteral(" <-> ")
                                                                               : QStringLiteral(" -> ")) +
            dependency->getFile2() + QStringLiteral(" [") + statusText(dependency->getStatus()) + QLatin1Char(']');
        if (!dependency->getDescription().isEmpty())
        {
            text += QLatin1Char('|') + dependency->getDescription();
        }
        texts.append(text);
    }
    return texts;
}

inline FileDependencyDesc described(const QString& fileName, const QString& description = QString())
{
    FileDependencyDesc dependency;
    dependency.filename = fileName;
    dependency.description = description;
    return dependency;
}

// Folders first (empty ones too), then the files, each under the folder of its path.
inline void buildTree(FileDependencyModel& model, const QSharedPointer<Component>& component, const QStringList& folders,
    const QStringList& files, const QString& fileType = QStringLiteral("vhdlSource"))
{
    model.beginReset();
    for (const QString& folder : folders)
    {
        model.addFolder(folder);
    }
    for (const QString& file : files)
    {
        FileDependencyItem* folder = model.findLocationItem(QFileInfo(file).path());
        if (!folder)
        {
            folder = model.addFolder(QFileInfo(file).path());
        }
        folder->addFile(component, file, fileType, filesNamed(component, file));
    }
    model.endReset();
}

// The paths of the top-level rows, each followed by its files' paths indented by two blanks.
inline QStringList treePaths(const FileDependencyModel& model)
{
    QStringList paths;
    for (const FileDependencyItem* top : model.getRoot()->getChildren())
    {
        paths.append(top->getPath());
        for (const FileDependencyItem* file : top->getChildren())
        {
            paths.append(QStringLiteral("  ") + file->getPath());
        }
    }
    return paths;
}
