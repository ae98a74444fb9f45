/*
 * Runs the file dependency editor on real folders with a fake analyzer that logs its calls. A test
 * prepares the component, lets the fixture build the editor, starts a scan and waits, because
 * scan() returns before the tree is built and the analysis has ended. Results are read from the
 * model's tree, the component's file sets and the analyzer's log. A disabled editor builds its
 * tree without reading source folders, which the widget tests use for a small, fixed set of rows.
 * The extension settings written by initTestCase are shared by the tests, so one that removes them
 * has to put them back.
 */
#include "DependencyFixture.h"
#include "support/FakeSourceAnalyzer.h"
#include "support/NamedPipe.h"
#include "support/ScriptedUserDialogs.h"

#include <common/EditableListView.h>
#include <common/EnumCollectionEditor.h>
#include <componenteditor/dependencies/FileDependencyDelegate.h>
#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <componenteditor/dependencies/FileDependencyGraphView.h>
#include <componenteditor/dependencies/FileDependencyInfoWidget.h>
#include <componenteditor/dependencies/FileDependencySortFilter.h>
#include <componenteditor/dependencies/FileDependencySourceEditor.h>
#include <pluginhost/PluginManager.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

// Lets a QVariant, and so a signal spy, hold these pointers. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(FileSet*)
Q_DECLARE_METATYPE(File*)

namespace
{
// Tells rtl/core.xml from rtl/data.xml, which has the same suffix: the scan has to look at the
// content to leave out the first and list the second.
const char* const IPXACT_COMPONENT =
    "<?xml version=\"1.0\"?>\n"
    "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\">\n"
    "  <ipxact:vendor>corvena.org</ipxact:vendor>\n"
    "</ipxact:component>\n";

// The component folder ip/ with rtl/, rtl/sub/ (and a link back up to rtl/), the shared
// ../common/rtl/ and ../lib/, besides files that are skipped.
struct EditorFixture
{
    EditorFixture() : component(newComponent()), analyzer(QStringLiteral("A"), {QStringLiteral("vhdlSource")})
    {
        tree.write("top.vhd");
        tree.write("rtl/a.vhd");
        tree.write("rtl/data.xml", "<data/>\n");
        tree.write("rtl/core.xml", IPXACT_COMPONENT);
        // The last suffix "gz" is on the ignored list, but the complete suffix "tar.gz" belongs to
        // a file type, so this file is listed.
        tree.write("rtl/archive.tar.gz");
        tree.write("rtl/notes.bak");
        tree.write("rtl/sub/b.vhd");
        // Followed blindly, this link would lead to rtl/sub/loop/sub/loop and so on without end.
        tree.link(tree.absolute("rtl"), "rtl/sub/loop");
        tree.write("../common/rtl/c.vhd");
        tree.write("../lib/d.vhd");
        tree.write("rtl/kept.vhd");
        tree.write("rtl/ignored.vhd");
        // The manager is given the address of a fixture member, so the analyzer has to outlive it;
        // the order of the members below sees to that.
        plugins.registerPluginForTests(&analyzer);
    }

    // The fixture keeps ownership, and a second call destroys the editor made before. Callers set
    // up file sets and source folders beforehand.
    FileDependencyEditor* makeEditor()
    {
        editor.reset(new FileDependencyEditor(component, tree.base(), plugins));
        return editor.data();
    }

    // Until the tree is rebuilt and the analysis, if any, has ended.
    void scanAndWait()
    {
        // The spy is connected before the scan starts, so a reset sent from within scan() would be
        // caught too.
        QSignalSpy rebuilt(editor->getModel(), &QAbstractItemModel::modelReset);
        editor->scan();
        // Both conditions are needed. A disabled editor is not scanning even right after scan(),
        // while its tree is still to come; an enabled one goes on analysing after the tree has
        // been rebuilt.
        QTRY_VERIFY(!rebuilt.isEmpty() && !editor->isScanning());
    }

