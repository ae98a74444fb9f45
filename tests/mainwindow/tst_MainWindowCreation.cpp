/*
 * Runs creation slots of the main window, such as createComponent, createBus, createDesign and
 * createNew, and compares the documents on disk, the library, the tabs and the ribbon with what
 * each slot should leave. Answers to dialogs and message boxes are queued first, because the
 * dialogs open inside the slot call; the test then calls the slot and reads the results back. Two
 * tests start a second process, stop it at a named moment of the creation, and let a fresh
 * MainWindow scan the same library to see what survived. Rows therefore use names of their own,
 * from static counters or from the row's values, so that one row's files are not taken for
 * another's.
 */
#include "CreationFixture.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/NewPage.h>
#include <mainwindow/RibbonGroup.h>

#include <common/LibrarySelectorWidget.h>
#include <common/NewDesignDialog.h>
#include <common/NewObjectDialog.h>
#include <common/PropertyPageDialog.h>
#include <common/TabDocument.h>
#include <common/VLNVEditor.h>
#include <library/HierarchyModel.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <wizards/ComponentWizard.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using MainWindowFixture::currentTab;
using MainWindowFixture::dialogs;
using MainWindowFixture::vlnvOf;

namespace
{
// A file of the user's, in a folder made for it where there is none.
bool writeUsersFile(const QString& path, const QByteArray& content)
{
    // The operands of the return run in order: the folder is made, then the file is opened, then
    // the bytes are written. An existing file is truncated by WriteOnly. A short write counts as
    // failure, since write() must return the full size of the content.
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

// Both names lead to one file, not to two of equal bytes.
bool sameFile(const QString& one, const QString& other)
{
    // Two names are one file when device and inode number both agree; an inode number alone is
    // unique only within one device. stat() follows symbolic links, so a link and its target count
    // as the same file, and a name that does not exist gives false.
    struct stat first;
    struct stat second;
    return ::stat(QFile::encodeName(one).constData(), &first) == 0
        && ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// Finish on the wizard's first page: the component as it was written.
void finishWizardAtOnce(QDialog& dialog)
{
    // The cast to a reference throws std::bad_cast when another dialog comes up, so a wrong dialog
    // cannot pass for the wizard. show() comes before the click because a QWizard enters its start
    // page when it is first shown.
    auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
    wizard.show();
    QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
}
}

// The creation slots of the main window for components and definitions, checked by reading the
// written documents back.
class tst_MainWindowCreation : public CreationFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each row
    // of each test function. These names are fixed by Qt Test; with another name the slot would be
    // run as a test.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs the test once
    // for each row it adds. Renaming one of a pair means renaming the other, or the test loses its
    // rows.
    void createComponentWritesViewAndAttributes_data();
    void createComponentWritesViewAndAttributes();
    void createSWComponentHasNoViewNorHierarchy();
    void componentWizardResultIsWritten();
    void cancelledComponentWizardLeavesNothing_data();
    void cancelledComponentWizardLeavesNothing();
    void usersFileIsReplacedOnlyByAFinishedWizard_data();
    void usersFileIsReplacedOnlyByAFinishedWizard();
    void usersFileStaysWhereverTheRunIsKilled_data();
    void usersFileStaysWhereverTheRunIsKilled();
    void nextStartNamesWhatAKilledFileStepLeft_data();
    void nextStartNamesWhatAKilledFileStepLeft();
    void keptFileOfAnEarlierRunIsNamedAtTheNextStart();
    void createdDocumentShowsItsLockOnTheRibbon_data();
    void createdDocumentShowsItsLockOnTheRibbon();
    void createDefinitionOpensItUnlocked_data();
    void createDefinitionOpensItUnlocked();
    void busNamesItsAbstractionDefinition_data();
    void busNamesItsAbstractionDefinition();
    void takenAbstractionDefinitionIsAskedFor_data();
    void takenAbstractionDefinitionIsAskedFor();
    void failedWriteOpensNothing_data();
    void failedWriteOpensNothing();
    void writesComeInTheSlotsOrder_data();
    void writesComeInTheSlotsOrder();

private:
    // Meanwhile runs while the run waits at the moment, before it is killed.
    void killRunAt(int page, const VLNV& vlnv, const QString& moment,
        const std::function<void()>& meanwhile = std::function<void()>());
};

void tst_MainWindowCreation::initTestCase()
{
    // Shared preparation, done once for the whole class and not repeated between rows.
    setUp();
}

void tst_MainWindowCreation::init()
{
    // Called before every row, so a test with four rows passes here four times.
    reset();
}

void tst_MainWindowCreation::cleanup()
{
    // Called after every row, also when a check in the test has failed and returned early.
    checkAnswered();
}

// The hierarchy travels as an int, which a test column can hold without a metatype declaration for
// the enumeration; the test casts it back for the call. The view column is the name of the one
// view the new component must have.
void tst_MainWindowCreation::createComponentWritesViewAndAttributes_data()
{
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<QString>("view");
    QTest::newRow("IP gives rtl") << int(CorvenaAttribute::IP) << "rtl";
    QTest::newRow("SoC gives rtl") << int(CorvenaAttribute::SOC) << "rtl";
    QTest::newRow("Chip gives flat") << int(CorvenaAttribute::CHIP) << "flat";
    QTest::newRow("Flat gives flat") << int(CorvenaAttribute::FLAT) << "flat";
}

// The component is taken as the wizard first shows it, so the values compared here come from the
// slot's arguments and defaults and not from anything typed into a page.
void tst_MainWindowCreation::createComponentWritesViewAndAttributes()
{
    QFETCH(int, hierarchy);
    QFETCH(QString, view);
    MainWindow window;
    window.onLibrarySearch();
    // The hierarchy's number is part of the name, which gives each row a VLNV of its own in the
    // library.
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:comp" + QString::number(hierarchy) + ":1.0");
    // Queued before the slot is called: the wizard opens within createComponent, which returns
    // only after the wizard has been closed.
    dialogs().answerDialog(finishWizardAtOnce);

    window.createComponent(CorvenaAttribute::ProductHierarchy(hierarchy), CorvenaAttribute::TEMPLATE, vlnv,
        folder("comp"));

    auto component = readBack<Component>(window, vlnv);
    QVERIFY(component);
    QCOMPARE(viewNames(*component), QStringList{view});
    QCOMPARE(int(component->getHierarchy()), hierarchy);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::TEMPLATE);
    QCOMPARE(component->getImplementation(), CorvenaAttribute::HW);
    QCOMPARE(component->getVersion(), QStringLiteral("3,4,0,0"));
    // The added slash makes the check one for the folder itself; without it a neighbour whose name
    // merely begins with the same letters would pass too.
    QVERIFY(window.library()->getPath(vlnv).startsWith(folder("comp") + "/"));
    // QVERIFY returns from the test on a null tab, so the two checks below can use the pointer.
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), vlnv);
    QVERIFY(!currentTab(window)->isProtected());
}

