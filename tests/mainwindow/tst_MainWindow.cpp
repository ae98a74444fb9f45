/*
 * Drives a real MainWindow through its slots, signals and actions and checks what comes of it:
 * tabs, docks, ribbon groups, console text, stored settings and the dialogs it asks. Each test
 * builds its window in its own body, after init has run, so settings the test needs are written
 * before the window is constructed. The document library is shared by the whole run and keeps what
 * earlier tests put into it. Two orders matter throughout: a dialog's answer is queued before the
 * call that opens the dialog, and documents are added to the library before the window searches it
 * and opens them.
 */
#include "MainWindowFixture.h"

#include <FailingSync.h>
#include <ImmutableFlag.h>

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/NewWorkspaceDialog.h>
#include <mainwindow/RibbonGroup.h>
#include <mainwindow/shared/MessageConsole.h>

#include <common/TabDocument.h>
#include <common/ListSelectDialog.h>
#include <componenteditor/general/GeneralEditor.h>
#include <definitioneditors/CSourceWidget.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SystemDetailsEditor.h>
#include <common/VLNVEditor.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/component/File.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <cerrno>

using namespace MainWindowFixture;

// Qt Test finds the tests through the private slots and runs them in the order of their
// declaration, with init and cleanup around each test function and each data row. A slot ending in
// _data fills the table for the test of the same name. A new test must be declared in this section
// to be run at all.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart();
    void emptySettingsFileGivesTheDefaults();
    void menuStripFollowsTheTab_data();
    void menuStripFollowsTheTab();
    void docksFollowTheTabMask();
    void mappingDockFollowsTheTab();
    void designSelectionReachesTheWindow();
    void designLoadMessagesReachTheConsole();
    void hidingTheWindowKeepsDockChoices();
    void windowMessagesOpenTheOutputDock();
    void openingTwiceOnlySwitchesTabs();
    void openingFailures_data();
    void openingFailures();
    void brokenHierarchicalReferenceOpensNoDesign_data();
    void brokenHierarchicalReferenceOpensNoDesign();
    void missingCSourceShowsItsBox();
    void sourceOfSWInstanceOpensFromItsMenu_data();
    void sourceOfSWInstanceOpensFromItsMenu();
    void memoryRibbonFollowsTheTab();
    void documentsOpenUnderTheWaitCursor_data();
    void documentsOpenUnderTheWaitCursor();
    void refusedCloseKeepsWindowAndDockChoices();
    void failedSaveSaysWhyOnce();
    void failedSyncLeavesTheFileAndSaysWhy_data();
    void failedSyncLeavesTheFileAndSaysWhy();
    void closeWithoutExitScreenSavesWorkspace();
    void saveAllWithNothingModifiedKeepsSaveDisabled();
    void unlockAsksOncePerDocument();
    void unlockPromiseHoldsAfterTheTabIsReopened();
    void lockingModifiedDocumentAnsweredNo();
    void workspaceRoundTrip();
    void newWorkspaceNames_data();
    void newWorkspaceNames();
    void newWorkspaceCopiesFilters();
    void deleteWorkspaceOffersOnlyOthers();
    void lockedDocumentExplainsItsDisabledCommands();

private:
    // Lives as long as the test object, so every call of init hands the same folder path to
    // startFresh.
    QTemporaryDir pluginFolder_;
    // Built once in initTestCase and not rebuilt between tests. Documents added by one test or row
    // are still there for the next, so tests that add documents give them names or versions of
    // their own.
    QScopedPointer<TestLibrary> library_;
};

void tst_MainWindow::initTestCase()
{
    library_.reset(new TestLibrary);
    // A failure here makes Qt Test skip the test functions, so a library that could not be built
    // shows as one failure instead of one in nearly every test.
    QVERIFY(library_->errors().isEmpty());
}

void tst_MainWindow::init()
{
    // Runs before every data row too, not just once for each test function.
    startFresh(pluginFolder_.path());
}

void tst_MainWindow::cleanup()
{
    // Every queued answer must have been used. A test that expected a dialog which then did not
    // open leaves its answer pending and fails here, even when its own checks passed.
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_MainWindow::firstStart()
{
    MainWindow window;
    // A QSettings object built without arguments finds its storage by organisation name,
    // application name and default format. The tests read the window's settings through such
    // objects, so a change to one of these values moves the place where both sides look.
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("XAL"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Corvena"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.0"));
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    // Centred at its size where the screen has room for it, maximised where it has not.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Both sides must fit: an available area of 1920 x 1040 gives a normal window, one of 1366 x
    // 728 a maximised one, because 728 is less than 768. The window is not shown yet, so its size
    // is expected to be 1024 x 768 in either case.
    const bool roomy = screen.width() >= 1024 && screen.height() >= 768;
    QCOMPARE(window.windowState(), roomy ? Qt::WindowNoState : Qt::WindowMaximized);
    QCOMPARE(window.size(), QSize(1024, 768));

    // Docks of the empty window: mask 519, context help off by default.
    for (DockWindowFlag flag : {OutputWindow, PreviewWindow, LibraryWindow})
    {
        // isHidden tells whether the dock itself is hidden. isVisible would be false for every
        // dock here, since the main window has not been shown.
        QVERIFY2(!window.dock(flag)->isHidden(), qPrintable(window.dock(flag)->windowTitle()));
    }
    QVERIFY(window.dock(ContextHelpWindow)->isHidden());
    // wantsVisible is the user's choice for the dock, kept apart from whether the dock is on
    // display at the moment. For context help both are off.
    QVERIFY(!window.wantsVisible(ContextHelpWindow));
    for (DockWindowFlag flag : {ConfigurationWindow, ConnectionWindow, InterfaceWindow, InstanceWindow,
             AdHocVisibilityWindow, SystemDetailsWindow, AdHocEditorWindow})
    {
        QVERIFY(window.dock(flag)->isHidden());
        // A dock that the empty window does not support loses its toggle as well, so it can not be
        // switched on while it has no use.
        QVERIFY(!window.dock(flag)->toggleViewAction()->isVisible());
    }
    QCOMPARE(window.dock(LibraryWindow)->windowTitle(), QStringLiteral("IP-XACT Library"));
    QCOMPARE(window.dock(InstanceWindow)->objectName(), QStringLiteral("Instance Editor"));

    QStringList menu;
    for (QAction* action : window.visibleWindowsMenu()->actions())
    {
        menu.append(action->text());
    }
    // actions() returns invisible actions too, so all eleven docks are listed although the toggles
    // of seven were found invisible just above. The comparison covers the order of the entries as
    // well.
    QCOMPARE(menu, (QStringList{"Ad hoc Visibility", "Ad hoc Port Details", "Connection Editor", "Context Help",
                       "Component Instance Details", "Component Preview", "Design Configuration Details",
                       "HW Mapping Details", "IP-XACT Library", "Interface Editor", "Output"}));

    QStringList groups;
    QStringList shown;
    for (RibbonGroup* group : window.ribbonGroups())
    {
        groups.append(group->title());
        if (!group->isHidden())
        {
            shown.append(group->title());
        }
    }
    // The full list catches a group that is dropped or moved, the second list one that is wrongly
    // shown or hidden. Without a tab, five of the eleven groups are shown.
    QCOMPARE(groups, (QStringList{"File", "Library", "Edit", "Generation", "Diagram Tools", "Filtering Tools",
                         "View", "Configuration Tools", "Workspace", "Protection", "System"}));
    QCOMPARE(shown, (QStringList{"File", "Library", "View", "Workspace", "System"}));
    for (const char* text : {"Save (Ctrl+S)", "Save As", "Save Hierarchy", "Print (Ctrl+P)"})
    {
        // Without a tab these commands are expected to be disabled, whereas the zoom and
        // visibility commands below are expected to be hidden altogether.
        QVERIFY2(!actionNamed(window, text)->isEnabled(), qPrintable(text));
    }
    for (const char* text : {"Zoom In", "Zoom Out", "Original 1:1 Zoom", "Fit Document to View",
             "Visibility Control"})
    {
        QVERIFY2(!actionNamed(window, text)->isVisible(), qPrintable(text));
    }
    // The standard redo shortcut differs between platforms, for instance Ctrl+Y on Windows and
    // Ctrl+Shift+Z on Linux, so the name of the action is put together from the platform's own
    // key.
    const QString redo = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    QVERIFY(actionNamed(window, "Redo (" + redo + ")"));

    QSettings settings;
    settings.beginGroup("Workspaces");
    // Both workspaces are expected in the settings as soon as the constructor has returned,
    // without the window having been shown or closed.
    QCOMPARE(settings.childGroups(), (QStringList{"Default", "Design"}));
    for (const char* name : {"Default", "Design"})
    {
        settings.beginGroup(name);
        // These keys are relative to the groups entered before, so the first turn reads
        // Workspaces/Default/ContextHelpVisibility. The filter defaults are not uniform, advanced
        // items being off and fixed ones on, which is why single keys are checked.
        QCOMPARE(settings.value("ContextHelpVisibility").toBool(), false);
        QCOMPARE(settings.value("AddressVisibility").toBool(), false);
        QCOMPARE(settings.value("LibraryVisibility").toBool(), true);
        QCOMPARE(settings.value("LibraryFilters/Type/ShowAdvanced").toBool(), false);
        QCOMPARE(settings.value("LibraryFilters/Firmness/ShowFixed").toBool(), true);
        QCOMPARE(settings.value("ComponentEditorFilters/HW/Chip/Ports").toBool(), true);
        QVERIFY(settings.contains("Geometry"));
        // Leaves the group of this workspace before the next turn. Without it the second turn
        // would look in Workspaces/Default/Design, where toBool gives false for a missing key and
        // the checks for true would fail.
        settings.endGroup();
    }

    QStringList workspaces;
    for (QAction* action : window.workspaceMenu()->actions())
    {
        // Only checkable entries count as workspaces. The star marks the checked one, so a single
        // comparison covers the names, their order and the current workspace.
        if (action->isCheckable())
        {
            workspaces.append(action->text() + (action->isChecked() ? "*" : ""));
        }
    }
    QCOMPARE(workspaces, (QStringList{"Default*", "Design"}));
    QVERIFY(actionNamed(window, "Default"));
}