    // Gives one text per file set, such as "base: top.vhd=vhdlSource", with several types of a
    // file joined by commas. Files and sets are sorted, so tests do not depend on the order in
    // which folders are read.
    QStringList fileSetContents() const
    {
        QStringList texts;
        for (const QSharedPointer<FileSet>& fileSet : *component->getFileSets())
        {
            QStringList names;
            for (const QSharedPointer<File>& file : *fileSet->getFiles())
            {
                names.append(file->name() + "=" + file->getFileTypes()->join(","));
            }
            names.sort();
            texts.append(fileSet->name() + ": " + names.join(" "));
        }
        // The sort compares plain characters, and "/" comes before ":", which is why "rtl/sub:
        // ..." stands before "rtl: ..." in the expected lists.
        texts.sort();
        return texts;
    }

    // Members are destroyed from last to first: the editor goes while the plugin manager, the
    // analyzer, the component and the scratch folder it works with still exist.
    SourceTree tree;
    QSharedPointer<Component> component;
    FakeSourceAnalyzer analyzer;
    PluginManager plugins;
    QScopedPointer<FileDependencyEditor> editor;
};

QStringList topRows(const FileDependencyModel& model)
{
    // treePaths() indents files by two blanks, so texts that start with a non-blank are the
    // top-level rows.
    return treePaths(model).filter(QRegularExpression("^\\S"));
}
}

class tst_FileDependencyEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scanFillsTreeAndFileSets();
    void namedPipesAreNeitherListedNorRead();
    void fileTypeSettingsAreOptional();
    void disabledEditorScansNoFolder();
    void rescanStopsTheRunningAnalysis_data();
    void rescanStopsTheRunningAnalysis();
    void closedMidAnalysisEndsItAndTheWaitCursor();
    void addingSourceFolders_data();
    void addingSourceFolders();
    void toolBarTogglesFilterBits();
    void informationBoxFollowsTheRecord();
    void delegateOffersMultipleFirst();
};

// Qt Test runs this once before the first test. fileTypeSettingsAreOptional calls it again to
// restore the settings it removed.
void tst_FileDependencyEditor::initTestCase()
{
    qRegisterMetaType<FileDependency*>();
    qRegisterMetaType<FileSet*>();
    qRegisterMetaType<File*>();
    QSettings settings;
    settings.setValue("FileTypes/IgnoredExtensions", "bak;gz");
    settings.setValue("FileTypes/vhdlSource/Extensions", "vhd;vhdl");
    settings.setValue("FileTypes/userArchive/Extensions", "tar.gz");
    // The extension "vhd" is claimed by two types on purpose; the scans expect vhdlSource for it.
    settings.setValue("FileTypes/zedSource/Extensions", "vhd");
}

