// The main window's "Save Hierarchy", "Generate Documentation", "Generate Top-VHDL" and unlocking
// commands on the test library.
#include "HierarchyFixture.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/SaveHierarchyDialog.h>

#include <common/TabDocument.h>
#include <library/LibraryHandler.h>

#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/IpxactFile.h>

#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

using namespace HierarchyFixture;

namespace
{
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

using Kinds = QList<ScriptedUserDialogs::Kind>;

// initTestCase adds a component under this same string. Every lookup of the cpu goes through this
// constant, so the two have to stay equal.
const VLNV CPU = vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0");

// Reduces the recorded requests to their kinds in the order they were made, so that one comparison
// checks both their number and their sequence. A documentation run that gets as far as the browser
// gives SaveFile, MessageBox, Url.
Kinds requestKinds()
{
    Kinds kinds;
    for (const ScriptedUserDialogs::Request& request : dialogs().requests())
    {
        kinds.append(request.kind);
    }
    return kinds;
}

// Gives null when no tab is open, as qobject_cast passes a null pointer on, and also when the
// current widget is not a TabDocument.
TabDocument* currentTab(const MainWindow& window)
{
    return qobject_cast<TabDocument*>(window.drawingBoard()->currentWidget());
}

// The cpu in its component editor, or its "hier" view in a HW design tab.
void openCpuTab(MainWindow& window, bool designTab)
{
    if (designTab)
    {
        window.openDesign(CPU, "hier");
    }
    else
    {
        window.openComponent(CPU);
    }
}
}

// Lets QList<Kind> serve as a test data column: Qt handles a QList by itself once its element type
// is declared. The macro specialises a Qt template, so it has to stand outside the anonymous
// namespace, and ahead of the first addColumn or QFETCH of Kinds.
Q_DECLARE_METATYPE(ScriptedUserDialogs::Kind)

class tst_MainWindowHierarchyCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name. It runs initTestCase once, and init and cleanup around
    // every data row. The library is therefore shared, and what one row saves into it is still
    // there for the next.
    void initTestCase();
    void init();
    void cleanup();

    void saveHierarchyRunsTheDialogOnTheTabsComponent_data();
    void saveHierarchyRunsTheDialogOnTheTabsComponent();
    void saveHierarchyWithoutATabDoesNothing();
    void documentationIsWrittenAndHandedToTheSeam_data();
    void documentationIsWrittenAndHandedToTheSeam();
    void documentationStopsWithoutWriting_data();
    void documentationStopsWithoutWriting();
    void vhdlIsGeneratedByTheTab_data();
    void vhdlIsGeneratedByTheTab();
    void unlockQuestionCountsTheOwners_data();
    void unlockQuestionCountsTheOwners();

private:
    // Nothing here writes to this folder. Its path is set as the plugins path in init, and
    // QTemporaryDir removes it along with the test object.
    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