// A software component takes no hierarchy or firmness argument. The test expects the enumerations'
// COUNT members in both places, and an empty list of views where a hardware component would have
// one.
void tst_MainWindowCreation::createSWComponentHasNoViewNorHierarchy()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:driver:1.0");
    dialogs().answerDialog(finishWizardAtOnce);

    window.createSWComponent(vlnv, folder("sw"));

    auto component = readBack<Component>(window, vlnv);
    QVERIFY(component);
    QVERIFY(component->getViews()->isEmpty());
    QCOMPARE(component->getImplementation(), CorvenaAttribute::SW);
    QCOMPARE(component->getHierarchy(), CorvenaAttribute::HIERARCHY_COUNT);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::FIRMNESS_COUNT);
    QCOMPARE(component->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::componentWizardResultIsWritten()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:wizarded:1.0");
    QString styleSheet;
    // The style sheet is copied out here because the answer is the only place where the test holds
    // the wizard; the check on it follows after the slot has returned.
    dialogs().answerDialog([&styleSheet](QDialog& dialog) {
        auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
        styleSheet = wizard.styleSheet();
        // This answer never shows the wizard, so restart() is what enters the first page. next()
        // then moves to the page with the author and description fields.
        wizard.restart();
        wizard.next();
        // findChild returns the first match below the page. The comparisons of author and
        // description at the end fail if a new field of the same class comes to be found before
        // these.
        wizard.currentPage()->findChild<QLineEdit*>()->setText(QStringLiteral("wizard author"));
        wizard.currentPage()->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Made by the wizard."));
        // Ends the wizard with the accepted result directly, without a click on Finish.
        wizard.accept();
    });

    window.createSWComponent(vlnv, folder("wizarded"));

    QVERIFY(!styleSheet.isEmpty());
    auto component = readBack<Component>(window, vlnv);
    QVERIFY(component);
    QCOMPARE(component->getAuthor(), QStringLiteral("wizard author"));
    QCOMPARE(component->getDescription(), QStringLiteral("Made by the wizard."));
}

void tst_MainWindowCreation::cancelledComponentWizardLeavesNothing_data()
{
    // The rows mix both slots with both ways out, Cancel and Escape, on the start page and on
    // later pages. The page column holds the wizard's page id at which it is left.
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<int>("page");
    QTest::newRow("HW, Cancel on the introduction") << true << false << int(ComponentWizard::INTRO);
    QTest::newRow("HW, Escape on the general information") << true << true << int(ComponentWizard::GENERAL_INFO);
    QTest::newRow("SW, Escape on the introduction") << false << true << int(ComponentWizard::INTRO);
    QTest::newRow("SW, Cancel on the file sets") << false << false << int(ComponentWizard::FILE_DEPENDENCIES);
}

// The component is written before the wizard runs; a user who cancels it has made nothing: no
// file, no folder made for it, no library entry and no tab.
void tst_MainWindowCreation::cancelledComponentWizardLeavesNothing()
{
    QFETCH(bool, hardware);
    QFETCH(bool, byEscape);
    QFETCH(int, page);
    MainWindow window;
    window.onLibrarySearch();
    const int tabs = window.drawingBoard()->count();
    // A bool becomes 1 or 0 in arg(), so hardware left by Cancel gives "cancelled10" followed by
    // the page's id. Each combination thus has a folder and a VLNV of its own.
    const QString name = QStringLiteral("cancelled%1%2%3").arg(hardware).arg(byEscape).arg(page);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:new:" + name + ":1.0");
    // Neither the name's folder nor 1.0 inside it exists yet, so the slot has two levels to make
    // and a cancelled wizard has two levels to take away again.
    const QString directory = folder("cancelled/" + name + "/1.0");
    // A folder that was there before stays.
    QVERIFY(QDir().mkpath(folder("cancelled")));
    QString writtenPath;
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
        // The path is asked for while the wizard is open, since after the cancel the library no
        // longer knows the VLNV. The existence check shows that there really was a file to remove.
        writtenPath = window.library()->getPath(vlnv);
        QVERIFY(QFileInfo::exists(writtenPath));
        wizard.show();
        // The start page needs no click and the loop ends at once there. For a later page, each
        // page before it must let Next through with its fields untouched, or the loop would not
        // end.
        while (wizard.currentId() != page)
        {
            QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        }
        if (byEscape)
        {
            // The key goes to the wizard itself and not to a button, which covers the way out that
            // a dialog has without any click.
            QTest::keyClick(&wizard, Qt::Key_Escape);
        }
        else
        {
            QVERIFY(wizard.button(QWizard::CancelButton)->isVisible());
            QTest::mouseClick(wizard.button(QWizard::CancelButton), Qt::LeftButton);
        }
        // A check in this lambda leaves only the lambda when it fails; the failure is still
        // recorded against the running test.
        QVERIFY(!wizard.isVisible());
    });

    if (hardware)
    {
        window.createComponent(CorvenaAttribute::IP, CorvenaAttribute::FIXED, vlnv, directory);
    }
    else
    {
        window.createSWComponent(vlnv, directory);
    }

    // An empty path would mean that the answer never ran, and the next check would then pass
    // without proving anything.
    QVERIFY(!writtenPath.isEmpty());
    QVERIFY(!QFileInfo::exists(writtenPath));
    // Looks at the folder of the name, the upper of the two levels, so a leftover empty 1.0 would
    // be found as well.
    QVERIFY(!QFileInfo::exists(folder("cancelled/" + name)));
    QVERIFY(QFileInfo::exists(folder("cancelled")));
    QVERIFY(!window.library()->contains(vlnv));
    // The library's index and the tree built from it are asked separately, as an entry could be
    // gone from one and linger in the other.
    QVERIFY(!window.library()->getTreeRoot()->findItem(vlnv));
    QCOMPARE(window.drawingBoard()->count(), tabs);
}