void tst_FileDependencyEditor::scanFillsTreeAndFileSets()
{
    EditorFixture fixture;
    // One file of this set lies in a scanned folder and must not be added to a second set; the
    // other does not exist on disk and must still get a row.
    addFileSet(fixture.component, "mine", {"rtl/kept.vhd", "../other/gone.vhd"});
    // An ignored file is kept out of the file sets but still appears in the tree.
    fixture.component->setIgnoredFiles({"rtl/ignored.vhd"});
    // The entry "." already covers rtl and rtl/sub, so listing rtl as well reaches both of them a
    // second time.
    fixture.component->setSourceDirectories({".", "../common/rtl", "../lib", "rtl"});
    FileDependencyEditor* editor = fixture.makeEditor();
    QSignalSpy setsAdded(editor, &FileDependencyEditor::fileSetAdded);
    QSignalSpy filesAdded(editor, &FileDependencyEditor::fileAdded);
    QSignalSpy completed(editor, &FileDependencyEditor::scanCompleted);
    QSignalSpy updated(editor, &FileDependencyEditor::filesUpdated);

    editor->scan();
    QVERIFY(editor->isScanning());
    // The override cursor belongs to the whole application, so one left behind would also show up
    // in the tests that follow.
    QVERIFY(QApplication::overrideCursor());
    QTRY_VERIFY(!editor->isScanning());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(completed.size(), 1);
    QCOMPARE(updated.size(), 1);

    // Sets are named after the scanned folder; the type is that of the complete suffix; the
    // first type that names an extension keeps it.
    QCOMPARE(fixture.fileSetContents(),
        QStringList({"../lib: ../lib/d.vhd=vhdlSource", "base: top.vhd=vhdlSource",
            "external_rtl: ../common/rtl/c.vhd=vhdlSource",
            "mine: ../other/gone.vhd=vhdlSource rtl/kept.vhd=vhdlSource", "rtl/sub: rtl/sub/b.vhd=vhdlSource",
            "rtl: rtl/a.vhd=vhdlSource rtl/archive.tar.gz=userArchive rtl/data.xml=unknown"}));
    // Five sets are new: base, external_rtl, ../lib, rtl and rtl/sub. Together they take seven
    // files, three of them in rtl, while "mine" existed before and gains none.
    QCOMPARE(setsAdded.size(), 5);
    QCOMPARE(filesAdded.size(), 7);

    // A folder listed twice shows twice; the link loop, the IP-XACT document and the file of an
    // ignored suffix get no row; a set's file outside every folder gets its folder's row.
    FileDependencyModel& model = *editor->getModel();
    QCOMPARE(topRows(model), QStringList({".", "../common/rtl", "../lib", "../other", "rtl", "rtl", "rtl/sub",
        "rtl/sub"}));
    const QStringList rows = treePaths(model);
    QCOMPARE(rows.count("  rtl/a.vhd"), 2);
    QVERIFY(rows.contains("  rtl/ignored.vhd"));
    QVERIFY(!rows.filter("core.xml").size());
    QVERIFY(!rows.filter("notes.bak").size());
    QVERIFY(!rows.filter("loop").size());
    QCOMPARE(model.indexOf(model.findFileItem("../other/gone.vhd"), 2).data(Qt::ForegroundRole).value<QColor>(),
        QColor(Qt::red));

    // The analysis ran once over every folder row's files.
    QCOMPARE(fixture.analyzer.log().first(), QString("A begin"));
    QCOMPARE(fixture.analyzer.log().last(), QString("A end"));
    QCOMPARE(model.findFileItem("rtl/a.vhd")->getStatus(), int(FileDependencyItem::STATUS_OK));
    QCOMPARE(editor->getProgressBar()->maximum(), model.getTotalStepCount());
    // Once the analysis is over the bar is back at 0, but its maximum still tells the number of
    // steps.
    QCOMPARE(editor->getProgressBar()->value(), 0);

    // A second scan finds every file in its set and adds nothing.
    fixture.scanAndWait();
    // The spies have been counting since before the first scan, so unchanged totals mean that the
    // second scan reported nothing new.
    QCOMPARE(setsAdded.size(), 5);
    QCOMPARE(filesAdded.size(), 7);
}

// Mended: the scan opened a pipe that a link in a source folder leads to, and the analysis a pipe
// of a file set, each waiting for a writer for good.
void tst_FileDependencyEditor::namedPipesAreNeitherListedNorRead()
{
    EditorFixture fixture;
    // Declared after the fixture, the pipes are destroyed before the scratch folder that holds
    // them.
    NamedPipe inFileSet;
    NamedPipe linked;
    QVERIFY(inFileSet.make(fixture.tree.absolute("rtl/set.vhd")));
    fixture.tree.makeFolder("../pipes");
    QVERIFY(linked.make(fixture.tree.absolute("../pipes/p.vhd")));
    // The pipe itself lies outside the scanned folder, so the scan can meet it through the link
    // only.
    fixture.tree.link(fixture.tree.absolute("../pipes/p.vhd"), "rtl/linked.vhd");
    addFileSet(fixture.component, "mine", {"rtl/set.vhd"});
    fixture.component->setSourceDirectories({"rtl"});
    fixture.makeEditor();

    fixture.scanAndWait();

    QVERIFY(!inFileSet.wasOpened());
    QVERIFY(!linked.wasOpened());
    const QStringList rows = treePaths(*fixture.editor->getModel());
    // A file that a set names keeps its row even if it is a pipe; it is just not handed to the
    // analyzer. The linked pipe is in no set and so leaves no trace in the tree.
    QVERIFY(rows.contains("  rtl/set.vhd"));
    QVERIFY(rows.filter("linked.vhd").isEmpty());
    QVERIFY(filesNamed(fixture.component, "rtl/linked.vhd").isEmpty());
    QVERIFY(fixture.analyzer.log().filter("set.vhd").isEmpty());
}

