// The main window's ribbon actions of generator plug-ins, run with the plug-in host's test
// generators: which tabs show them, what a run hands over and where its reports go.
#include "MainWindowFixture.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/RibbonGroup.h>
#include <mainwindow/ScreenshotHook.h>
#include <mainwindow/shared/MessageConsole.h>

#include <common/TabDocument.h>
#include <library/LibraryHandler.h>
#include <pluginhost/IGeneratorPlugin.h>
#include <settings/PluginSettingsPage.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using MainWindowFixture::currentTab;
using MainWindowFixture::dialogs;
using MainWindowFixture::messages;

namespace
{
// Replaces the whole list of plug-in folders in the settings. Call it before creating the
// MainWindow that is to load from them; the order of the folders is also the order of the plug-in
// actions in the ribbon.
void usePluginFolders(const QStringList& folders)
{
    QStringList paths;
    for (const QString& folder : folders)
    {
        paths.append(QStringLiteral(TEST_PLUGIN_ROOT "/") + folder);
    }
    QSettings().setValue(QStringLiteral("Platform/PluginsPath"), paths);
}

RibbonGroup* generation(const MainWindow& window)
{
    return window.ribbonGroup(QStringLiteral("Generation"));
}

QStringList actionTexts(const MainWindow& window)
{
    QStringList texts;
    for (QAction* action : generation(window)->actions())
    {
        texts.append(action->text());
    }
    return texts;
}

QList<QAction*> pluginActions(const MainWindow& window)
{
    QList<QAction*> actions;
    for (QAction* action : generation(window)->actions())
    {
        // Plug-in actions carry their generator in data(). For a built-in action the conversion
        // gives null, which is all that tells the two kinds apart here.
        if (action->data().value<IGeneratorPlugin*>())
        {
            actions.append(action);
        }
    }
    return actions;
}

// Returns the first action with this text, or null. When two versions of a generator share a name,
// this finds only the earlier one, so the test for that case picks from pluginActions() instead.
QAction* pluginAction(const MainWindow& window, const QString& text)
{
    for (QAction* action : pluginActions(window))
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

// What the test generator was asked last, read from the instance the window loaded.
QString lastCheck()
{
    // Qt gives loaders of the same plug-in file one shared root object, so this fresh loader sees
    // the property set on the window's instance. Because that object outlives a single window, the
    // value also survives from one test row to the next.
    QPluginLoader loader(QStringLiteral(TEST_GENERATOR_MODULE));
    return loader.instance() ? loader.instance()->property("lastCheck").toString() : QStringLiteral("no plug-in");
}

// The texts in the order of the ribbon group, joined as actionTexts() is joined in the
// comparisons. Plug-in actions come after these three.
const QString BUILT_IN_ACTIONS = QStringLiteral("Generate Documentation,Import File to Component,Generate Top-VHDL");
}

// Each test creates its own MainWindow once the settings are in place and calls onLibrarySearch()
// before it opens a document. The documents come from one TestLibrary that all tests share, while
// dialogs and settings are put back by init().
class tst_GeneratorPluginActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void generatorFollowsTheTab_data();
    void generatorFollowsTheTab();
    void modifiedTabAsksBeforeRunning_data();
    void modifiedTabAsksBeforeRunning();
    void printErrorOpensTheOutputDock();
    void rebuildKeepsTheBuiltInActions();
    void screenshotHookListsTheShownGenerators();

private:
    // Opens the document that a row of generatorFollowsTheTab_data() names by a short key.
    void openDocument(MainWindow& window, const QString& document);

    QScopedPointer<TestLibrary> library_;
};