void tst_MainWindowCreation::usersFileIsReplacedOnlyByAFinishedWizard_data()
{
    // The row of the New dialog's page.
    QTest::addColumn<int>("page");
    // Finished is the expected outcome as well as the button to press: true means the user's
    // content is replaced and a tab opens, false that all stays as it was.
    QTest::addColumn<bool>("finished");
    // The user's file lies outside the library, and a link to it in the new file's place.
    QTest::addColumn<bool>("linked");
    // Mended: the cancelled wizard removed the user's file, which the component had replaced.
    QTest::newRow("HW component, cancelled") << 2 << false << false;
    // Row 4 is the software component and row 2 the hardware component; the same numbers are used
    // in the tests that kill a run.
    QTest::newRow("SW component, cancelled") << 4 << false << false;
    QTest::newRow("SW component over a link to the user's file, cancelled") << 4 << false << true;
    QTest::newRow("HW component, finished") << 2 << true << false;
}

// The New dialog and the wizard as the user meets them: the file in the new component's place is
// the user's, the question to replace it is answered Yes, and the wizard is cancelled or finished.
void tst_MainWindowCreation::usersFileIsReplacedOnlyByAFinishedWizard()
{
    QFETCH(int, page);
    QFETCH(bool, finished);
    QFETCH(bool, linked);
    MainWindow window;
    window.onLibrarySearch();
    const int tabs = window.drawingBoard()->count();
    // Qt Test calls the function anew for each row, and a static counter lives on between the
    // calls: the rows get notes1, notes2 and so on.
    static int created = 0;
    const QString name = "notes" + QString::number(++created);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:users:" + name + ":1.0");
    // Vendor, library, name and version each give a folder, and the file is named after name and
    // version. For notes1 that is acme/users/notes1/1.0/notes1.1.0.xml. The test compares this
    // folder with the one the New dialog proposes.
    const QString directory = library().path() + "/acme/users/" + name + "/1.0";
    const QString path = directory + "/" + name + ".1.0.xml";
    QTemporaryDir outside;
    const QString usersFile = linked ? outside.path() + "/notes.txt" : path;
    const QByteArray usersContent = "The user's own notes, in no document of the library.\n";
    QVERIFY(QDir().mkpath(directory));
    QVERIFY(writeUsersFile(usersFile, usersContent));
    // The owner reads and writes, the group reads, others get nothing. The cancelled rows compare
    // these permissions afterwards, so content written back into a file with default permissions
    // would be noticed where the defaults differ.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(usersFile, permissions));
    if (linked)
    {
        // On Unix this makes a symbolic link named path that leads to the user's file, so the path
        // is taken while the content lies in the other folder.
        QVERIFY(QFile::link(usersFile, path));
    }

    QString proposed;
    // The answers follow the order in which the windows come up within createNew: the New dialog,
    // the question about the existing file, then the wizard.
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& pages = static_cast<PropertyPageDialog&>(dialog);
        // The row in the list and the index in the stacked widget are the same number, so one
        // value both selects the page and fetches its widget.
        pages.pageList()->setCurrentRow(page);
        auto* newPage = qobject_cast<NewPage*>(dialog.findChild<QStackedWidget*>()->widget(page));
        newPage->vlnvEditor()->setVLNV(vlnv);
        // Read only after the VLNV is set, since the expected folder is made of the VLNV's parts.
        proposed = newPage->directorySelector()->getPath();
        QVERIFY(pages.okButton()->isEnabled());
        pages.okButton()->click();
    });
    dialogs().answerButton(QMessageBox::Yes);
    dialogs().answerDialog([finished](QDialog& dialog) {
        auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
        wizard.show();
        QTest::mouseClick(wizard.button(finished ? QWizard::FinishButton : QWizard::CancelButton), Qt::LeftButton);
    });

    window.createNew();

    QCOMPARE(proposed, directory);
    // value(0) gives an empty entry when no question was asked, so the test fails at the
    // comparison below and does not read past the end of the list.
    const QString question = MainWindowFixture::messages().value(0).text;
    QVERIFY2(question.startsWith("File " + path + (linked ? " is a link to " : " already exists and is not a file")),
        qPrintable(question));
    // A finished wizard must leave one library entry and one more tab than before; a cancelled one
    // must leave neither.
    QCOMPARE(window.library()->contains(vlnv), finished);
    QCOMPARE(window.drawingBoard()->count(), tabs + (finished ? 1 : 0));
    QFile kept(usersFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compares two truth values: the bytes must still be the user's after a cancel and must differ
    // after a finish.
    QCOMPARE(kept.readAll() == usersContent, !finished);
    if (!finished)
    {
        // Qt also reports the rights of the current user, in the 0x0700 bits, which the mask
        // drops. For a file of one's own with these permissions 0x6640 becomes 0x6040, the value
        // that was set above.
        QCOMPARE(QFileInfo(usersFile).permissions() & QFile::Permissions(0x7077), permissions);
        // In the linked row the path must still be a link; a plain file with the same bytes in its
        // place would fail here.
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
    }
    else
    {
        QVERIFY(readBack<Component>(window, vlnv));
    }
    // Nothing kept aside stays behind.
    const QStringList everything = QDir(QFileInfo(usersFile).absolutePath()).entryList(
        QDir::Files | QDir::Hidden | QDir::System);
    // Hidden entries are listed too, because a file kept aside has a name beginning with a dot. In
    // the linked row the folder searched is the one outside the library, where the user's file
    // lies.
    QCOMPARE(everything, QStringList{QFileInfo(usersFile).fileName()});
}