void tst_MainWindow::emptySettingsFileGivesTheDefaults()
{
    {
        // Names a current workspace for which no group is stored. The inner scope destroys the
        // QSettings object, which writes its pending change, before the window reads the settings.
        QSettings settings;
        settings.setValue("Workspaces/CurrentWorkspace", "Gone");
    }
    MainWindow window;
    // The stored name is kept although nothing stands behind it, while the dock choices and the
    // size are the same as on a first start.
    QCOMPARE(window.currentWorkspaceName(), QStringLiteral("Gone"));
    QVERIFY(window.wantsVisible(LibraryWindow));
    QVERIFY(!window.wantsVisible(ContextHelpWindow));
    QCOMPARE(window.size(), QSize(1024, 768));
}

void tst_MainWindow::menuStripFollowsTheTab_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("version");
    // Titles of the groups that are not hidden, in ribbon order. The test joins them with a bare
    // comma, so a blank after a comma in a row would make it fail.
    QTest::addColumn<QString>("shownGroups");
    QTest::addColumn<bool>("editEnabled");
    QTest::addColumn<bool>("saveHierarchy");
    QTest::addColumn<QString>("lockText");

    const QString definition = "File,Library,Edit,View,Workspace,Protection,System";
    // The two component rows differ in the version. 1.0 opens locked with the Edit group disabled,
    // draft opens unlocked with it enabled, and the groups shown stay the same.
    QTest::newRow("locked HW component") << ComponentKind << "1.0"
        << "File,Library,Edit,Generation,View,Configuration Tools,Workspace,Protection,System" << false << true
        << "Locked (Ctrl+L)";
    QTest::newRow("draft HW component") << ComponentKind << "draft"
        << "File,Library,Edit,Generation,View,Configuration Tools,Workspace,Protection,System" << true << true
        << "Unlocked (Ctrl+L)";
    QTest::newRow("locked HW design") << HWDesignKind << "1.0"
        << "File,Library,Edit,Generation,Diagram Tools,View,Configuration Tools,Workspace,Protection,System"
        << false << true << "Locked (Ctrl+L)";
    QTest::newRow("SW design") << SWDesignKind << "1.0"
        << "File,Library,Edit,Diagram Tools,View,Workspace,Protection,System" << false << true << "Locked (Ctrl+L)";
    // Version 1.0 does not lock a memory design: Edit is enabled and the lock action reads as
    // unlocked, while the Protection group that would hold it is not shown.
    QTest::newRow("memory design") << MemoryDesignKind << "1.0"
        << "File,Library,Edit,Filtering Tools,View,Workspace,System" << true << false << "Unlocked (Ctrl+L)";
    // The four definition and catalog rows share one list of groups, and none of them offers Save
    // Hierarchy. The bus is the one opened as a draft, and so the one with Edit enabled.
    QTest::newRow("draft bus") << BusKind << "draft" << definition << true << false
                               << "Unlocked (Ctrl+L)";
    QTest::newRow("catalog") << CatalogKind << "1.0" << definition << false << false
                             << "Locked (Ctrl+L)";
    QTest::newRow("COM definition") << ComKind << "1.0" << definition << false << false
                                    << "Locked (Ctrl+L)";
    QTest::newRow("API definition") << ApiKind << "1.0" << definition << false << false
                                    << "Locked (Ctrl+L)";
}

