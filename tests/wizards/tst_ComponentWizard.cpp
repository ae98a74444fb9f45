/*
 * Drives a complete ComponentWizard from page to page over a temporary component folder whose
 * sources a fake analyzer scans. Each test builds its own ComponentFixture, which writes the
 * files, registers the analyzer, then creates and shows the wizard. The tests move by
 * fixture.next(), which waits out the scan, or by direct calls and clicks where the state during
 * the scan matters. QSettings and the environment are shared by all tests: initTestCase() sets
 * them up once, and init() clears the user name before each data row.
 */
#include "WizardFixtures.h"
#include "support/FakeSourceAnalyzer.h"
#include "support/TestLibrary.h"

#include <common/EditableTableView.h>
#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>
#include <wizards/ComponentWizard.h>
#include <wizards/ComponentWizardDependencyPage.h>
#include <wizards/comparators/ComponentDiffWidget.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Lets a QVariant hold a FileSet*; the registration at run time in initTestCase() builds on this
// declaration.
Q_DECLARE_METATYPE(FileSet*)

namespace
{
// The four identity parts return joined by colons in the window title that optionsAndPages()
// expects, so the two must change together.
QSharedPointer<Component> newComponent(CorvenaAttribute::Implementation implementation)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "vendor.test", "ip", "dma", "1.0"));
    component->setImplementation(implementation);
    return component;
}

// Keeps order and duplicates, so a comparison with {"rtl"} also fails when a second set of the
// same name appears.
QStringList fileSetNames(const Component& component)
{
    QStringList names;
    for (const QSharedPointer<FileSet>& fileSet : *component.getFileSets())
    {
        names.append(fileSet->name());
    }
    return names;
}

// A component folder with sources below rtl/, scanned with a fake analyzer.
struct ComponentFixture
{
    // A sourceCount of 1 gives only top.vhd; 60 gives top.vhd and unit_1.vhd to unit_59.vhd. All
    // lie directly in rtl/, so they belong to a single folder.
    explicit ComponentFixture(CorvenaAttribute::Implementation implementation = CorvenaAttribute::HW,
        int sourceCount = 1)
        : component(newComponent(implementation)), analyzer("A", {"vhdlSource"})
    {
        WizardFixtures::writeFile(folder.path() + "/rtl/top.vhd", "entity top is end;\n");
        for (int i = 1; i < sourceCount; ++i)
        {
            WizardFixtures::writeFile(folder.path() + QString("/rtl/unit_%1.vhd").arg(i), "entity unit is end;\n");
        }
        // The directory is relative to the component folder, which the wizard gets as its second
        // argument.
        component->setSourceDirectories({"rtl"});
        // The analyzer is handed over by address, so the fixture must keep it alive as long as the
        // plugin manager and the wizard may use it.
        plugins.registerPluginForTests(&analyzer);
        wizard.reset(new ComponentWizard(component, folder.path(), plugins, library.handler(), nullptr));
        // A QWizard enters its start page when it is first shown; until then currentId() is -1.
        // The visibility checks and mouse clicks of the tests need a shown window too.
        wizard->show();
    }

    // Next, and on the file sets page until its scan has ended.
    void next()
    {
        // The wait comes after the page change because entering the page is what starts the scan.
        // A test that wants to see the scan running must call wizard->next() itself.
        wizard->next();
        if (wizard->currentId() == ComponentWizard::FILE_DEPENDENCIES)
        {
            auto* page = static_cast<ComponentWizardDependencyPage*>(wizard->currentPage());
            QTRY_VERIFY(!page->dependencyEditor()->isScanning());
        }
    }

    // Clicking, unlike a call to accept(), does nothing while the button is disabled, so this also
    // needs Finish to be available on the current page.
    void finish() { wizard->button(QWizard::FinishButton)->click(); }

    // Members are destroyed in reverse order, so the wizard, declared last, goes first while the
    // plugins, analyzer, component, library and folder it was given still exist. Keep it last.
    QTemporaryDir folder;
    TestLibrary library;
    QSharedPointer<Component> component;
    FakeSourceAnalyzer analyzer;
    PluginManager plugins;
    QScopedPointer<ComponentWizard> wizard;
};
}