void tst_MainWindowCreation::usersFileStaysWhereverTheRunIsKilled_data()
{
    // The row of the New dialog's page.
    QTest::addColumn<int>("page");
    // The moment the run is killed at, as the run names it.
    QTest::addColumn<QString>("moment");
    // In the order the run reaches them. The test treats the last two apart: at "finishing" the
    // file may be old or new, at "finished" it must be new. Each moment is run for both component
    // kinds, ten rows in all.
    const QStringList moments{"introduction", "general information", "file sets", "finishing", "finished"};
    // Mended: killed while the wizard was open, the run left the new component at the user's
    // file's path and the user's file hidden beside it.
    for (const QString& moment : moments)
    {
        QTest::addRow("HW component, %s", qPrintable(moment)) << 2 << moment;
        QTest::addRow("SW component, %s", qPrintable(moment)) << 4 << moment;
    }
}

// The New component path in a process of its own, over this test's library and settings, killed
// at each moment of the wizard over a file of the user's; then the next start reads the library.
void tst_MainWindowCreation::usersFileStaysWhereverTheRunIsKilled()
{
    QFETCH(int, page);
    QFETCH(QString, moment);
    static int run = 0;
    const QString name = "killed" + QString::number(++run);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:users:" + name + ":1.0");
    const QString directory = library().path() + "/acme/users/" + name + "/1.0";
    const QString path = directory + "/" + name + ".1.0.xml";
    const QByteArray usersContent = "<notes>The user's own notes, in no document of the library.</notes>\n";
    QVERIFY(writeUsersFile(path, usersContent));
    // A failed check inside killRunAt returns from that helper only, so the test asks for the
    // failure itself and stops before it judges a run that did not go as planned.
    killRunAt(page, vlnv, moment);
    if (QTest::currentTestFailed())
    {
        return;
    }

    // At every moment the file at the path is the user's or the whole new component.
    const QByteArray now = [&path] {
        // A file that cannot be opened gives empty bytes. These differ from the user's content and
        // count as replaced, which fails the check for every moment before "finishing".
        QFile written(path);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }();
    // The path's own bytes decide what the rest of the test expects. That is what allows
    // "finishing" to end either way: the library has to agree with whichever file is there.
    const bool replaced = now != usersContent;
    if (moment == "finished")
    {
        QVERIFY(replaced);
    }
    else if (moment != "finishing")
    {
        QVERIFY(!replaced);
    }
    // Nothing kept aside stays hidden beside it.
    QCOMPARE(QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{name + ".1.0.xml"});

    // The next start lists the component only where it replaced the user's file, whole.
    MainWindow next;
    // The spy has to exist before the scan, as the messages are sent while the scan runs.
    QSignalSpy nextErrors(next.library(), &LibraryHandler::errorMessage);
    next.onLibrarySearch();
    QCOMPARE(next.library()->contains(vlnv), replaced);
    if (replaced)
    {
        auto component = readBack<Component>(next, vlnv);
        QVERIFY(component);
        // The author has to come through as well, so a component written before the wizard's
        // entries were taken over would not pass for the finished one.
        QCOMPARE(component->getAuthor(), QStringLiteral("an author of the run"));
        QCOMPARE(component->getImplementation(), page == 2 ? CorvenaAttribute::HW : CorvenaAttribute::SW);
    }
    for (const QList<QVariant>& error : nextErrors)
    {
        // Messages on other files may occur; only those that mention this row's name count as
        // failures.
        QVERIFY2(!error.first().toString().contains(name), qPrintable(error.first().toString()));
    }
}

// The New path of the page in a process of its own, over this test's library and a copy of its
// settings, killed at the moment.
void tst_MainWindowCreation::killRunAt(int page, const VLNV& vlnv, const QString& moment,
    const std::function<void()>& meanwhile)
{
    // The run gets settings of its own, a copy of this test's.
    QSettings().sync();
    // Declared before the process and so destroyed after it: the folder outlasts the run, also
    // when a check below returns early.
    QTemporaryDir runSettings;
    const QFileInfo settingsFile(QSettings().fileName());
    // Keeps the last folder and the file name and changes what lies above them. A settings file
    // /home/u/Org/App.conf is copied to Org/App.conf below the temporary folder, whose path the
    // run receives as its first argument.
    const QString runSettingsFile =
        runSettings.path() + "/" + settingsFile.dir().dirName() + "/" + settingsFile.fileName();
    QVERIFY(QDir().mkpath(QFileInfo(runSettingsFile).absolutePath()));
    // QFile::copy makes no folders, hence the mkpath before it. The copy holds the latest values
    // because sync() has written pending ones to the file.
    QVERIFY(QFile::copy(settingsFile.filePath(), runSettingsFile));

    QProcess process;
    // The run's error output goes straight to the test's own, which leaves standard output to the
    // line that names the moment.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(NEW_COMPONENT_RUN, {runSettings.path(), QString::number(page), vlnv.toString(":"), moment});
    QByteArray told;
    // The line may arrive in pieces, so they are gathered until a line break is there. The wait
    // gives up after 60 seconds without output or when the run ends, and the comparison below then
    // fails.
    while (!told.contains('\n') && process.waitForReadyRead(60000))
    {
        told += process.readAllStandardOutput();
    }
    QCOMPARE(QString::fromUtf8(told.trimmed()), moment);
    if (meanwhile)
    {
        // The run has named its moment and is still alive here, so whatever is called sees the
        // files as they are in the middle of its work.
        meanwhile();
    }
    // On Unix this is SIGKILL, which a process cannot catch: no destructor or exit handler of the
    // run gets to tidy up.
    process.kill();
    QVERIFY(process.waitForFinished(60000));
    // Qt reports a killed process as CrashExit. A run that had already ended by itself would give
    // NormalExit and fail here, as it would not have been stopped at the moment.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
}