// Builds two hierarchies that share a leaf: cpu over cpu.design with the alu, and dsp over
// dsp.design with the alu and the fpu. The owner counts in the unlock test come from this, 2 for
// the alu and 1 for the fpu, so another design instantiating either one changes the expected
// texts.
void tst_MainWindowHierarchyCommands::initTestCase()
{
    library_.reset(new TestLibrary);
    // The cpu reaches its design through a configuration as well, while the dsp below passes a
    // null string in that place and names its design alone.
    library_->add(hierarchicalComponent("abc:lib:cpu:1.0", "abc:lib:cpu.design:1.0", "abc:lib:cpu.designcfg:1.0"));
    library_->add(configuration("abc:lib:cpu.designcfg:1.0", "abc:lib:cpu.design:1.0"));
    library_->add(design("abc:lib:cpu.design:1.0", {{"alu0", "abc:lib:alu:1.0"}}));
    library_->add(component("abc:lib:alu:1.0"));
    // The alu is used by two components, the fpu by one.
    library_->add(hierarchicalComponent("abc:lib:dsp:1.0", "abc:lib:dsp.design:1.0", QString()));
    library_->add(design("abc:lib:dsp.design:1.0", {{"alu0", "abc:lib:alu:1.0"}, {"fpu0", "abc:lib:fpu:1.0"}}));
    library_->add(component("abc:lib:fpu:1.0"));
    // A catalog lists both; it instantiates neither.
    auto catalog = QSharedPointer<Catalog>::create(vlnvOf(VLNV::CATALOG, "abc:lib:parts:1.0"));
    for (const QString& listed : {"abc:lib:alu:1.0", "abc:lib:fpu:1.0"})
    {
        auto entry = QSharedPointer<IpxactFile>::create();
        entry->setVlnv(vlnvOf(VLNV::COMPONENT, listed));
        catalog->getComponents()->append(entry);
    }
    // With the catalog present, a count of every document that refers to a part would give 3 for
    // the alu and 2 for the fpu. The unlock test expects 2 and 1, so it tells the two ways of
    // counting apart.
    library_->add(catalog);
    // Failing here makes Qt Test skip the test functions, instead of letting each one fail later
    // over a document that was not added.
    QVERIFY(library_->errors().isEmpty());
}

void tst_MainWindowHierarchyCommands::init()
{
    // The scripted dialogs are one shared object, so each row starts by clearing it. The tests
    // reset it once more after opening their tab, so that the requests they count come from the
    // command under test alone.
    dialogs().reset();
    QSettings settings;
    // Removing a group's name drops all keys below it as well, so no workspace stored by an
    // earlier window reaches the next one.
    settings.remove(QStringLiteral("Workspaces"));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder_.path()});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
}