class tst_ComponentWizard : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase() once, init() before every data row, and each slot ending in
    // _data to fill the table for the test it is named after.
    void initTestCase();
    void init();
    void optionsAndPages();
    void stepsByKind_data();
    void stepsByKind();
    void finishStoresWhatWasLeft_data();
    void finishStoresWhatWasLeft();
    void authorStartsFromSettingOrLogin_data();
    void authorStartsFromSettingOrLogin();
    void fileSetsRebuiltOnEveryEntry();
    void backAndNextDuringTheScanKeepTheFileSets_data();
    void backAndNextDuringTheScanKeepTheFileSets();
    void backFromImportRestoresTheStartingComponent();
    void fitsTheScreenWithTextsWholeOnEveryPage();
    void fileSetColumnsOpenWideEnoughForTheirCells();
};

void tst_ComponentWizard::initTestCase()
{
    qRegisterMetaType<FileSet*>();
    // Fixes the login name, so the expected author does not depend on who runs the tests.
    qputenv("USERNAME", "login-user");
    // Ties the extension of the fixture's files to vhdlSource, the file type the fake analyzer is
    // constructed with.
    QSettings().setValue("FileTypes/vhdlSource/Extensions", "vhd");
}

void tst_ComponentWizard::init()
{
    // Without this, the name stored by one row of authorStartsFromSettingOrLogin() would still be
    // there for the next row and for later runs.
    QSettings().remove("General/Username");
}

void tst_ComponentWizard::optionsAndPages()
{
    ComponentFixture fixture;
    ComponentWizard& wizard = *fixture.wizard;

    QCOMPARE(wizard.windowTitle(), QString("Component Wizard for vendor.test:ip:dma:1.0"));
    QVERIFY(wizard.width() <= 800 && wizard.height() <= 1000);
    QCOMPARE(wizard.pageIds(), QList<int>({0, 1, 2, 3, 4, 5}));
    QVERIFY(wizard.testOption(QWizard::NoBackButtonOnStartPage));
    QVERIFY(!wizard.testOption(QWizard::NoCancelButton));
    QVERIFY(wizard.button(QWizard::CancelButton)->isVisible());
    QVERIFY(wizard.testOption(QWizard::NoDefaultButton));
    QVERIFY(wizard.testOption(QWizard::HaveFinishButtonOnEarlyPages));
    // The option above only makes Finish visible on early pages. QWizard enables it just on final
    // pages that are complete, so every page must be a final one for the wizard to be skipped
    // anywhere.
    for (int id : wizard.pageIds())
    {
        QVERIFY2(wizard.page(id)->isFinalPage(), qPrintable(QString::number(id)));
    }
    QVERIFY(wizard.button(QWizard::FinishButton)->isVisible());
}

void tst_ComponentWizard::stepsByKind_data()
{
    QTest::addColumn<int>("implementation");
    QTest::addColumn<QList<int>>("path");
    // The steps listed, the summary among them.
    QTest::addColumn<int>("steps");
    // The step count is the path length without the introduction: 6 pages give 5 steps here, and
    // the 4 pages of the other kinds give 3.
    QTest::newRow("hardware") << int(CorvenaAttribute::HW) << QList<int>{0, 1, 2, 3, 4, 5} << 5;
    QTest::newRow("software skips import and views") << int(CorvenaAttribute::SW) << QList<int>{0, 1, 2, 5} << 3;
    QTest::newRow("system skips import and views") << int(CorvenaAttribute::SYSTEM) << QList<int>{0, 1, 2, 5} << 3;
}

void tst_ComponentWizard::stepsByKind()
{
    QFETCH(int, implementation);
    QFETCH(QList<int>, path);
    // The braces are needed: with parentheses this line would declare a function with a parameter
    // named implementation instead of an object.
    ComponentFixture fixture{CorvenaAttribute::Implementation(implementation)};
    const QString introduction = fixture.wizard->page(0)->findChild<QLabel*>()->text();
    QTEST(int(introduction.count("<li>")), "steps");
    QVERIFY(introduction.endsWith("<br>The wizard can be skipped by clicking Finish."));

    QList<int> visited{fixture.wizard->currentId()};
    // The limit of ten visits ends the loop if the wizard never reaches the conclusion; the path
    // comparison then fails instead of the test hanging.
    while (fixture.wizard->currentId() != ComponentWizard::CONCLUSION && visited.size() < 10)
    {
        fixture.next();
        visited.append(fixture.wizard->currentId());
    }

    QCOMPARE(visited, path);
}

