#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <mainwindow/NewWorkspaceDialog.h>
#include <mainwindow/RibbonGroup.h>
#include <mainwindow/ScreenshotHook.h>
#include <mainwindow/shared/MessageConsole.h>

#include <common/TabDocument.h>
#include <designeditors/framework/DesignWidget.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/component/View.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeView>
#include <QtTest>

namespace
{
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

VLNV vlnvOf(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

QAction* actionNamed(const MainWindow& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

// The message boxes asked for, without the library's scan progress.
QList<UserDialogs::Message> messages()
{
    QList<UserDialogs::Message> shown;
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        if (request.kind == ScriptedUserDialogs::MessageBox)
        {
            shown.append(request.message);
        }
    }
    return shown;
}

TabDocument* currentTab(const MainWindow& window)
{
    return qobject_cast<TabDocument*>(window.drawingBoard()->currentWidget());
}

enum Kind
{
    ComponentKind,
    HWDesignKind,
    SWDesignKind,
    MemoryDesignKind,
    BusKind,
    CatalogKind,
    ComKind,
    ApiKind
};

void openKind(MainWindow& window, Kind kind, const QString& version)
{
    switch (kind)
    {
    case ComponentKind:
        window.openComponent(TestLibrary::component("acme:ip:cpu.comp:" + version));
        break;
    case HWDesignKind:
        window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
        break;
    case SWDesignKind:
        window.openSWDesign(TestLibrary::component("acme:sw:stack:1.0"), "software");
        break;
    case MemoryDesignKind:
        window.openMemoryDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
        break;
    case BusKind:
        window.openBus(TestLibrary::busDefinition("apb", version));
        break;
    case CatalogKind:
        window.openCatalog(vlnvOf(VLNV::CATALOG, "acme:catalogs:all:1.0"));
        break;
    case ComKind:
        window.openComDefinition(vlnvOf(VLNV::COMDEFINITION, "acme:sw:messages:1.0"));
        break;
    case ApiKind:
        window.openApiDefinition(vlnvOf(VLNV::APIDEFINITION, "acme:sw:driverApi:1.0"));
        break;
    }
}
}

Q_DECLARE_METATYPE(Kind)

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart();
    void emptySettingsFileGivesTheDefaults();
    void everyIconPathLoads_data();
    void everyIconPathLoads();
    void menuStripFollowsTheTab_data();
    void menuStripFollowsTheTab();
    void docksFollowTheTabMask();
    void designSelectionReachesTheWindow();
    void hidingTheWindowKeepsDockChoices();
    void windowMessagesOpenTheOutputDock();
    void openingTwiceOnlySwitchesTabs();
    void openingFailures_data();
    void openingFailures();
    void brokenHierarchicalReferenceOpensNoDesign_data();
    void brokenHierarchicalReferenceOpensNoDesign();
    void missingCSourceShowsItsBox();
    void refusedCloseKeepsWindowAndDockChoices();
    void closeWithoutExitScreenSavesWorkspace();
    void saveAllWithNothingModifiedKeepsSaveDisabled();
    void unlockAsksOncePerDocument();
    void lockingModifiedDocumentAnsweredNo();
    void workspaceRoundTrip();
    void newWorkspaceNames_data();
    void newWorkspaceNames();
    void newWorkspaceCopiesFilters();
    void deleteWorkspaceOffersOnlyOthers();
    void screenshotHookWritesImageAndRows();
    void placeOnScreen_data();
    void placeOnScreen();
    void ribbonFitsTheWindow_data();
    void ribbonFitsTheWindow();
    void lockedDocumentExplainsItsDisabledCommands();
    void crampedLibraryFoldsItsFilters_data();
    void crampedLibraryFoldsItsFilters();

private:
    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

void tst_MainWindow::initTestCase()
{
    library_.reset(new TestLibrary);
    QVERIFY(library_->errors().isEmpty());
}

void tst_MainWindow::init()
{
    dialogs().reset();
    QSettings settings;
    settings.remove(QStringLiteral("Workspaces"));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder_.path()});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
}