void tst_GeneratorPluginActions::initTestCase()
{
    // Built once for the whole class. The two hierarchies added below give the generator cases
    // that need a design found without a configuration and a system design found through one.
    library_.reset(new TestLibrary);
    QVERIFY(library_->errors().isEmpty());

    // A HW view that names its design itself, without a configuration.
    auto direct = QSharedPointer<Component>::create(TestLibrary::component("acme:ip:direct:1.0"));
    direct->setImplementation(CorvenaAttribute::HW);
    auto view = QSharedPointer<View>::create();
    view->setName("structure");
    // This name links the view to the design instantiation created next, which holds the reference
    // to the design. The two strings must stay equal, or the view leads nowhere.
    view->setDesignInstantiationRef("structure_design");
    direct->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create("structure_design");
    instantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(TestLibrary::design("acme:ip:direct.design:1.0")));
    direct->getDesignInstantiations()->append(instantiation);
    auto directDesign = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:direct.design:1.0"));
    directDesign->setDesignImplementation(CorvenaAttribute::HW);
    QVERIFY(library_->add(directDesign));
    QVERIFY(library_->add(direct));

    // A product whose system view goes through a configuration.
    const VLNV systemDesign = TestLibrary::design("acme:sys:board.sysdesign:1.0");
    const VLNV systemConfiguration = TestLibrary::designConfiguration("acme:sys:board.sysdesigncfg:1.0");
    auto design = QSharedPointer<Design>::create(systemDesign);
    design->setDesignImplementation(CorvenaAttribute::SYSTEM);
    QVERIFY(library_->add(design));
    auto configuration = QSharedPointer<DesignConfiguration>::create(systemConfiguration);
    // The chain is board, system view, configuration, design. The system view refers only to the
    // configuration, so the design the generator receives has to be found through this reference.
    configuration->setDesignRef(systemDesign);
    configuration->setDesignConfigImplementation(CorvenaAttribute::SYSTEM);
    QVERIFY(library_->add(configuration));
    auto board = QSharedPointer<Component>::create(TestLibrary::component("acme:sys:board:1.0"));
    board->setImplementation(CorvenaAttribute::SYSTEM);
    auto systemView = QSharedPointer<SystemView>::create("system");
    systemView->setHierarchyRef(systemConfiguration);
    board->setSystemViews({systemView});
    QVERIFY(library_->add(board));
}

// Runs before each test function and each data row, and thus before any window reads the settings.
void tst_GeneratorPluginActions::init()
{
    dialogs().reset();
    QSettings settings;
    settings.remove(QStringLiteral("Workspaces"));
    // Drops the stored on/off state of the generators. Without this, a test that stopped after
    // switching one off would hide its action from the tests that follow.
    settings.remove(QStringLiteral("PluginSettings"));
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
    // The default is one folder with one version of the test generator; tests that need others
    // call usePluginFolders() again before they create the window.
    usePluginFolders({QStringLiteral("first")});
}

void tst_GeneratorPluginActions::cleanup()
{
    // Each queued answer must have been used. This catches a question that was expected but never
    // asked, which the checks inside a test could miss.
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_GeneratorPluginActions::openDocument(MainWindow& window, const QString& document)
{
    if (document == "cpu" || document == "stack")
    {
        // The stack is a software component with its own vendor and library, so the two VLNVs are
        // spelled out in full.
        window.openComponent(TestLibrary::component(document == "cpu" ? "acme:ip:cpu.comp:1.0" : "acme:sw:stack:1.0"));
    }
    else if (document == "soc" || document == "direct")
    {
        // The key becomes the name in the VLNV: "soc" gives acme:ip:soc:1.0 and "direct" gives
        // acme:ip:direct:1.0. Both have a view called "structure", but only the first goes through
        // a configuration.
        window.openDesign(TestLibrary::component("acme:ip:" + document + ":1.0"), "structure");
    }
    else if (document == "software")
    {
        window.openSWDesign(TestLibrary::component("acme:sw:stack:1.0"), "software");
    }
    else if (document == "system")
    {
        window.openSystemDesign(TestLibrary::component("acme:sys:board:1.0"), "system");
    }
    else if (document == "memory")
    {
        // The same component and view as for "soc". Only the kind of tab differs, so a different
        // result in the rows comes from the tab and not from the data.
        window.openMemoryDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
    }
    else if (document == "bus")
    {
        window.openBus(TestLibrary::busDefinition("apb"));
    }
    else if (document == "catalog")
    {
        window.openCatalog(VLNV(VLNV::CATALOG, "acme:catalogs:all:1.0", ":"));
    }
}

void tst_GeneratorPluginActions::generatorFollowsTheTab_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("actionShown");
    QTest::addColumn<bool>("groupShown");
    // What the generator is asked with and run on; empty when it must not be asked.
    QTest::addColumn<QString>("received");

    QTest::newRow("HW component") << "cpu" << true << true
        << "component acme:ip:cpu.comp:1.0, design null, configuration null";
    QTest::newRow("SW component: the plug-in alone shows the group") << "stack" << true << true
        << "component acme:sw:stack:1.0, design null, configuration null";
    QTest::newRow("HW design through its configuration") << "soc" << true << true
        << "component acme:ip:soc:1.0, design acme:ip:soc.design:1.0, configuration acme:ip:soc.designcfg:1.0";
    QTest::newRow("HW design named by its view") << "direct" << true << true
        << "component acme:ip:direct:1.0, design acme:ip:direct.design:1.0, configuration null";
    QTest::newRow("SW design") << "software" << true << true
        << "component acme:sw:stack:1.0, design acme:sw:stack.swdesign:1.0, "
           "configuration acme:sw:stack.swdesigncfg:1.0";
    QTest::newRow("system design through its system view") << "system" << true << true
        << "component acme:sys:board:1.0, design acme:sys:board.sysdesign:1.0, "
           "configuration acme:sys:board.sysdesigncfg:1.0";
    // The action and its group are decided separately: the generator accepts the component and its
    // action counts as visible, yet the group around it is hidden. A memory tab passes on no
    // design, although the component has one.
    QTest::newRow("memory design hides the group") << "memory" << true << false
        << "component acme:ip:soc:1.0, design null, configuration null";
    // Neither document leads to a component, so the generator is not asked at all and the action
    // stays hidden.
    QTest::newRow("bus definition") << "bus" << false << false << "";
    QTest::newRow("catalog") << "catalog" << false << false << "";
}