void tst_MainWindow::menuStripFollowsTheTab()
{
    QFETCH(Kind, kind);
    QFETCH(QString, version);
    QFETCH(QString, shownGroups);
    QFETCH(bool, editEnabled);
    QFETCH(bool, saveHierarchy);
    QFETCH(QString, lockText);

    MainWindow window;
    window.onLibrarySearch();
    openKind(window, kind, version);
    // Makes sure the tab did open. Otherwise the checks below would judge the empty window and
    // then use a tab that is not there.
    QCOMPARE(window.drawingBoard()->count(), 1);

    QStringList shown;
    for (RibbonGroup* group : window.ribbonGroups())
    {
        if (!group->isHidden())
        {
            shown.append(group->title());
        }
    }
    QCOMPARE(shown.join(','), shownGroups);
    QCOMPARE(window.ribbonGroup("Edit")->isEnabled(), editEnabled);
    QCOMPARE(actionNamed(window, "Save Hierarchy")->isEnabled(), saveHierarchy);
    QVERIFY(actionNamed(window, lockText));
    QVERIFY(actionNamed(window, "Save As")->isEnabled());
    // A tab just opened is unmodified, so Save is disabled while Save As is not. At the end of the
    // test the modified flag is set on the tab, and Save has to follow without any further call to
    // the window.
    QVERIFY(!actionNamed(window, "Save (Ctrl+S)")->isEnabled());

    TabDocument* tab = currentTab(window);
    // The tab's flags decide whether the zoom commands appear. The bit test is turned into a bool
    // so that it can be compared with the visibility of the action.
    const bool zoom = tab->getFlags() & TabDocument::ZoomSupport;
    QCOMPARE(actionNamed(window, "Zoom In")->isVisible(), zoom);
    if (zoom)
    {
        // At the highest level there is nothing left to zoom into. The level is set on the tab and
        // not through the window, so updateZoomTools is called before the actions are read. Zoom
        // Out stays enabled only where the tab has more than one level.
        tab->setZoomLevel(tab->getMaxZoomLevel());
        window.updateZoomTools();
        QVERIFY(!actionNamed(window, "Zoom In")->isEnabled());
        QCOMPARE(actionNamed(window, "Zoom Out")->isEnabled(), tab->getMinZoomLevel() < tab->getMaxZoomLevel());
    }

    if (tab->getFlags() & TabDocument::DrawModeSupport)
    {
        // Draw modes exclude each other: a tab starts with the select tool, and choosing the
        // sticky note must uncheck it.
        QVERIFY(actionNamed(window, "Select Tool")->isChecked());
        window.onDrawModeChanged(MODE_STICKY_NOTE);
        QVERIFY(actionNamed(window, "Sticky Note Tool")->isChecked());
        QVERIFY(!actionNamed(window, "Select Tool")->isChecked());
    }

    tab->setModified(true);
    QVERIFY(actionNamed(window, "Save (Ctrl+S)")->isEnabled());
}

void tst_MainWindow::designSelectionReachesTheWindow()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
    auto* design = qobject_cast<DesignWidget*>(currentTab(window));
    QVERIFY(design);

    // Nothing selected in a tab without items: the docks are cleared.
    emit design->componentSelected(nullptr);
    emit design->interfaceSelected(nullptr);
    emit design->connectionSelected(nullptr);
    emit design->clearItemSelection();

    // disconnect returns true only if such a connection existed, so these checks prove that the
    // window listens to the tab. The form with member function pointers finds only connections
    // made to these very slots. A connection to a lambda would not be found, and the check would
    // fail.
    QVERIFY(QObject::disconnect(design, &DesignWidget::componentSelected, &window, &MainWindow::onComponentSelected));
    QVERIFY(QObject::disconnect(design, &DesignWidget::interfaceSelected, &window, &MainWindow::onInterfaceSelected));
    QVERIFY(QObject::disconnect(design, &DesignWidget::connectionSelected, &window,
        &MainWindow::onConnectionSelected));
}

void tst_MainWindow::designLoadMessagesReachTheConsole()
{
    // A design whose instance names a component the library lacks and whose connection names an
    // instance the design lacks.
    const VLNV componentVLNV = TestLibrary::component("acme:ip:frayed:1.0");
    const VLNV designVLNV = TestLibrary::design("acme:ip:frayed.design:1.0");
    auto design = QSharedPointer<Design>::create(designVLNV);
    design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create("lost_0",
        QSharedPointer<ConfigurableVLNVReference>::create(TestLibrary::component("acme:ip:lost:1.0"))));
    auto connection = QSharedPointer<Interconnection>::create("c",
        QSharedPointer<ActiveInterface>::create("lost_0", "bus"));
    connection->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("ghost", "bus"));
    design->getInterconnections()->append(connection);
    QVERIFY(library_->add(design, "frayed"));
    // openDesign gets from a component and a view name to the design in steps: the view
    // "structural" names the instantiation "structural_design", which holds the VLNV of the
    // design. The two names must match exactly, or the design is not reached and none of its
    // messages appear.
    auto component = QSharedPointer<Component>::create(componentVLNV);
    auto view = QSharedPointer<View>::create("structural");
    view->setDesignInstantiationRef("structural_design");
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create("structural_design");
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(designVLNV));
    component->getDesignInstantiations()->append(instantiation);
    QVERIFY(library_->add(component, "frayed"));

    MainWindow window;
    window.onLibrarySearch();
    window.openDesign(componentVLNV, "structural");

    QVERIFY(qobject_cast<DesignWidget*>(currentTab(window)));
    const QString console = window.messageConsole()->toPlainText();
    int previous = -1;
    for (const QString& message : {"Component lost instantiated within design frayed.design was not found in the library",
             "Component ghost was not found within design", "Component ghost was not found in the design"})
    {
        // indexOf gives -1 for a text that is missing, and previous starts at -1, so this one
        // check covers both presence and order. Positions 0, 90 and 150 pass, while 0, 150 and 90
        // fail at the third message.
        const int at = console.indexOf(message);
        QVERIFY2(at > previous, qPrintable(console));
        previous = at;
    }
}

void tst_MainWindow::docksFollowTheTabMask()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);
    // One bit for each dock that the tab can use. If the bit is set, the toggle is shown and the
    // dock follows the user's choice. If it is not, both are hidden. A supported dock that the
    // user switched off thus has a visible toggle and stays hidden itself.
    const unsigned int mask = tab->getSupportedWindows();
    for (DockWindowFlag flag : {OutputWindow, PreviewWindow, LibraryWindow, ConfigurationWindow, ConnectionWindow,
             InterfaceWindow, InstanceWindow, AdHocVisibilityWindow, SystemDetailsWindow, AdHocEditorWindow})
    {
        const bool supported = mask & flag;
        QCOMPARE(window.dock(flag)->toggleViewAction()->isVisible(), supported);
        QCOMPARE(!window.dock(flag)->isHidden(), supported && window.wantsVisible(flag));
    }

    // A dock that the tab does not use keeps its choice when its toggle changes.
    const bool before = window.wantsVisible(ContextHelpWindow);
    // Holds only for a tab whose mask lacks the context help bit. The slot is called with the
    // opposite of the present choice, so a choice wrongly recorded would show as a change.
    if (!(mask & ContextHelpWindow))
    {
        window.onContextHelpAction(!before);
        QCOMPARE(window.wantsVisible(ContextHelpWindow), before);
    }

    // Closing the last tab brings back the docks of the empty window: the connection dock goes,
    // the library dock stays.
    window.drawingBoard()->closeAll();
    QCOMPARE(window.drawingBoard()->count(), 0);
    QVERIFY(window.dock(ConnectionWindow)->isHidden());
    QVERIFY(!window.dock(LibraryWindow)->isHidden());
}