void tst_MainWindowCreation::nextStartNamesWhatAKilledFileStepLeft_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("moment");
    // How many second links to the user's file, and how many files of their own, the run leaves
    // beside it.
    QTest::addColumn<int>("links");
    // The counts hold for the folder right after the kill, before the next start. A second link
    // shares its data with the user's file, while a written file has data of its own; the next
    // start treats the two differently.
    QTest::addColumn<int>("written");
    // This program scans the library while the run waits at the moment.
    QTest::addColumn<bool>("scannedMeanwhile");
    // Mended: every later start said that the kept file held the earlier content of a file that
    // was never replaced.
    QTest::newRow("mended: bus definition, the user's file just kept aside") << 0 << "kept aside" << 1 << 0
                                                                            << false;
    // Mended: the file written to take the user's file's place was left, named by nothing.
    QTest::newRow("mended: bus definition, its file about to take the place") << 0 << "written aside" << 1 << 1
                                                                             << false;
    // For a component this moment leaves no second link, only the written file, whereas the bus
    // definition leaves one of each.
    QTest::newRow("mended: HW component at Finish, its file about to take the place") << 2 << "written aside" << 0
                                                                                     << 1 << false;
    QTest::newRow("mended: SW component at Finish, its file about to take the place") << 4 << "written aside" << 0
                                                                                     << 1 << false;
    // Mended: a scan while the run was at work removed the user's file it kept aside, or named
    // the file it was about to put in place as what a run that ended left.
    QTest::newRow("mended: bus definition, the user's file just kept aside, scanned meanwhile")
        << 0 << "kept aside" << 1 << 0 << true;
    QTest::newRow("mended: bus definition, its file about to take the place, scanned meanwhile")
        << 0 << "written aside" << 1 << 1 << true;
    QTest::newRow("mended: HW component at Finish, its file about to take the place, scanned meanwhile")
        << 2 << "written aside" << 0 << 1 << true;
}

// A run killed in the file steps of a New document over a file of the user's, which it has not
// replaced yet; the next start says what it left, and drops what holds nothing of its own. A scan
// of a second instance while the run is at work leaves what the run made alone, and names none
// of it.
void tst_MainWindowCreation::nextStartNamesWhatAKilledFileStepLeft()
{
    QFETCH(int, page);
    QFETCH(QString, moment);
    QFETCH(int, links);
    QFETCH(int, written);
    QFETCH(bool, scannedMeanwhile);
    static int run = 0;
    const QString name = "cut" + QString::number(++run);
    const VLNV vlnv = vlnvOf(page == 0 ? VLNV::BUSDEFINITION : VLNV::COMPONENT, "acme:users:" + name + ":1.0");
    const QString directory = library().path() + "/acme/users/" + name + "/1.0";
    const QString path = directory + "/" + name + ".1.0.xml";
    const QByteArray usersContent = "<notes>The user's own notes, in no document of the library.</notes>\n";
    QVERIFY(writeUsersFile(path, usersContent));
    // What the run left would be named at every later start of the other tests.
    const auto removeLeft = qScopeGuard([&] { QDir(library().path() + "/acme/users/" + name).removeRecursively(); });

    // Reads the folder afresh at every call, hidden names included, so the same function serves
    // before, during and after the scan.
    const auto entries = [&directory] { return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    QStringList toldMeanwhile;
    QStringList madeMeanwhile;
    killRunAt(page, vlnv, moment, [&] {
        if (!scannedMeanwhile)
        {
            return;
        }
        // The list before the scan is compared with the list after it: a file removed or added by
        // the second instance would show.
        madeMeanwhile = entries();
        // A second main window in this process plays the other instance, while the run of the
        // other process still holds its files.
        MainWindow other;
        QSignalSpy errors(other.library(), &LibraryHandler::errorMessage);
        other.onLibrarySearch();
        for (const QList<QVariant>& error : errors)
        {
            toldMeanwhile.append(error.first().toString());
        }
        QCOMPARE(entries(), madeMeanwhile);
    });
    if (QTest::currentTestFailed())
    {
        return;
    }
    // Kept to messages with this row's name. In rows without a scan the list is empty and the
    // check holds by itself.
    QCOMPARE(toldMeanwhile.filter(name), QStringList());

    QStringList linksLeft;
    QStringList writtenLeft;
    for (const QString& entry : entries())
    {
        // Sorts what lies beside the user's file into second links, told by device and inode, and
        // files with data of their own. The user's file itself is passed over.
        const QString left = directory + "/" + entry;
        if (left == path)
        {
            continue;
        }
        QVERIFY2(QFileInfo(left).isHidden(), qPrintable(left));
        (sameFile(left, path) ? linksLeft : writtenLeft).append(left);
    }
    QCOMPARE(linksLeft.size(), links);
    QCOMPARE(writtenLeft.size(), written);
    for (const QString& left : writtenLeft)
    {
        QFile file(left);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Shows that the file already has the start of an XML document and is not the user's text,
        // which begins with <notes>.
        QVERIFY2(file.readAll().startsWith("<?xml"), qPrintable(left));
    }

    MainWindow next;
    QSignalSpy nextErrors(next.library(), &LibraryHandler::errorMessage);
    next.onLibrarySearch();

    QStringList told;
    for (const QList<QVariant>& error : nextErrors)
    {
        if (error.first().toString().contains(name))
        {
            told.append(error.first().toString());
        }
    }
    // One message is expected for each written file and none for a link. In the row with one link
    // and one written file that makes a single message.
    QStringList expected;
    for (const QString& left : writtenLeft)
    {
        expected.append("File " + left + " holds content written for " + path
            + " by a run of the program that ended before it was done.");
    }
    QCOMPARE(told, expected);
    // A second link can go without loss, because the same data is still reached through the user's
    // path.
    for (const QString& left : linksLeft)
    {
        QVERIFY2(!QFileInfo::exists(left), qPrintable(left));
    }
    // A written file holds content found nowhere else here, so the start only names it and leaves
    // it where it is.
    for (const QString& left : writtenLeft)
    {
        QVERIFY2(QFileInfo::exists(left), qPrintable(left));
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), usersContent);
    // The path holds the user's notes and not a document of this VLNV, so the scan must not list
    // it.
    QVERIFY(!next.library()->contains(vlnv));
}