void tst_GeneratorPluginActions::generatorFollowsTheTab()
{
    QFETCH(QString, document);
    QFETCH(bool, actionShown);
    QFETCH(bool, groupShown);
    QFETCH(QString, received);

    MainWindow window;
    window.onLibrarySearch();
    // Taken before a tab is open. The same action object is then expected to change its visibility
    // with the tab, not to be replaced by a new one.
    QAction* action = pluginAction(window, "Test Generator");
    QVERIFY(action);
    // The recorded question may stem from an earlier row. For rows that must not ask, the test
    // therefore compares with the value from before the document was opened, not with an empty
    // string.
    const QString checkBefore = lastCheck();
    openDocument(window, document);
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);

    QCOMPARE(action->isVisible(), actionShown);
    // The window is never shown in this test, so isVisible() would be false for any of its
    // widgets. isHidden() tells whether the group itself was hidden, and the same goes for the
    // dock below.
    QCOMPARE(!generation(window)->isHidden(), groupShown);
    QCOMPARE(lastCheck(), received.isEmpty() ? checkBefore : received);
    if (!groupShown)
    {
        return;
    }

    const VLNV componentVLNV = tab->getDocumentVLNV();
    QSignalSpy refreshed(tab, &TabDocument::refreshed);
    // Hidden first, so that finding it open afterwards proves that the run opened it.
    window.dock(OutputWindow)->hide();
    action->trigger();
    // The tab has no unsaved changes, so the run must start without a question.
    QVERIFY(messages().isEmpty());
    // The text from the check is expected again from the run: the generator has to be run on the
    // same documents it was asked about.
    QVERIFY2(window.messageConsole()->toPlainText().contains("Test Generator 1.0 received " + received),
        qPrintable(window.messageConsole()->toPlainText()));
    QVERIFY(!window.dock(OutputWindow)->isHidden());
    QCOMPARE(refreshed.count(), 1);
    // The generator marked what it got: a private copy, not the library's model.
    QVERIFY(!window.library()->getModelReadOnly(componentVLNV)->getDescription().startsWith("Touched"));
}

void tst_GeneratorPluginActions::modifiedTabAsksBeforeRunning_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(QMessageBox::No);
    QTest::newRow("Yes") << int(QMessageBox::Yes);
}