void tst_FileDependencyEditor::fileTypeSettingsAreOptional()
{
    // The settings have to be gone before the editor is built and scans.
    QSettings().remove("FileTypes");
    EditorFixture fixture;
    // With no suffix at all, this file matches the empty entry of the ignored list and is missing
    // from the sets below. The files ending in "bak" and "gz" are now taken in, as nothing names
    // those suffixes any more.
    fixture.tree.write("rtl/Makefile");
    fixture.component->setSourceDirectories({"rtl"});
    fixture.makeEditor();
    fixture.scanAndWait();
    // Without the setting the ignored list holds the empty suffix only.
    QCOMPARE(fixture.fileSetContents(),
        QStringList({"rtl/sub: rtl/sub/b.vhd=unknown",
            "rtl: rtl/a.vhd=unknown rtl/archive.tar.gz=unknown rtl/data.xml=unknown "
            "rtl/ignored.vhd=unknown rtl/kept.vhd=unknown rtl/notes.bak=unknown"}));
    // Later tests need the extension settings again.
    initTestCase();
}

void tst_FileDependencyEditor::disabledEditorScansNoFolder()
{
    EditorFixture fixture;
    addFileSet(fixture.component, "mine", {"rtl/a.vhd"});
    fixture.component->setSourceDirectories({"rtl"});
    fixture.component->setFileDependendencies({record("rtl/a.vhd -> $External$/x.h")});
    FileDependencyEditor* editor = fixture.makeEditor();
    editor->setEnabled(false);
    QSignalSpy completed(editor, &FileDependencyEditor::scanCompleted);
    editor->scan();
    // With the editor disabled, completion is signalled before scan() returns, and neither the
    // scanning state nor the wait cursor remains.
    QCOMPARE(completed.size(), 1);
    QVERIFY(!editor->isScanning());
    QVERIFY(!QApplication::overrideCursor());
    // The tree is built later from the event loop, hence the retrying comparison. The rtl row
    // comes from the file set and the $External$ row from the recorded dependency.
    QTRY_COMPARE(topRows(*editor->getModel()), QStringList({"rtl", "$External$"}));
    // Two top-level rows with one file each make four; the other files in rtl are absent because
    // the folder was not read.
    QCOMPARE(treePaths(*editor->getModel()).size(), 4);
    QCOMPARE(fixture.component->getFileSets()->size(), 1);
    // Gives a step that might still be queued time to run, so that the empty log afterwards means
    // something.
    QTest::qWait(20);
    QVERIFY(fixture.analyzer.log().isEmpty());
    QVERIFY(!editor->getModel()->isAnalysing());
}

void tst_FileDependencyEditor::rescanStopsTheRunningAnalysis_data()
{
    QTest::addColumn<bool>("throughFolders");
    QTest::newRow("rescan") << false;
    // A change of the source folders during a run stops it in the same way as the rescan action
    // does.
    QTest::newRow("source folders changed") << true;
}