// The HW mapping dock attaches to a system design tab whenever it becomes current, and lets go
// of it for any other tab.
void tst_MainWindow::mappingDockFollowsTheTab()
{
    auto design = QSharedPointer<Design>::create(TestLibrary::design("acme:sys:mapped.sysdesign:1.0"));
    design->setDesignImplementation(CorvenaAttribute::SYSTEM);
    QVERIFY(library_->add(design, "mapped"));
    auto mapped = QSharedPointer<Component>::create(TestLibrary::component("acme:sys:mapped:1.0"));
    mapped->setImplementation(CorvenaAttribute::SYSTEM);
    auto systemView = QSharedPointer<SystemView>::create("system");
    // A system view refers to the design by its VLNV directly, unlike the plain views in the other
    // tests, which name an instantiation that holds the reference.
    systemView->setHierarchyRef(design->getVlnv());
    mapped->setSystemViews({systemView});
    QVERIFY(library_->add(mapped, "mapped"));

    MainWindow window;
    window.onLibrarySearch();
    auto* details = window.findChild<SystemDetailsEditor*>();
    QVERIFY(details);
    // The editor for the hardware reference serves as the gauge in this test: it is enabled while
    // an unlocked system design is the current tab, and disabled for a locked one or for another
    // kind of tab.
    auto* reference = details->findChild<VLNVEditor*>();
    window.openSystemDesign(TestLibrary::component("acme:sys:mapped:1.0"), "system");
    QVERIFY(currentTab(window));
    QVERIFY(currentTab(window)->getSupportedWindows() & SystemDetailsWindow);
    QVERIFY(!reference->isEnabled());

    // The unlock question is asked while trigger() is running, so the answer has to be waiting
    // before the action is triggered.
    dialogs().answerButton(QMessageBox::Yes);
    actionNamed(window, "Locked (Ctrl+L)")->trigger();
    QVERIFY(reference->isEnabled());

    // The design opens as the second tab and becomes current. Going back to index 0 must attach
    // the dock again and find the first tab still unlocked.
    window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
    QVERIFY(!reference->isEnabled());
    window.drawingBoard()->setCurrentIndex(0);
    QVERIFY(reference->isEnabled());
    // A system component maps onto no hardware.
    QVERIFY(!reference->getVLNV().isValid());
}

void tst_MainWindow::hidingTheWindowKeepsDockChoices()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Triggering the toggle acts as the user's click does, and so changes the recorded choice,
    // unlike a call of hide() on the dock.
    window.dock(PreviewWindow)->toggleViewAction()->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));
    // Hiding the window takes its docks off the screen too. That must not pass for a choice of the
    // user: the library stays wanted through hide and show, and the preview stays unwanted until
    // its toggle is used again.
    window.hide();
    QVERIFY(!window.wantsVisible(PreviewWindow));
    QVERIFY(window.wantsVisible(LibraryWindow));
    window.show();
    QVERIFY(window.wantsVisible(LibraryWindow));
    window.dock(PreviewWindow)->toggleViewAction()->trigger();
    QVERIFY(window.wantsVisible(PreviewWindow));
}

void tst_MainWindow::windowMessagesOpenTheOutputDock()
{
    MainWindow window;
    window.dock(OutputWindow)->hide();
    // Messages from the tabs and from the window end in the same console, but only one of the
    // window's own opens the dock. The order of the two matters, as the dock has to be still
    // hidden when the second one is sent.
    emit window.drawingBoard()->errorMessage("from a tab");
    QVERIFY(window.dock(OutputWindow)->isHidden());
    QVERIFY(window.messageConsole()->toPlainText().contains("from a tab"));
    emit window.errorMessage("from the window");
    QVERIFY(!window.dock(OutputWindow)->isHidden());
    QVERIFY(window.messageConsole()->toPlainText().contains("from the window"));
}

void tst_MainWindow::openingTwiceOnlySwitchesTabs()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:1.0"));
    window.openCatalog(vlnvOf(VLNV::CATALOG, "acme:catalogs:all:1.0"));
    QCOMPARE(window.drawingBoard()->count(), 2);
    // This VLNV differs from the first one in letter case alone and must count as the same
    // document. The number of tabs stays at two, and the component's tab at index 0 becomes
    // current again.
    window.openComponent(TestLibrary::component("ACME:IP:CPU.COMP:1.0"));
    QCOMPARE(window.drawingBoard()->count(), 2);
    QCOMPARE(window.drawingBoard()->currentIndex(), 0);
    // The override cursor must also be gone after the path that finds the document open and builds
    // no tab.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MainWindow::openingFailures_data()
{
    // Selects the case in the switch of the test, so rows and cases have to be kept in step.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing component") << 0 << "VLNV acme:ip:none:1.0 was not found in the library";
    QTest::newRow("component that is a catalog") << 1 << "Document type did not match Component";
    QTest::newRow("catalog that is a component") << 2 << "Document type did not match Catalog";
    QTest::newRow("COM definition that is a component") << 3 << "Document type did not match COM Definition";
    QTest::newRow("API definition that is missing") << 4 << "VLNV acme:sw:none:1.0 was not found in the library";
    QTest::newRow("missing bus") << 5 << "Bus definition acme:buses:none:1.0 was not found in the library";
    QTest::newRow("missing abstraction") << 6
        << "Abstraction definition acme:buses:none.absDef:1.0 was not found in the library";
}

void tst_MainWindow::openingFailures()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    const VLNV cpu = TestLibrary::component("acme:ip:cpu.comp:1.0");
    switch (kind)
    {
    case 0: window.openComponent(TestLibrary::component("acme:ip:none:1.0")); break;
    // The mismatch cases use the VLNV of a document the library holds, labelled with another type.
    // The lookup succeeds and the type check refuses it, whereas the missing ones already fail at
    // the lookup.
    case 1: window.openComponent(vlnvOf(VLNV::COMPONENT, "acme:catalogs:all:1.0")); break;
    case 2: window.openCatalog(vlnvOf(VLNV::CATALOG, cpu.toString())); break;
    case 3: window.openComDefinition(vlnvOf(VLNV::COMDEFINITION, cpu.toString())); break;
    case 4: window.openApiDefinition(vlnvOf(VLNV::APIDEFINITION, "acme:sw:none:1.0")); break;
    case 5: window.openBus(TestLibrary::busDefinition("none")); break;
    case 6:
        // The bus definition is the draft that other tests open, so the message is about the
        // abstraction definition alone.
        window.openBus(TestLibrary::busDefinition("apb", "draft"), TestLibrary::abstractionDefinition("none.absDef"));
        break;
    }
    // Exactly one message is allowed, so a failure reported at two levels is caught. The check
    // also protects the next line, since first() must not be called on an empty list.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
    QCOMPARE(window.drawingBoard()->count(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MainWindow::brokenHierarchicalReferenceOpensNoDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("throughConfiguration");
    QTest::addColumn<QString>("message");
    // Shared ending of the first two messages, with the blank that separates it from their text.
    // The configuration row spells out an ending of its own, which has no full stop.
    const QString tail = " Component is not valid and can not be opened in design view. Edit component with "
                         "component editor to remove invalid references.";
    QTest::newRow("missing") << "missing" << "acme:ip:missing.design:1.0" << false
        << "Component acme:ip:missing:1.0 has hierarchical reference to object acme:ip:missing.design:1.0, "
           "which is not found in library." + tail;
    QTest::newRow("not a design") << "notDesign" << "acme:ip:timer:1.0" << false
        << "Component acme:ip:notDesign:1.0 has hierarchical reference to object acme:ip:timer:1.0, which is not "
           "design or design configuration." + tail;
    QTest::newRow("configuration without design") << "lostDesign" << "acme:ip:lost.designcfg:1.0" << true
        << "Component acme:ip:lostDesign:1.0 has hierarchical reference to object acme:ip:lost.designcfg:1.0, which "
           "is design configuration and references to design acme:ip:lost.design:1.0. This design is not found in "
           "library so component can not be opened in design view. Edit component with component editor to remove "
           "invalid references";
}

void tst_MainWindow::brokenHierarchicalReferenceOpensNoDesign()
{
    QFETCH(QString, name);
    QFETCH(QString, reference);
    QFETCH(bool, throughConfiguration);
    QFETCH(QString, message);

    const VLNV componentVLNV = TestLibrary::component("acme:ip:" + name + ":1.0");
    auto component = QSharedPointer<Component>::create(componentVLNV);
    auto view = QSharedPointer<View>::create();
    view->setName("structure");
    if (throughConfiguration)
    {
        auto configuration = QSharedPointer<DesignConfiguration>::create(
            TestLibrary::designConfiguration(reference));
        // The configuration goes into the library but its design does not. The lookup therefore
        // fails one step later than in the other rows, and the message names both objects.
        configuration->setDesignRef(TestLibrary::design("acme:ip:lost.design:1.0"));
        QVERIFY(library_->add(configuration));
        view->setDesignConfigurationInstantiationRef("cfg");
        auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create("cfg");
        instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
            TestLibrary::designConfiguration(reference)));
        component->getDesignConfigurationInstantiations()->append(instantiation);
    }
    else
    {
        view->setDesignInstantiationRef("structure_design");
        auto instantiation = QSharedPointer<DesignInstantiation>::create("structure_design");
        instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(
            TestLibrary::design(reference)));
        component->getDesignInstantiations()->append(instantiation);
    }
    component->getViews()->append(view);
    QVERIFY(library_->add(component));

    MainWindow window;
    window.onLibrarySearch();
    QSignalSpy errors(&window, &MainWindow::errorMessage);
    window.openDesign(componentVLNV, "structure");
    window.openMemoryDesign(componentVLNV, "structure");
    QCOMPARE(window.drawingBoard()->count(), 0);
    QStringList texts;
    for (const QList<QVariant>& error : errors)
    {
        texts.append(error.first().toString());
    }
    // Opening the design and opening the memory design must each report this text, which makes
    // two. Only exact matches are counted, so other messages between them do no harm. On failure
    // all the texts are printed.
    QVERIFY2(texts.count(message) == 2, qPrintable(texts.join('\n')));
    QVERIFY(!QApplication::overrideCursor());

    // The component editor still opens it.
    window.openComponent(componentVLNV);
    // The broken reference does not stop the component editor, which is where the message sends
    // the user to remove it.
    QCOMPARE(window.drawingBoard()->count(), 1);
}