void tst_MainWindowHierarchyCommands::cleanup()
{
    // An answer still queued means that a question the test scripted never came up. This fails the
    // row even when the checks in the test itself passed.
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_MainWindowHierarchyCommands::saveHierarchyRunsTheDialogOnTheTabsComponent_data()
{
    QTest::addColumn<bool>("designTab");
    // Each row saves under a version of its own, because the library outlives the row: with 2.0 in
    // both, the file left by the first row would satisfy the checks of the second.
    QTest::addColumn<QString>("version");
    QTest::newRow("component editor") << false << "2.0";
    QTest::newRow("HW design tab") << true << "3.0";
}

void tst_MainWindowHierarchyCommands::saveHierarchyRunsTheDialogOnTheTabsComponent()
{
    QFETCH(bool, designTab);
    QFETCH(QString, version);
    MainWindow window;
    window.onLibrarySearch();
    openCpuTab(window, designTab);
    QVERIFY(currentTab(window));

    QString top;
    dialogs().reset();
    // The lambda runs inside saveCurrentDocumentHierarchy, while top and version are still in
    // scope, so capturing them by reference is fine. It plays the user: it reads the name in
    // column 0 of the first top-level row, types the new one into column 1 and accepts.
    dialogs().answerDialog([&top, &version](QDialog& dialog) {
        QTreeWidgetItem* item = dialog.findChild<QTreeWidget*>()->topLevelItem(0);
        top = item->text(0);
        item->setText(1, "abc:lib:cpu:" + version);
        dialog.accept();
    });
    window.saveCurrentDocumentHierarchy();

    QCOMPARE(requestKinds(), Kinds{ScriptedUserDialogs::Dialog});
    QCOMPARE(dialogs().requests().first().dialogClass, QString("SaveHierarchyDialog"));
    QCOMPARE(top, QString("abc:lib:cpu:1.0"));
    // The new file is expected beside the 1.0 file of the cpu, with the version in its name: the
    // row with 2.0 looks for cpu.2.0.xml.
    const QString saved = QFileInfo(window.library()->getPath(CPU)).absolutePath() + "/cpu." + version + ".xml";
    QVERIFY(QFileInfo::exists(saved));
    // A file on disk does not prove that the library knows it, so the new name is looked up there
    // too.
    QVERIFY(window.library()->contains(vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:" + version)));
}

void tst_MainWindowHierarchyCommands::saveHierarchyWithoutATabDoesNothing()
{
    MainWindow window;
    window.onLibrarySearch();
    dialogs().reset();
    window.saveCurrentDocumentHierarchy();
    // No answer was queued, so a dialog opened by the command would show up here as a recorded
    // request.
    QVERIFY(dialogs().requests().isEmpty());
}

void tst_MainWindowHierarchyCommands::documentationIsWrittenAndHandedToTheSeam_data()
{
    QTest::addColumn<bool>("browserOpens");
    QTest::newRow("a browser shows the page") << true;
    QTest::newRow("no program opens the page") << false;
}

void tst_MainWindowHierarchyCommands::documentationIsWrittenAndHandedToTheSeam()
{
    QFETCH(bool, browserOpens);
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(CPU);
    const QString componentFile = window.library()->getPath(CPU);
    QTemporaryDir target;
    const QString page = target.path() + "/cpu.html";
    dialogs().reset();
    // Answers have to be queued before the command, in the order of the questions: the path for
    // the file chooser, Yes for the message box, then a path entry for the page request.
    dialogs().answerPath(page);
    dialogs().answerButton(QMessageBox::Yes);
    if (browserOpens)
    {
        // The page request draws on the queued paths too. An empty one is enough to count as
        // answered, which here means that a browser opened.
        dialogs().answerPath(QString());
    }
    // An unanswered page request is the desktop finding no program for it.
    dialogs().setFailOnUnexpected(browserOpens);
    // A spy records what is emitted after its construction, so both have to exist before
    // generateDoc runs.
    QSignalSpy notices(&window, &MainWindow::noticeMessage);
    QSignalSpy errors(&window, &MainWindow::errorMessage);

    window.generateDoc();
    // The object is shared, so the tolerance for an unanswered request is taken back as soon as
    // the command returns.
    dialogs().setFailOnUnexpected(true);

    const auto& requests = dialogs().requests();
    // The parentheses around Kinds keep the commas inside the braces from being read as separate
    // macro arguments. The single-element lists elsewhere do without them.
    QCOMPARE(requestKinds(), (Kinds{ScriptedUserDialogs::SaveFile,
                                 ScriptedUserDialogs::MessageBox, ScriptedUserDialogs::Url}));
    QCOMPARE(requests.at(0).caption, QString("Save the documentation to..."));
    // The page proposed is named after the component, in its folder.
    QCOMPARE(requests.at(0).directory, QFileInfo(componentFile).absolutePath() + "/cpu.html");
    QCOMPARE(requests.at(0).filter, QString("web pages (*.html)"));
    QCOMPARE(requests.at(2).url, QUrl::fromLocalFile(page));
    // The notice is expected in both rows: the page has been written whether or not a program
    // opens it. A missing browser adds one error and takes nothing away.
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(),
        QString("The documentation was written to %1.").arg(QDir::toNativeSeparators(page)));
    QCOMPARE(errors.count(), browserOpens ? 0 : 1);
    if (!browserOpens)
    {
        QCOMPARE(errors.first().first().toString(), QString("No program could open %1.").arg(QDir::toNativeSeparators(page)));
    }
    const QByteArray html = readFile(page);
    // If the check fails, the first 400 bytes of the page are printed, enough to see what was
    // written instead.
    QVERIFY2(html.contains("documentation for component cpu 1.0"), html.left(400).constData());
    // Recorded in the component, whose tab is then reloaded from the library.
    QVERIFY(readFile(componentFile).contains("cpu.html"));
    QVERIFY(currentTab(window));
    // The command changed the component, so a modified tab here would mean that it still differs
    // from the saved file.
    QVERIFY(!currentTab(window)->isModified());
}

void tst_MainWindowHierarchyCommands::documentationStopsWithoutWriting_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<QString>("error");
    // A null answer has two meanings here: the modified row never gets as far as the file chooser,
    // and the cancelled row hands the null path to it.
    QTest::newRow("modified tab") << true << QString() << Kinds{ScriptedUserDialogs::MessageBox}
                                  << QString();
    QTest::newRow("cancelled") << false << QString() << Kinds{ScriptedUserDialogs::SaveFile}
                               << QString();
    // The file system's reason follows.
    QTest::newRow("folder missing") << false << "missing/cpu.html"
                                    << Kinds{ScriptedUserDialogs::SaveFile}
                                    << "Could not open file %1 for writing. No such file or directory.";
}

void tst_MainWindowHierarchyCommands::documentationStopsWithoutWriting()
{
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(Kinds, kinds);
    QFETCH(QString, error);
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(CPU);
    // Sets the flag by hand without touching the component, which is enough to bring up the
    // request to save first.
    currentTab(window)->setModified(modified);
    QTemporaryDir target;
    // A null path plays the cancelled chooser. Otherwise the answer goes below the fresh folder,
    // where no one creates "missing", so opening missing/cpu.html for writing fails.
    const QString page = answer.isEmpty() ? QString() : target.path() + "/" + answer;
    dialogs().reset();
    if (modified)
    {
        dialogs().answerButton(QMessageBox::Ok);
    }
    else
    {
        dialogs().answerPath(page);
    }
    QSignalSpy errors(&window, &MainWindow::errorMessage);

    window.generateDoc();

    QCOMPARE(requestKinds(), kinds);
    if (modified)
    {
        const UserDialogs::Message& message = dialogs().requests().first().message;
        QCOMPARE(message.icon, QMessageBox::Information);
        QCOMPARE(message.text, QString("Changes have been made to the component. Save the changes before "
                                       "generating documentation."));
    }
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        // The row's text carries %1 because the temporary folder has no name until the test runs.
        QCOMPARE(errors.first().first().toString(), error.arg(page));
    }
    // This weighs most in the row with the missing folder, the one whose answer points below
    // target: neither the page nor its folder may have been created.
    QCOMPARE(HierarchyLibrary::filesBelow(target.path()), QStringList());
}