// A run of an earlier release, killed while its wizard was open, left the user's file hidden
// beside the new component; the next start names it.
void tst_MainWindowCreation::keptFileOfAnEarlierRunIsNamedAtTheNextStart()
{
    const QString directory = library().path() + "/acme/users/earlier/1.0";
    const QString path = directory + "/earlier.1.0.xml";
    // The kept name is a dot, the file's own name, ".kept-" and a suffix. The message expected
    // below must lead from this name back to the path it belongs to.
    const QString kept = directory + "/.earlier.1.0.xml.kept-0c1d2e3f4a5b";
    QVERIFY(writeUsersFile(kept, "The user's own notes.\n"));
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "acme:users:earlier:1.0"));
    MainWindow window;
    // This first scan comes before the component is written; the second one below then finds the
    // component and the kept file side by side.
    window.onLibrarySearch();
    QVERIFY(window.library()->writeModelToFile(directory, component));
    // Created after the first scan, so only what the second scan says is counted.
    QSignalSpy errors(&window, &MainWindow::errorMessage);

    window.onLibrarySearch();

    QStringList messages;
    for (const QList<QVariant>& error : errors)
    {
        messages.append(error.first().toString());
    }
    // Comparing the whole filtered list demands exactly one such message, so a file named twice
    // would fail as well.
    QCOMPARE(messages.filter(".kept-"), QStringList{"File " + kept + " holds the earlier content of " + path
        + ", kept aside by a run of the program that ended before it was done."});
    // The kept file holds the user's earlier content, which the path no longer has, so naming it
    // must not remove it.
    QVERIFY(QFileInfo::exists(kept));
    QVERIFY(QDir(directory).removeRecursively());
}

// The tab area opens a new document's tab locked before the creation unlocks it: from then on the
// ribbon shows it unlocked, its generators and edit tools enabled.
void tst_MainWindowCreation::createdDocumentShowsItsLockOnTheRibbon_data()
{
    // An empty action name means that the row has no generator to check; the lock and the Edit
    // group are checked for every row.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("enabledAction");
    QTest::newRow("HW component after the wizard's Finish") << "component" << "Generate Top-VHDL";
    QTest::newRow("SW component after the wizard's Finish") << "sw component" << "";
    QTest::newRow("catalog") << "catalog" << "";
    QTest::newRow("HW design") << "design" << "Generate Top-VHDL";
}

void tst_MainWindowCreation::createdDocumentShowsItsLockOnTheRibbon()
{
    QFETCH(QString, kind);
    QFETCH(QString, enabledAction);
    MainWindow window;
    window.onLibrarySearch();
    static int created = 0;
    const QString name = "shown" + QString::number(++created);
    // Only the catalog has a VLNV type of its own here; the design row passes the VLNV of a
    // component, like the two component rows.
    const VLNV vlnv = vlnvOf(kind == "catalog" ? VLNV::CATALOG : VLNV::COMPONENT, "acme:ribbon:" + name + ":1.0");
    if (kind == "component")
    {
        // An answer is queued for the component rows alone, where a wizard opens; the catalog and
        // the design are made without one.
        dialogs().answerDialog([](QDialog& wizard) { wizard.accept(); });
        window.createComponent(CorvenaAttribute::IP, CorvenaAttribute::MUTABLE, vlnv, folder(name));
    }
    else if (kind == "sw component")
    {
        dialogs().answerDialog([](QDialog& wizard) { wizard.accept(); });
        window.createSWComponent(vlnv, folder(name));
    }
    else if (kind == "catalog")
    {
        window.createCatalog(vlnv, folder(name));
    }
    else
    {
        window.createDesign(CorvenaAttribute::SOC, CorvenaAttribute::MUTABLE, vlnv, folder(name));
    }

    QVERIFY(currentTab(window));
    QVERIFY(!currentTab(window)->isProtected());
    // The lock's text changes with its state, so it is looked up under both names: the locked one
    // must be gone and the unlocked one present.
    QVERIFY(!MainWindowFixture::actionNamed(window, "Locked (Ctrl+L)"));
    QAction* lock = MainWindowFixture::actionNamed(window, "Unlocked (Ctrl+L)");
    QVERIFY(lock);
    QVERIFY(!lock->isChecked());
    QVERIFY(window.ribbonGroup("Edit")->isEnabled());
    if (!enabledAction.isEmpty())
    {
        QAction* action = MainWindowFixture::actionNamed(window, enabledAction);
        QVERIFY(action->isEnabled());
        QVERIFY(window.ribbonGroup("Generation")->isEnabled());
        // The tool tip must be the action's name and nothing more.
        QCOMPARE(action->toolTip(), enabledAction);
    }
}

void tst_MainWindowCreation::createDefinitionOpensItUnlocked_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("catalog") << int(VLNV::CATALOG);
    QTest::newRow("COM definition") << int(VLNV::COMDEFINITION);
    QTest::newRow("API definition") << int(VLNV::APIDEFINITION);
}