void tst_FileDependencyEditor::rescanStopsTheRunningAnalysis()
{
    QFETCH(bool, throughFolders);
    EditorFixture fixture;
    fixture.component->setSourceDirectories({"rtl"});
    FileDependencyEditor* editor = fixture.makeEditor();
    QSignalSpy started(editor, &FileDependencyEditor::scanStarted);
    QSignalSpy completed(editor, &FileDependencyEditor::scanCompleted);
    // Kept to compare with later: the action shows a different icon while a scan is running.
    const QIcon playing = editor->getRescanAction()->icon();

    // Right after the analyzers began, before the first file.
    connect(editor->getModel(), &FileDependencyModel::analysisProgressChanged, editor, [&](int value) {
        // The handler runs inside the model's own progress signal, so the stop request arrives in
        // the middle of an analysis step.
        if (value == 2)
        {
            QVERIFY(editor->getRescanAction()->icon().cacheKey() != playing.cacheKey());
            if (throughFolders)
            {
                emit editor->getSourceEditor()->contentChanged();
            }
            else
            {
                editor->getRescanAction()->trigger();
            }
        }
    });
    editor->scan();
    QTRY_VERIFY(!editor->isScanning());
    // Triggering the action during a run stops it instead of starting another, so there is one
    // start and one completion.
    QCOMPARE(started.size(), 1);
    QCOMPARE(completed.size(), 1);
    // The analyzer is told to end even though no file was handed to it, and a.vhd therefore keeps
    // its unknown status.
    QCOMPARE(fixture.analyzer.log(), QStringList({"A begin", "A end"}));
    QCOMPARE(editor->getModel()->findFileItem("rtl/a.vhd")->getStatus(), int(FileDependencyItem::STATUS_UNKNOWN));
    QVERIFY(!QApplication::overrideCursor());

    // Stopped before its folder scan ran, a scan builds the tree but analyses nothing.
    fixture.analyzer.setHash("a.vhd", "x");
    editor->scan();
    // The second call arrives while the first scan is still waiting for its turn and acts as a
    // stop. The editor still counts as scanning until the tree is built.
    editor->scan();
    QVERIFY(editor->isScanning());
    QTRY_VERIFY(!editor->isScanning());
    // These are the two entries from the first part of the test; no further "A begin" was logged.
    QCOMPARE(fixture.analyzer.log().size(), 2);
    QVERIFY(editor->getModel()->findFileItem("rtl/a.vhd"));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_FileDependencyEditor::closedMidAnalysisEndsItAndTheWaitCursor()
{
    EditorFixture fixture;
    fixture.component->setSourceDirectories({"rtl"});
    FileDependencyEditor* editor = fixture.makeEditor();
    // Turns null once the editor is really destroyed, which the fixture's pointer could not tell
    // after giving it away.
    QPointer<FileDependencyEditor> watched(editor);
    // Closed between two steps, after the first file.
    connect(editor->getModel(), &FileDependencyModel::analysisProgressChanged, editor, [&fixture](int value) {
        // The second condition keeps a repeated value 3 from calling take() on an empty pointer.
        if (value == 3 && fixture.editor)
        {
            // take() stops the fixture from deleting the editor as well. The deletion is deferred
            // because the editor's own model is sending the signal at this moment.
            fixture.editor.take()->deleteLater();
        }
    });
    editor->scan();
    QTRY_VERIFY(!watched);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(fixture.analyzer.log().first(), QString("A begin"));
    QCOMPARE(fixture.analyzer.log().last(), QString("A end"));
    // Closing has to end the run exactly once: a missing end would leave the analyzer open, and a
    // second one would end a run that is already over.
    QCOMPARE(fixture.analyzer.log().count("A end"), 1);
    // A step still queued for the destroyed editor would run here, while the fixture is alive.
    QTest::qWait(20);
}

void tst_FileDependencyEditor::addingSourceFolders_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("expected");

    // "rtl" is the beginning of the text "rtl2" but not its parent folder, so a plain prefix
    // comparison would wrongly refuse the new entry.
    QTest::newRow("a sibling whose name starts alike") << QStringList({"rtl"}) << "rtl2"
                                                       << QStringList({"rtl", "rtl2"});
    // The listed rtl/sub is dropped because rtl covers it, while ../lib, which lies outside rtl,
    // stays.
    QTest::newRow("a folder holding a listed one replaces it")
        << QStringList({"rtl/sub", "../lib"}) << "rtl" << QStringList({"../lib", "rtl"});
    QTest::newRow("a folder inside a listed one is not added") << QStringList({"rtl"}) << "rtl/sub"
                                                               << QStringList({"rtl"});
    // A listed folder that does not exist is neither replaced nor removed.
    QTest::newRow("a missing entry takes no part") << QStringList({"gone"}) << "rtl"
                                                   << QStringList({"gone", "rtl"});
    QTest::newRow("the component's own folder") << QStringList({"rtl"}) << "." << QStringList({"."});
    // An empty path stands for a dialog closed without a choice.
    QTest::newRow("nothing chosen") << QStringList({"rtl"}) << "" << QStringList({"rtl"});
}

void tst_FileDependencyEditor::addingSourceFolders()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, chosen);
    QFETCH(QStringList, expected);

    EditorFixture fixture;
    fixture.tree.makeFolder("rtl2");
    fixture.component->setSourceDirectories(listed);
    FileDependencyEditor* editor = fixture.makeEditor();
    // A changed list starts a scan; disabled, the editor does not read the folders for it.
    editor->setEnabled(false);
    FileDependencySourceEditor* sources = editor->getSourceEditor();
    QSignalSpy changes(sources, &FileDependencySourceEditor::contentChanged);

    // The scripted dialogs are shared, so they are reset before use and again after the requests
    // have been checked. The answer has to be in place before the view asks for a new item.
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.reset();
    dialogs.answerPath(chosen.isEmpty() ? QString() : fixture.tree.absolute(chosen));
    emit sources->view()->addItem(QModelIndex());
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().at(0).caption, QString("Choose Source Directory"));
    QCOMPARE(QDir::cleanPath(dialogs.requests().at(0).directory), fixture.tree.base());
    dialogs.reset();

    QCOMPARE(sources->items(), expected);
    // The signal is sent only if the list really changed, so refused and empty choices stay
    // silent.
    QCOMPARE(changes.size(), expected == listed ? 0 : 1);
    QCOMPARE(fixture.component->getSourceDirectories(), expected);
    QTRY_VERIFY(!editor->isScanning());
}