void tst_MainWindowHierarchyCommands::vhdlIsGeneratedByTheTab_data()
{
    QTest::addColumn<bool>("designTab");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("box");
    // Both rows leave the notice empty, so the drawing board is expected to emit none in either.
    QTest::newRow("HW design tab: asks to save, then for the file") << true << QString() << QString();
    QTest::newRow("hierarchical component editor") << false << QString()
        << "This component contains hierarchical views so you must open it in a design editor and run the vhdl "
           "generator there.";
}

void tst_MainWindowHierarchyCommands::vhdlIsGeneratedByTheTab()
{
    QFETCH(bool, designTab);
    QFETCH(QString, notice);
    QFETCH(QString, box);
    MainWindow window;
    window.onLibrarySearch();
    openCpuTab(window, designTab);
    QVERIFY(currentTab(window));
    // A reload of a modified tab would ask first; nothing was generated, so nothing is reloaded.
    currentTab(window)->setModified(true);
    // This spy listens to the drawing board, whereas the documentation tests listen to the window.
    QSignalSpy notices(window.drawingBoard(), &DrawingBoard::noticeMessage);
    dialogs().reset();
    if (!box.isEmpty())
    {
        dialogs().answerButton(QMessageBox::Ok);
    }
    if (designTab)
    {
        // Not saved, and the file chooser cancelled: nothing is generated.
        dialogs().answerButton(QMessageBox::No);
        dialogs().answerPath(QString());
    }

    // In the design tab this uses up both answers, No for saving and then the null path. In the
    // component editor it uses the single Ok, and no file chooser follows.
    window.generateVHDL();

    QCOMPARE(notices.count(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
    {
        QCOMPARE(notices.first().first().toString(), notice);
    }
    if (designTab)
    {
        QCOMPARE(dialogs().requests().size(), 2);
        QCOMPARE(dialogs().requests().first().message.title, QString("Save changes to file?"));
        QCOMPARE(dialogs().requests().last().kind, ScriptedUserDialogs::SaveFile);
        QCOMPARE(dialogs().requests().last().caption, QString("Set the directory where the vhdl file is created to"));
    }
    else
    {
        QCOMPARE(dialogs().requests().size(), box.isEmpty() ? 0 : 1);
    }
    if (!box.isEmpty())
    {
        QCOMPARE(dialogs().requests().first().message.icon, QMessageBox::Information);
        QCOMPARE(dialogs().requests().first().message.text, box);
    }
    // The flag set by hand is still there, which shows that the tab was neither saved nor reloaded
    // on the way.
    QVERIFY(currentTab(window)->isModified());
}

void tst_MainWindowHierarchyCommands::unlockQuestionCountsTheOwners_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("owners");
    QTest::addColumn<QString>("listed");
    // The sentence ends in a space because the test joins the closing sentence directly to it. The
    // two rows cover both singular and plural, "1 other document" with "1 design" against "2 other
    // documents" with "2 designs".
    QTest::newRow("one owner") << "abc:lib:fpu:1.0" << "Changes to the document can affect 1 other document. "
                               << QStringList{"abc:lib:dsp.design:1.0"}
                               << "The component has been instantiated in the following 1 design:\n";
    QTest::newRow("two owners") << "abc:lib:alu:1.0" << "Changes to the document can affect 2 other documents. "
                                << QStringList{"abc:lib:cpu.design:1.0", "abc:lib:dsp.design:1.0"}
                                << "The component has been instantiated in the following 2 designs:\n";
}

void tst_MainWindowHierarchyCommands::unlockQuestionCountsTheOwners()
{
    QFETCH(QString, component);
    QFETCH(QString, sentence);
    QFETCH(QStringList, owners);
    QFETCH(QString, listed);
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(vlnvOf(VLNV::COMPONENT, component));
    // The question is asked on unlocking, so the tab has to start out protected for the rest to
    // mean anything.
    QVERIFY(currentTab(window) && currentTab(window)->isProtected());
    dialogs().reset();
    // No keeps the document locked, which the last check confirms.
    dialogs().answerButton(QMessageBox::No);

    window.changeProtection(false);

    QCOMPARE(dialogs().requests().size(), 1);
    const UserDialogs::Message& question = dialogs().requests().first().message;
    QCOMPARE(question.text, "Are you sure you want to unlock the document?\n" + sentence
        + "If you choose yes, this will not be asked next time for this document.");
    // The details name the kind of the documents they list: designs.
    QVERIFY2(question.detailedText.startsWith(listed), qPrintable(question.detailedText));
    // Every owner stands on a line of its own after "* ", so counting the line starts gives the
    // number listed, 2 for the alu. Together with the loop below this rules out extra entries as
    // well as missing ones.
    QCOMPARE(question.detailedText.count("\n* "), owners.size());
    for (const QString& owner : owners)
    {
        // The line break at the end makes the whole name match, so a longer name that merely
        // begins like the owner's does not pass.
        QVERIFY2(question.detailedText.contains("* " + owner + "\n"), qPrintable(question.detailedText));
    }
    // The catalog abc:lib:parts:1.0 lists both components, so its name would turn up here if
    // listing counted as instantiating.
    QVERIFY2(!question.detailedText.contains("parts"), qPrintable(question.detailedText));
    QVERIFY(currentTab(window)->isProtected());
}

QTEST_MAIN(tst_MainWindowHierarchyCommands)

#include "tst_MainWindowHierarchyCommands.moc"
