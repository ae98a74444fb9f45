// One full repaint of a component editor's navigation tree whose file set holds 2,000 files:
// the colours of the "File sets" and file set rows check every file on disk, row by row. Timed
// beside a bare existence check of the same paths.
//   QT_QPA_PLATFORM=offscreen bench_fileSetTree

#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <componenteditor/ComponentEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>


namespace
{
// Stands in for the library the editor asks about the component: whatever VLNV is passed, the
// answer is the one folder given at construction, so it suits a program with a single component on
// disk.
class FolderLibrary : public BenchLibrary
{
public:
    explicit FolderLibrary(const QString& folder) : folder_(folder) {}
    bool contains(const VLNV&) const override { return true; }
    QString getPath(const VLNV&) override { return folder_ + QStringLiteral("/wide.xml"); }
    QString getDirectoryPath(const VLNV&) override { return folder_; }

private:
    QString folder_;
};
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir scratch;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Set together with the default format before the editor exists, so a QSettings object made
    // later without an explicit format reads and writes an ini file under the scratch directory.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("settings")));

    const int fileCount = 2000;
    const QString folder = scratch.filePath(QStringLiteral("wide"));
    QDir().mkpath(folder + QStringLiteral("/rtl"));
    // Opening for writing is enough to create the empty file, and the temporary QFile closes it at
    // the end of the statement. The path has to match FolderLibrary::getPath.
    QFile(folder + QStringLiteral("/wide.xml")).open(QIODevice::WriteOnly);
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "wide", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    QSharedPointer<FileSet> fileSet(new FileSet(QStringLiteral("rtl")));
    QStringList paths;
    // Each file gets an empty counterpart on disk. The file set holds the path relative to the
    // component folder, such as rtl/unit_7.vhd, while paths keeps the absolute form for the bare
    // check below.
    for (int i = 0; i < fileCount; ++i)
    {
        const QString name = QStringLiteral("rtl/unit_%1.vhd").arg(i);
        QFile(folder + QLatin1Char('/') + name).open(QIODevice::WriteOnly);
        fileSet->addFile(QSharedPointer<File>(new File(name, QStringLiteral("vhdlSource"))));
        paths.append(folder + QLatin1Char('/') + name);
    }
    component->getFileSets()->append(fileSet);

    // Declared ahead of the editor, which holds their addresses or references, so they are
    // destroyed after it.
    FolderLibrary library(folder);
    PluginManager plugins;
    ComponentEditor editor(&library, plugins, component, nullptr);
    editor.resize(1100, 700);
    editor.show();
    QCoreApplication::processEvents();
    auto view = editor.findChild<QTreeView*>();
    view->expandAll();
    // Lets the expansion and first paint finish here, so that their cost does not fall into the
    // first timed round.
    QCoreApplication::processEvents();

    QList<double> repaints;
    for (int round = 0; round < 15; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        // repaint() paints before it returns, whereas update() would only queue the work and leave
        // the timer measuring almost nothing.
        view->viewport()->repaint();
        repaints.append(timer.nsecsElapsed() / 1e6);
    }

    // match() looks only among the siblings of the first top-level row and stops at one hit by
    // default.
    const QModelIndex fileSetsRow =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, "File sets").value(0);
    QList<double> rowTimes;
    bool rowValid = false;
    for (int round = 0; round < 15; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        // Asking the model for the colour directly leaves out painting and the other rows. Any
        // colour but red counts as valid.
        rowValid = fileSetsRow.data(Qt::ForegroundRole).value<QColor>() != Qt::red;
        rowTimes.append(timer.nsecsElapsed() / 1e6);
    }

    QList<double> bare;
    int found = 0;
    for (int round = 0; round < 15; ++round)
    {
        // Reset each round, so the value reported is the count of one pass and not of fifteen.
        found = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QString& path : paths)
        {
            found += QFileInfo::exists(path) ? 1 : 0;
        }
        bare.append(timer.nsecsElapsed() / 1e6);
    }

    QTextStream out(stdout);
    out << "full tree repaint, " << fileCount << " files in one file set: median " << medianMs(repaints)
        << " ms of " << repaints.size() << " repaints\n";
    out << "\"File sets\" row colour alone: median " << medianMs(rowTimes) << " ms (valid " << rowValid << ")\n";
    out << "bare QFileInfo::exists over the " << fileCount << " paths: median " << medianMs(bare) << " ms ("
        << found << " found)\n";
    // The exit status doubles as a check that the timings covered existing files: it is 0 only
    // when the row was not red and all 2,000 paths were found.
    return rowValid && found == fileCount ? 0 : 1;
}