// Both rows type the same texts; they differ only in whether the general information page was
// entered before Finish.
void tst_ComponentWizard::finishStoresWhatWasLeft_data()
{
    QTest::addColumn<int>("finishOn");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("description");
    QTest::newRow("introduction: nothing stored") << int(ComponentWizard::INTRO) << "" << "";
    QTest::newRow("general information: both stored") << int(ComponentWizard::GENERAL_INFO) << "someone"
                                                      << "Moves\nblocks";
}

void tst_ComponentWizard::finishStoresWhatWasLeft()
{
    QFETCH(int, finishOn);
    ComponentFixture fixture;
    QWizardPage* general = fixture.wizard->page(ComponentWizard::GENERAL_INFO);
    // The texts are set before the page is entered, so the second row also proves that entering it
    // does not overwrite them.
    general->findChild<QLineEdit*>()->setText("someone");
    general->findChild<QPlainTextEdit*>()->setPlainText("Moves\nblocks");
    if (finishOn == ComponentWizard::GENERAL_INFO)
    {
        fixture.next();
    }
    QSignalSpy accepted(fixture.wizard.data(), &QDialog::accepted);

    fixture.finish();

    QCOMPARE(accepted.count(), 1);
    // Compares pointers: finishing this early must hand back the very object the wizard was given,
    // not an equal copy.
    QCOMPARE(fixture.wizard->getComponent(), fixture.component);
    QTEST(fixture.component->getAuthor(), "author");
    QTEST(fixture.component->getDescription(), "description");
}

void tst_ComponentWizard::authorStartsFromSettingOrLogin_data()
{
    // A separate flag is needed because a missing and an empty setting both have "" in the next
    // column, yet lead to "login-user" and to an empty author.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("author");
    QTest::newRow("no setting: login name") << false << "" << "login-user";
    QTest::newRow("setting") << true << "tester" << "tester";
    QTest::newRow("empty setting stays empty") << true << "" << "";
}

void tst_ComponentWizard::authorStartsFromSettingOrLogin()
{
    QFETCH(bool, set);
    QFETCH(QString, setting);
    if (set)
    {
        QSettings().setValue("General/Username", setting);
    }
    // The setting must be written before this line, since the wizard is built here. The field is
    // then read without entering its page, so it has to be filled by the time the wizard is shown.
    ComponentFixture fixture;
    QTEST(fixture.wizard->page(ComponentWizard::GENERAL_INFO)->findChild<QLineEdit*>()->text(), "author");
}

// Entering the page replaces the component's file sets by those of the scan. A set present before
// the first entry and one added between two entries must both vanish, leaving only "rtl".
void tst_ComponentWizard::fileSetsRebuiltOnEveryEntry()
{
    ComponentFixture fixture;
    WizardFixtures::addFile(*fixture.component, "stale", "gone.vhd", {"vhdlSource"});
    fixture.next();
    auto* page = static_cast<ComponentWizardDependencyPage*>(fixture.wizard->page(ComponentWizard::FILE_DEPENDENCIES));
    QSignalSpy completed(page->dependencyEditor(), &FileDependencyEditor::scanCompleted);
    QSignalSpy completeness(page, &QWizardPage::completeChanged);

    // Bypasses fixture.next(), which would wait for the scan and hide the incomplete state checked
    // next. The spies are attached first so that they miss no signal.
    fixture.wizard->next();
    QVERIFY(!page->isComplete());
    QVERIFY(completed.wait());
    QVERIFY(page->isComplete());
    // One signal for each turn, to incomplete and back: QWizard reads isComplete() again only when
    // this signal arrives, and would otherwise leave its buttons as they were.
    QVERIFY(completeness.count() >= 2);
    QCOMPARE(fileSetNames(*fixture.component), QStringList({"rtl"}));
    QCOMPARE(page->fileSetView()->model()->rowCount(), 1);

    WizardFixtures::addFile(*fixture.component, "added", "late.vhd", {"vhdlSource"});
    fixture.wizard->back();
    fixture.wizard->next();
    // wait() counts only emissions that come after the call, so the first scan cannot satisfy it.
    QVERIFY(completed.wait());

    QCOMPARE(fileSetNames(*fixture.component), QStringList({"rtl"}));
    QCOMPARE(page->fileSetView()->model()->rowCount(), 1);
}