void tst_FileDependencyEditor::toolBarTogglesFilterBits()
{
    EditorFixture fixture;
    FileDependencyEditor* editor = fixture.makeEditor();
    QStringList texts;
    for (QAction* action : editor->getToolBar()->actions())
    {
        texts.append(action->isSeparator() ? QString("-")
                                           : QString("%1 %2%3").arg(action->text()).arg(action->data().toInt())
                                                 .arg(action->isChecked() ? " on" : ""));
    }
    // Each button carries its filter bit as data, and the bits from 1 to 64 start switched on.
    // Rescan carries none, which reads as 0.
    QCOMPARE(texts, QStringList({"Show Unchanged Files 1 on", "Show Changed Files (Only Contents Changed) 2 on",
        "Show Changed Files (Dependencies Changed) 4 on", "Show Bidirectional Dependencies 8 on",
        "Show Unidirectional Dependencies 16 on", "Show Manual Dependencies 32 on",
        "Show Analyzed Dependencies 64 on", "Show External 256", "Show Differences 512", "-", "Rescan 0"}));
    for (QAction* action : editor->getToolBar()->actions())
    {
        QVERIFY(action->isSeparator() || !action->icon().pixmap(16, 16).isNull());
    }

    FileDependencyGraphView* view = editor->getView();
    editor->getToolBar()->actions().at(7)->trigger();
    // Action 7 is "Show External", which adds 256 to the initial 255. The buttons up to 64 add up
    // to 127, so bit 128 is set as well without having a button.
    QCOMPARE(view->getFilters(), 255 | 256);
    editor->getToolBar()->actions().at(0)->trigger();
    // Switching off the first button clears bit 1, and 255 becomes 254 while 256 stays set.
    QCOMPARE(view->getFilters(), 254 | 256);
    QCOMPARE(view->getFilterModel()->getFilters(), 254 | 256);
}

