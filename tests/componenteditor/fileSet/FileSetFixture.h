/*
 * Gives the file set tests a component that really lies on disk, together with the library,
 * finder, parser and formatter that the models and editors ask for. The constructor makes the
 * folders first, then registers the component with its file set and parameter, and builds the
 * expression services on top of it. Tests then add entries with addFile() and real files with
 * write(); the two are independent, so an entry without a file stands for a missing one.
 */
#pragma once

#include "support/FakeLibrary.h"

#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterCache.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// A library whose component lies in a temporary folder, so that file paths resolve on disk.
class FolderLibrary : public FakeLibrary
{
public:
    // An empty folder makes both path queries answer an empty string although the library still
    // contains the component, which is how a test gets a component without a place on disk.
    explicit FolderLibrary(const QString& folder) : folder_(folder) {}
    QString getPath(const VLNV& vlnv) override
    {
        return contains(vlnv) && !folder_.isEmpty() ? folder_ + QStringLiteral("/timer.xml") : QString();
    }
    QString getDirectoryPath(const VLNV& vlnv) override { return contains(vlnv) ? folder_ : QString(); }

private:
    QString folder_;
};

// A component in a temporary folder with one file set, a parameter and the expression services.
struct FileSetFixture
{
    QTemporaryDir folder;
    // Reads folder.path(), so the temporary folder has to be declared before the library.
    FolderLibrary library{folder.path() + QStringLiteral("/ip")};
    QSharedPointer<Component> component;
    QSharedPointer<FileSet> fileSet{new FileSet(QStringLiteral("rtl"))};
    QSharedPointer<Parameter> width{new Parameter()};
    QSharedPointer<ParameterFinder> finder;
    QSharedPointer<ExpressionParser> parser;
    QSharedPointer<ExpressionFormatter> formatter;

    FileSetFixture()
    {
        // The shared folder lies beside ip, not in it, so a file there needs a relative path that
        // starts with "..".
        QDir(folder.path()).mkpath(QStringLiteral("ip/src"));
        QDir(folder.path()).mkpath(QStringLiteral("shared"));
        write(QStringLiteral("timer.xml"));
        component = QSharedPointer<Component>::create(
            VLNV(VLNV::COMPONENT, QStringLiteral("acme.example"), QStringLiteral("ip"), QStringLiteral("timer"),
                QStringLiteral("1.0")));
        library.add(component);
        component->getFileSets()->append(fileSet);
        width->setName(QStringLiteral("WIDTH"));
        // Expressions refer to the parameter by this id, not by its name: "uuid_width-7" is shown
        // as "WIDTH-7" and evaluates to 8 - 7 = 1.
        width->setValueId(QStringLiteral("uuid_width"));
        width->setValue(QStringLiteral("8"));
        component->getParameters()->append(width);
        finder.reset(new ParameterCache(component));
        formatter.reset(new ExpressionFormatter(finder));
        parser.reset(new IPXactSystemVerilogParser(finder));
        // Settings outlive a fixture, so file types stored by an earlier test would change the
        // types and suggestions seen by the next one. Tests that need such settings must write
        // them after the fixture is made.
        QSettings settings;
        settings.remove(QStringLiteral("FileTypes"));
        settings.remove(QStringLiteral("CvVariables"));
    }

    QString componentFolder() const { return folder.path() + QStringLiteral("/ip"); }

    // Writes a file below the component's folder and answers its absolute path.
    QString write(const QString& relative, const QByteArray& content = QByteArray("--"))
    {
        const QString path = componentFolder() + QLatin1Char('/') + relative;
        // Opening a file for writing does not create its parent folders, so they are made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    // Appends an entry to the file set without touching the disk; call write() with the same name
    // if the file should exist.
    QSharedPointer<File> addFile(const QString& name)
    {
        QSharedPointer<File> file(new File(name));
        fileSet->getFiles()->append(file);
        return file;
    }
};