void tst_MainWindow::memoryRibbonFollowsTheTab()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV soc = TestLibrary::component("acme:ip:soc:1.0");
    window.openMemoryDesign(soc, "structure");
    auto* memory = qobject_cast<MemoryDesignDocument*>(currentTab(window));
    QVERIFY(memory);

    // Finds an action anywhere below the window by its exact text and returns null if there is
    // none. The window is captured by reference, so the lambda must not outlive it.
    const auto action = [&window](const QString& text) -> QAction* {
        for (QAction* candidate : window.findChildren<QAction*>())
        {
            if (candidate->text() == text)
            {
                return candidate;
            }
        }
        return nullptr;
    };
    QAction* segments = action(QStringLiteral("Filter Segments"));
    QVERIFY(segments);
    QVERIFY(segments->isChecked());

    QSignalSpy refreshed(memory, &TabDocument::refreshed);
    // Triggering a checked action unchecks it. The document's filter must be off afterwards, and
    // the document refreshed exactly once, not once for each part of the change.
    segments->trigger();
    QVERIFY(!memory->addressSpaceSegmentsAreFiltered());
    QCOMPARE(refreshed.count(), 1);

    // A drawn element's menu asks for its component's editor.
    emit memory->openComponentDocument(soc, QVector<QString>({"Address spaces"}));
    // Both tabs stem from the same VLNV. The memory design that is open must not be taken for the
    // component's editor, so a second tab is expected.
    QCOMPARE(window.drawingBoard()->count(), 2);
}

void tst_MainWindow::documentsOpenUnderTheWaitCursor_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a component") << "component";
    QTest::newRow("a hardware design") << "design";
    QTest::newRow("a memory design") << "memory";
}

// A design's first open lays out and routes all its lines, which takes a while in large designs:
// the window shows the wait cursor while a tab is built, as for a component, and takes it down
// once the tab is open.
void tst_MainWindow::documentsOpenUnderTheWaitCursor()
{
    QFETCH(QString, kind);
    MainWindow window;
    window.onLibrarySearch();
    const VLNV soc = TestLibrary::component("acme:ip:soc:1.0");
    QList<int> cursorsAtTheTab;
    // Records the cursor at each change of the current tab, with -1 for no override cursor. It has
    // to be read at that moment, because the cursor is taken down again before the opening call
    // returns.
    connect(window.drawingBoard(), &QTabWidget::currentChanged, this, [&cursorsAtTheTab]() {
        const QCursor* cursor = QApplication::overrideCursor();
        cursorsAtTheTab.append(cursor ? int(cursor->shape()) : -1);
    });
    if (kind == "component")
    {
        window.openComponent(soc);
    }
    else if (kind == "design")
    {
        window.openDesign(soc, "structure");
    }
    else
    {
        window.openMemoryDesign(soc, "structure");
    }

    QVERIFY(currentTab(window));
    // One entry means the tab became current once, with the wait cursor up. An entry of -1 would
    // mean the cursor came too late or went too early, and an empty list that no tab opened.
    QCOMPARE(cursorsAtTheTab, QList<int>({int(Qt::WaitCursor)}));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MainWindow::missingCSourceShowsItsBox()
{
    MainWindow window;
    dialogs().answerButton(QMessageBox::Ok);
    // The path does not exist and the component pointer is null. A critical box and no tab must
    // come of it, and its answer is queued beforehand because the box is asked during this call.
    window.openCSource("/no/such/file.c", QSharedPointer<Component>());
    QCOMPARE(window.drawingBoard()->count(), 0);
    QCOMPARE(dialogs().requests().last().message.text, QStringLiteral("The source file /no/such/file.c is not found!"));
    QCOMPARE(dialogs().requests().last().message.icon, QMessageBox::Critical);
}

void tst_MainWindow::sourceOfSWInstanceOpensFromItsMenu_data()
{
    QTest::addColumn<QStringList>("files");
    // Row to pick in the selection dialog, counted from 0. The value -1 stands for no dialog
    // expected, and -2 for a dialog that is cancelled.
    QTest::addColumn<int>("picked");
    // Path of the source relative to the component's folder, empty where no source tab may open.
    QTest::addColumn<QString>("opened");

    QTest::newRow("one file opens directly") << QStringList{"codec.c"} << -1 << "codec.c";
    QTest::newRow("two files: the one picked") << QStringList{"codec.c", "src/tables.c"} << 1 << "src/tables.c";
    QTest::newRow("two files: cancelled") << QStringList{"codec.c", "src/tables.c"} << -2 << QString();
    QTest::newRow("no C sources") << QStringList() << -1 << QString();
}

void tst_MainWindow::sourceOfSWInstanceOpensFromItsMenu()
{
    QFETCH(QStringList, files);
    QFETCH(int, picked);
    QFETCH(QString, opened);

    // A SW design holding one instance of a component with those C sources.
    // Each row writes its documents under a version of its own.
    static int row = 0;
    // The static counter lives on between the rows, giving versions 1.0 to 4.0. The library is
    // shared, so with one fixed version the rows would meet each other's documents.
    const QString version = QString::number(++row) + QStringLiteral(".0");
    auto codec = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "corvena.org:sw:codec:" + version));
    codec->setImplementation(CorvenaAttribute::SW);
    auto sources = QSharedPointer<FileSet>::create(QStringLiteral("cSources"));
    for (const QString& file : files)
    {
        sources->getFiles()->append(QSharedPointer<File>::create(file));
    }
    // In the row without sources the component gets no file set at all, not an empty one.
    if (!files.isEmpty())
    {
        codec->getFileSets()->append(sources);
    }
    const QString folder = "corvena.org/sw/codec/" + version;
    QVERIFY(library_->add(codec, folder));
    for (const QString& file : files)
    {
        // The file names are relative to the component's folder. Opening a QFile for writing
        // creates the file but not its directory, so src has to be made before src/tables.c can be
        // written.
        QDir().mkpath(QFileInfo(library_->path() + "/" + folder + "/" + file).absolutePath());
        QFile source(library_->path() + "/" + folder + "/" + file);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("int f(void);\n");
    }
    auto design = QSharedPointer<Design>::create(vlnvOf(VLNV::DESIGN, "corvena.org:sw:app.swdesign:" + version));
    auto instance = QSharedPointer<SWInstance>::create();
    instance->setInstanceName(QStringLiteral("codec_0"));
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(codec->getVlnv()));
    design->setSWInstances({instance});
    QVERIFY(library_->add(design, "corvena.org/sw/app/" + version));
    auto app = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, "corvena.org:sw:app:" + version));
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("software"));
    view->setDesignInstantiationRef(QStringLiteral("software_design"));
    app->getModel()->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("software_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(design->getVlnv()));
    app->getDesignInstantiations()->append(instantiation);
    QVERIFY(library_->add(app, "corvena.org/sw/app/" + version));

    MainWindow window;
    // The documents above were written before this window existed, and the rescan comes ahead of
    // opening them. From there the path leads from the app component over its view and
    // instantiation to the design, and from the design's one instance to the codec.
    window.library()->rescanLibrary();
    window.openSWDesign(app->getVlnv(), "software");
    auto* tab = qobject_cast<DesignWidget*>(currentTab(window));
    QVERIFY(tab);
    QCOMPARE(tab->getInstances().size(), 1);
    auto* box = dynamic_cast<SWComponentItem*>(tab->getInstances().first());
    QVERIFY(box);

    if (picked >= 0)
    {
        // Runs when the selection dialog opens, which is during action->trigger() further down. A
        // QCOMPARE that fails in here returns from the lambda and not from the test, so accept()
        // is then not reached.
        dialogs().answerDialog([picked](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Source"));
            auto* select = qobject_cast<ListSelectDialog*>(&dialog);
            QCOMPARE(select->label.text(), QStringLiteral("Select C source file to open:"));
            QCOMPARE(select->list.count(), 2);
            select->list.setCurrentRow(picked);
            dialog.accept();
        });
    }
    else if (picked == -2)
    {
        dialogs().answerDialog([](QDialog& dialog) { dialog.reject(); });
    }
    // The caller owns the menu it gets, and the scoped pointer deletes it on each way out,
    // including the early return below.
    QScopedPointer<QMenu> menu(box->createContextMenu());
    for (QAction* action : menu->actions())
    {
        // If the menu has no such entry, nothing is triggered. The checks below judge by the tabs,
        // so a missing entry and one that opens nothing both satisfy the rows with an empty path.
        if (action->text() == QStringLiteral("Open Source..."))
        {
            action->trigger();
        }
    }

    auto* source = qobject_cast<CSourceWidget*>(window.drawingBoard()->currentWidget());
    if (opened.isEmpty())
    {
        QVERIFY(!source);
        // The design tab opened before is still the only one.
        QCOMPARE(window.drawingBoard()->count(), 1);
        return;
    }
    QVERIFY(source);
    QCOMPARE(source->getFileName(), library_->path() + "/" + folder + "/" + opened);
    QVERIFY(!source->isProtected());
}

