// The picture of the file dependency editor for CI, after an analysis of a small source folder:
// status lights, an analysed arrow selected (blue), a manual one (magenta), a file set's missing
// file (red) and the warning of a refused drawing. Ends with 1 when the picture lacks one of them.
//   shot_FileDependencyEditor <picture.png>

#include "ShotFiles.h"
#include "support/FakeSourceAnalyzer.h"

#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <componenteditor/dependencies/FileDependencyGraphView.h>
#include <componenteditor/dependencies/FileDependencyGraphWidget.h>
#include <componenteditor/dependencies/FileDependencyItem.h>
#include <componenteditor/dependencies/FileDependencySortFilter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The icons live in the common library, linked as an archive.
static void initResources()
{
    // Q_INIT_RESOURCE declares an external function by name, so it has to be expanded outside any
    // namespace; hence this wrapper at global scope rather than in the unnamed namespace below.
    // Without the call the linker may drop the archive's resource object, and the icons would be
    // missing from the picture.
    Q_INIT_RESOURCE(corvena);
}

namespace
{
FileDependencyDesc uses(const QString& fileName, const QString& description)
{
    FileDependencyDesc dependency;
    dependency.filename = fileName;
    dependency.description = description;
    return dependency;
}

// Counts exact matches alone. Pixels blended at the edge of an antialiased line differ from the
// pure colour and are left out, which is why main compares the results with low minimums instead
// of an expected size.
int countColour(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}

int main(int argc, char* argv[])
{
    // Declared first so that it is destroyed last: the settings, the source folder and the
    // picture's component files all lie below it and are deleted with it.
    QTemporaryDir scratch;
    // Format and path are set before the first QSettings object exists, because Qt does not apply
    // a changed path to objects already made. The user's own settings are neither read nor
    // changed.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("settings")));
    QApplication application(argc, argv);
    initResources();
    // A default constructed QSettings finds its file through these two names, so they must be set
    // before the block that stores the file types.
    QCoreApplication::setOrganizationName(QStringLiteral("corvena.org"));
    QCoreApplication::setApplicationName(QStringLiteral("shot_FileDependencyEditor"));
    if (argc < 2)
    {
        return shotFailed(QStringLiteral("usage: shot_FileDependencyEditor <picture.png>"));
    }
    {
        // The inner scope ends the object's life here, and its destructor writes the values out
        // before the editor is built.
        QSettings settings;
        settings.setValue(QStringLiteral("FileTypes/vhdlSource/Extensions"), QStringLiteral("vhd"));
        settings.setValue(QStringLiteral("FileTypes/IgnoredExtensions"), QStringLiteral("bak"));
    }

    const QString base = scratch.filePath(QStringLiteral("timer"));
    writeShotFile(base + "/rtl/timer_top.vhd", "entity timer_top is end;\n");
    writeShotFile(base + "/rtl/counter.vhd", "entity counter is end;\n");
    writeShotFile(base + "/rtl/prescaler.vhd", "entity prescaler is end;\n");
    writeShotFile(base + "/rtl/timer_pkg.vhd", "package timer_pkg is end;\n");
    writeShotFile(base + "/rtl/regs.vhd", "entity regs is end;\n");

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"),
        QStringLiteral("ip"), QStringLiteral("timer"), QStringLiteral("1.0"))));
    QSharedPointer<FileSet> fileSet(new FileSet(QStringLiteral("rtl")));
    component->getFileSets()->append(fileSet);
    // Six names against five files written above: watchdog.vhd is listed in the set but has no
    // file on disk. It gives the red row that is counted at the end.
    for (const char* name : {"timer_top.vhd", "counter.vhd", "prescaler.vhd", "timer_pkg.vhd", "regs.vhd",
             "watchdog.vhd"})
    {
        QSharedPointer<File> file(new File(QStringLiteral("rtl/") + QLatin1String(name), QStringLiteral("vhdlSource")));
        // Each file starts with the same stored hash. Whether it later counts as changed depends
        // on what the analyzer is told to report for its name.
        file->setLastHash(QStringLiteral("saved"));
        fileSet->addFile(file);
    }
    component->setSourceDirectories({QStringLiteral("rtl")});
    // This pair is reported again by the analyzer for counter.vhd, so it stands for a dependency
    // that was known before the scan and is found once more.
    QSharedPointer<FileDependency> kept(new FileDependency());
    kept->setFile1(QStringLiteral("rtl/counter.vhd"));
    kept->setFile2(QStringLiteral("rtl/timer_pkg.vhd"));
    QSharedPointer<FileDependency> manual(new FileDependency());
    // The analyzer reports nothing for regs.vhd, so this arrow comes from the component alone. The
    // manual flag gives it the magenta colour that is checked below.
    manual->setFile1(QStringLiteral("rtl/regs.vhd"));
    manual->setFile2(QStringLiteral("rtl/timer_top.vhd"));
    manual->setManual(true);
    component->setFileDependendencies({kept, manual});

    // The top changed and gained a dependency; the counter changed alone; the rest is as saved.
    FakeSourceAnalyzer analyzer(QStringLiteral("VHDL analyzer"), {QStringLiteral("vhdlSource")});
    // timer_top.vhd and counter.vhd are left out on purpose: these four alone are told to report
    // the hash stored in the component.
    for (const char* name : {"prescaler.vhd", "timer_pkg.vhd", "regs.vhd", "watchdog.vhd"})
    {
        analyzer.setHash(QLatin1String(name), QStringLiteral("saved"));
    }
    // The component stores no dependency that starts at the top, so both the counter and the
    // prescaler are new. numeric_std.vhd belongs to no file set and is later looked up under the
    // $External$ folder.
    analyzer.setDependencies(QStringLiteral("timer_top.vhd"),
        {uses(QStringLiteral("counter.vhd"), QStringLiteral("instance u_counter")),
            uses(QStringLiteral("prescaler.vhd"), QStringLiteral("instance u_prescaler")),
            uses(QStringLiteral("numeric_std.vhd"), QStringLiteral("library ieee"))});
    analyzer.setDependencies(QStringLiteral("counter.vhd"), {uses(QStringLiteral("timer_pkg.vhd"), QString())});
    PluginManager plugins;
    // The manager is handed the address of a local object. The analyzer is declared before the
    // manager and the editor, and so outlives both.
    plugins.registerPluginForTests(&analyzer);

    FileDependencyEditor editor(component, base, plugins);
    editor.resize(1000, 560);
    editor.show();
    editor.scan();
    QElapsedTimer waited;
    waited.start();
    // The analysis advances while events are handled, so the loop must keep the event loop turning
    // instead of sleeping. The limit of 20 seconds keeps a scan that hangs from blocking CI, and
    // the second isScanning below tells a timeout from a normal end.
    while (editor.isScanning() && waited.elapsed() < 20000)
    {
        QTest::qWait(20);
    }
    if (editor.isScanning())
    {
        return shotFailed(QStringLiteral("the analysis did not end"));
    }
    QTest::qWait(200);

    FileDependencyGraphView* view = editor.getView();
    FileDependencyModel* model = editor.getModel();
    // Turns a file path and column into a click position in the viewport. The view shows the sort
    // filter's rows, so the model's index must first be mapped through the filter; visualRect
    // would not accept an index of the source model.
    auto cellCentre = [view, model](const QString& path, int column) {
        const QModelIndex index = model->indexOf(model->findFileItem(path), column);
        return view->visualRect(view->getFilterModel()->mapFromSource(index)).center();
    };
    // A drawing started at a file outside the component is refused with a warning.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
        cellCentre(QStringLiteral("$External$/numeric_std.vhd"), 4));
    // Select the arrow of the top to the counter.
    FileDependency* selected = model->findDependency(QStringLiteral("rtl/timer_top.vhd"),
        QStringLiteral("rtl/counter.vhd"));
    // An arrow between two rows has to cross the height halfway between them, whichever of the two
    // rows is higher.
    const int top = cellCentre(QStringLiteral("rtl/timer_top.vhd"), 5).y();
    const int bottom = cellCentre(QStringLiteral("rtl/counter.vhd"), 5).y();
    // Tries one point in each graph column at that height, 20 pixels apart: 10, 30, 50 and so on
    // from the left edge of column 5. A click is sent when the wanted arrow lies under the point,
    // and the loop ends once the view reports it selected.
    for (int column = 0; column < view->getGraphColumnCount() && view->getSelectedDependency() != selected; ++column)
    {
        const QPoint point(view->columnViewportPosition(5) + 10 + 20 * column, (top + bottom) / 2);
        if (view->findDependencyAt(point) == selected)
        {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        }
    }
    QTest::qWait(300);

    const QImage image = editor.grab().toImage();
    // The picture is saved ahead of the checks, so a failed run still leaves an image that shows
    // what went wrong.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        return shotFailed(QStringLiteral("cannot write the picture"));
    }
    // The null test matters: if the model has no such dependency and nothing is selected, both
    // pointers are null and would compare as equal.
    if (view->getSelectedDependency() != selected || !selected)
    {
        return shotFailed(QStringLiteral("no arrow was selected"));
    }
    // These are the pure Qt colours, so they are found where the selected and the manual arrow are
    // drawn solid. The selection above is needed for the blue one.
    if (countColour(image, QColor(Qt::blue)) < 20 || countColour(image, QColor(Qt::magenta)) < 20)
    {
        return shotFailed(QStringLiteral("the picture lacks the blue or the magenta arrow"));
    }
    // The pale red is the background of a whole row, hence the higher minimum than for the thin
    // arrows.
    if (countColour(image, QColor(255, 215, 215)) < 100)
    {
        return shotFailed(QStringLiteral("the picture lacks the missing file's row"));
    }
    // The warning comes from the click on the external file, and it must still be there after the
    // later click that selected the arrow.
    if (editor.getGraphWidget()->getWarningLabel()->text().isEmpty())
    {
        return shotFailed(QStringLiteral("no warning is shown"));
    }
    // The status must say that the dependencies changed, not just the content: the scan found
    // targets for the top that the component had not stored.
    if (model->findFileItem(QStringLiteral("rtl/timer_top.vhd"))->getStatus() !=
        FileDependencyItem::STATUS_DEPENDENCIES_CHANGED)
    {
        return shotFailed(QStringLiteral("the changed top is not marked"));
    }
    return 0;
}