void tst_MainWindowCreation::createDefinitionOpensItUnlocked()
{
    QFETCH(int, type);
    MainWindow window;
    window.onLibrarySearch();
    // The type's number is part of the name, which keeps the definitions apart in the folder they
    // share.
    const VLNV vlnv(VLNV::IPXactType(type), "acme", "new", "definition" + QString::number(type), "1.0");
    switch (type)
    {
    case VLNV::CATALOG: window.createCatalog(vlnv, folder("definitions")); break;
    case VLNV::COMDEFINITION: window.createComDefinition(vlnv, folder("definitions")); break;
    // Takes the API definition, the one type of the rows that has no case of its own.
    default: window.createApiDefinition(vlnv, folder("definitions")); break;
    }

    // The rows have different document classes, so the model is fetched as the common Document and
    // its type is compared as a value.
    QSharedPointer<Document> written = window.library()->getModel(vlnv);
    QVERIFY(written);
    QCOMPARE(int(written->getVlnv().getType()), type);
    QCOMPARE(written->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(currentTab(window));
    QCOMPARE(currentTab(window)->getIdentifyingVLNV(), vlnv);
    QVERIFY(!currentTab(window)->isProtected());
}

// The abstraction definition's name is the bus name without a ".busDef" ending, in whatever case
// it is written, plus ".absDef". The rest keeps its case: AHB2.BUSDEF gives AHB2.absDef.
void tst_MainWindowCreation::busNamesItsAbstractionDefinition_data()
{
    QTest::addColumn<QString>("busName");
    QTest::addColumn<QString>("absDefName");
    QTest::newRow("ending removed") << "ahb.busDef" << "ahb.absDef";
    QTest::newRow("ending in any case") << "AHB2.BUSDEF" << "AHB2.absDef";
    QTest::newRow("no ending") << "wishbone" << "wishbone.absDef";
}

void tst_MainWindowCreation::busNamesItsAbstractionDefinition()
{
    QFETCH(QString, busName);
    QFETCH(QString, absDefName);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV busVLNV(VLNV::BUSDEFINITION, "acme", "newbuses", busName, "1.0");
    const VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, "acme", "newbuses", absDefName, "1.0");

    // One call writes both documents; the second is looked up under the derived name, and its bus
    // type must lead back to the first.
    window.createBus(busVLNV, folder("buses"));

    auto bus = readBack<BusDefinition>(window, busVLNV);
    auto abstraction = readBack<AbstractionDefinition>(window, absVLNV);
    QVERIFY(bus);
    QVERIFY(abstraction);
    QCOMPARE(abstraction->getVlnv().getName(), absDefName);
    QCOMPARE(abstraction->getBusType(), busVLNV);
    QCOMPARE(bus->getVersion(), QStringLiteral("3,4,0,0"));
    QCOMPARE(abstraction->getVersion(), QStringLiteral("3,4,0,0"));
    QVERIFY(!currentTab(window)->isProtected());
}

void tst_MainWindowCreation::takenAbstractionDefinitionIsAskedFor_data()
{
    // The first column chooses between createAbsDef and createBus, the second between cancelling
    // the dialog and entering another VLNV.
    QTest::addColumn<bool>("onlyAbstraction");
    QTest::addColumn<bool>("accept");
    QTest::newRow("bus, cancelled") << false << false;
    QTest::newRow("bus, other VLNV") << false << true;
    QTest::newRow("abstraction alone, cancelled") << true << false;
    QTest::newRow("abstraction alone, other VLNV") << true << true;
}

void tst_MainWindowCreation::takenAbstractionDefinitionIsAskedFor()
{
    QFETCH(bool, onlyAbstraction);
    QFETCH(bool, accept);
    MainWindow window;
    window.onLibrarySearch();
    // axi_lite.absDef:1.0 belongs to the bus axi already.
    const QString busName = onlyAbstraction ? "axi_lite" : QString("axi_lite") + (accept ? "" : ".busDef");
    // "axi_lite" and "axi_lite.busDef" both lead to the abstraction name axi_lite.absDef, so the
    // rows meet the taken name with and without the ending.
    const VLNV busVLNV(VLNV::BUSDEFINITION, "acme", "buses", busName, "1.0");
    // The two flags are part of the name: the accepted bus row gets axi_lite.absDef01. A cancelled
    // row thus cannot find a document that an accepted row has made.
    const VLNV chosen(VLNV::ABSTRACTIONDEFINITION, "acme", "buses",
        QString("axi_lite.absDef%1%2").arg(onlyAbstraction).arg(accept), "2.0");
    QString title;
    VLNV proposed;
    dialogs().answerDialog([&](QDialog& dialog) {
        auto& objectDialog = static_cast<NewObjectDialog&>(dialog);
        title = dialog.windowTitle();
        // The proposal is read before setVLNV replaces it.
        proposed = objectDialog.getVLNV();
        if (!accept)
        {
            dialog.reject();
            return;
        }
        objectDialog.setVLNV(chosen);
        dialog.accept();
    });

    if (onlyAbstraction)
    {
        window.createAbsDef(busVLNV, folder("abstractions"), true);
    }
    else
    {
        window.createBus(busVLNV, folder("buses"));
    }

    QCOMPARE(title, QStringLiteral("Set VLNV for abstraction definition"));
    QCOMPARE(proposed.getName(), QStringLiteral("axi_lite.absDef"));
    // The name is proposed without a version, so the dialog does not offer the VLNV that is taken.
    QVERIFY(proposed.getVersion().isEmpty());
    QCOMPARE(window.library()->contains(chosen), accept);
    if (!onlyAbstraction)
    {
        // Cancelling the question for the second document must also keep the bus itself from being
        // written.
        QCOMPARE(window.library()->contains(busVLNV), accept);
    }
    // Two documents may be made, but one tab opens, and the checks below expect it to be the
    // abstraction definition's.
    QCOMPARE(window.drawingBoard()->count(), accept ? 1 : 0);
    if (accept)
    {
        QCOMPARE(readBack<AbstractionDefinition>(window, chosen)->getBusType(), busVLNV);
        QCOMPARE(currentTab(window)->getIdentifyingVLNV(), chosen);
        QVERIFY(!currentTab(window)->isProtected());
    }
}

void tst_MainWindowCreation::failedWriteOpensNothing_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("message");
    // The library tells of each folder it could not make.
    QTest::addColumn<int>("failedWrites");
    // The message differs by one word: "file" for the hardware component, "files" for the other
    // slots.
    QTest::newRow("component") << "component" << "Error saving file to disk." << 1;
    QTest::newRow("SW component") << "swComponent" << "Error saving files to disk." << 1;
    QTest::newRow("catalog") << "catalog" << "Error saving files to disk." << 1;
    // Two writes fail, one for the bus definition and one for its abstraction definition. The
    // design and system rows have three, for the component, the design and its configuration.
    QTest::newRow("bus") << "bus" << "Error saving files to disk." << 2;
    QTest::newRow("abstraction") << "absDef" << "Error saving files to disk." << 1;
    QTest::newRow("COM definition") << "com" << "Error saving files to disk." << 1;
    QTest::newRow("API definition") << "api" << "Error saving files to disk." << 1;
    QTest::newRow("HW design") << "design" << "Error saving files to disk." << 3;
    QTest::newRow("SW design") << "swDesign" << "Error saving files to disk." << 3;
    QTest::newRow("system") << "system" << "Error saving files to disk." << 3;
    // The HW component is rewritten at its own path, which works.
    QTest::newRow("system on HW") << "mappedSystem" << "Error saving files to disk." << 2;
}