void tst_MainWindow::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_MainWindow::firstStart()
{
    MainWindow window;
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("XAL"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Corvena"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.0"));
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    // Centred at its size where the screen has room for it, maximised where it has not.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const bool roomy = screen.width() >= 1024 && screen.height() >= 768;
    QCOMPARE(window.windowState(), roomy ? Qt::WindowNoState : Qt::WindowMaximized);
    QCOMPARE(window.size(), QSize(1024, 768));

    // Docks of the empty window: mask 519, context help off by default.
    for (DockWindowFlag flag : {OutputWindow, PreviewWindow, LibraryWindow})
    {
        QVERIFY2(!window.dock(flag)->isHidden(), qPrintable(window.dock(flag)->windowTitle()));
    }
    QVERIFY(window.dock(ContextHelpWindow)->isHidden());
    QVERIFY(!window.wantsVisible(ContextHelpWindow));
    for (DockWindowFlag flag : {ConfigurationWindow, ConnectionWindow, InterfaceWindow, InstanceWindow,
             AdHocVisibilityWindow, SystemDetailsWindow, AdHocEditorWindow})
    {
        QVERIFY(window.dock(flag)->isHidden());
        QVERIFY(!window.dock(flag)->toggleViewAction()->isVisible());
    }
    QCOMPARE(window.dock(LibraryWindow)->windowTitle(), QStringLiteral("IP-XACT Library"));
    QCOMPARE(window.dock(InstanceWindow)->objectName(), QStringLiteral("Instance Editor"));

    QStringList menu;
    for (QAction* action : window.visibleWindowsMenu()->actions())
    {
        menu.append(action->text());
    }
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
    QCOMPARE(groups, (QStringList{"File", "Library", "Edit", "Generation", "Diagram Tools", "Filtering Tools",
                         "View", "Configuration Tools", "Workspace", "Protection", "System"}));
    QCOMPARE(shown, (QStringList{"File", "Library", "View", "Workspace", "System"}));
    for (const char* text : {"Save (Ctrl+S)", "Save As", "Save Hierarchy", "Print (Ctrl+P)"})
    {
        QVERIFY2(!actionNamed(window, text)->isEnabled(), qPrintable(text));
    }
    for (const char* text : {"Zoom In", "Zoom Out", "Original 1:1 Zoom", "Fit Document to View",
             "Visibility Control"})
    {
        QVERIFY2(!actionNamed(window, text)->isVisible(), qPrintable(text));
    }
    const QString redo = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    QVERIFY(actionNamed(window, "Redo (" + redo + ")"));

    QSettings settings;
    settings.beginGroup("Workspaces");
    QCOMPARE(settings.childGroups(), (QStringList{"Default", "Design"}));
    for (const char* name : {"Default", "Design"})
    {
        settings.beginGroup(name);
        QCOMPARE(settings.value("ContextHelpVisibility").toBool(), false);
        QCOMPARE(settings.value("AddressVisibility").toBool(), false);
        QCOMPARE(settings.value("LibraryVisibility").toBool(), true);
        QCOMPARE(settings.value("LibraryFilters/Type/ShowAdvanced").toBool(), false);
        QCOMPARE(settings.value("LibraryFilters/Firmness/ShowFixed").toBool(), true);
        QCOMPARE(settings.value("ComponentEditorFilters/HW/Chip/Ports").toBool(), true);
        QVERIFY(settings.contains("Geometry"));
        settings.endGroup();
    }

    QStringList workspaces;
    for (QAction* action : window.workspaceMenu()->actions())
    {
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
        QSettings settings;
        settings.setValue("Workspaces/CurrentWorkspace", "Gone");
    }
    MainWindow window;
    QCOMPARE(window.currentWorkspaceName(), QStringLiteral("Gone"));
    QVERIFY(window.wantsVisible(LibraryWindow));
    QVERIFY(!window.wantsVisible(ContextHelpWindow));
    QCOMPARE(window.size(), QSize(1024, 768));
}