void tst_GeneratorPluginActions::modifiedTabAsksBeforeRunning()
{
    QFETCH(int, answer);
    const bool yes = answer == QMessageBox::Yes;

    MainWindow window;
    window.onLibrarySearch();
    // A draft, because documents of other versions open locked, and this test needs a tab with
    // edits in it.
    const VLNV cpu = TestLibrary::component("acme:ip:cpu.comp:draft");
    window.openComponent(cpu);
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);
    tab->setModified(true);
    const QString path = window.library()->getPath(cpu);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Content and time are both kept for the No case. Saving an unchanged model could write the
    // same bytes again, and then only the time would give the save away.
    const QByteArray stored = file.readAll();
    file.close();
    const QDateTime written = QFileInfo(path).lastModified();

    // Queued before trigger(), since the question is asked and answered while that call runs.
    dialogs().answerButton(QMessageBox::StandardButton(answer));
    pluginAction(window, "Test Generator")->trigger();

    QCOMPARE(messages().size(), 1);
    const UserDialogs::Message question = messages().first();
    QCOMPARE(question.text, "The document " + tab->getDocumentName() +
        " has unsaved changes and needs to be saved before generators can be run. Save and continue?");
    QCOMPARE(question.title, QStringLiteral("Corvena"));
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);

    // Yes saves the tab, which clears its modified flag, and then runs the generator. No does
    // neither: the flag stays set and the console shows no report.
    QCOMPARE(tab->isModified(), !yes);
    QCOMPARE(window.messageConsole()->toPlainText().contains("Test Generator 1.0 received component"), yes);
    if (!yes)
    {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }
}

void tst_GeneratorPluginActions::printErrorOpensTheOutputDock()
{
    usePluginFolders({QStringLiteral("failing")});
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:1.0"));
    window.dock(OutputWindow)->hide();
    // Both signals are watched, to show that an error is reported once as an error and not also as
    // a notice.
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    QSignalSpy notices(&window, &MainWindow::noticeMessage);

    pluginAction(window, "Failing Generator")->trigger();
    QVERIFY(!window.dock(OutputWindow)->isHidden());
    QCOMPARE(errors.count(), 1);
    const QString report = "Failing Generator 1.0 received component acme:ip:cpu.comp:1.0, design null, "
                           "configuration null";
    QCOMPARE(errors.first().first().toString(), report);
    QCOMPARE(notices.count(), 0);
    // The signal alone is not enough: the same text must also have reached the console the user
    // reads.
    QVERIFY(window.messageConsole()->toPlainText().contains(report));
}