void tst_ComponentWizard::backAndNextDuringTheScanKeepTheFileSets_data()
{
    QTest::addColumn<bool>("whileAnalysing");
    QTest::newRow("before the folders are scanned") << false;
    QTest::newRow("while the dependencies are analysed") << true;
}

// A user who goes back while the scan runs and comes forward again finds every source in the
// file sets, and Finish hands them back.
void tst_ComponentWizard::backAndNextDuringTheScanKeepTheFileSets()
{
    QFETCH(bool, whileAnalysing);
    const int sources = 60;
    ComponentFixture fixture(CorvenaAttribute::HW, sources);
    ComponentWizard& wizard = *fixture.wizard;
    // Real clicks lead from the introduction over general information to the file sets page
    // without waiting, so the scan is still running afterwards.
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(wizard.currentId(), int(ComponentWizard::FILE_DEPENDENCIES));
    auto* page = static_cast<ComponentWizardDependencyPage*>(wizard.currentPage());
    FileDependencyEditor* editor = page->dependencyEditor();
    QVERIFY(editor->isScanning());
    if (whileAnalysing)
    {
        // One step at a time: a wait would let the whole analysis run.
        for (int step = 0; step < 100 && !editor->getModel()->isAnalysing(); ++step)
        {
            QCoreApplication::processEvents();
        }
        // The loop may also end at its step limit, so this makes sure the row really interrupts
        // the analysis.
        QVERIFY(editor->getModel()->isAnalysing());
        // All sources are already in the file set when the analysis begins; going back now must
        // not lose them.
        QCOMPARE(fixture.component->getFileSets()->first()->getFiles()->size(), sources);
    }
    QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());

    QTest::mouseClick(wizard.button(QWizard::BackButton), Qt::LeftButton);
    QCOMPARE(wizard.currentId(), int(ComponentWizard::GENERAL_INFO));
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(wizard.currentId(), int(ComponentWizard::FILE_DEPENDENCIES));
    // The restarted scan has to go through all 60 sources, so it gets 20 seconds instead of the
    // default five.
    QTRY_VERIFY_WITH_TIMEOUT(page->isComplete(), 20000);
    QVERIFY(!editor->isScanning());

    QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    const QSharedPointer<Component> result = wizard.getComponent();
    QCOMPARE(fileSetNames(*result), QStringList({"rtl"}));
    // An exact count shows both failures: fewer files mean the interrupted scan lost some, more
    // mean the second scan added them again.
    QCOMPARE(result->getFileSets()->first()->getFiles()->size(), sources);
    QCOMPARE(page->fileSetView()->model()->rowCount(), 1);
}

void tst_ComponentWizard::backFromImportRestoresTheStartingComponent()
{
    ComponentFixture fixture;
    fixture.next();
    fixture.next();
    fixture.next();
    QCOMPARE(fixture.wizard->currentId(), int(ComponentWizard::IMPORT));
    // On the import page the wizard works on another component object; the comparison is by
    // pointer. Going back must return to the original object, and Finish must then hand that one
    // back.
    QVERIFY(fixture.wizard->getComponent() != fixture.component);

    fixture.wizard->back();
    QCOMPARE(fixture.wizard->getComponent(), fixture.component);
    fixture.finish();

    QCOMPARE(fixture.wizard->result(), int(QDialog::Accepted));
    QCOMPARE(fixture.wizard->getComponent(), fixture.component);
}