void tst_MainWindow::everyIconPathLoads_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : {":/icons/common/graphics/file-new.png", ":/icons/common/graphics/file-save.png",
             ":/icons/common/graphics/file-save-as.png", ":/icons/common/graphics/file-save_all.png",
             ":/icons/common/graphics/file-save-hierarchical.png", ":/icons/common/graphics/file-print.png",
             ":/icons/common/graphics/library-config.png", ":/icons/common/graphics/library-refresh.png",
             ":/icons/common/graphics/checkIntegrity.png", ":/icons/common/graphics/edit-undo.png",
             ":/icons/common/graphics/edit-redo.png", ":/icons/common/graphics/refresh.png",
             ":icons/common/graphics/documentation.png", ":icons/common/graphics/import.png",
             ":/icons/common/graphics/vhdl_gen.png", ":/icons/common/graphics/tool-select.png",
             ":/icons/common/graphics/diagram-add-column.png", ":/icons/common/graphics/tool-interconnection.png",
             ":/icons/common/graphics/tool-interface.png", ":/icons/common/graphics/tool-drafting.png",
             ":/icons/common/graphics/tool-toggle_offpage.png", ":/icons/common/graphics/balloon.png",
             ":icons/common/graphics/filterSegments.png", ":icons/common/graphics/filterAddressBlocks.png",
             ":icons/common/graphics/filterRegisters.png", ":icons/common/graphics/filterFields.png",
             ":/icons/common/graphics/addressSpaceFilter.png", ":icons/common/graphics/compressMemoryItems.png",
             ":icons/common/graphics/compressFields.png", ":icons/common/graphics/extendFields.png",
             ":/icons/common/graphics/view-zoom_in.png", ":/icons/common/graphics/view-zoom_out.png",
             ":/icons/common/graphics/view-zoom_original.png", ":/icons/common/graphics/view-fit_best.png",
             ":icons/common/graphics/dockSelect.png", ":icons/common/graphics/visibility.png",
             ":icons/common/graphics/memoryDesigner.png", ":/icons/common/graphics/viewConfiguration.png",
             ":icons/common/graphics/workspace.png", ":/icons/common/graphics/protection-unlocked.png",
             ":icons/common/graphics/protection-locked.png", ":icons/common/graphics/protection-unlocked.png",
             ":/icons/common/graphics/system-settings.png", ":/icons/common/graphics/system-help.png",
             ":/icons/common/graphics/system-about.png", ":/icons/common/graphics/system-exit.png",
             ":icons/common/graphics/appicon.png"})
    {
        QTest::newRow(path) << QString::fromLatin1(path);
    }
}

void tst_MainWindow::everyIconPathLoads()
{
    QFETCH(QString, path);
    QVERIFY(!QPixmap(path).isNull());
}

void tst_MainWindow::menuStripFollowsTheTab_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("shownGroups");
    QTest::addColumn<bool>("editEnabled");
    QTest::addColumn<bool>("saveHierarchy");
    QTest::addColumn<QString>("lockText");

    const QString definition = "File,Library,Edit,View,Workspace,Protection,System";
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
    QTest::newRow("memory design") << MemoryDesignKind << "1.0"
        << "File,Library,Edit,Filtering Tools,View,Workspace,System" << true << false << "Unlocked (Ctrl+L)";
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
    QVERIFY(!actionNamed(window, "Save (Ctrl+S)")->isEnabled());

    TabDocument* tab = currentTab(window);
    const bool zoom = tab->getFlags() & TabDocument::ZoomSupport;
    QCOMPARE(actionNamed(window, "Zoom In")->isVisible(), zoom);
    if (zoom)
    {
        tab->setZoomLevel(tab->getMaxZoomLevel());
        window.updateZoomTools();
        QVERIFY(!actionNamed(window, "Zoom In")->isEnabled());
        QCOMPARE(actionNamed(window, "Zoom Out")->isEnabled(), tab->getMinZoomLevel() < tab->getMaxZoomLevel());
    }

    if (tab->getFlags() & TabDocument::DrawModeSupport)
    {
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

    QVERIFY(QObject::disconnect(design, &DesignWidget::componentSelected, &window, &MainWindow::onComponentSelected));
    QVERIFY(QObject::disconnect(design, &DesignWidget::interfaceSelected, &window, &MainWindow::onInterfaceSelected));
    QVERIFY(QObject::disconnect(design, &DesignWidget::connectionSelected, &window,
        &MainWindow::onConnectionSelected));
}