void tst_GeneratorPluginActions::rebuildKeepsTheBuiltInActions()
{
    // Two versions of one name: both get an action.
    usePluginFolders({QStringLiteral("first"), QStringLiteral("second")});
    MainWindow window;
    window.onLibrarySearch();
    // Before any tab was opened, the rebuilt actions show nowhere.
    window.rebuildGeneratorPluginActions();
    QVERIFY(generation(window)->isHidden());
    QCOMPARE(actionTexts(window).join(','), BUILT_IN_ACTIONS + ",Test Generator,Test Generator");

    // QPointers to the first three actions, the built-in ones. Later they are compared by address,
    // so actions that were deleted and made anew with the same texts would fail.
    QList<QPointer<QAction>> builtIn;
    for (QAction* action : generation(window)->actions().mid(0, 3))
    {
        builtIn.append(action);
    }
    QList<QPointer<QAction>> oldPlugins;
    QStringList versions;
    for (QAction* action : pluginActions(window))
    {
        oldPlugins.append(action);
        versions.append(action->data().value<IGeneratorPlugin*>()->getVersion());
        QVERIFY(action->actionGroup());
        // All plug-in actions share one action group. Comparing each with the first one's group is
        // enough to show it.
        QCOMPARE(action->actionGroup(), pluginActions(window).first()->actionGroup());
        QVERIFY(action->icon().availableSizes().contains(QSize(32, 32)));
        // The test generator has no icon of its own: the pixmap stays transparent.
        QCOMPARE(qAlpha(action->icon().pixmap(32, 32).toImage().pixel(0, 0)), 0);
    }
    // The folder order decides: "first" holds 1.0 and "second" holds 2.0. The last plug-in action
    // is therefore the one of version 2.0, which the end of this test relies on.
    QCOMPARE(versions, (QStringList{"1.0", "2.0"}));

    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:1.0"));
    // Accepting the settings with the generator unchecked rebuilds the actions without it. The
    // General page refuses an empty user name.
    QSettings().setValue("General/Username", "tester");
    // Queued now and run when openSettings() puts up its dialog; accept() then ends the dialog as
    // the user's OK would.
    dialogs().answerDialog([](QDialog& dialog) {
        QTreeWidget* tree = dialog.findChild<PluginSettingsPage*>()->pluginTree();
        // The opening bracket in the search text ends the name, so another plug-in whose name
        // merely begins the same way is not matched. Two items are expected, one per version.
        const QList<QTreeWidgetItem*> items =
            tree->findItems("Test Generator (", Qt::MatchStartsWith | Qt::MatchRecursive);
        QCOMPARE(items.size(), 2);
        for (QTreeWidgetItem* item : items)
        {
            item->setCheckState(0, Qt::Unchecked);
        }
        dialog.accept();
    });
    window.openSettings();
    // The key is made from the name, with an underscore for the space and without a version, so
    // both versions share one switch. The default of true makes a missing entry fail.
    QCOMPARE(QSettings().value("PluginSettings/Test_Generator/Active", true).toBool(), false);
    QCOMPARE(actionTexts(window).join(','), BUILT_IN_ACTIONS);
    for (const QPointer<QAction>& action : oldPlugins)
    {
        // The actions must be deleted, not just taken out of the group. An action left alive would
        // still hold a pointer to a generator that is switched off.
        QVERIFY(action.isNull());
    }
    for (int i = 0; i < builtIn.size(); ++i)
    {
        QCOMPARE(builtIn.at(i).data(), generation(window)->actions().at(i));
    }
    // A hardware component is open, and the built-in actions are reason enough to show the group
    // without any plug-in.
    QVERIFY(!generation(window)->isHidden());

    QSettings().setValue("PluginSettings/Test_Generator/Active", true);
    // Rebuilding twice in a row must give the same result as once: two plug-in actions, not four.
    window.rebuildGeneratorPluginActions();
    window.rebuildGeneratorPluginActions();
    QCOMPARE(actionTexts(window).join(','), BUILT_IN_ACTIONS + ",Test Generator,Test Generator");
    for (QAction* action : pluginActions(window))
    {
        // The component tab was open all along, so the rebuild itself has to set the visibility;
        // no change of tab comes to do it later.
        QVERIFY(action->isVisible());
    }
    // Triggers version 2.0, and the report has to name that version: each action runs its own
    // generator even where the texts are equal.
    pluginActions(window).last()->trigger();
    QVERIFY(window.messageConsole()->toPlainText().contains(
        "Test Generator 2.0 received component acme:ip:cpu.comp:1.0"));

}

void tst_GeneratorPluginActions::screenshotHookListsTheShownGenerators()
{
    // Two different generators, so that the list written by the hook shows their order as well as
    // their names.
    usePluginFolders({QStringLiteral("first"), QStringLiteral("failing")});
    QTemporaryDir folder;
    const QString image = folder.filePath("shot.png");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto hook = new ScreenshotHook(&window, image, TestLibrary::component("acme:ip:cpu.comp:1.0"));
    // The hook shows the New dialog last.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    hook->afterScan(60000);
    // The hook works through the event loop and closes the window when it is done. Waiting for
    // that ensures that the files read below have been written; after 20 seconds the test gives
    // up.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
    QVERIFY(!QImage(image).isNull());
    // The list lies beside the picture, under the picture's full name with a suffix:
    // shot.png.generators.txt.
    QFile generators(image + ".generators.txt");
    QVERIFY(generators.open(QIODevice::ReadOnly));
    // One name per line, each ended by a line break, in the order of the plug-in folders. The
    // built-in actions of the same group are not listed.
    QCOMPARE(QString::fromUtf8(generators.readAll()), QStringLiteral("Test Generator\nFailing Generator\n"));
}

QTEST_MAIN(tst_GeneratorPluginActions)
#include "tst_GeneratorPluginActions.moc"