// A file the system lets no one write, the superuser included: the console says why, once, and
// the tab's own message follows once.
void tst_MainWindow::failedSaveSaysWhyOnce()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV vlnv = TestLibrary::component("acme:ip:cpu.comp:draft");
    window.openComponent(vlnv);
    const QString path = window.library()->getPath(vlnv);
    ImmutableFlag flag;
    // Setting the flag can fail, for instance for want of rights. The file would then stay
    // writable and the save would succeed, so the test is skipped with the reason instead of
    // failing.
    if (!flag.set(path))
    {
        QSKIP(qPrintable(flag.failure()));
    }
    // Save is disabled for an unmodified tab, and triggering a disabled action does nothing.
    currentTab(window)->setModified(true);

    actionNamed(window, "Save (Ctrl+S)")->trigger();

    const QString console = window.messageConsole()->toPlainText();
    QCOMPARE(console.count("Could not open file " + path + " for writing. Operation not permitted."), 1);
    QCOMPARE(console.count("Component was not saved to disk."), 1);
    // After a failed save the tab must still count as modified. Otherwise Save would be disabled
    // and the user's change would look stored.
    QVERIFY(currentTab(window)->isModified());
}

void tst_MainWindow::failedSyncLeavesTheFileAndSaysWhy_data()
{
    QTest::addColumn<int>("error");
    // Ending expected in the console message. An empty text marks the row in which the save is
    // expected to succeed although the sync fails: EINVAL tells that syncing is not supported
    // there, not that data was lost.
    QTest::addColumn<QString>("reason");
    // Mended: the save put the edited component over the file and took it for saved.
    QTest::newRow("mended: a write-back error at the sync") << EIO << "Input/output error.";
    QTest::newRow("mended: a full disk at the sync") << ENOSPC << "No space left on device.";
    QTest::newRow("a file system that cannot sync") << EINVAL << "";
}

// The disk reports its write error only at the sync of the saved file, whose tab the user edited.
void tst_MainWindow::failedSyncLeavesTheFileAndSaysWhy()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    static int row = 0;
    // Gives synced1, synced2 and synced3, used as the folder name too. Each row thus has a folder
    // to itself, which the check of the folder's contents at the end relies on.
    const QString name = "synced" + QString::number(++row);
    const VLNV vlnv = TestLibrary::component("acme:ip:" + name + ":1.0");
    QVERIFY(library_->add(QSharedPointer<Component>::create(vlnv), name));
    MainWindow window;
    window.onLibrarySearch();
    window.show();
    window.openComponent(vlnv);
    const QString path = window.library()->getPath(vlnv);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    TabDocument* tab = currentTab(window);
    tab->setProtection(false);
    QLineEdit* author = nullptr;
    for (QGroupBox* box : tab->findChild<GeneralEditor*>()->findChildren<QGroupBox*>())
    {
        // Keeps the line edit of the box with this title and passes over the other boxes. Without
        // such a box author stays null, which the check after the loop catches.
        author = box->title() == "Copyright information" ? box->findChild<QLineEdit*>() : author;
    }
    QVERIFY(author);
    // Typing into the editor changes the component itself, whereas setModified(true) would set the
    // flag alone. The text is needed because the test looks for it in the file to tell a save that
    // went through from one that did not.
    QTest::keyClicks(author, "Ann Author");
    QVERIFY(tab->isModified());
    // Set up just before the save, when the library, the window and the tab have done their work,
    // so that the one failure counted below belongs to the save.
    FailingSync sync(QFileInfo(path).absolutePath(), error);

    actionNamed(window, "Save (Ctrl+S)")->trigger();

    // Proves that the save did reach a sync and that it failed. Without this, the EINVAL row would
    // also pass for a save that does not sync at all.
    QCOMPARE(sync.failures(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    const QString console = window.messageConsole()->toPlainText();
    if (reason.isEmpty())
    {
        QVERIFY(after.contains("Ann Author"));
        QVERIFY(!console.contains("Could not write file"));
        QVERIFY(!tab->isModified());
        return;
    }
    // The file must hold its old bytes exactly, neither the new text nor a part of it.
    QCOMPARE(after, before);
    QCOMPARE(console.count("Could not write file " + path + ". " + reason), 1);
    QCOMPARE(console.count("Component was not saved to disk."), 1);
    QVERIFY(tab->isModified());
    // The component file must be alone in its folder. A temporary file left behind by the failed
    // save would show up here, also one with a hidden name.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QFileInfo(path).fileName()});
}

void tst_MainWindow::refusedCloseKeepsWindowAndDockChoices()
{
    // Switched on so that the missing exit screen means something: a close refused at the save
    // question has to stop before the exit screen is asked for.
    QSettings().setValue("General/showExitScreen", true);
    MainWindow window;
    window.onLibrarySearch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:draft"));
    currentTab(window)->setModified(true);

    dialogs().answerButton(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(window.drawingBoard()->count(), 1);
    // No exit screen was asked for: the only request was the save question.
    QCOMPARE(messages().size(), 1);
    QCOMPARE(dialogs().requests().last().kind, ScriptedUserDialogs::MessageBox);

    // The toggles record choices again at once.
    window.dock(PreviewWindow)->toggleViewAction()->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));

    // With the flag cleared the second close has no save question and goes on to the exit screen.
    // Rejecting that screen still lets the window close.
    currentTab(window)->setModified(false);
    dialogs().answerDialog([](QDialog& dialog) { dialog.reject(); });
    QVERIFY(window.close());
    QCOMPARE(dialogs().requests().last().dialogClass, QStringLiteral("ExitScreen"));
}