void tst_MainWindowCreation::failedWriteOpensNothing()
{
    QFETCH(QString, slot);
    QFETCH(QString, message);
    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    const QString blocked = blockedFolder();
    QFETCH(int, failedWrites);
    const VLNV vlnv = vlnvOf(VLNV::COMPONENT, "acme:blocked:" + slot + ":1.0");
    // Each failed write brings up a message box of its own, so as many answers are queued as the
    // row expects failures.
    for (int i = 0; i < failedWrites; ++i)
    {
        dialogs().answerButton(QMessageBox::Ok);
    }

    // The row's slot name matches just one of these conditions, so one slot is called per row.
    if (slot == "component") window.createComponent(CorvenaAttribute::IP, CorvenaAttribute::FIXED, vlnv, blocked);
    if (slot == "swComponent") window.createSWComponent(vlnv, blocked);
    if (slot == "catalog") window.createCatalog(vlnv, blocked);
    if (slot == "bus") window.createBus(vlnv, blocked);
    if (slot == "absDef") window.createAbsDef(vlnv, blocked, false);
    if (slot == "com") window.createComDefinition(vlnv, blocked);
    if (slot == "api") window.createApiDefinition(vlnv, blocked);
    if (slot == "design") window.createDesign(CorvenaAttribute::SOC, CorvenaAttribute::FIXED, vlnv, blocked);
    if (slot == "swDesign") window.createSWDesign(vlnv, blocked);
    if (slot == "system") window.createSystem(VLNV(), QString(), vlnv, blocked);
    if (slot == "mappedSystem")
    {
        // The component is copied before the call, and the copy has a working place of its own;
        // only the two new documents go to the blocked folder.
        window.createSystem(copyOfSoc(window, "blockedsoc"), "structure", vlnv, blocked);
    }

    // However many writes failed, the window itself reports the failure once.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
    QCOMPARE(window.drawingBoard()->count(), 0);
    QVERIFY(!QFileInfo::exists(blocked));
    verifyNoBatchOpen(window);
}

void tst_MainWindowCreation::writesComeInTheSlotsOrder_data()
{
    QTest::addColumn<QString>("slot");
    // The name endings of the refused writes, in the order the library was asked for them.
    QTest::addColumn<QStringList>("order");
    // An empty ending is the component itself. The slots for a new component write the
    // configuration first, then the design, then the component.
    QTest::newRow("HW design") << "design" << QStringList({".designcfg", ".design", ""});
    QTest::newRow("SW design") << "swDesign" << QStringList({".swdesigncfg", ".swdesign", ""});
    QTest::newRow("system") << "system" << QStringList({".sysdesigncfg", ".sysdesign", ""});
    // The dialog-driven slots write the design first; the component goes to its own path.
    QTest::newRow("HW design, existing") << "hwExisting" << QStringList({".v.design", ".v.designcfg"});
    // The ".v" in these names is the view name that the queued dialog answer enters.
    QTest::newRow("SW design, existing") << "swExisting" << QStringList({".v.swdesign", ".v.swdesigncfg"});
    QTest::newRow("system design, existing") << "systemExisting" << QStringList({".v.sysdesign", ".v.sysdesigncfg"});
}

void tst_MainWindowCreation::writesComeInTheSlotsOrder()
{
    QFETCH(QString, slot);
    QFETCH(QStringList, order);
    MainWindow window;
    window.onLibrarySearch();
    // A version holding a path separator is refused by name, one message per write.
    const QString version = QStringLiteral("1/0");
    // The library's refusals serve as the record of the order: since no write with this version
    // succeeds, each one leaves its message in turn.
    QSignalSpy refused(window.library(), &LibraryHandler::errorMessage);
    const VLNV vlnv(VLNV::COMPONENT, "acme", "order", "ord", version);
    const bool forExisting = slot.endsWith("Existing");
    const VLNV existing = forExisting ? copyOfSoc(window, "order" + slot) : VLNV();
    // Names are built on the existing component where there is one, otherwise on the new one:
    // "ord" with ".design" gives ord.design.
    const QString base = forExisting ? existing.getName() : vlnv.getName();
    const auto script = [&version](QDialog& dialog) {
        auto& designDialog = static_cast<NewDesignDialog&>(dialog);
        designDialog.setViewName(QStringLiteral("v"));
        // The version must be entered in the dialog here, because the existing component has a
        // valid version of its own.
        designDialog.findChild<VLNVEditor*>()->setVersion(version);
        designDialog.accept();
    };
    // Only the slots for an existing component open the design dialog, so no answer is queued for
    // the others.
    if (forExisting)
    {
        dialogs().answerDialog(script);
    }

    if (slot == "design") window.createDesign(CorvenaAttribute::SOC, CorvenaAttribute::FIXED, vlnv, folder("order"));
    if (slot == "swDesign") window.createSWDesign(vlnv, folder("order"));
    if (slot == "system") window.createSystem(VLNV(), QString(), vlnv, folder("order"));
    if (slot == "hwExisting") window.createDesignForExistingComponent(existing);
    if (slot == "swExisting") window.createSWDesign(existing);
    if (slot == "systemExisting") window.createSystemDesign(existing);

    // An exact count means that no write is missing or extra, and it keeps at(i) below within the
    // list.
    QCOMPARE(refused.count(), order.size());
    for (int i = 0; i < order.size(); ++i)
    {
        const QString message = refused.at(i).first().toString();
        // The colons on both sides pin down the whole name. A message with ":ord.designcfg:1/0"
        // does not contain ":ord.design:1/0", so the two cannot be mistaken for each other.
        QVERIFY2(message.contains(":" + base + order.at(i) + ":" + version), qPrintable(message));
    }
    QCOMPARE(window.drawingBoard()->count(), 0);
    verifyNoBatchOpen(window);
}

// Makes the main function with the application object that widgets need. The moc include after it
// is required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_MainWindowCreation)
#include "tst_MainWindowCreation.moc"