void tst_MainWindow::docksFollowTheTabMask()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openDesign(TestLibrary::component("acme:ip:soc:1.0"), "structure");
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);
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
    if (!(mask & ContextHelpWindow))
    {
        window.onContextHelpAction(!before);
        QCOMPARE(window.wantsVisible(ContextHelpWindow), before);
    }

    window.drawingBoard()->closeAll();
    QCOMPARE(window.drawingBoard()->count(), 0);
    QVERIFY(window.dock(ConnectionWindow)->isHidden());
    QVERIFY(!window.dock(LibraryWindow)->isHidden());
}

void tst_MainWindow::hidingTheWindowKeepsDockChoices()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.dock(PreviewWindow)->toggleViewAction()->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));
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
    window.openComponent(TestLibrary::component("ACME:IP:CPU.COMP:1.0"));
    QCOMPARE(window.drawingBoard()->count(), 2);
    QCOMPARE(window.drawingBoard()->currentIndex(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MainWindow::openingFailures_data()
{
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
    case 1: window.openComponent(vlnvOf(VLNV::COMPONENT, "acme:catalogs:all:1.0")); break;
    case 2: window.openCatalog(vlnvOf(VLNV::CATALOG, cpu.toString())); break;
    case 3: window.openComDefinition(vlnvOf(VLNV::COMDEFINITION, cpu.toString())); break;
    case 4: window.openApiDefinition(vlnvOf(VLNV::APIDEFINITION, "acme:sw:none:1.0")); break;
    case 5: window.openBus(TestLibrary::busDefinition("none")); break;
    case 6:
        window.openBus(TestLibrary::busDefinition("apb", "draft"), TestLibrary::abstractionDefinition("none.absDef"));
        break;
    }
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
    QVERIFY2(texts.count(message) == 2, qPrintable(texts.join('\n')));
    QVERIFY(!QApplication::overrideCursor());

    // The component editor still opens it.
    window.openComponent(componentVLNV);
    QCOMPARE(window.drawingBoard()->count(), 1);
}

void tst_MainWindow::missingCSourceShowsItsBox()
{
    MainWindow window;
    dialogs().answerButton(QMessageBox::Ok);
    window.openCSource("/no/such/file.c", QSharedPointer<Component>());
    QCOMPARE(window.drawingBoard()->count(), 0);
    QCOMPARE(dialogs().requests().last().message.text, QStringLiteral("The source file /no/such/file.c is not found!"));
    QCOMPARE(dialogs().requests().last().message.icon, QMessageBox::Critical);
}

void tst_MainWindow::refusedCloseKeepsWindowAndDockChoices()
{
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
        window.dock(OutputWindow)->toggleViewAction()->trigger();
        QVERIFY(window.close());
        QVERIFY(dialogs().requests().isEmpty());
    }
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
    QCOMPARE(actionNamed(window, "Unlocked (Ctrl+L)")->icon().pixmap(16).toImage(),
        QIcon(":icons/common/graphics/protection-unlocked.png").pixmap(16).toImage());

    actionNamed(window, "Unlocked (Ctrl+L)")->trigger();
    QVERIFY(tab->isProtected());
    QCOMPARE(actionNamed(window, "Locked (Ctrl+L)")->icon().pixmap(16).toImage(),
        QIcon(":icons/common/graphics/protection-locked.png").pixmap(16).toImage());
    const int asked = messages().size();
    actionNamed(window, "Locked (Ctrl+L)")->trigger();
    QVERIFY(!tab->isProtected());
    QCOMPARE(messages().size(), asked);
}