void tst_MainWindow::closeWithoutExitScreenSavesWorkspace()
{
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Output is visible by default, so switching it off gives a value that differs from the
        // defaults.
        window.dock(OutputWindow)->toggleViewAction()->trigger();
        QVERIFY(window.close());
        QVERIFY(dialogs().requests().isEmpty());
    }
    // A missing key would read as false as well. The second window settles it, because without a
    // stored value it would want the Output dock. The first window is gone by then, so the choice
    // can only come from the settings.
    QCOMPARE(QSettings().value("Workspaces/Default/OutputVisibility").toBool(), false);
    MainWindow again;
    QVERIFY(!again.wantsVisible(OutputWindow));
}

void tst_MainWindow::saveAllWithNothingModifiedKeepsSaveDisabled()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:draft"));
    window.openBus(TestLibrary::busDefinition("apb", "draft"));
    QCOMPARE(window.drawingBoard()->count(), 2);

    // Unmodified tabs need no save: Save stays disabled.
    actionNamed(window, "Save All (Ctrl+Shift+S)")->trigger();
    QVERIFY(!actionNamed(window, "Save (Ctrl+S)")->isEnabled());
    QVERIFY(messages().isEmpty());

}

void tst_MainWindow::unlockAsksOncePerDocument()
{
    MainWindow window;
    window.onLibrarySearch();
    const VLNV cpu = TestLibrary::component("acme:ip:cpu.comp:1.0");
    window.openComponent(cpu);
    window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
    window.drawingBoard()->setCurrentIndex(0);
    TabDocument* tab = currentTab(window);
    QVERIFY(tab->isProtected());

    dialogs().answerButton(QMessageBox::No);
    actionNamed(window, "Locked (Ctrl+L)")->trigger();
    QVERIFY(tab->isProtected());
    // Triggering a checkable action flips its state before the question is asked. After the answer
    // No it has to be set back to checked, or the button would show an unlocked document.
    QVERIFY(actionNamed(window, "Locked (Ctrl+L)")->isChecked());
    const UserDialogs::Message question = messages().last();
    QCOMPARE(question.text, QStringLiteral("Are you sure you want to unlock the document?\nChanges to the document "
                                           "can affect other documents. If you choose yes, this will not be asked "
                                           "next time for this document."));
    QCOMPARE(question.title, QStringLiteral("Corvena"));

    dialogs().answerButton(QMessageBox::Yes);
    actionNamed(window, "Locked (Ctrl+L)")->trigger();
    QVERIFY(!tab->isProtected());
    QVERIFY(actionNamed(window, "Unlocked (Ctrl+L)"));
    // QIcon has no comparison operator, so both icons are drawn at 16 pixels and compared as
    // images.
    QCOMPARE(actionNamed(window, "Unlocked (Ctrl+L)")->icon().pixmap(16).toImage(),
        QIcon(":icons/common/graphics/protection-unlocked.png").pixmap(16).toImage());

    actionNamed(window, "Unlocked (Ctrl+L)")->trigger();
    QVERIFY(tab->isProtected());
    QCOMPARE(actionNamed(window, "Locked (Ctrl+L)")->icon().pixmap(16).toImage(),
        QIcon(":icons/common/graphics/protection-locked.png").pixmap(16).toImage());
    // No answer is queued for this second unlock. The document was unlocked with Yes before, so
    // the number of messages must stay as it is.
    const int asked = messages().size();
    actionNamed(window, "Locked (Ctrl+L)")->trigger();
    QVERIFY(!tab->isProtected());
    QCOMPARE(messages().size(), asked);
}

// The question promises not to ask again for the document: closing its tab and opening it anew
// within the session keeps that promise. Keys and clicks go to the shown window.
void tst_MainWindow::unlockPromiseHoldsAfterTheTabIsReopened()
{
    MainWindow window;
    window.onLibrarySearch();
    window.show();
    // Shortcuts reach only an active window, so being exposed is not enough for the key clicks
    // below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const VLNV cpu = TestLibrary::component("acme:ip:cpu.comp:1.0");
    window.openComponent(cpu);
    QVERIFY(currentTab(window)->isProtected());

    dialogs().answerButton(QMessageBox::Yes);
    // Ctrl+L goes through the shortcut and not through the action directly, so the test also
    // covers the key binding.
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!currentTab(window)->isProtected());
    const int asked = messages().size();
    QCOMPARE(asked, 1);

    QTabBar* tabs = window.drawingBoard()->tabBar();
    // Qt places the close button by the style, on the left in some of them. There the pointer
    // would be null, which the next line catches before the click.
    QWidget* closeButton = tabs->tabButton(window.drawingBoard()->currentIndex(), QTabBar::RightSide);
    QVERIFY(closeButton);
    QTest::mouseClick(closeButton, Qt::LeftButton);
    QCOMPARE(window.drawingBoard()->count(), 0);

    window.openComponent(cpu);
    // The new tab opens locked again. What is remembered is the answer to the question, not the
    // unlocked state, so the key has to be pressed once more but no second message may appear.
    QVERIFY(currentTab(window)->isProtected());
    QVERIFY(actionNamed(window, "Locked (Ctrl+L)"));
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!currentTab(window)->isProtected());
    QCOMPARE(messages().size(), asked);
    QVERIFY(actionNamed(window, "Unlocked (Ctrl+L)"));
    QVERIFY(!actionNamed(window, "Unlocked (Ctrl+L)")->isChecked());
}