void tst_FileDependencyEditor::informationBoxFollowsTheRecord()
{
    EditorFixture fixture;
    addFileSet(fixture.component, "rtl", {"rtl/a.vhd", "rtl/kept.vhd"});
    QSharedPointer<FileDependency> manual = record("rtl/a.vhd -> rtl/kept.vhd|uses");
    manual->setManual(true);
    fixture.component->setFileDependendencies({manual, record("rtl/kept.vhd -> rtl/a.vhd|found")});
    FileDependencyEditor* editor = fixture.makeEditor();
    // Disabled, the editor builds the tree from the file set and the two records. It is enabled
    // again before the box is examined.
    editor->setEnabled(false);
    fixture.scanAndWait();
    editor->setEnabled(true);
    FileDependencyInfoWidget* box = editor->getInformationWidget();
    QSignalSpy changes(editor->getModel(), &FileDependencyModel::dependencyChanged);
    QSignalSpy modified(editor, &FileDependencyEditor::dependenciesChanged);

    // One digit per control, in the order description, bidirectional, locked, reverse.
    // isEnabledTo() looks at the widgets between the control and the editor and leaves out the
    // state of the editor itself.
    auto states = [box, editor]() {
        return QString("%1%2%3%4")
            .arg(box->getDescriptionEdit()->isEnabledTo(editor))
            .arg(box->getBidirectionalCheck()->isEnabledTo(editor))
            .arg(box->getLockedCheck()->isEnabledTo(editor))
            .arg(box->getReverseButton()->isEnabledTo(editor));
    };
    QCOMPARE(states(), QString("0000"));
    QCOMPARE(box->title(), QString("Dependency information"));

    FileDependency* analysed = editor->getModel()->findDependency("rtl/kept.vhd", "rtl/a.vhd");
    QVERIFY(analysed);
    // Sending the view's signal stands in for a click on the record in the graph.
    emit editor->getView()->selectionChanged(analysed);
    // A record that was not drawn by hand lets the user change its description only.
    QCOMPARE(states(), QString("1000"));
    QCOMPARE(box->getDescriptionEdit()->toPlainText(), QString("found"));
    QCOMPARE(box->title(), QString("Dependency information: kept.vhd ---> a.vhd"));

    FileDependency* drawn = editor->getModel()->findDependency("rtl/a.vhd", "rtl/kept.vhd");
    emit editor->getView()->selectionChanged(drawn);
    QCOMPARE(states(), QString("1111"));
    box->getDescriptionEdit()->setPlainText("uses it");
    QCOMPARE(drawn->getDescription(), QString("uses it"));
    box->getReverseButton()->click();
    // Reversing swaps the two ends of the same record, so the pointer stays valid. The title
    // follows at once and shows file names without their folders.
    QCOMPARE(drawn->getFile1(), QString("rtl/kept.vhd"));
    QCOMPARE(box->title(), QString("Dependency information: kept.vhd ---> a.vhd"));
    box->getBidirectionalCheck()->click();
    QVERIFY(drawn->isBidirectional());
    QCOMPARE(box->title(), QString("Dependency information: kept.vhd <--> a.vhd"));
    // A dependency in both directions has no direction to reverse, so that button is disabled.
    QCOMPARE(states(), QString("1110"));
    box->getBidirectionalCheck()->click();
    const int before = changes.size();
    box->getLockedCheck()->click();
    QVERIFY(drawn->isLocked());
    // Locking blocks everything but the lock itself, which has to stay usable to undo it.
    QCOMPARE(states(), QString("0010"));
    // The lock is a change of the record too: it is stored and reported.
    QCOMPARE(changes.size(), before + 1);
    QVERIFY(modified.size() >= changes.size());
    bool stored = false;
    for (const QSharedPointer<FileDependency>& dependency : fixture.component->getFileDependencies())
    {
        // Comparing addresses shows that the component holds the very record the model changed,
        // not a copy.
        stored = stored || (dependency.data() == drawn && dependency->isLocked());
    }
    QVERIFY(stored);
}

void tst_FileDependencyEditor::delegateOffersMultipleFirst()
{
    EditorFixture fixture;
    addFileSet(fixture.component, "rtl", {"rtl/a.vhd", "rtl/kept.vhd"});
    addFileSet(fixture.component, "sim", {"rtl/a.vhd"});
    // An empty set, so that there is a third name to choose below.
    addFileSet(fixture.component, "doc");
    FileDependencyEditor* editor = fixture.makeEditor();
    editor->setEnabled(false);
    fixture.scanAndWait();

    FileDependencyModel* model = editor->getModel();
    const QModelIndex folder = model->indexOf(model->findLocationItem("rtl"), 3);
    // Both files are in "rtl", so the folder names it. Only a.vhd is also in "sim", and
    // "[multiple]" stands for such sets that not all files share.
    QCOMPARE(folder.data().toString(), QString("rtl; [multiple]"));
    FileDependencyDelegate delegate(fixture.component);
    QWidget parent;
    QScopedPointer<QWidget> widget(delegate.createEditor(&parent, QStyleOptionViewItem(), folder));
    auto* collection = qobject_cast<EnumCollectionEditor*>(widget.data());
    QVERIFY(collection);
    delegate.setEditorData(collection, folder);
    // The editor lists the marker first, although the cell's text has it last.
    QCOMPARE(collection->getSelectedItems(), QStringList({"[multiple]", "rtl"}));

    // Keeping "[multiple]" keeps a's own set "sim" while both files go into "doc".
    QVERIFY(model->setData(folder, QStringList({"[multiple]", "doc"})));
    // The shared set "rtl" was left out of the new value and is removed from both files; a.vhd
    // gains "doc" and keeps "sim".
    QCOMPARE(model->indexOf(model->findFileItem("rtl/a.vhd"), 3).data().toString(), QString("doc; sim"));
    QCOMPARE(model->indexOf(model->findFileItem("rtl/kept.vhd"), 3).data().toString(), QString("doc"));
}

QTEST_MAIN(tst_FileDependencyEditor)
#include "tst_FileDependencyEditor.moc"