void tst_MainWindow::lockingModifiedDocumentAnsweredNo()
{
    MainWindow window;
    window.onLibrarySearch();
    window.openComponent(TestLibrary::component("acme:ip:cpu.comp:draft"));
    TabDocument* tab = currentTab(window);
    QVERIFY(!tab->isProtected());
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
    QVERIFY(window.wantsVisible(PreviewWindow));
    QVERIFY(!window.dock(PreviewWindow)->isHidden());
    QCOMPARE(QSettings().value("Workspaces/CurrentWorkspace").toString(), QStringLiteral("Design"));

    actionNamed(window, "Default")->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));
    QVERIFY(window.dock(PreviewWindow)->isHidden());

    // Choosing the current one again leaves the window as it was.
    actionNamed(window, "Default")->trigger();
    QVERIFY(!window.wantsVisible(PreviewWindow));

    // A stored address flag is neither read nor kept.
    QSettings().setValue("Workspaces/Design/AddressVisibility", true);
    actionNamed(window, "Design")->trigger();
    actionNamed(window, "Default")->trigger();
    QCOMPARE(QSettings().value("Workspaces/Design/AddressVisibility").toBool(), false);
}

void tst_MainWindow::newWorkspaceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("new name") << "Review" << true << true;
    QTest::newRow("empty") << "" << false << false;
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
        dialogs().answerButton(QMessageBox::Ok);
    }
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
        QCOMPARE(dialog.findChild<QComboBox*>()->count(), 0);
        QVERIFY(!dialog.findChildren<QPushButton*>().first()->isEnabled());
        dialog.reject();
    });
    window.onDeleteWorkspace();
}