// The wizard opens within the room of a screen smaller than its preferred size (the test
// platform's screen is 800 x 600); on every page its buttons stay on the screen and its texts are
// whole, or elided with the whole text as tool tip.
void tst_ComponentWizard::fitsTheScreenWithTextsWholeOnEveryPage()
{
    ComponentFixture fixture;
    ComponentWizard& wizard = *fixture.wizard;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // A precondition of the test: on a screen 1000 pixels high or more, the wizard's preferred
    // height might fit and nothing would be proved.
    QVERIFY(room.height() < 1000);
    // The frame geometry checked below includes the window decoration, which is known only once
    // the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    while (true)
    {
        const QString page = wizard.currentPage()->title();
        QVERIFY2(room.contains(wizard.frameGeometry()), qPrintable(page));
        for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton,
                 QWizard::CancelButton})
        {
            QAbstractButton* button = wizard.button(which);
            // Hidden buttons have no meaningful position; Back, for example, is not shown on the
            // start page.
            if (button->isVisible())
            {
                QVERIFY2(room.contains(QRect(button->mapToGlobal(QPoint()), button->size())),
                    qPrintable(page + ": " + button->text()));
            }
        }
        for (const QString& text : {wizard.currentPage()->title(), wizard.currentPage()->subTitle()})
        {
            // QWizard draws title and subtitle in labels of its own outside the page, so they are
            // searched by text in the whole wizard. The pointer is checked before it is used, as
            // QVERIFY2 leaves the test on failure.
            QLabel* shown = WizardFixtures::visibleLabel(wizard, text);
            QVERIFY2(shown, qPrintable(page + ": " + text));
            QVERIFY2(WizardFixtures::isWhole(*shown), qPrintable(page + ": " + text));
        }
        // Leaving only here, after the checks, lets the conclusion page be checked as well; it is
        // then still the current page for the code below.
        if (wizard.currentId() == ComponentWizard::CONCLUSION)
        {
            break;
        }
        fixture.next();
    }

    QHeaderView* header = wizard.currentPage()->findChild<ComponentDiffWidget*>()->header();
    for (int section = 0; section < header->count(); ++section)
    {
        QVERIFY2(header->sectionSize(section) >= header->sectionSizeHint(section),
            qPrintable(header->model()->headerData(section, Qt::Horizontal).toString()));
    }
    for (QLabel* label : wizard.currentPage()->findChildren<QLabel*>())
    {
        if (label->isVisible() && !label->text().isEmpty())
        {
            QVERIFY2(WizardFixtures::isWhole(*label), qPrintable(label->text()));
        }
    }
}

// The file sets come with the page's scan, after the table was made for an empty model; a set is
// named after the folder of its files.
void tst_ComponentWizard::fileSetColumnsOpenWideEnoughForTheirCells()
{
    ComponentFixture fixture;
    // Written after the wizard was made but before its scan, which starts on page entry. With
    // rtl/top.vhd this gives at least two sets, one with a long name that a narrow column would
    // cut off.
    WizardFixtures::writeFile(fixture.folder.path() + "/rtl/dma_channel_arbitration_logic/arbiter.vhd",
        "entity arbiter is end;\n");
    while (fixture.wizard->currentId() != ComponentWizard::FILE_DEPENDENCIES)
    {
        fixture.next();
    }
    auto* page = static_cast<ComponentWizardDependencyPage*>(fixture.wizard->currentPage());
    EditableTableView* view = page->fileSetView();
    QVERIFY(view->model()->rowCount() >= 2);
    // The width the header and the cells need; the last column takes what the table leaves.
    const QAbstractItemView& cells = *view;
    for (int column = 0; column < view->model()->columnCount() - 1; ++column)
    {
        // QTableView makes sizeHintForColumn() protected, while QAbstractItemView has it public,
        // hence the base class reference. The call is virtual and still measures the table's own
        // cells.
        QVERIFY2(view->columnWidth(column) >= cells.sizeHintForColumn(column),
            qPrintable(view->model()->headerData(column, Qt::Horizontal).toString()));
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_ComponentWizard)
#include "tst_ComponentWizard.moc"