void tst_MainWindow::lockingModifiedDocumentAnsweredNo()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:draft"));
    TabDocument* tab = currentTab(window);
    QVERIFY(!tab->isProtected());
    // The changes make the window ask before it locks the document. The answer No must leave it
    // unlocked and set the action back to unchecked.
    tab->setModified(true);
    dialogs().answerButton(QMessageBox::No);
    actionNamed(window, "Unlocked (Ctrl+L)")->trigger();
    QVERIFY(!tab->isProtected());
    QVERIFY(!actionNamed(window, "Unlocked (Ctrl+L)")->isChecked());
    QVERIFY(dialogs().requests().last().message.text.startsWith("The document has been modified."));
}

void tst_MainWindow::workspaceRoundTrip()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.currentWorkspaceName(), QStringLiteral("Default"));
    window.dock(PreviewWindow)->toggleViewAction()->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));

    actionNamed(window, "Design")->trigger();
    QCOMPARE(window.currentWorkspaceName(), QStringLiteral("Design"));
    QCOMPARE(actionNamed(window, "Design")->text(), QStringLiteral("Design"));
    // Each workspace has its own dock choices. The preview was switched off under Default, so
    // Design still wants it and shows it at once.
    QVERIFY(window.wantsVisible(PreviewWindow));
    QVERIFY(!window.dock(PreviewWindow)->isHidden());
    QCOMPARE(QSettings().value("Workspaces/CurrentWorkspace").toString(), QStringLiteral("Design"));

    actionNamed(window, "Default")->trigger();
    // Default's choice must have been stored when the workspace was left, or the preview would be
    // wanted again here.
    QVERIFY(!window.wantsVisible(PreviewWindow));
    QVERIFY(window.dock(PreviewWindow)->isHidden());

    // Choosing the current one again leaves the window as it was.
    actionNamed(window, "Default")->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));

    // A stored address flag is neither read nor kept.
    QSettings().setValue("Workspaces/Design/AddressVisibility", true);
    actionNamed(window, "Design")->trigger();
    // The value true was planted from outside. Entering Design and leaving it again stores the
    // workspace anew, with false in place of the planted value.
    actionNamed(window, "Default")->trigger();
    QCOMPARE(QSettings().value("Workspaces/Design/AddressVisibility").toBool(), false);
}

void tst_MainWindow::newWorkspaceNames_data()
{
    QTest::addColumn<QString>("name");
    // Tells whether the text alone allows OK, while accepted tells whether accept() goes through.
    // The two differ for an existing name: it is well formed, so OK is enabled, and the clash is
    // reported only on accepting.
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("new name") << "Review" << true << true;
    QTest::newRow("empty") << "" << false << false;
    // A slash separates groups in QSettings keys, so a workspace called a/b would be stored as
    // group b inside group a.
    QTest::newRow("slash") << "a/b" << false << false;
    QTest::newRow("backslash") << "a\\b" << false << false;
    QTest::newRow("existing") << "Default" << true << false;
}

void tst_MainWindow::newWorkspaceNames()
{
    QFETCH(QString, name);
    QFETCH(bool, okEnabled);
    QFETCH(bool, accepted);
    MainWindow window;
    NewWorkspaceDialog dialog(&window);
    dialog.findChild<QLineEdit*>()->setText(name);
    QCOMPARE(dialog.okEnabled(), okEnabled);
    if (okEnabled && !accepted)
    {
        // Only a name that is well formed but taken brings up a box. In the other rows an answer
        // queued here would be left over and fail cleanup.
        dialogs().answerButton(QMessageBox::Ok);
    }
    // accept() is called directly and so gets past a disabled OK button. For the empty name and
    // the names with slashes the dialog itself has to refuse.
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    if (okEnabled && !accepted)
    {
        QCOMPARE(dialogs().requests().last().message.text, "Workspace '" + name + "' already exists.");
    }
}

void tst_MainWindow::newWorkspaceCopiesFilters()
{
    {
        QSettings settings;
        settings.setValue("Workspaces/CurrentWorkspace", "Default");
        // Gives Default a group of its own that holds a single filter, so that the copy below
        // meets both a stored filter and missing ones.
        settings.setValue("Workspaces/Default/Geometry", QByteArray("x"));
        settings.setValue("Workspaces/Default/ComponentEditorFilters/SW/Software_views", true);
    }
    MainWindow window;
    dialogs().answerDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText("Review");
        dialog.accept();
    });
    window.onNewWorkspace();
    QCOMPARE(window.currentWorkspaceName(), QStringLiteral("Review"));
    QSettings settings;
    QCOMPARE(settings.value("Workspaces/CurrentWorkspace").toString(), QStringLiteral("Review"));
    QCOMPARE(settings.value("Workspaces/Review/ComponentEditorFilters/SW/Software_views").toBool(), true);
    // Missing in the current workspace: written as false.
    QVERIFY(settings.contains("Workspaces/Review/ComponentEditorFilters/HW/Chip/Ports"));
    QCOMPARE(settings.value("Workspaces/Review/ComponentEditorFilters/HW/Chip/Ports").toBool(), false);
    QVERIFY(actionNamed(window, "Review"));
}

void tst_MainWindow::deleteWorkspaceOffersOnlyOthers()
{
    MainWindow window;
    dialogs().answerDialog([](QDialog& dialog) {
        auto combo = dialog.findChild<QComboBox*>();
        // The current workspace is not offered. Default is current on a fresh start, so Design is
        // the only one of the two that is left.
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("Design"));
        dialog.accept();
    });
    window.onDeleteWorkspace();
    QSettings settings;
    settings.beginGroup("Workspaces");
    QCOMPARE(settings.childGroups(), QStringList{"Default"});
    QVERIFY(!actionNamed(window, "Design"));

    dialogs().answerDialog([](QDialog& dialog) {
        // Default is now the only workspace, and it is current, so the list is empty. The dialog's
        // first button is disabled, and the handler leaves the dialog by rejecting it.
        QCOMPARE(dialog.findChild<QComboBox*>()->count(), 0);
        QVERIFY(!dialog.findChildren<QPushButton*>().first()->isEnabled());
        dialog.reject();
    });
    window.onDeleteWorkspace();
}

void tst_MainWindow::lockedDocumentExplainsItsDisabledCommands()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:1.0"));
    QVERIFY(currentTab(window)->isProtected());
    const QStringList generators{"Generate Documentation", "Generate Top-VHDL", "Import File to Component"};
    for (const QString& text : generators)
    {
        QAction* action = actionNamed(window, text);
        QVERIFY(action->isVisible());
        // While the document is locked, the tooltip is the command's own text with the reason on a
        // second line.
        QCOMPARE(action->toolTip(), text + "\nUnlock the document to generate");
    }
    // A command that unlocking leaves disabled says nothing of the lock.
    QCOMPARE(actionNamed(window, "Undo (Ctrl+Z)")->toolTip(), QString("Undo (Ctrl+Z)"));

    dialogs().answerButton(QMessageBox::Yes);
    // Calling the slot directly still brings up the unlock question, as the lock action does, so
    // an answer has to be queued here too.
    window.changeProtection(false);
    QVERIFY(!currentTab(window)->isProtected());
    for (const QString& text : generators)
    {
        QVERIFY(window.ribbonGroup("Generation")->isEnabled());
        // After unlocking, the tooltip is back to the bare text, so the reason must be removed and
        // not merely left out for new tabs.
        QCOMPARE(actionNamed(window, text)->toolTip(), text);
    }
}

// Supplies main() with a QApplication and runs the tests. The moc file has to be included after
// the class, because a Q_OBJECT class defined in a source file has no header from which its
// generated code could be built.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