void tst_MainWindow::screenshotHookWritesImageAndRows()
{
    QSettings().setValue("General/showExitScreen", true);
    QTemporaryDir folder;
    const QString image = folder.filePath("shot.png");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto hook = new ScreenshotHook(&window, image, VLNV(), QSize(1280, 800));
    dialogs().answerDialog([](QDialog& dialog) { dialog.reject(); });
    hook->afterScan(60000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
    QVERIFY(messages().isEmpty());
    QCOMPARE(dialogs().requests().last().dialogClass, QString("PropertyPageDialog"));
    QCOMPARE(QImage(image).size(), QSize(1280, 800));
    QVERIFY(!QImage(image).isNull());
    QFile rows(image + ".rows.txt");
    QVERIFY(rows.open(QIODevice::ReadOnly));
    const QStringList texts = QString::fromUtf8(rows.readAll()).split('\n');
    QVERIFY(texts.contains("acme"));
    QVERIFY2(texts.contains("apb.absDef"), qPrintable(texts.join(",")));
    // The user's own choice survives the closing for the picture.
    QCOMPARE(QSettings().value("General/showExitScreen").toBool(), true);

    QFile ribbon(image + ".ribbon.txt");
    QVERIFY(ribbon.open(QIODevice::ReadOnly));
    const QStringList places = QString::fromUtf8(ribbon.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(places.first(), QString("window 1280 800"));
    QVERIFY2(places.at(1).startsWith("group ") && places.at(1).endsWith(" File"), qPrintable(places.join('|')));
    QVERIFY(places.contains("arrow scrollRight_ hidden"));
    QFile icons(image + ".icons.txt");
    QVERIFY(icons.open(QIODevice::ReadOnly));
    const QStringList sources = QString::fromUtf8(icons.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(sources.contains("New (Ctrl+N)\tbreeze actions/32/document-new.svg: icons/common/graphics/file-new.png"));
    for (const QString& line : sources)
    {
        QVERIFY2(!line.endsWith("\tunknown"), qPrintable(line));
    }
}

void tst_MainWindow::placeOnScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("place");
    QTest::newRow("wide screen") << QRect(0, 0, 1920, 1080) << false << QRect(448, 156, 1024, 768);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << false << QRect(2048, 128, 1024, 768);
    QTest::newRow("screen of the window's size") << QRect(0, 0, 1024, 768) << false << QRect(0, 0, 1024, 768);
    QTest::newRow("narrow screen") << QRect(0, 0, 800, 600) << true << QRect();
    QTest::newRow("low screen") << QRect(0, 0, 1366, 700) << true << QRect();
}

void tst_MainWindow::placeOnScreen()
{
    QFETCH(QRect, screen);
    QFETCH(bool, maximised);
    QFETCH(QRect, place);
    QWidget window;
    window.setWindowState(Qt::WindowMaximized);
    MainWindow::placeOnScreen(window, screen);
    QCOMPARE(window.windowState(), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    if (!maximised)
    {
        QCOMPARE(window.geometry(), place);
    }
}

void tst_MainWindow::ribbonFitsTheWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("kind");
    // Whether every group fits without scrolling; a design's many tools need more than 1024 px.
    QTest::addColumn<bool>("fits");
    for (int width : {1280, 1024})
    {
        const QByteArray size = QByteArray::number(width) + " px, ";
        QTest::newRow(size + "no tab") << width << -1 << true;
        QTest::newRow(size + "component editor") << width << int(ComponentKind) << true;
        QTest::newRow(size + "HW design") << width << int(HWDesignKind) << (width >= 1280);
        QTest::newRow(size + "memory design") << width << int(MemoryDesignKind) << true;
    }
}

void tst_MainWindow::ribbonFitsTheWindow()
{
    QFETCH(int, width);
    QFETCH(int, kind);
    QFETCH(bool, fits);
    MainWindow window;
    window.onLibrarySearch();
    if (kind >= 0)
    {
        openKind(window, Kind(kind), "1.0");
    }
    window.setWindowState(Qt::WindowNoState);
    window.resize(width, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    QWidget* ribbon = window.ribbonGroups().first()->parentWidget()->parentWidget()->parentWidget()->parentWidget();
    QCOMPARE(ribbon->metaObject()->className(), "Ribbon");
    // Arrows come only once the groups are as compact as they get.
    QCOMPARE(ribbon->findChild<QPushButton*>("scrollRight_")->isHidden(), fits);
    for (RibbonGroup* group : window.ribbonGroups())
    {
        if (group->isHidden())
        {
            continue;
        }
        if (!fits)
        {
            QCOMPARE(group->compactness(), RibbonGroup::ICON_SIZES.size() - 1);
        }
        const QRect place(group->mapTo(ribbon, QPoint(0, 0)), group->size());
        const QRect inside = fits ? ribbon->rect() : QRect(place.left(), 0, place.width(), ribbon->height());
        QVERIFY2(inside.contains(place), qPrintable(QString("%1 at %2,%3 %4x%5 in a ribbon %6 wide")
            .arg(group->title()).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
            .arg(ribbon->width())));
        // No button reaches into the title band, which is at least 25 pixels high.
        for (QAction* action : group->actions())
        {
            QWidget* button = group->widgetForAction(action);
            if (button && !button->isHidden())
            {
                QVERIFY2(button->geometry().bottom() < group->height() - 25 && button->geometry().right() < group->width(),
                    qPrintable(group->title() + ": " + action->text() + QString(" button %1,%2 %3x%4 group %5x%6").arg(button->geometry().x()).arg(button->geometry().y()).arg(button->width()).arg(button->height()).arg(group->width()).arg(group->height())));
            }
        }
    }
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
        QCOMPARE(action->toolTip(), text + "\nUnlock the document to generate");
    }
    // A command that unlocking leaves disabled says nothing of the lock.
    QCOMPARE(actionNamed(window, "Undo (Ctrl+Z)")->toolTip(), QString("Undo (Ctrl+Z)"));

    dialogs().answerButton(QMessageBox::Yes);
    window.changeProtection(false);
    QVERIFY(!currentTab(window)->isProtected());
    for (const QString& text : generators)
    {
        QVERIFY(window.ribbonGroup("Generation")->isEnabled());
        QCOMPARE(actionNamed(window, text)->toolTip(), text);
    }
}

void tst_MainWindow::crampedLibraryFoldsItsFilters_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("folded");
    QTest::newRow("default size") << 768 << true;
    QTest::newRow("tall window") << 1600 << false;
}

void tst_MainWindow::crampedLibraryFoldsItsFilters()
{
    QFETCH(int, height);
    QFETCH(bool, folded);
    QSettings().remove("FilterWidget/Hidden");
    MainWindow window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1024, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.findChild<VLNVDialer*>()->optionsHidden(), folded);
    if (folded)
    {
        const QTreeView* tree = window.library()->treeWidget()->view();
        // The folded panels leave the tree room for many rows.
        QTRY_VERIFY2(tree->viewport()->height() >= 200, qPrintable(QString::number(tree->viewport()->height())));
    }
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
