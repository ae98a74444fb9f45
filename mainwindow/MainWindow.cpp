#include "MainWindow.h"

#include "ContextHelpBrowser.h"
#include "DeleteWorkspaceDialog.h"
#include "DeferredDocumentationQuestion.h"
#include "DiagramPictureSource.h"
#include "DocumentTreeBuilder.h"
#include "DrawingBoard.h"
#include "ExitScreen.h"
#include "HelpSetup.h"
#include "HelpWindow.h"
#include "NewApiDefinitionPage.h"
#include "NewBusDefinitionPage.h"
#include "NewCatalogPage.h"
#include "NewComDefinitionPage.h"
#include "NewComponentPage.h"
#include "NewDesignPage.h"
#include "NewSWComponentPage.h"
#include "NewSWDesignPage.h"
#include "NewSystemPage.h"
#include "NewWorkspaceDialog.h"
#include "Ribbon.h"
#include "RibbonGroup.h"
#include "SaveHierarchyDialog.h"
#include "SplashScreen.h"

#include <mainwindow/shared/HighlightStyleDesc.h>
#include <mainwindow/shared/MessageConsole.h>

#include <common/ComponentPreviewBox.h>
#include <common/IEditProvider.h>
#include <common/LibrarySettingsDialog.h>
#include <common/NewDesignDialog.h>
#include <common/NewObjectDialog.h>
#include <common/PropertyPageDialog.h>
#include <common/TabDocument.h>
#include <common/UserDialogs.h>
#include <componenteditor/ComponentEditor.h>
#include <definitioneditors/ApiDefinitionEditor.h>
#include <definitioneditors/BusDefinitionEditor.h>
#include <definitioneditors/CSourceWidget.h>
#include <definitioneditors/CatalogEditor.h>
#include <definitioneditors/ComDefinitionEditor.h>
#include <designeditors/docks/AdHocEditor.h>
#include <designeditors/docks/AdHocVisibilityEditor.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/ConfigurationEditor.h>
#include <designeditors/docks/ConnectionEditor.h>
#include <designeditors/docks/InterfaceEditor.h>
#include <designeditors/docks/ViewConfigurer.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <designeditors/systemdesign/SystemDetailsEditor.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <expressions/ExpressionFormatterFactoryImplementation.h>
#include <generators/documentation/DocumentGenerator.h>
#include <library/LibraryHandler.h>
#include <library/SystemDesignGeneration.h>
#include <library/VLNVDialer.h>
#include <pluginhost/IGeneratorPlugin.h>
#include <pluginhost/PluginManager.h>
#include <pluginhost/PluginUtilityAdapter.h>
#include <settings/SettingsDialog.h>
#include <settings/VersionHelper.h>
#include <wizards/ComponentWizard.h>
#include <wizards/ImportWizard.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QHelpEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>
#include <QScopedPointer>
#include <QSettings>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <type_traits>

namespace
{
const unsigned int NO_DOCUMENT_WINDOWS = OutputWindow | PreviewWindow | LibraryWindow | ContextHelpWindow;
const QString MANDATORY_STYLE = QStringLiteral("*[mandatoryField=\"true\"] { background-color: LemonChiffon; }");

// The workspace key of each dock flag, in the order a workspace is read.
struct VisibilityKey
{
    DockWindowFlag flag;
    const char* key;
    bool defaultValue;
};
const VisibilityKey VISIBILITY_KEYS[] = {
    {ConfigurationWindow, "ConfigurationVisibility", true},
    {SystemDetailsWindow, "SystemDetailsVisibility", true},
    {ConnectionWindow, "ConnectionVisibility", true},
    {InstanceWindow, "InstanceVisibility", true},
    {AdHocVisibilityWindow, "AdHocVisibility", true},
    {AdHocEditorWindow, "AdHocEditorVisibility", true},
    {InterfaceWindow, "InterfaceVisibility", true},
    {LibraryWindow, "LibraryVisibility", true},
    {OutputWindow, "OutputVisibility", true},
    {ContextHelpWindow, "ContextHelpVisibility", false},
    {PreviewWindow, "PreviewVisibility", true},
};

// Keeps the wait cursor up for one opening and takes it down on every way out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QStringList hierarchyTexts()
{
    QStringList texts;
    for (int i = CorvenaAttribute::FLAT; i < CorvenaAttribute::HIERARCHY_COUNT; ++i)
    {
        texts.append(CorvenaAttribute::hierarchyToString(static_cast<CorvenaAttribute::ProductHierarchy>(i)));
    }
    return texts;
}

// The component-editor filter keys of a workspace group, relative to it.
QStringList componentEditorFilterKeys()
{
    QStringList keys;
    for (const QString& hierarchy : hierarchyTexts())
    {
        for (const QString& row : ComponentEditor::getHwItemNames())
        {
            keys.append(QStringLiteral("ComponentEditorFilters/HW/") + hierarchy + QLatin1Char('/') + row);
        }
    }
    for (const QString& row : ComponentEditor::getSwItemNames())
    {
        keys.append(QStringLiteral("ComponentEditorFilters/SW/") + row);
    }
    return keys;
}

// The seventeen library filter flags with their keys below "LibraryFilters".
QList<QPair<QString, bool*>> filterFlags(Utils::FilterOptions& options)
{
    return {
        {QStringLiteral("Type/ShowComponents"), &options.type.components_},
        {QStringLiteral("Type/ShowBuses"), &options.type.buses_},
        {QStringLiteral("Type/ShowCatalogs"), &options.type.catalogs_},
        {QStringLiteral("Type/ShowApis"), &options.type.apis_},
        {QStringLiteral("Type/ShowAdvanced"), &options.type.advanced_},
        {QStringLiteral("Implementation/ShowHW"), &options.implementation.hw_},
        {QStringLiteral("Implementation/ShowSW"), &options.implementation.sw_},
        {QStringLiteral("Implementation/ShowSystem"), &options.implementation.system_},
        {QStringLiteral("Hierarchy/ShowGlobal"), &options.hierarchy.flat_},
        {QStringLiteral("Hierarchy/ShowProduct"), &options.hierarchy.product_},
        {QStringLiteral("Hierarchy/ShowBoard"), &options.hierarchy.board_},
        {QStringLiteral("Hierarchy/ShowChip"), &options.hierarchy.chip_},
        {QStringLiteral("Hierarchy/ShowSoC"), &options.hierarchy.soc_},
        {QStringLiteral("Hierarchy/ShowIP"), &options.hierarchy.ip_},
        {QStringLiteral("Firmness/ShowTemplates"), &options.firmness.templates_},
        {QStringLiteral("Firmness/ShowMutable"), &options.firmness.mutable_},
        {QStringLiteral("Firmness/ShowFixed"), &options.firmness.fixed_},
    };
}

QMessageBox::StandardButton askYesNo(QWidget* parent, const QString& text, const QString& details = QString())
{
    UserDialogs::Message message;
    message.icon = QMessageBox::Warning;
    message.title = QApplication::applicationName();
    message.text = text;
    message.detailedText = details;
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.parent = parent;
    return UserDialogs::instance().showMessage(message);
}

QSharedPointer<View> viewNamed(const Component& component, const QString& name)
{
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == name)
        {
            return view;
        }
    }
    return QSharedPointer<View>();
}

bool isHWComponentEditor(TabDocument* doc)
{
    auto editor = qobject_cast<ComponentEditor*>(doc);
    return editor && editor->isHWImplementation();
}
}

MainWindow::MainWindow()
    : QMainWindow(nullptr),
      currentWorkspace_(QStringLiteral("Default"))
{
    registerHighlightStyleType();

    QCoreApplication::setOrganizationDomain(QStringLiteral("corvena.org"));
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    upgradeSettings(this);

    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":icons/common/graphics/appicon.png")));
    resize(1024, 768);
    setWindowState(Qt::WindowMaximized);

    setupDocks();

    QSettings settings;
    const QStringList pluginPaths =
        settings.value(QStringLiteral("Platform/PluginsPath"), QStringList{QStringLiteral("Plugins")}).toStringList();
    pluginMgr_ = QSharedPointer<PluginManager>::create();
    pluginMgr_->loadPlugins(pluginPaths);

    setupActions();
    restoreSettings();
    onLastDocumentClosed();

    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

MainWindow::~MainWindow()
{
    saveSettings();
    // A window destroyed while shown hides its docks on the way out; that is no choice of the user's.
    disconnectVisibilityControls();
    // The tabs go with the window's children, after this object has stopped being a MainWindow:
    // none of their signals may reach it any more.
    disconnect(designTabs_, nullptr, this, nullptr);
    for (int i = 0; i < designTabs_->count(); ++i)
    {
        disconnect(designTabs_->widget(i), nullptr, this, nullptr);
    }
}

LibraryHandler* MainWindow::library() const { return libraryHandler_; }
DrawingBoard* MainWindow::drawingBoard() const { return designTabs_; }
MessageConsole* MainWindow::messageConsole() const { return console_; }
QString MainWindow::currentWorkspaceName() const { return currentWorkspace_; }
QMenu* MainWindow::visibleWindowsMenu() const { return windowsMenu_; }
QMenu* MainWindow::workspaceMenu() const { return workspaceMenu_; }
QList<RibbonGroup*> MainWindow::ribbonGroups() const { return groupOrder_; }
RibbonGroup* MainWindow::ribbonGroup(const QString& title) const { return groups_.value(title); }

QDockWidget* MainWindow::dock(DockWindowFlag flag) const
{
    for (const DockEntry& entry : docks_)
    {
        if (entry.flag == flag)
        {
            return entry.dock;
        }
    }
    return nullptr;
}

bool MainWindow::wantsVisible(DockWindowFlag flag) const
{
    return visibilities_.value(flag, false);
}

// ---- Frame and docks ----

QDockWidget* MainWindow::addDock(const QString& title, const QString& objectName,
    Qt::DockWidgetAreas allowed, Qt::DockWidgetArea area, QWidget* content)
{
    auto dockWidget = new QDockWidget(title, this);
    dockWidget->setObjectName(objectName);
    dockWidget->setAllowedAreas(allowed);
    dockWidget->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
        QDockWidget::DockWidgetFloatable);
    if (content)
    {
        content->setParent(dockWidget);
        dockWidget->setWidget(content);
    }
    addDockWidget(area, dockWidget);
    return dockWidget;
}

void MainWindow::setupDocks()
{
    const Qt::DockWidgetAreas sidesAndBottom = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;

    console_ = new MessageConsole(this);
    QDockWidget* outputDock = addDock(tr("Output"), tr("Output"), sidesAndBottom,
        Qt::BottomDockWidgetArea, console_);
    connect(this, &MainWindow::errorMessage, console_, &MessageConsole::onErrorMessage);
    connect(this, &MainWindow::noticeMessage, console_, &MessageConsole::onNoticeMessage);
    connect(this, &MainWindow::errorMessage, outputDock, &QDockWidget::show);
    connect(this, &MainWindow::noticeMessage, outputDock, &QDockWidget::show);

    QDockWidget* helpDock = addDock(tr("Context Help"), tr("Context Help"), sidesAndBottom,
        Qt::RightDockWidgetArea, nullptr);

    designTabs_ = new DrawingBoard(this);
    designTabs_->setMovable(true);
    designTabs_->setTabsClosable(true);
    setCentralWidget(designTabs_);
    connect(designTabs_, &DrawingBoard::lastDocumentClosed, this, &MainWindow::onLastDocumentClosed);
    connect(designTabs_, &QTabWidget::currentChanged, this, &MainWindow::onDocumentChanged);
    connect(designTabs_, &DrawingBoard::documentContentChanged, this, &MainWindow::updateMenuStrip);
    connect(designTabs_, &DrawingBoard::documentEditStateChanged, this, &MainWindow::updateMenuStrip);
    connect(designTabs_, &DrawingBoard::helpUrlRequested, this, &MainWindow::helpUrlRequested);
    connect(designTabs_, &DrawingBoard::errorMessage, console_, &MessageConsole::onErrorMessage);
    connect(designTabs_, &DrawingBoard::noticeMessage, console_, &MessageConsole::onNoticeMessage);

    QDockWidget* libraryDock = setupLibraryDock();
    previewBox_ = new ComponentPreviewBox(libraryHandler_, this);
    QDockWidget* previewDock = addDock(tr("Component Preview"), tr("ComponentPreview"),
        sidesAndBottom, Qt::LeftDockWidgetArea, previewBox_);
    connect(libraryHandler_, &LibraryHandler::itemSelected, previewBox_, &ComponentPreviewBox::setComponent);

    setupHelpDock();
    helpDock->setWidget(contextHelpBrowser_);

    instanceEditor_ = new ComponentInstanceEditor(this);
    adHocVisibilityEditor_ = new AdHocVisibilityEditor(this);
    adHocEditor_ = new AdHocEditor(this);
    configurationEditor_ = new ConfigurationEditor(libraryHandler_, this);
    systemDetailsEditor_ = new SystemDetailsEditor(libraryHandler_, this);
    interfaceEditor_ = new InterfaceEditor(this, libraryHandler_);
    connectionEditor_ = new ConnectionEditor(libraryHandler_, this);

    QDockWidget* instanceDock = addDock(tr("Component Instance Details"), tr("Instance Editor"),
        sides, Qt::RightDockWidgetArea, instanceEditor_);
    QDockWidget* adHocVisibilityDock = addDock(tr("Ad hoc Visibility"),
        tr("Ad-hoc Visibility"), sides, Qt::RightDockWidgetArea, adHocVisibilityEditor_);
    QDockWidget* adHocEditorDock = addDock(tr("Ad hoc Port Details"), tr("Ad hoc Port Details"),
        sides, Qt::RightDockWidgetArea, adHocEditor_);
    QDockWidget* configurationDock = addDock(tr("Design Configuration Details"),
        tr("Configuration editor"), sides, Qt::RightDockWidgetArea, configurationEditor_);
    QDockWidget* systemDetailsDock = addDock(tr("HW Mapping Details"),
        tr("HW Mapping Details Editor"), sides, Qt::RightDockWidgetArea, systemDetailsEditor_);
    QDockWidget* interfaceDock = addDock(tr("Interface Editor"), tr("Interface Editor"), sides,
        Qt::RightDockWidgetArea, interfaceEditor_);
    QDockWidget* connectionDock = addDock(tr("Connection Editor"), tr("Connection Editor"),
        sides, Qt::RightDockWidgetArea, connectionEditor_);

    // In the order the docks follow the current tab.
    docks_ = {
        {LibraryWindow, libraryDock, &MainWindow::onLibraryAction},
        {OutputWindow, outputDock, &MainWindow::onOutputAction},
        {ContextHelpWindow, helpDock, &MainWindow::onContextHelpAction},
        {PreviewWindow, previewDock, &MainWindow::onPreviewAction},
        {ConfigurationWindow, configurationDock, &MainWindow::onConfigurationAction},
        {SystemDetailsWindow, systemDetailsDock, &MainWindow::onSystemDetailsAction},
        {ConnectionWindow, connectionDock, &MainWindow::onConnectionAction},
        {InterfaceWindow, interfaceDock, &MainWindow::onInterfaceAction},
        {InstanceWindow, instanceDock, &MainWindow::onInstanceAction},
        {AdHocVisibilityWindow, adHocVisibilityDock, &MainWindow::onAdHocVisibilityAction},
        {AdHocEditorWindow, adHocEditorDock, &MainWindow::onAdHocEditorAction},
    };

    for (QObject* editor : QList<QObject*>{instanceEditor_, configurationEditor_, systemDetailsEditor_,
             adHocEditor_, interfaceEditor_})
    {
        connect(editor, SIGNAL(contentChanged()), this, SLOT(onDesignChanged()));
    }
    connect(configurationEditor_, &ConfigurationEditor::designConfigurationChanged,
        instanceEditor_, &ComponentInstanceEditor::changeDesignConfiguration);

    connectLibrary();
}

QDockWidget* MainWindow::setupLibraryDock()
{
    auto libraryDock = new QDockWidget(tr("IP-XACT Library"), this);
    libraryDock->setObjectName(tr("Library"));
    libraryDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    libraryDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
        QDockWidget::DockWidgetFloatable);

    auto content = new QWidget(libraryDock);
    dialer_ = new VLNVDialer(libraryDock);
    libraryHandler_ = new LibraryHandler(dialer_, this);
    dialer_->setRootItem(libraryHandler_->getTreeRoot());
    dialer_->refreshLibrary();

    auto layout = new QVBoxLayout(content);
    layout->addWidget(dialer_, 0);
    layout->addWidget(libraryHandler_, 1);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    libraryDock->setWidget(content);
    addDockWidget(Qt::LeftDockWidgetArea, libraryDock);
    return libraryDock;
}

void MainWindow::setupHelpDock()
{
    helpEngine_ = HelpSetup::createHelpEngine(this);
    helpWindow_ = new HelpWindow(helpEngine_, this);
    contextHelpBrowser_ = new ContextHelpBrowser(helpEngine_, HelpSetup::helpBase(), this);
    contextHelpBrowser_->setStyleSheet(HelpSetup::contextHelpStyleSheet(palette().color(QPalette::Window)));
    contextHelpBrowser_->onHelpRequested(QStringLiteral("welcome.html"));
    connect(this, &MainWindow::helpUrlRequested, contextHelpBrowser_, &ContextHelpBrowser::onHelpRequested,
        Qt::UniqueConnection);
}

void MainWindow::connectLibrary()
{
    LibraryHandler* lib = libraryHandler_;
    connect(lib, &LibraryHandler::errorMessage, this, &MainWindow::errorMessage);
    connect(lib, &LibraryHandler::noticeMessage, this, &MainWindow::noticeMessage);
    connect(lib, &LibraryHandler::openDesign, this, qOverload<const VLNV&, const QString&>(&MainWindow::openDesign));
    connect(lib, &LibraryHandler::openMemoryDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::openMemoryDesign));
    connect(lib, &LibraryHandler::openSWDesign, this, qOverload<const VLNV&, const QString&>(&MainWindow::openSWDesign));
    connect(lib, &LibraryHandler::openSystemDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSystemDesign));
    connect(lib, &LibraryHandler::openBus, this, qOverload<const VLNV&, const VLNV&, bool>(&MainWindow::openBus));
    connect(lib, &LibraryHandler::openComponent, this, &MainWindow::openComponent);
    connect(lib, &LibraryHandler::openCatalog, this, &MainWindow::openCatalog);
    connect(lib, &LibraryHandler::openComDefinition, this, &MainWindow::openComDefinition);
    connect(lib, &LibraryHandler::openApiDefinition, this, &MainWindow::openApiDefinition);
    connect(lib, &LibraryHandler::refreshDialer, dialer_, &VLNVDialer::refreshLibrary);
    connect(lib, &LibraryHandler::createComponent, this, &MainWindow::createComponent);
    connect(lib, &LibraryHandler::createBus, this, &MainWindow::createBus);
    connect(lib, &LibraryHandler::createAbsDef, this, &MainWindow::createAbsDef);
    connect(lib, &LibraryHandler::createComDef, this, &MainWindow::createComDefinition);
    connect(lib, &LibraryHandler::createApiDef, this, &MainWindow::createApiDefinition);
    connect(lib, &LibraryHandler::createDesignForExistingComponent, this,
        &MainWindow::createDesignForExistingComponent);
    connect(lib, &LibraryHandler::createSWDesign, this, qOverload<const VLNV&>(&MainWindow::createSWDesign));
    connect(lib, &LibraryHandler::createSystemDesign, this, &MainWindow::createSystemDesign);
}

void MainWindow::onLibrarySearch()
{
    libraryHandler_->rescanLibrary();
}

void MainWindow::showHelp()
{
    helpWindow_->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    disconnectVisibilityControls();
    designTabs_->closeAll();
    if (designTabs_->count() > 0)
    {
        // The window stays, so its dock choices must be recorded again at once.
        connectVisibilityControls();
        event->ignore();
        return;
    }

    QSettings settings;
    if (settings.value(QStringLiteral("General/showExitScreen"), true).toBool())
    {
        hide();
        ExitScreen exitScreen(this);
        UserDialogs::instance().runDialog(exitScreen);
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    connectVisibilityControls();
    QMainWindow::showEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    disconnectVisibilityControls();
    QMainWindow::hideEvent(event);
}

// ---- Docks that follow the current tab ----

unsigned int MainWindow::currentWindowMask() const
{
    TabDocument* doc = currentDocument();
    return doc ? doc->getSupportedWindows() : NO_DOCUMENT_WINDOWS;
}

void MainWindow::storeWindowVisibility(int flag, bool show)
{
    if (currentWindowMask() & static_cast<unsigned int>(flag))
    {
        visibilities_.insert(static_cast<unsigned int>(flag), show);
    }
}

void MainWindow::updateWindowVisibility(int flag, QDockWidget* dockWidget)
{
    const bool supported = currentWindowMask() & static_cast<unsigned int>(flag);
    dockWidget->toggleViewAction()->setVisible(supported);
    dockWidget->setVisible(supported && visibilities_.value(static_cast<unsigned int>(flag), false));
}

void MainWindow::updateWindows()
{
    for (const DockEntry& entry : docks_)
    {
        updateWindowVisibility(entry.flag, entry.dock);
    }
}

void MainWindow::onLastDocumentClosed()
{
    updateWindows();
}

void MainWindow::connectVisibilityControls()
{
    for (const DockEntry& entry : docks_)
    {
        connect(entry.dock->toggleViewAction(), &QAction::toggled, this, entry.slot, Qt::UniqueConnection);
    }
}

void MainWindow::disconnectVisibilityControls()
{
    for (const DockEntry& entry : docks_)
    {
        disconnect(entry.dock->toggleViewAction(), &QAction::toggled, this, entry.slot);
    }
}

void MainWindow::onOutputAction(bool show) { storeWindowVisibility(OutputWindow, show); }
void MainWindow::onPreviewAction(bool show) { storeWindowVisibility(PreviewWindow, show); }
void MainWindow::onLibraryAction(bool show) { storeWindowVisibility(LibraryWindow, show); }
void MainWindow::onConfigurationAction(bool show) { storeWindowVisibility(ConfigurationWindow, show); }
void MainWindow::onConnectionAction(bool show) { storeWindowVisibility(ConnectionWindow, show); }
void MainWindow::onInterfaceAction(bool show) { storeWindowVisibility(InterfaceWindow, show); }
void MainWindow::onInstanceAction(bool show) { storeWindowVisibility(InstanceWindow, show); }
void MainWindow::onAdHocVisibilityAction(bool show) { storeWindowVisibility(AdHocVisibilityWindow, show); }
void MainWindow::onSystemDetailsAction(bool show) { storeWindowVisibility(SystemDetailsWindow, show); }
void MainWindow::onContextHelpAction(bool show) { storeWindowVisibility(ContextHelpWindow, show); }
void MainWindow::onAddressAction(bool show) { storeWindowVisibility(AddressWindow, show); }
void MainWindow::onAdHocEditorAction(bool show) { storeWindowVisibility(AdHocEditorWindow, show); }

// ---- Actions and ribbon ----

QAction* MainWindow::makeAction(const QString& icon, const QString& text, RibbonGroup* group)
{
    auto action = new QAction(QIcon(icon), text, this);
    group->addAction(action);
    return action;
}

void MainWindow::setupActions()
{
    auto menuDock = new QDockWidget(tr("Menu"), this);
    menuDock->setObjectName(tr("Menu"));
    menuDock->setTitleBarWidget(new QWidget(menuDock));
    menuDock->setAllowedAreas(Qt::TopDockWidgetArea);
    menuDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    ribbon_ = new Ribbon(menuDock);
    menuDock->setWidget(ribbon_);
    addDockWidget(Qt::TopDockWidgetArea, menuDock);

    auto addGroup = [this](const QString& title) {
        RibbonGroup* group = ribbon_->addGroup(title);
        groups_.insert(title, group);
        groupOrder_.append(group);
        return group;
    };

    RibbonGroup* file = addGroup(tr("File"));
    actNew_ = makeAction(QStringLiteral(":/icons/common/graphics/file-new.png"), tr("New (Ctrl+N)"), file);
    actNew_->setShortcut(QKeySequence::New);
    connect(actNew_, &QAction::triggered, this, &MainWindow::createNew);
    actSave_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save.png"), tr("Save (Ctrl+S)"), file);
    actSave_->setShortcut(QKeySequence::Save);
    actSave_->setEnabled(false);
    connect(actSave_, &QAction::triggered, designTabs_, &DrawingBoard::saveCurrentDocument);
    connect(designTabs_, &DrawingBoard::documentModifiedChanged, actSave_, &QAction::setEnabled);
    actSaveAs_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save-as.png"), tr("Save As"), file);
    actSaveAs_->setShortcut(QKeySequence::SaveAs);
    actSaveAs_->setEnabled(false);
    connect(actSaveAs_, &QAction::triggered, designTabs_, &DrawingBoard::saveCurrentDocumentAs);
    actSaveAll_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save_all.png"),
        tr("Save All (Ctrl+Shift+S)"), file);
    actSaveAll_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(actSaveAll_, &QAction::triggered, this, &MainWindow::saveAll);
    actSaveHierarchy_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save-hierarchical.png"),
        tr("Save Hierarchy"), file);
    actSaveHierarchy_->setEnabled(false);
    connect(actSaveHierarchy_, &QAction::triggered, this, &MainWindow::saveCurrentDocumentHierarchy);
    actPrint_ = makeAction(QStringLiteral(":/icons/common/graphics/file-print.png"), tr("Print (Ctrl+P)"), file);
    actPrint_->setShortcut(QKeySequence::Print);
    actPrint_->setEnabled(false);
    connect(actPrint_, &QAction::triggered, designTabs_, &DrawingBoard::printCurrentDocument);

    RibbonGroup* libraryGroup = addGroup(tr("Library"));
    actLibraryLocations_ = makeAction(QStringLiteral(":/icons/common/graphics/library-config.png"),
        tr("Configure Library"), libraryGroup);
    connect(actLibraryLocations_, &QAction::triggered, this, &MainWindow::setLibraryLocations);
    actLibrarySearch_ = makeAction(QStringLiteral(":/icons/common/graphics/library-refresh.png"),
        tr("Refresh Library"), libraryGroup);
    connect(actLibrarySearch_, &QAction::triggered, this, &MainWindow::onLibrarySearch);
    actCheckIntegrity_ = makeAction(QStringLiteral(":/icons/common/graphics/checkIntegrity.png"),
        tr("View Library Integrity Report"), libraryGroup);
    connect(actCheckIntegrity_, &QAction::triggered, libraryHandler_, &LibraryHandler::onGenerateIntegrityReport);

    RibbonGroup* edit = addGroup(tr("Edit"));
    actUndo_ = makeAction(QStringLiteral(":/icons/common/graphics/edit-undo.png"), tr("Undo (Ctrl+Z)"), edit);
    actUndo_->setShortcut(QKeySequence::Undo);
    connect(actUndo_, &QAction::triggered, this, &MainWindow::undo);
    const QKeySequence redoKey(QKeySequence::Redo);
    actRedo_ = makeAction(QStringLiteral(":/icons/common/graphics/edit-redo.png"),
        tr("Redo (") + redoKey.toString(QKeySequence::NativeText) + QLatin1Char(')'), edit);
    actRedo_->setShortcut(QKeySequence::Redo);
    connect(actRedo_, &QAction::triggered, this, &MainWindow::redo);
    actRefresh_ = makeAction(QStringLiteral(":/icons/common/graphics/refresh.png"), tr("Refresh (F5)"), edit);
    actRefresh_->setShortcut(QKeySequence(QStringLiteral("F5")));
    connect(actRefresh_, &QAction::triggered, designTabs_, &DrawingBoard::refreshCurrentDocument);

    RibbonGroup* generation = addGroup(tr("Generation"));
    actGenDocumentation_ = makeAction(QStringLiteral(":icons/common/graphics/documentation.png"),
        tr("Generate Documentation"), generation);
    connect(actGenDocumentation_, &QAction::triggered, this, &MainWindow::generateDoc);
    actRunImport_ = makeAction(QStringLiteral(":icons/common/graphics/import.png"), tr("Import File to Component"),
        generation);
    connect(actRunImport_, &QAction::triggered, this, &MainWindow::onRunImportWizard);
    actGenVHDL_ = makeAction(QStringLiteral(":/icons/common/graphics/vhdl_gen.png"), tr("Generate Top-VHDL"),
        generation);
    connect(actGenVHDL_, &QAction::triggered, this, &MainWindow::generateVHDL);

    RibbonGroup* diagram = addGroup(tr("Diagram Tools"));
    modeActionGroup_ = new QActionGroup(this);
    modeActionGroup_->setExclusive(true);
    auto tool = [this, diagram](const QString& icon, const QString& text) {
        QAction* action = makeAction(icon, text, diagram);
        action->setCheckable(true);
        modeActionGroup_->addAction(action);
        return action;
    };
    actToolSelect_ = tool(QStringLiteral(":/icons/common/graphics/tool-select.png"), tr("Select Tool"));
    actToolSelect_->setChecked(true);
    actAddColumn_ = makeAction(QStringLiteral(":/icons/common/graphics/diagram-add-column.png"), tr("Add Column"),
        diagram);
    connect(actAddColumn_, &QAction::triggered, this, &MainWindow::addColumn);
    actToolConnect_ = tool(QStringLiteral(":/icons/common/graphics/tool-interconnection.png"),
        tr("Interconnection Tool"));
    actToolInterface_ = tool(QStringLiteral(":/icons/common/graphics/tool-interface.png"), tr("Interface Tool"));
    actToolDraft_ = tool(QStringLiteral(":/icons/common/graphics/tool-drafting.png"), tr("Drafting Tool"));
    actToolToggleOffPage_ = tool(QStringLiteral(":/icons/common/graphics/tool-toggle_offpage.png"),
        tr("Toggle Off-Page Tool"));
    actToolLabel_ = tool(QStringLiteral(":/icons/common/graphics/balloon.png"), tr("Sticky Note Tool"));
    connect(modeActionGroup_, &QActionGroup::triggered, this, &MainWindow::drawModeChange);

    RibbonGroup* filtering = addGroup(tr("Filtering Tools"));
    auto checkable = [this, filtering](const QString& icon, const QString& text, void (MainWindow::*slot)(bool)) {
        QAction* action = makeAction(icon, text, filtering);
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, slot);
        return action;
    };
    filterSegments_ = checkable(QStringLiteral(":icons/common/graphics/filterSegments.png"), tr("Filter Segments"),
        &MainWindow::onFilterSegments);
    filterAddressBlocks_ = checkable(QStringLiteral(":icons/common/graphics/filterAddressBlocks.png"),
        tr("Filter Address Blocks"), &MainWindow::onFilterAddressBlocks);
    filterRegisters_ = checkable(QStringLiteral(":icons/common/graphics/filterRegisters.png"),
        tr("Filter Registers"), &MainWindow::onFilterRegisters);
    filterFields_ = checkable(QStringLiteral(":icons/common/graphics/filterFields.png"), tr("Filter Fields"),
        &MainWindow::onFilterFields);
    filterChains_ = checkable(QStringLiteral(":/icons/common/graphics/addressSpaceFilter.png"),
        tr("Address Space Filter"), &MainWindow::onFilterAddressSpaceChains);
    condenseMemoryItems_ = checkable(QStringLiteral(":icons/common/graphics/compressMemoryItems.png"),
        tr("Compress Memory Items"), &MainWindow::onCondenseMemoryItems);
    condenseFieldItems_ = makeAction(QStringLiteral(":icons/common/graphics/compressFields.png"),
        tr("Compress Field Items"), filtering);
    connect(condenseFieldItems_, &QAction::triggered, this, &MainWindow::onCondenseFieldItems);
    extendFieldItems_ = makeAction(QStringLiteral(":icons/common/graphics/extendFields.png"),
        tr("Extend Field Items"), filtering);
    connect(extendFieldItems_, &QAction::triggered, this, &MainWindow::onExtendFieldItems);

    RibbonGroup* view = addGroup(tr("View"));
    actZoomIn_ = makeAction(QStringLiteral(":/icons/common/graphics/view-zoom_in.png"), tr("Zoom In"), view);
    connect(actZoomIn_, &QAction::triggered, this, &MainWindow::zoomIn);
    actZoomOut_ = makeAction(QStringLiteral(":/icons/common/graphics/view-zoom_out.png"), tr("Zoom Out"), view);
    connect(actZoomOut_, &QAction::triggered, this, &MainWindow::zoomOut);
    actZoomOriginal_ = makeAction(QStringLiteral(":/icons/common/graphics/view-zoom_original.png"),
        tr("Original 1:1 Zoom"), view);
    connect(actZoomOriginal_, &QAction::triggered, this, &MainWindow::zoomOriginal);
    actFitInView_ = makeAction(QStringLiteral(":/icons/common/graphics/view-fit_best.png"),
        tr("Fit Document to View"), view);
    connect(actFitInView_, &QAction::triggered, this, &MainWindow::fitInView);
    for (QAction* zoom : {actZoomIn_, actZoomOut_, actZoomOriginal_, actFitInView_})
    {
        zoom->setEnabled(false);
        zoom->setVisible(false);
    }
    windowsMenu_ = new QMenu(this);
    actVisibleDocks_ = makeAction(QStringLiteral(":icons/common/graphics/dockSelect.png"), tr("Visible Windows"), view);
    actVisibleDocks_->setMenu(windowsMenu_);
    connect(actVisibleDocks_, &QAction::triggered, this, &MainWindow::selectVisibleDocks);
    visibilityMenu_ = new QMenu(this);
    actVisibilityControl_ = makeAction(QStringLiteral(":icons/common/graphics/visibility.png"),
        tr("Visibility Control"), view);
    actVisibilityControl_->setMenu(visibilityMenu_);
    actVisibilityControl_->setEnabled(false);
    actVisibilityControl_->setVisible(false);
    connect(actVisibilityControl_, &QAction::triggered, this, &MainWindow::openVisibilityControlMenu);
    connect(visibilityMenu_, &QMenu::triggered, this, &MainWindow::onVisibilityControlToggled);
    openMemoryDesignerAction_ = makeAction(QStringLiteral(":icons/common/graphics/memoryDesigner.png"),
        tr("Open Memory Designer"), view);
    openMemoryDesignerAction_->setVisible(false);
    connect(openMemoryDesignerAction_, &QAction::triggered, this, qOverload<>(&MainWindow::openMemoryDesign));

    RibbonGroup* configuration = addGroup(tr("Configuration Tools"));
    actViewConfiguration_ = makeAction(QStringLiteral(":/icons/common/graphics/viewConfiguration.png"),
        tr("View Configuration"), configuration);
    connect(actViewConfiguration_, &QAction::triggered, this, &MainWindow::onConfigureViews);

    RibbonGroup* workspace = addGroup(tr("Workspace"));
    workspace->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    workspaceMenu_ = new QMenu(this);
    actWorkspaces_ = makeAction(QStringLiteral(":icons/common/graphics/workspace.png"), tr("Workspaces"), workspace);
    actWorkspaces_->setMenu(workspaceMenu_);
    connect(actWorkspaces_, &QAction::triggered, this, &MainWindow::openWorkspaceMenu);

    RibbonGroup* protection = addGroup(tr("Protection"));
    actProtect_ = makeAction(QStringLiteral(":/icons/common/graphics/protection-unlocked.png"),
        tr("Unlocked (Ctrl+L)"), protection);
    actProtect_->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    actProtect_->setCheckable(true);
    actProtect_->setEnabled(false);
    connect(actProtect_, &QAction::triggered, this, &MainWindow::changeProtection);

    RibbonGroup* system = addGroup(tr("System"));
    actSettings_ = makeAction(QStringLiteral(":/icons/common/graphics/system-settings.png"), tr("Settings"), system);
    connect(actSettings_, &QAction::triggered, this, &MainWindow::openSettings);
    actHelp_ = makeAction(QStringLiteral(":/icons/common/graphics/system-help.png"), tr("Help (F1)"), system);
    actHelp_->setShortcut(QKeySequence::HelpContents);
    connect(actHelp_, &QAction::triggered, this, &MainWindow::showHelp);
    actAbout_ = makeAction(QStringLiteral(":/icons/common/graphics/system-about.png"), tr("About"), system);
    connect(actAbout_, &QAction::triggered, this, &MainWindow::showAbout);
    actExit_ = makeAction(QStringLiteral(":/icons/common/graphics/system-exit.png"), tr("Exit"), system);
    connect(actExit_, &QAction::triggered, this, &QWidget::close);

    connectVisibilityControls();
    setupMenus();
}

void MainWindow::setupMenus()
{
    for (RibbonGroup* group : groupOrder_)
    {
        for (QAction* action : group->actions())
        {
            if (QWidget* button = group->widgetForAction(action))
            {
                button->installEventFilter(ribbon_);
            }
        }
    }

    setupGeneratorPluginActions();

    for (const QString& hidden : {tr("Edit"), tr("Generation"), tr("Configuration Tools")})
    {
        groups_.value(hidden)->setVisible(false);
        groups_.value(hidden)->setEnabled(false);
    }
    groups_.value(tr("Diagram Tools"))->setVisible(false);
    groups_.value(tr("Filtering Tools"))->setVisible(false);
    groups_.value(tr("Protection"))->setVisible(false);

    const DockWindowFlag menuOrder[] = {AdHocVisibilityWindow, AdHocEditorWindow, ConnectionWindow,
        ContextHelpWindow, InstanceWindow, PreviewWindow, ConfigurationWindow, SystemDetailsWindow, LibraryWindow,
        InterfaceWindow, OutputWindow};
    for (DockWindowFlag flag : menuOrder)
    {
        windowsMenu_->addAction(dock(flag)->toggleViewAction());
    }
}

void MainWindow::createNew()
{
    PropertyPageDialog dialog(QSize(48, 48), PropertyPageDialog::VIEW_ICONS, PropertyPageDialog::APPLY_CURRENT, this);
    dialog.setFixedWidth(620);
    dialog.setWindowTitle(tr("New"));
    LibraryHandler* lib = libraryHandler_;

    auto* busPage = new NewBusDefinitionPage(lib, &dialog);
    connect(busPage, &NewBusDefinitionPage::createBus, this, &MainWindow::createBus);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/new-bus.png")), tr("Bus Definition"), busPage);

    auto* catalogPage = new NewCatalogPage(lib, &dialog);
    connect(catalogPage, &NewCatalogPage::createCatalog, this, &MainWindow::createCatalog);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/catalog.png")), tr("Catalog"), catalogPage);

    auto* componentPage = new NewComponentPage(lib, &dialog);
    connect(componentPage, &NewComponentPage::createComponent, this, &MainWindow::createComponent);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/hw-component.png")), tr("HW Component"),
        componentPage);

    auto* designPage = new NewDesignPage(lib, &dialog);
    connect(designPage, &NewDesignPage::createDesign, this, &MainWindow::createDesign);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/hw-design.png")), tr("HW Design"), designPage);

    auto* swComponentPage = new NewSWComponentPage(lib, &dialog);
    connect(swComponentPage, &NewSWComponentPage::createSWComponent, this, &MainWindow::createSWComponent);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/sw-component48x48.png")), tr("SW Component"),
        swComponentPage);

    auto* swDesignPage = new NewSWDesignPage(lib, &dialog);
    connect(swDesignPage, &NewSWDesignPage::createSWDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::createSWDesign));
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/sw-design48x48.png")), tr("SW Design"),
        swDesignPage);

    auto* systemPage = new NewSystemPage(lib, &dialog);
    connect(systemPage, &NewSystemPage::createSystem, this, &MainWindow::createSystem);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/system-component.png")), tr("System"), systemPage);

    auto* apiPage = new NewApiDefinitionPage(lib, &dialog);
    connect(apiPage, &NewApiDefinitionPage::createApiDefinition, this, &MainWindow::createApiDefinition);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/new-api_definition.png")), tr("API Definition"),
        apiPage);

    auto* comPage = new NewComDefinitionPage(lib, &dialog);
    connect(comPage, &NewComDefinitionPage::createComDefinition, this, &MainWindow::createComDefinition);
    dialog.addPage(QIcon(QStringLiteral(":icons/common/graphics/new-com_definition.png")), tr("COM Definition"),
        comPage);

    dialog.finalizePages();
    UserDialogs::instance().runDialog(dialog);
}

void MainWindow::saveAll()
{
    designTabs_->saveAll();
    TabDocument* doc = currentDocument();
    actSave_->setEnabled(doc && doc->isModified());
}

void MainWindow::saveCurrentDocumentHierarchy()
{
    TabDocument* doc = currentDocument();
    if (!doc)
    {
        return;
    }

    DocumentTreeBuilder builder(libraryHandler_);
    // Deleting the root deletes the whole tree once the dialog has closed.
    QScopedPointer<QObject> root(builder.createFrom(doc->getDocumentVLNV()));
    SaveHierarchyDialog dialog(root.data(), libraryHandler_, this);
    connect(&dialog, &SaveHierarchyDialog::errorMessage, this, &MainWindow::errorMessage);
    UserDialogs::instance().runDialog(dialog);
}

void MainWindow::generateDoc()
{
    TabDocument* doc = currentDocument();
    if (!doc)
    {
        return;
    }

    const VLNV vlnv = doc->getDocumentVLNV();
    if (doc->isModified())
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Information;
        message.title = QApplication::applicationName();
        message.text = tr("Changes have been made to the component. Save the changes before generating "
                          "documentation.");
        message.parent = this;
        UserDialogs::instance().showMessage(message);
        return;
    }

    const QString fileName = UserDialogs::instance().saveFileName(this, tr("Save the documentation to..."),
        QFileInfo(libraryHandler_->getPath(vlnv)).absolutePath(), tr("web pages (*.html)"));
    if (fileName.isEmpty())
    {
        return;
    }

    // The page replaces an earlier one only when it has been written whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        emit errorMessage(tr("Could not open file %1 for writing.").arg(fileName));
        return;
    }

    DiagramPictureSource pictures(libraryHandler_);
    ExpressionFormatterFactoryImplementation formatterFactory;
    DeferredDocumentationQuestion question(this);
    DocumentGenerator generator(libraryHandler_, vlnv, &pictures, &formatterFactory, &question, this);
    connect(&generator, &DocumentGenerator::errorMessage, console_, &MessageConsole::onErrorMessage,
        Qt::UniqueConnection);
    connect(&generator, &DocumentGenerator::noticeMessage, console_, &MessageConsole::onNoticeMessage,
        Qt::UniqueConnection);
    {
        QTextStream stream(&file);
        generator.writeDocumentation(stream, fileName);
    }
    if (!file.commit())
    {
        emit errorMessage(tr("Could not write file %1.").arg(fileName));
        return;
    }

    const bool recorded = question.askNow() && generator.recordDocumentation();
    UserDialogs::instance().openUrl(QUrl::fromLocalFile(fileName));
    // Recording the page rewrote the component.
    if (recorded && qobject_cast<ComponentEditor*>(doc))
    {
        designTabs_->refreshCurrentDocument();
    }
}

void MainWindow::generateVHDL()
{
    TabDocument* doc = currentDocument();
    if (auto design = qobject_cast<HWDesignWidget*>(doc))
    {
        design->onVhdlGenerate();
    }
    else if (auto editor = qobject_cast<ComponentEditor*>(doc))
    {
        if (editor->onVhdlGenerate())
        {
            designTabs_->refreshCurrentDocument();
        }
    }
}

void MainWindow::undo()
{
    TabDocument* doc = currentDocument();
    if (doc && doc->getEditProvider())
    {
        doc->getEditProvider()->undo();
    }
}

void MainWindow::redo()
{
    TabDocument* doc = currentDocument();
    if (doc && doc->getEditProvider())
    {
        doc->getEditProvider()->redo();
    }
}

void MainWindow::zoomIn()
{
    if (TabDocument* doc = currentDocument())
    {
        doc->setZoomLevel(doc->getZoomLevel() + 10);
        updateZoomTools();
    }
}

void MainWindow::zoomOut()
{
    if (TabDocument* doc = currentDocument())
    {
        doc->setZoomLevel(doc->getZoomLevel() - 10);
        updateZoomTools();
    }
}

void MainWindow::zoomOriginal()
{
    if (TabDocument* doc = currentDocument())
    {
        doc->setZoomLevel(100);
        updateZoomTools();
    }
}

void MainWindow::fitInView()
{
    if (TabDocument* doc = currentDocument())
    {
        doc->fitInView();
        updateZoomTools();
    }
}

void MainWindow::addColumn()
{
    if (auto design = qobject_cast<DesignWidget*>(currentDocument()))
    {
        design->addColumn();
    }
}

void MainWindow::selectVisibleDocks()
{
    windowsMenu_->popup(QCursor::pos());
}

void MainWindow::openVisibilityControlMenu()
{
    visibilityMenu_->popup(QCursor::pos());
}

void MainWindow::openWorkspaceMenu()
{
    workspaceMenu_->popup(QCursor::pos());
}

void MainWindow::openSettings()
{
    SettingsDialog dialog(*pluginMgr_, this);
    if (UserDialogs::instance().runDialog(dialog) == QDialog::Accepted)
    {
        designTabs_->applySettingsToDocuments();
        // Plug-ins may have been switched on or off.
        rebuildGeneratorPluginActions();
    }
}

// ---- Current tab, menu strip and draw modes ----

TabDocument* MainWindow::currentDocument() const
{
    return qobject_cast<TabDocument*>(designTabs_->currentWidget());
}

void MainWindow::onDocumentChanged(int index)
{
    auto doc = qobject_cast<TabDocument*>(designTabs_->widget(index));
    if (doc)
    {
        updateWindows();
        updateVisibilityControlMenu(doc);
    }

    if (auto design = qobject_cast<DesignWidget*>(doc))
    {
        configurationEditor_->setConfiguration(design);
        if (auto component = componentOf(design->getDocumentVLNV()))
        {
            instanceEditor_->setContext(component, QSharedPointer<DesignConfiguration>(), design->getEditProvider());
            instanceEditor_->setTopComponentActiveView(viewNamed(*component, design->getOpenViewName()));
            instanceEditor_->setProtection(design->isProtected());
        }
        if (design->getSupportedWindows() & SystemDetailsWindow)
        {
            systemDetailsEditor_->setSystem(design);
        }
        else
        {
            systemDetailsEditor_->clear();
        }
    }
    else
    {
        configurationEditor_->clear();
        systemDetailsEditor_->clear();
        instanceEditor_->clear();
        adHocVisibilityEditor_->clear();
        adHocEditor_->clear();
        interfaceEditor_->clear();
        connectionEditor_->clear();
    }

    if (doc && (doc->getFlags() & TabDocument::DrawModeSupport))
    {
        doc->setMode(MODE_SELECT);
    }
    else
    {
        actToolSelect_->setChecked(true);
    }
    updateMenuStrip();
}

void MainWindow::updateMenuStrip()
{
    TabDocument* doc = currentDocument();
    const unsigned int flags = doc ? doc->getFlags() : 0;
    const bool locked = doc && doc->isProtected();
    const bool editable = doc && !((flags & TabDocument::ProtectionSupport) && locked);
    const bool isComponentEditor = qobject_cast<ComponentEditor*>(doc);
    const bool isHWComponent = isHWComponentEditor(doc);
    const bool isDesign = qobject_cast<DesignWidget*>(doc);
    const bool isHWDesign = qobject_cast<HWDesignWidget*>(doc);
    const bool isSystemDesign = qobject_cast<SystemDesignWidget*>(doc);
    const bool isDesignWithGenerators = isComponentEditor || isHWDesign || isSystemDesign;
    auto memoryDesign = qobject_cast<MemoryDesignDocument*>(doc);

    actSave_->setEnabled(doc && doc->isModified());
    actSaveAs_->setEnabled(doc);
    actSaveHierarchy_->setEnabled(isComponentEditor || isDesign);
    actPrint_->setEnabled(flags & TabDocument::PrintSupport);

    RibbonGroup* generation = groups_.value(tr("Generation"));
    generation->setVisible(isDesignWithGenerators);
    generation->setEnabled(editable);
    const bool vhdlVisible = isHWDesign || isHWComponent;
    actGenVHDL_->setVisible(vhdlVisible);
    actGenVHDL_->setEnabled(vhdlVisible && editable);
    actGenDocumentation_->setVisible(vhdlVisible);
    actGenDocumentation_->setEnabled(vhdlVisible && editable);
    actRunImport_->setVisible(isHWComponent);
    actRunImport_->setEnabled(isHWComponent && editable);
    openMemoryDesignerAction_->setVisible(isHWDesign);

    RibbonGroup* configuration = groups_.value(tr("Configuration Tools"));
    configuration->setVisible(isHWComponent || isHWDesign);
    configuration->setEnabled(editable);
    actViewConfiguration_->setVisible(isHWComponent || isHWDesign);
    actViewConfiguration_->setEnabled(editable);

    RibbonGroup* edit = groups_.value(tr("Edit"));
    edit->setVisible(doc);
    edit->setEnabled(editable);
    const QSharedPointer<IEditProvider> provider = doc ? doc->getEditProvider() : QSharedPointer<IEditProvider>();
    actUndo_->setVisible(provider);
    actUndo_->setEnabled(provider && provider->canUndo());
    actRedo_->setVisible(provider);
    actRedo_->setEnabled(provider && provider->canRedo());

    const bool drawModes = flags & TabDocument::DrawModeSupport;
    RibbonGroup* diagram = groups_.value(tr("Diagram Tools"));
    diagram->setVisible(drawModes);
    diagram->setEnabled(drawModes && !locked);
    const unsigned int modes = doc ? doc->getSupportedDrawModes() : 0;
    actToolSelect_->setEnabled(modes & MODE_SELECT);
    actToolConnect_->setEnabled(modes & MODE_CONNECT);
    actToolInterface_->setEnabled(modes & MODE_INTERFACE);
    actToolDraft_->setEnabled(modes & MODE_DRAFT);
    actToolToggleOffPage_->setEnabled(modes & MODE_TOGGLE_OFFPAGE);
    actToolLabel_->setEnabled(modes & MODE_LABEL);

    const bool protection = flags & TabDocument::ProtectionSupport;
    groups_.value(tr("Protection"))->setVisible(protection);
    const bool wasChecked = actProtect_->isChecked();
    actProtect_->setEnabled(protection);
    actProtect_->setChecked(protection && locked);
    if (wasChecked != actProtect_->isChecked())
    {
        onProtectionChanged(actProtect_->isChecked());
    }

    const bool visibilityControls = flags & TabDocument::VisibilityControlSupport;
    actVisibilityControl_->setVisible(visibilityControls);
    actVisibilityControl_->setEnabled(visibilityControls);

    updateGeneratorPluginActions();

    updateZoomTools();

    if (memoryDesign)
    {
        generation->setVisible(false);
        const QSignalBlocker blockChains(filterChains_);
        const QSignalBlocker blockCondense(condenseMemoryItems_);
        const QSignalBlocker blockSegments(filterSegments_);
        const QSignalBlocker blockBlocks(filterAddressBlocks_);
        const QSignalBlocker blockRegisters(filterRegisters_);
        const QSignalBlocker blockFields(filterFields_);
        filterChains_->setChecked(memoryDesign->addressSpaceChainsAreFiltered());
        condenseMemoryItems_->setChecked(memoryDesign->memoryItemsAreCondensed());
        filterSegments_->setChecked(memoryDesign->addressSpaceSegmentsAreFiltered());
        filterAddressBlocks_->setChecked(memoryDesign->addressBlocksAreFiltered());
        filterRegisters_->setChecked(memoryDesign->addressBlockRegistersAreFiltered());
        filterFields_->setChecked(memoryDesign->fieldsAreFiltered());
    }
    groups_.value(tr("Filtering Tools"))->setVisible(memoryDesign);
}

void MainWindow::updateZoomTools()
{
    TabDocument* doc = currentDocument();
    const bool zoom = doc && (doc->getFlags() & TabDocument::ZoomSupport);
    for (QAction* action : {actZoomIn_, actZoomOut_, actZoomOriginal_, actFitInView_})
    {
        action->setVisible(zoom);
    }
    actZoomIn_->setEnabled(zoom && doc->getZoomLevel() < doc->getMaxZoomLevel());
    actZoomOut_->setEnabled(zoom && doc->getZoomLevel() > doc->getMinZoomLevel());
    actZoomOriginal_->setEnabled(zoom);
    actFitInView_->setEnabled(zoom);
}

// ---- Generator plug-ins ----

namespace
{
template <bool ReadOnly, typename T>
using GeneratorModel = std::conditional_t<ReadOnly, const T, T>;

// What a generator works on for a tab: the tab's component and, on a design tab, the design and
// the configuration the view reaches it through.
template <bool ReadOnly>
struct GeneratorInputs
{
    QSharedPointer<GeneratorModel<ReadOnly, Component>> component;
    QSharedPointer<GeneratorModel<ReadOnly, Design>> design;
    QSharedPointer<GeneratorModel<ReadOnly, DesignConfiguration>> configuration;
};

// Read-only models for asking a generator, private copies for running one. False on a design tab
// whose implementation has no hierarchical reference.
template <bool ReadOnly>
bool findGeneratorInputs(LibraryInterface* library, TabDocument* tab, GeneratorInputs<ReadOnly>& inputs)
{
    auto load = [library](const VLNV& vlnv) {
        if constexpr (ReadOnly)
        {
            return library->getModelReadOnly(vlnv);
        }
        else
        {
            return library->getModel(vlnv);
        }
    };
    const VLNV identifying = tab->getIdentifyingVLNV();
    inputs.component = load(tab->getDocumentVLNV()).template dynamicCast<GeneratorModel<ReadOnly, Component>>();
    auto designTab = qobject_cast<DesignWidget*>(tab);
    if (!designTab)
    {
        return true;
    }

    const int implementation = designTab->getImplementation();
    if (implementation < 0 || implementation > 2)
    {
        return false;
    }
    inputs.design = load(identifying).template dynamicCast<GeneratorModel<ReadOnly, Design>>();
    if (inputs.component)
    {
        const QString viewName = designTab->getOpenViewName();
        const VLNV reference = implementation == 2 ? inputs.component->getHierSystemRef(viewName)
                                                   : inputs.component->getHierRef(viewName);
        if (reference.isValid() && reference != identifying)
        {
            inputs.configuration =
                load(reference).template dynamicCast<GeneratorModel<ReadOnly, DesignConfiguration>>();
        }
    }
    return true;
}

IGeneratorPlugin* generatorOf(const QAction* action)
{
    return action ? action->data().value<IGeneratorPlugin*>() : nullptr;
}
}

void MainWindow::setupGeneratorPluginActions()
{
    RibbonGroup* generation = groups_.value(tr("Generation"));
    generatorActionGroup_ = new QActionGroup(this);
    for (IPlugin* plugin : pluginMgr_->getActivePlugins())
    {
        auto generator = dynamic_cast<IGeneratorPlugin*>(plugin);
        if (!generator)
        {
            continue;
        }
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        generator->getIcon().paint(&painter, 0, 0, 32, 32);
        painter.end();

        auto action = new QAction(QIcon(pixmap), generator->getName(), this);
        action->setData(QVariant::fromValue(generator));
        generation->addAction(action);
        generatorActionGroup_->addAction(action);
        if (QWidget* button = generation->widgetForAction(action))
        {
            button->installEventFilter(ribbon_);
        }
    }
    connect(generatorActionGroup_, &QActionGroup::triggered, this, &MainWindow::runGeneratorPlugin);
}

void MainWindow::updateGeneratorPluginActions()
{
    RibbonGroup* generation = groups_.value(tr("Generation"));
    GeneratorInputs<true> inputs;
    if (TabDocument* doc = currentDocument())
    {
        // A design of an unknown implementation leaves the actions as they are.
        if (!findGeneratorInputs(libraryHandler_, doc, inputs) && inputs.component)
        {
            return;
        }
    }

    bool anyVisible = false;
    for (QAction* action : generation->actions())
    {
        if (IGeneratorPlugin* generator = generatorOf(action))
        {
            action->setVisible(inputs.component &&
                generator->checkGeneratorSupport(inputs.component, inputs.design, inputs.configuration));
        }
        anyVisible = anyVisible || action->isVisible();
    }
    generation->setVisible(anyVisible);
}

void MainWindow::runGeneratorPlugin(QAction* action)
{
    QPointer<TabDocument> doc = currentDocument();
    IGeneratorPlugin* generator = generatorOf(action);
    if (!doc || !generator ||
        !saveBeforeCommand(doc, tr("The document ") + doc->getDocumentName() +
            tr(" has unsaved changes and needs to be saved before generators can be run. Save and continue?")))
    {
        return;
    }

    GeneratorInputs<false> inputs;
    if (!findGeneratorInputs(libraryHandler_, doc, inputs))
    {
        return;
    }

    PluginUtilityAdapter utility(libraryHandler_, this, getVersionWithBits());
    connect(&utility, &PluginUtilityAdapter::errorMessage, this, &MainWindow::errorMessage);
    connect(&utility, &PluginUtilityAdapter::infoMessage, this, &MainWindow::noticeMessage);
    generator->runGenerator(&utility, inputs.component, inputs.design, inputs.configuration);

    // A generator's own dialogs run event loops, in which the tab may have been closed.
    if (doc)
    {
        doc->refresh();
    }
}

void MainWindow::rebuildGeneratorPluginActions()
{
    RibbonGroup* generation = groups_.value(tr("Generation"));
    for (QAction* action : generation->actions())
    {
        if (generatorOf(action))
        {
            generation->removeAction(action);
            delete action;
        }
    }
    delete generatorActionGroup_;
    setupGeneratorPluginActions();
    // The whole strip: besides the new actions, the group's visibility also depends on the tab's kind.
    updateMenuStrip();
}

void MainWindow::drawModeChange(QAction* action)
{
    const QMap<QAction*, DrawMode> modes{{actToolSelect_, MODE_SELECT}, {actToolConnect_, MODE_CONNECT},
        {actToolInterface_, MODE_INTERFACE}, {actToolDraft_, MODE_DRAFT},
        {actToolToggleOffPage_, MODE_TOGGLE_OFFPAGE}, {actToolLabel_, MODE_LABEL}};
    TabDocument* doc = currentDocument();
    if (doc && modes.contains(action))
    {
        doc->setMode(modes.value(action));
    }
}

void MainWindow::onDrawModeChanged(DrawMode mode)
{
    TabDocument* doc = currentDocument();
    if (doc && (doc->getFlags() & TabDocument::DrawModeSupport))
    {
        doc->setCursor(mode == MODE_SELECT ? Qt::ArrowCursor : Qt::CrossCursor);
    }
    actToolSelect_->setChecked(mode == MODE_SELECT);
    actToolConnect_->setChecked(mode == MODE_CONNECT);
    actToolInterface_->setChecked(mode == MODE_INTERFACE);
    actToolDraft_->setChecked(mode == MODE_DRAFT);
    actToolToggleOffPage_->setChecked(mode == MODE_TOGGLE_OFFPAGE);
    actToolLabel_->setChecked(mode == MODE_LABEL);
}

void MainWindow::onClearItemSelection()
{
    // The design diagrams come later: no tab has items whose ad hoc visibility the dock could show.
    adHocVisibilityEditor_->clear();
    instanceEditor_->clear();
    interfaceEditor_->clear();
    connectionEditor_->clear();
    adHocEditor_->clear();
}

void MainWindow::onDesignChanged()
{
    if (TabDocument* doc = currentDocument())
    {
        doc->setModified(true);
        updateMenuStrip();
    }
}

void MainWindow::onDesignDocumentRefreshed()
{
    auto design = qobject_cast<DesignWidget*>(currentDocument());
    if (!design)
    {
        return;
    }
    if (auto component = componentOf(design->getDocumentVLNV()))
    {
        instanceEditor_->setContext(component, QSharedPointer<DesignConfiguration>(), design->getEditProvider());
    }
}

// ---- Opening documents ----

bool MainWindow::activateOpenDocument(const VLNV& vlnv)
{
    for (int i = 0; i < designTabs_->count(); ++i)
    {
        auto doc = qobject_cast<TabDocument*>(designTabs_->widget(i));
        // VLNVs compare without regard to letter case.
        if (doc && doc->getIdentifyingVLNV() == vlnv)
        {
            designTabs_->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QSharedPointer<Component> MainWindow::componentOf(const VLNV& vlnv)
{
    if (!vlnv.isValid())
    {
        return QSharedPointer<Component>();
    }
    return libraryHandler_->getModel(vlnv).dynamicCast<Component>();
}

bool MainWindow::hasInvalidReferences(const QList<VLNV>& hierRefs, const VLNV& componentVLNV)
{
    bool invalid = false;
    const QString component = componentVLNV.toString(QStringLiteral(":"));
    for (const VLNV& ref : hierRefs)
    {
        const QString reference = ref.toString(QStringLiteral(":"));
        if (!libraryHandler_->contains(ref))
        {
            emit errorMessage(tr("Component %1 has hierarchical reference to object %2, which is not found in "
                "library. Component is not valid and can not be opened in design view. Edit component with "
                "component editor to remove invalid references.").arg(component, reference));
            invalid = true;
            continue;
        }
        const VLNV::IPXactType type = libraryHandler_->getDocumentType(ref);
        if (type != VLNV::DESIGN && type != VLNV::DESIGNCONFIGURATION)
        {
            emit errorMessage(tr("Component %1 has hierarchical reference to object %2, which is not design or "
                "design configuration. Component is not valid and can not be opened in design view. Edit "
                "component with component editor to remove invalid references.").arg(component, reference));
            invalid = true;
        }
        else if (type == VLNV::DESIGNCONFIGURATION && !libraryHandler_->getDesignVLNV(ref).isValid())
        {
            auto configuration = libraryHandler_->getModelReadOnly(ref).dynamicCast<const DesignConfiguration>();
            const QString design = configuration ? configuration->getDesignRef().toString(QStringLiteral(":"))
                                                 : QString();
            emit errorMessage(tr("Component %1 has hierarchical reference to object %2, which is design "
                "configuration and references to design %3. This design is not found in library so component "
                "can not be opened in design view. Edit component with component editor to remove invalid "
                "references").arg(component, reference, design));
            invalid = true;
        }
    }
    return invalid;
}

void MainWindow::openComponent(const VLNV& vlnv)
{
    if (vlnv.isValid() && activateOpenDocument(vlnv))
    {
        return;
    }
    WaitCursor wait;
    if (!libraryHandler_->contains(vlnv))
    {
        emit errorMessage(tr("VLNV %1 was not found in the library").arg(vlnv.toString(QStringLiteral(":"))));
        return;
    }
    auto component = libraryHandler_->getModel(vlnv).dynamicCast<Component>();
    if (!component)
    {
        emit errorMessage(tr("Document type did not match Component"));
        return;
    }
    auto editor = new ComponentEditor(libraryHandler_, *pluginMgr_, component, this);
    editor->setStyleSheet(MANDATORY_STYLE);
    connect(editor, &ComponentEditor::openCSource, this, &MainWindow::openCSource, Qt::UniqueConnection);
    connect(editor, &TabDocument::openDesign, this, qOverload<const VLNV&, const QString&>(&MainWindow::openDesign),
        Qt::UniqueConnection);
    connect(editor, &TabDocument::openBus, this, qOverload<const VLNV&, const VLNV&>(&MainWindow::openBus),
        Qt::UniqueConnection);
    connect(editor, &TabDocument::openComDefinition, this, &MainWindow::openComDefinition, Qt::UniqueConnection);
    connect(editor, &TabDocument::openSWDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSWDesign), Qt::UniqueConnection);
    connect(editor, &TabDocument::openSystemDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSystemDesign), Qt::UniqueConnection);
    designTabs_->addAndOpenDocument(editor);
}

void MainWindow::onOpenComponentItem(const VLNV& componentVLNV, const QVector<QString>& identifierChain)
{
    openComponent(componentVLNV);
    auto editor = qobject_cast<ComponentEditor*>(currentDocument());
    if (!identifierChain.isEmpty() && editor)
    {
        editor->openItem(identifierChain);
    }
}

void MainWindow::connectDesignTab(TabDocument* tab)
{
    auto design = qobject_cast<DesignWidget*>(tab);
    connect(design, &DesignWidget::zoomChanged, this, &MainWindow::updateZoomTools, Qt::UniqueConnection);
    connect(design, &DesignWidget::modeChanged, this, &MainWindow::onDrawModeChanged, Qt::UniqueConnection);
    connect(design, &QObject::destroyed, this, &MainWindow::onClearItemSelection, Qt::UniqueConnection);
    connect(design, &DesignWidget::openComponent, this, &MainWindow::openComponent, Qt::UniqueConnection);
    connect(design, &DesignWidget::clearItemSelection, libraryHandler_, &LibraryHandler::onClearSelection,
        Qt::UniqueConnection);
    connect(design, &DesignWidget::clearItemSelection, this, &MainWindow::onClearItemSelection,
        Qt::UniqueConnection);
    connect(design, &TabDocument::refreshed, this, &MainWindow::onDesignDocumentRefreshed, Qt::UniqueConnection);
}

void MainWindow::openDesign(const VLNV& vlnv, const QString& viewName)
{
    QSharedPointer<Component> component = componentOf(vlnv);
    if (!component)
    {
        return;
    }
    const VLNV designVLNV = libraryHandler_->getDesignVLNV(component->getHierRef(viewName));
    if (designVLNV.isValid() && activateOpenDocument(designVLNV))
    {
        return;
    }
    if (hasInvalidReferences(component->getHierRefs(), vlnv))
    {
        return;
    }
    auto design = new HWDesignWidget(libraryHandler_, this);
    design->setDesign(vlnv, viewName);
    if (!design->getComponentVLNV().isValid())
    {
        delete design;
        return;
    }
    connectDesignTab(design);
    connect(design, &TabDocument::openDesign, this, qOverload<const VLNV&, const QString&>(&MainWindow::openDesign));
    connect(design, &DesignWidget::openBus, this, qOverload<const VLNV&, const VLNV&, bool>(&MainWindow::openBus),
        Qt::UniqueConnection);
    designTabs_->addAndOpenDocument(design);
}

void MainWindow::openDesign(const VLNV& vlnv)
{
    openDesign(vlnv, QString());
}

void MainWindow::openDesign()
{
}

void MainWindow::openSWDesign(const VLNV& vlnv, const QString& viewName)
{
    QSharedPointer<Component> component = componentOf(vlnv);
    if (!component)
    {
        return;
    }
    const VLNV designVLNV = libraryHandler_->getDesignVLNV(component->getHierRef(viewName));
    if (designVLNV.isValid() && activateOpenDocument(designVLNV))
    {
        return;
    }
    auto design = new SystemDesignWidget(true, libraryHandler_, this);
    // Until the tab area forwards them, problems found while loading go to the console directly.
    QMetaObject::Connection errors = connect(design, &TabDocument::errorMessage, console_,
        &MessageConsole::onErrorMessage);
    QMetaObject::Connection notices = connect(design, &TabDocument::noticeMessage, console_,
        &MessageConsole::onNoticeMessage);
    if (!design->setDesign(vlnv, viewName))
    {
        delete design;
        return;
    }
    disconnect(errors);
    disconnect(notices);
    connectDesignTab(design);
    connect(design, &TabDocument::openSWDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSWDesign));
    connect(design, &TabDocument::modifiedChanged, actSave_, &QAction::setEnabled, Qt::UniqueConnection);
    designTabs_->addAndOpenDocument(design);
}

void MainWindow::openSWDesign(const VLNV& vlnv)
{
    openSWDesign(vlnv, QString());
}

void MainWindow::openSWDesign()
{
}

void MainWindow::openSystemDesign(const VLNV& vlnv, const QString& viewName)
{
    QSharedPointer<Component> component = componentOf(vlnv);
    if (!component)
    {
        return;
    }
    const VLNV designVLNV = libraryHandler_->getDesignVLNV(component->getHierSystemRef(viewName));
    if (designVLNV.isValid() && activateOpenDocument(designVLNV))
    {
        return;
    }
    WaitCursor wait;
    auto design = new SystemDesignWidget(false, libraryHandler_, this);
    QMetaObject::Connection errors = connect(design, &TabDocument::errorMessage, console_,
        &MessageConsole::onErrorMessage);
    QMetaObject::Connection notices = connect(design, &TabDocument::noticeMessage, console_,
        &MessageConsole::onNoticeMessage);
    if (!design->setDesign(vlnv, viewName))
    {
        delete design;
        return;
    }
    disconnect(errors);
    disconnect(notices);
    connectDesignTab(design);
    connect(design, &TabDocument::openSystemDesign, this,
        qOverload<const VLNV&, const QString&>(&MainWindow::openSystemDesign));
    connect(design, &TabDocument::modifiedChanged, actSave_, &QAction::setEnabled, Qt::UniqueConnection);
    designTabs_->addAndOpenDocument(design);
}

void MainWindow::openSystemDesign(const VLNV& vlnv)
{
    openSystemDesign(vlnv, QString());
}

void MainWindow::openMemoryDesign(const VLNV& vlnv, const QString& viewName)
{
    QSharedPointer<Component> component = componentOf(vlnv);
    if (!component)
    {
        return;
    }
    VLNV designVLNV = libraryHandler_->getDesignVLNV(component->getHierRef(viewName));
    if (designVLNV.isValid())
    {
        designVLNV.setName(designVLNV.getName().left(designVLNV.getName().size() - 7) +
            QStringLiteral(".memoryDesign"));
        if (activateOpenDocument(designVLNV))
        {
            return;
        }
    }
    if (hasInvalidReferences(component->getHierRefs(), vlnv))
    {
        return;
    }
    WaitCursor wait;
    auto memory = new MemoryDesignDocument(libraryHandler_, this);
    connect(memory, &TabDocument::errorMessage, console_, &MessageConsole::onErrorMessage, Qt::UniqueConnection);
    if (!memory->setDesign(vlnv, viewName))
    {
        delete memory;
        return;
    }
    connect(memory, &MemoryDesignDocument::zoomChanged, this, &MainWindow::updateZoomTools, Qt::UniqueConnection);
    connect(memory, &QObject::destroyed, this, &MainWindow::onClearItemSelection, Qt::UniqueConnection);
    connect(memory, &MemoryDesignDocument::clearItemSelection, libraryHandler_, &LibraryHandler::onClearSelection,
        Qt::UniqueConnection);
    connect(memory, &MemoryDesignDocument::clearItemSelection, this, &MainWindow::onClearItemSelection,
        Qt::UniqueConnection);
    connect(memory, &MemoryDesignDocument::openComponentDocument, this, &MainWindow::onOpenComponentItem,
        Qt::UniqueConnection);
    designTabs_->addAndOpenDocument(memory);
}

void MainWindow::openMemoryDesign(const VLNV& vlnv)
{
    openMemoryDesign(vlnv, QString());
}

void MainWindow::openMemoryDesign()
{
    if (TabDocument* doc = currentDocument())
    {
        libraryHandler_->onOpenMemoryDesign(doc->getDocumentVLNV());
    }
}

void MainWindow::openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV, bool disableBusDef)
{
    if ((absDefVLNV.isValid() && activateOpenDocument(absDefVLNV)) || activateOpenDocument(busDefVLNV) ||
        !busDefVLNV.isValid())
    {
        return;
    }
    for (int i = 0; i < designTabs_->count(); ++i)
    {
        auto doc = qobject_cast<TabDocument*>(designTabs_->widget(i));
        if (doc && ((absDefVLNV.isValid() && doc->getDocumentVLNV() == absDefVLNV) ||
                       doc->getDocumentVLNV() == busDefVLNV))
        {
            designTabs_->setCurrentIndex(i);
            return;
        }
    }
    if (!libraryHandler_->contains(busDefVLNV) ||
        libraryHandler_->getDocumentType(busDefVLNV) != VLNV::BUSDEFINITION)
    {
        emit errorMessage(tr("Bus definition %1 was not found in the library")
                              .arg(busDefVLNV.toString(QStringLiteral(":"))));
        return;
    }
    auto busDef = libraryHandler_->getModel(busDefVLNV).dynamicCast<BusDefinition>();
    QSharedPointer<AbstractionDefinition> absDef;
    if (absDefVLNV.isValid())
    {
        if (!libraryHandler_->contains(absDefVLNV) ||
            libraryHandler_->getDocumentType(absDefVLNV) != VLNV::ABSTRACTIONDEFINITION)
        {
            emit errorMessage(tr("Abstraction definition %1 was not found in the library")
                                  .arg(absDefVLNV.toString(QStringLiteral(":"))));
            return;
        }
        absDef = libraryHandler_->getModel(absDefVLNV).dynamicCast<AbstractionDefinition>();
    }
    auto editor = new BusDefinitionEditor(this, libraryHandler_, busDef, absDef, absDef ? disableBusDef : false);
    designTabs_->addAndOpenDocument(editor);
}

void MainWindow::openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV)
{
    openBus(busDefVLNV, absDefVLNV, false);
}

void MainWindow::openBus(const VLNV& busDefVLNV)
{
    openBus(busDefVLNV, VLNV(), false);
}

namespace
{
// The model of a VLNV for one of the definition editors, or null after the message.
template <typename Model>
QSharedPointer<Model> definitionModel(MainWindow* window, LibraryHandler* library, const VLNV& vlnv,
    const QString& kindText)
{
    if (!library->contains(vlnv))
    {
        emit window->errorMessage(MainWindow::tr("VLNV %1 was not found in the library")
                                      .arg(vlnv.toString(QStringLiteral(":"))));
        return QSharedPointer<Model>();
    }
    auto model = library->getModel(vlnv).dynamicCast<Model>();
    if (!model)
    {
        emit window->errorMessage(MainWindow::tr("Document type did not match %1").arg(kindText));
    }
    return model;
}
}

void MainWindow::openCatalog(const VLNV& vlnv)
{
    if (vlnv.isValid() && activateOpenDocument(vlnv))
    {
        return;
    }
    auto catalog = definitionModel<Catalog>(this, libraryHandler_, vlnv, QStringLiteral("Catalog"));
    if (!catalog)
    {
        return;
    }
    auto editor = new CatalogEditor(libraryHandler_, catalog, this);
    connect(editor, &CatalogEditor::openCatalog, this, &MainWindow::openCatalog, Qt::UniqueConnection);
    connect(editor, &TabDocument::openBus, this, qOverload<const VLNV&, const VLNV&>(&MainWindow::openBus),
        Qt::UniqueConnection);
    connect(editor, &CatalogEditor::openComponent, this, &MainWindow::openComponent, Qt::UniqueConnection);
    designTabs_->addAndOpenDocument(editor);
}

void MainWindow::openComDefinition(const VLNV& vlnv)
{
    if (vlnv.isValid() && activateOpenDocument(vlnv))
    {
        return;
    }
    auto definition = definitionModel<ComDefinition>(this, libraryHandler_, vlnv, QStringLiteral("COM Definition"));
    if (definition)
    {
        designTabs_->addAndOpenDocument(new ComDefinitionEditor(this, libraryHandler_, definition));
    }
}

void MainWindow::openApiDefinition(const VLNV& vlnv)
{
    if (vlnv.isValid() && activateOpenDocument(vlnv))
    {
        return;
    }
    auto definition = definitionModel<ApiDefinition>(this, libraryHandler_, vlnv, QStringLiteral("API Definition"));
    if (definition)
    {
        designTabs_->addAndOpenDocument(new ApiDefinitionEditor(this, libraryHandler_, definition));
    }
}

void MainWindow::openCSource(const QString& filename, QSharedPointer<Component> component)
{
    for (int i = 0; i < designTabs_->count(); ++i)
    {
        auto source = qobject_cast<CSourceWidget*>(designTabs_->widget(i));
        if (source && source->getFileName() == filename)
        {
            designTabs_->setCurrentIndex(i);
            return;
        }
    }
    if (!QFileInfo::exists(filename))
    {
        UserDialogs::critical(this, QApplication::applicationName(),
            tr("The source file %1 is not found!").arg(filename), QMessageBox::Ok);
        return;
    }
    auto source = new CSourceWidget(filename, component, libraryHandler_, this, this);
    designTabs_->addAndOpenDocument(source);
    source->setProtection(false);
}

// ---- Protection and other window commands ----

void MainWindow::onProtectionChanged(bool locked)
{
    if (locked)
    {
        actProtect_->setIcon(QIcon(QStringLiteral(":icons/common/graphics/protection-locked.png")));
        actProtect_->setText(tr("Locked (Ctrl+L)"));
    }
    else
    {
        actProtect_->setIcon(QIcon(QStringLiteral(":icons/common/graphics/protection-unlocked.png")));
        actProtect_->setText(tr("Unlocked (Ctrl+L)"));
    }
}

void MainWindow::changeProtection(bool locked)
{
    TabDocument* doc = currentDocument();
    if (!doc)
    {
        return;
    }
    const VLNV vlnv = doc->getDocumentVLNV();

    if (locked)
    {
        if (doc->isModified() &&
            (askYesNo(this, tr("The document has been modified. The changes need to be saved before the document "
                                "can be locked. Save changes and continue?")) == QMessageBox::No ||
                !doc->save()))
        {
            actProtect_->setChecked(false);
            return;
        }
        doc->setProtection(true);
    }
    else
    {
        QList<TabDocument*> others;
        TabDocument* editedElsewhere = nullptr;
        for (int i = 0; i < designTabs_->count(); ++i)
        {
            auto other = qobject_cast<TabDocument*>(designTabs_->widget(i));
            if (other && other != doc && other->getDocumentVLNV() == vlnv)
            {
                others.append(other);
                if (!other->isProtected() && other->isModified())
                {
                    editedElsewhere = other;
                }
            }
        }
        if (editedElsewhere &&
            (askYesNo(this, tr("The document is being edited in another tab and has unsaved changes. Changes need "
                                "to be saved before this tab can be unlocked. Save changes and switch locks?")) ==
                    QMessageBox::No ||
                !editedElsewhere->save()))
        {
            actProtect_->setChecked(true);
            return;
        }
        for (TabDocument* other : others)
        {
            other->setProtection(true);
        }

        bool unlockedBefore = doc->hasBeenUnlocked();
        for (TabDocument* other : others)
        {
            unlockedBefore = unlockedBefore || other->hasBeenUnlocked();
        }
        if (!unlockedBefore)
        {
            QString text = tr("Are you sure you want to unlock the document?\n");
            QString details;
            QList<VLNV> owners;
            if (vlnv.isValid() && libraryHandler_->getDocumentType(vlnv) == VLNV::COMPONENT &&
                libraryHandler_->getOwners(owners, vlnv) > 0)
            {
                text += tr("Changes to the document can affect %1 other documents.").arg(owners.size());
                details = tr("The component has been instantiated in the following %1 component(s):\n")
                              .arg(owners.size());
                for (const VLNV& owner : owners)
                {
                    details += QStringLiteral("* ") + owner.toString(QStringLiteral(":")) + QLatin1Char('\n');
                }
            }
            else
            {
                text += tr("Changes to the document can affect other documents. ");
            }
            text += tr("If you choose yes, this will not be asked next time for this document.");
            if (askYesNo(this, text, details) == QMessageBox::No)
            {
                actProtect_->setChecked(true);
                return;
            }
        }
        for (TabDocument* other : others)
        {
            other->markUnlocked();
        }
        doc->setProtection(false);
    }

    updateConfigurationTools(doc, locked);
    onClearItemSelection();
    onProtectionChanged(locked);
    updateMenuStrip();
}

void MainWindow::updateConfigurationTools(TabDocument* tab, bool locked)
{
    auto design = qobject_cast<DesignWidget*>(tab);
    configurationEditor_->setLocked(design ? locked : true);
    if (design)
    {
        instanceEditor_->setProtection(locked);
    }
    systemDetailsEditor_->setLocked(design && (tab->getSupportedWindows() & SystemDetailsWindow) ? locked : true);
}

void MainWindow::updateVisibilityControlMenu(TabDocument* document)
{
    visibilityMenu_->clear();
    delete visibilityGroup_;
    visibilityGroup_ = new QActionGroup(this);
    visibilityGroup_->setExclusive(false);
    const QMap<QString, bool> controls = document->getVisibilityControls();
    for (auto i = controls.cbegin(); i != controls.cend(); ++i)
    {
        auto action = new QAction(tr(i.key().toUtf8().constData()), visibilityGroup_);
        action->setCheckable(true);
        action->setChecked(i.value());
        visibilityMenu_->addAction(action);
    }
}

void MainWindow::onVisibilityControlToggled(QAction* action)
{
    if (TabDocument* doc = currentDocument())
    {
        const bool state = doc->getVisibilityControls().value(action->text(), false);
        doc->setVisibilityControlState(action->text(), !state);
    }
}

bool MainWindow::saveBeforeCommand(TabDocument* tab, const QString& question)
{
    return !tab->isModified() || (askYesNo(this, question) == QMessageBox::Yes && tab->save());
}

void MainWindow::onRunImportWizard()
{
    TabDocument* doc = currentDocument();
    if (!doc || doc->isProtected() ||
        !saveBeforeCommand(doc, tr("The document has been modified. The changes need to be saved before the import "
                                   "wizard can be run. Save changes and continue?")))
    {
        return;
    }
    auto stored = libraryHandler_->getModelReadOnly(doc->getIdentifyingVLNV()).dynamicCast<const Component>();
    if (!stored)
    {
        return;
    }
    auto component = QSharedPointer<Component>::create(*stored);
    ImportWizard wizard(component, *pluginMgr_, libraryHandler_, this);
    if (UserDialogs::instance().runDialog(wizard) == QDialog::Accepted && writeWizardResult(wizard.getComponent()))
    {
        doc->refresh();
    }
}

void MainWindow::runComponentWizard(QSharedPointer<Component> component, const QString& directory)
{
    ComponentWizard wizard(component, directory, *pluginMgr_, libraryHandler_, this);
    wizard.setStyleSheet(MANDATORY_STYLE);
    if (UserDialogs::instance().runDialog(wizard) == QDialog::Accepted)
    {
        writeWizardResult(wizard.getComponent());
    }
}

bool MainWindow::writeWizardResult(QSharedPointer<Component> component)
{
    if (libraryHandler_->writeModelToFile(component))
    {
        return true;
    }
    emit errorMessage(tr("Error saving file to disk."));
    return false;
}

namespace
{
// The program's document version, stamped on every document it creates.
const QString DOCUMENT_VERSION = QStringLiteral("3,4,0,0");

VLNV withType(const VLNV& vlnv, VLNV::IPXactType type)
{
    VLNV typed(vlnv);
    typed.setType(type);
    return typed;
}

// A design or configuration VLNV derived from a component's: ".comp" removed, the suffix added.
VLNV derivedVLNV(const VLNV& componentVLNV, VLNV::IPXactType type, const QString& suffix)
{
    VLNV derived = withType(componentVLNV, type);
    QString name = derived.getName();
    name.remove(QStringLiteral(".comp"), Qt::CaseSensitive);
    derived.setName(name + suffix);
    return derived;
}

VLNV abstractionDefinitionFor(const VLNV& busDefVLNV)
{
    VLNV absDefVLNV = withType(busDefVLNV, VLNV::ABSTRACTIONDEFINITION);
    QString name = absDefVLNV.getName();
    name.remove(QStringLiteral(".busDef"), Qt::CaseInsensitive);
    absDefVLNV.setName(name + QStringLiteral(".absDef"));
    return absDefVLNV;
}

struct ColumnSpec
{
    const char* name;
    ColumnTypes::ColumnContentType contentType;
    unsigned int width;
};

const QList<ColumnSpec> HW_COLUMNS{{"IO", ColumnTypes::IO, 119}, {"Buses", ColumnTypes::BUSES, 319},
    {"Components", ColumnTypes::COMPONENTS, 319}, {"IO", ColumnTypes::IO, 119}};
const QList<ColumnSpec> SW_COLUMNS{{"Low-level", ColumnTypes::COMPONENTS, 319},
    {"Middle-level", ColumnTypes::COMPONENTS, 319}, {"High-level", ColumnTypes::COMPONENTS, 319},
    {"Out", ColumnTypes::IO, 119}};
const QList<ColumnSpec> PREMAPPED_SW_COLUMNS{{"Pre-mapped SW", ColumnTypes::COMPONENTS, 319},
    {"Pre-mapped SW", ColumnTypes::COMPONENTS, 319}};
const QList<ColumnSpec> SYSTEM_COLUMNS{{"SW Components", ColumnTypes::COMPONENTS, 379},
    {"SW Components", ColumnTypes::COMPONENTS, 379}};

QSharedPointer<Design> newDesign(const VLNV& vlnv, CorvenaAttribute::Implementation implementation,
    const QList<ColumnSpec>& columns)
{
    auto design = QSharedPointer<Design>::create(withType(vlnv, VLNV::DESIGN));
    design->setDesignImplementation(implementation);
    design->setVersion(DOCUMENT_VERSION);
    for (const ColumnSpec& column : columns)
    {
        design->addColumn(QSharedPointer<ColumnDesc>::create(QString::fromLatin1(column.name), column.contentType,
            0, column.width));
    }
    return design;
}

QSharedPointer<DesignConfiguration> newConfiguration(const VLNV& vlnv, const VLNV& designVLNV,
    CorvenaAttribute::Implementation implementation)
{
    auto configuration = QSharedPointer<DesignConfiguration>::create(withType(vlnv, VLNV::DESIGNCONFIGURATION));
    configuration->setDesignRef(designVLNV);
    configuration->setDesignConfigImplementation(implementation);
    configuration->setVersion(DOCUMENT_VERSION);
    return configuration;
}

// A view of the component that reaches the configuration through a new instantiation named
// after it, "cpu.designcfg_1.0".
void addHierarchicalView(Component& component, const QString& viewName, const VLNV& configurationVLNV)
{
    const QString instantiationName = configurationVLNV.getName() + QLatin1Char('_') + configurationVLNV.getVersion();
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
    instantiation->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(
        withType(configurationVLNV, VLNV::DESIGNCONFIGURATION)));
    component.getDesignConfigurationInstantiations()->append(instantiation);

    auto view = QSharedPointer<View>::create(viewName);
    view->setDesignConfigurationInstantiationRef(instantiationName);
    component.getViews()->append(view);
}

void addSystemView(Component& component, const QString& viewName, const VLNV& configurationVLNV,
    const QString& hwViewName)
{
    auto view = QSharedPointer<SystemView>::create(viewName);
    view->setHierarchyRef(withType(configurationVLNV, VLNV::DESIGNCONFIGURATION));
    view->setHWViewRef(hwViewName);
    QList<QSharedPointer<SystemView>> views = component.getSystemViews();
    views.append(view);
    component.setSystemViews(views);
}

// The first suggestion, numbered from 2 past the views of the component already named so.
QString proposedViewName(const Component& component, const QStringList& suggestions, bool systemView)
{
    if (suggestions.isEmpty())
    {
        return QString();
    }
    const QString base = suggestions.first();
    QString candidate = base;
    int number = 2;
    if (systemView)
    {
        while (component.findSystemView(candidate))
        {
            candidate = base + QString::number(number++);
        }
        return candidate;
    }
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == candidate)
        {
            candidate = base + QString::number(number++);
        }
    }
    return candidate;
}

QSharedPointer<Component> newSystemComponent(const VLNV& vlnv)
{
    auto component = QSharedPointer<Component>::create(withType(vlnv, VLNV::COMPONENT));
    component->setHierarchy(CorvenaAttribute::PRODUCT);
    component->setFirmness(CorvenaAttribute::FIXED);
    component->setImplementation(CorvenaAttribute::SYSTEM);
    component->setVersion(DOCUMENT_VERSION);
    return component;
}

// One save batch of the library, ended on every way out.
class SaveBatch
{
public:
    explicit SaveBatch(LibraryInterface* library) : library_(library) { library_->beginSave(); }
    ~SaveBatch() { library_->endSave(); }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    LibraryInterface* library_;
};
}

void MainWindow::unlockNewlyCreatedDocument(const VLNV& vlnv)
{
    TabDocument* doc = currentDocument();
    if (doc && doc->getIdentifyingVLNV() == vlnv)
    {
        doc->setProtection(false);
    }
}

bool MainWindow::writeNewDocument(const QString& directory, QSharedPointer<Document> document)
{
    document->setVersion(DOCUMENT_VERSION);
    return libraryHandler_->writeModelToFile(directory, document);
}

void MainWindow::createComponent(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
    const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setHierarchy(prodHier);
    component->setFirmness(firmness);
    component->setImplementation(CorvenaAttribute::HW);
    const bool rtl = prodHier == CorvenaAttribute::SOC || prodHier == CorvenaAttribute::IP;
    component->getViews()->append(QSharedPointer<View>::create(rtl ? QStringLiteral("rtl") : QStringLiteral("flat")));

    if (!writeNewDocument(directory, component))
    {
        emit errorMessage(tr("Error saving file to disk."));
        return;
    }
    runComponentWizard(component, directory);
    openComponent(componentVLNV);
    unlockNewlyCreatedDocument(componentVLNV);
}

void MainWindow::createSWComponent(const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setImplementation(CorvenaAttribute::SW);
    if (!writeNewDocument(directory, component))
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    runComponentWizard(component, directory);
    openComponent(componentVLNV);
    unlockNewlyCreatedDocument(componentVLNV);
}

void MainWindow::createCatalog(const VLNV& catalogVLNV, const QString& directory)
{
    const VLNV vlnv = withType(catalogVLNV, VLNV::CATALOG);
    createPlainDocument(QSharedPointer<Catalog>::create(vlnv), directory, &MainWindow::openCatalog);
}

void MainWindow::createComDefinition(const VLNV& vlnv, const QString& directory)
{
    const VLNV comVLNV = withType(vlnv, VLNV::COMDEFINITION);
    createPlainDocument(QSharedPointer<ComDefinition>::create(comVLNV), directory, &MainWindow::openComDefinition);
}

void MainWindow::createApiDefinition(const VLNV& vlnv, const QString& directory)
{
    const VLNV apiVLNV = withType(vlnv, VLNV::APIDEFINITION);
    createPlainDocument(QSharedPointer<ApiDefinition>::create(apiVLNV), directory, &MainWindow::openApiDefinition);
}

void MainWindow::createPlainDocument(QSharedPointer<Document> document, const QString& directory,
    void (MainWindow::*open)(const VLNV&))
{
    const VLNV vlnv = document->getVlnv();
    if (!writeNewDocument(directory, document))
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    (this->*open)(vlnv);
    unlockNewlyCreatedDocument(vlnv);
}

bool MainWindow::chooseAbstractionDefinition(const VLNV& busDefVLNV, const QString& directory, VLNV& absDefVLNV,
    QString& absDefDirectory)
{
    absDefVLNV = abstractionDefinitionFor(busDefVLNV);
    absDefDirectory = directory;
    if (!libraryHandler_->contains(absDefVLNV))
    {
        return true;
    }

    NewObjectDialog dialog(libraryHandler_, VLNV::ABSTRACTIONDEFINITION, false, this);
    dialog.setWindowTitle(tr("Set VLNV for abstraction definition"));
    VLNV proposal = absDefVLNV;
    proposal.setVersion(QString());
    dialog.setVLNV(proposal);
    dialog.updateDirectory();
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return false;
    }
    absDefVLNV = withType(dialog.getVLNV(), VLNV::ABSTRACTIONDEFINITION);
    absDefDirectory = dialog.getPath();
    return true;
}

void MainWindow::createBus(const VLNV& vlnv, const QString& directory)
{
    const VLNV busDefVLNV = withType(vlnv, VLNV::BUSDEFINITION);
    VLNV absDefVLNV;
    QString absDefDirectory;
    if (!chooseAbstractionDefinition(busDefVLNV, directory, absDefVLNV, absDefDirectory))
    {
        return;
    }

    auto busDefinition = QSharedPointer<BusDefinition>::create();
    busDefinition->setVlnv(busDefVLNV);
    const bool busWritten = writeNewDocument(directory, busDefinition);

    auto absDefinition = QSharedPointer<AbstractionDefinition>::create();
    absDefinition->setVlnv(absDefVLNV);
    absDefinition->setBusType(busDefVLNV);
    const bool absWritten = writeNewDocument(absDefDirectory, absDefinition);

    if (!busWritten || !absWritten)
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    openBus(busDefVLNV, absDefVLNV, false);
    unlockNewlyCreatedDocument(absDefVLNV);
}

void MainWindow::createAbsDef(const VLNV& busDefVLNV, const QString& directory, bool disableBusDef)
{
    const VLNV busVLNV = withType(busDefVLNV, VLNV::BUSDEFINITION);
    VLNV absDefVLNV;
    QString absDefDirectory;
    if (!chooseAbstractionDefinition(busVLNV, directory, absDefVLNV, absDefDirectory))
    {
        return;
    }

    auto absDefinition = QSharedPointer<AbstractionDefinition>::create();
    absDefinition->setVlnv(absDefVLNV);
    absDefinition->setBusType(busVLNV);
    if (!writeNewDocument(absDefDirectory, absDefinition))
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    openBus(busVLNV, absDefVLNV, disableBusDef);
    unlockNewlyCreatedDocument(absDefVLNV);
}

void MainWindow::createDesign(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
    const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    const VLNV designVLNV = derivedVLNV(componentVLNV, VLNV::DESIGN, QStringLiteral(".design"));
    const VLNV configurationVLNV = derivedVLNV(componentVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".designcfg"));

    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setHierarchy(prodHier);
    component->setFirmness(firmness);
    component->setImplementation(CorvenaAttribute::HW);
    component->setVersion(DOCUMENT_VERSION);
    const bool structural = prodHier == CorvenaAttribute::SOC || prodHier == CorvenaAttribute::IP;
    addHierarchicalView(*component, structural ? QStringLiteral("structural") : QStringLiteral("hierarchical"), configurationVLNV);

    auto design = newDesign(designVLNV, CorvenaAttribute::HW, {});
    auto configuration = newConfiguration(configurationVLNV, designVLNV, CorvenaAttribute::HW);

    bool written = true;
    {
        SaveBatch batch(libraryHandler_);
        written &= libraryHandler_->writeModelToFile(directory, configuration);
        written &= libraryHandler_->writeModelToFile(directory, design);
        written &= libraryHandler_->writeModelToFile(directory, component);
    }
    if (!written)
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    openDesign(componentVLNV, component->getHierViews().value(0));
    unlockNewlyCreatedDocument(designVLNV);
}

void MainWindow::createSWDesign(const VLNV& vlnv, const QString& directory)
{
    const VLNV componentVLNV = withType(vlnv, VLNV::COMPONENT);
    const VLNV designVLNV = derivedVLNV(componentVLNV, VLNV::DESIGN, QStringLiteral(".swdesign"));
    const VLNV configurationVLNV =
        derivedVLNV(componentVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".swdesigncfg"));
    const QString viewName = QStringLiteral("software");

    auto component = QSharedPointer<Component>::create(componentVLNV);
    component->setImplementation(CorvenaAttribute::SW);
    component->setVersion(DOCUMENT_VERSION);
    addHierarchicalView(*component, viewName, configurationVLNV);

    auto design = newDesign(designVLNV, CorvenaAttribute::SW, SW_COLUMNS);
    auto configuration = newConfiguration(configurationVLNV, designVLNV, CorvenaAttribute::SW);

    bool written = true;
    {
        SaveBatch batch(libraryHandler_);
        written &= libraryHandler_->writeModelToFile(directory, configuration);
        written &= libraryHandler_->writeModelToFile(directory, design);
        written &= libraryHandler_->writeModelToFile(directory, component);
    }
    if (!written)
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    openSWDesign(componentVLNV, viewName);
    unlockNewlyCreatedDocument(designVLNV);
}

QSharedPointer<Component> MainWindow::existingComponent(const VLNV& vlnv)
{
    // The library's item may be gone since it was clicked, or be no component at all.
    QSharedPointer<Component> component = libraryHandler_->getModel(vlnv).dynamicCast<Component>();
    if (!component)
    {
        emit errorMessage(tr("VLNV %1 was not found in the library").arg(vlnv.toString(QStringLiteral(":"))));
        return component;
    }
    component->setVersion(DOCUMENT_VERSION);
    return component;
}

bool MainWindow::runNewDesignDialog(NewDesignDialog& dialog, const Component& component,
    const QString& viewName, const QString& viewNamesKey)
{
    const VLNV componentVLNV = component.getVlnv();
    dialog.setVLNV(VLNV(VLNV::DESIGN, componentVLNV.getVendor(), componentVLNV.getLibrary(), QString(), QString()));
    dialog.updateDirectory();
    const QStringList suggestions = QSettings().value(viewNamesKey).toStringList();
    dialog.setViewNameSuggestions(suggestions);
    dialog.setViewName(viewName);
    return UserDialogs::instance().runDialog(dialog) == QDialog::Accepted;
}

bool MainWindow::writeDesignForExistingComponent(const QString& directory, QSharedPointer<Design> design,
    QSharedPointer<Document> configuration, QSharedPointer<Component> component)
{
    bool written = true;
    {
        SaveBatch batch(libraryHandler_);
        written &= libraryHandler_->writeModelToFile(directory, design);
        written &= libraryHandler_->writeModelToFile(directory, configuration);
        written &= libraryHandler_->writeModelToFile(component);
    }
    if (!written)
    {
        emit errorMessage(tr("Error saving files to disk."));
    }
    return written;
}

void MainWindow::createDesignForExistingComponent(const VLNV& vlnv)
{
    QSharedPointer<Component> component = existingComponent(vlnv);
    if (!component)
    {
        return;
    }
    NewDesignDialog dialog(libraryHandler_, component, 0, this);
    const QString viewNamesKey = QStringLiteral("Policies/HWViewNames");
    const QString proposal = proposedViewName(*component, QSettings().value(viewNamesKey).toStringList(), false);
    if (!runNewDesignDialog(dialog, *component, proposal, viewNamesKey))
    {
        return;
    }

    const QString viewName = dialog.getViewName();
    addHierarchicalView(*component, viewName, dialog.getDesignConfVLNV());
    auto configuration = newConfiguration(dialog.getDesignConfVLNV(), dialog.getDesignVLNV(), CorvenaAttribute::HW);
    auto design = newDesign(dialog.getDesignVLNV(), CorvenaAttribute::HW, HW_COLUMNS);
    if (writeDesignForExistingComponent(dialog.getPath(), design, configuration, component))
    {
        openDesign(component->getVlnv(), viewName);
        unlockNewlyCreatedDocument(design->getVlnv());
    }
}

void MainWindow::createSWDesign(const VLNV& vlnv)
{
    QSharedPointer<Component> component = existingComponent(vlnv);
    if (!component)
    {
        return;
    }
    NewDesignDialog dialog(libraryHandler_, component, 1, this);
    dialog.setWindowTitle(tr("New SW Design"));
    const QString viewNamesKey = QStringLiteral("Policies/SWViewNames");
    const QString proposal = proposedViewName(*component, QSettings().value(viewNamesKey).toStringList(), false);
    if (!runNewDesignDialog(dialog, *component, proposal, viewNamesKey))
    {
        return;
    }

    const QString viewName = dialog.getViewName();
    addHierarchicalView(*component, viewName, dialog.getDesignConfVLNV());
    auto configuration = newConfiguration(dialog.getDesignConfVLNV(), dialog.getDesignVLNV(), CorvenaAttribute::SW);
    const bool softwareComponent = component->getImplementation() == CorvenaAttribute::SW;
    auto design = newDesign(dialog.getDesignVLNV(), CorvenaAttribute::SW,
        softwareComponent ? SW_COLUMNS : PREMAPPED_SW_COLUMNS);
    if (writeDesignForExistingComponent(dialog.getPath(), design, configuration, component))
    {
        openSWDesign(component->getVlnv(), viewName);
        unlockNewlyCreatedDocument(design->getVlnv());
    }
}

void MainWindow::createSystem(const VLNV& compVLNV, const QString& viewName, const VLNV& sysVLNV,
    const QString& directory)
{
    const VLNV designVLNV = derivedVLNV(sysVLNV, VLNV::DESIGN, QStringLiteral(".sysdesign"));
    const VLNV configurationVLNV = derivedVLNV(sysVLNV, VLNV::DESIGNCONFIGURATION, QStringLiteral(".sysdesigncfg"));
    const bool mapped = compVLNV.isValid();
    QSharedPointer<Component> component;
    QString systemViewName = QStringLiteral("system");
    bool written = true;
    {
        SaveBatch batch(libraryHandler_);
        component = mapped ? existingComponent(compVLNV) : newSystemComponent(sysVLNV);
        if (!component)
        {
            return;
        }
        for (int number = 2; component->findSystemView(systemViewName); ++number)
        {
            systemViewName = QStringLiteral("system") + QString::number(number);
        }
        addSystemView(*component, systemViewName, configurationVLNV, mapped ? viewName : QString());

        auto design = newDesign(designVLNV, CorvenaAttribute::SYSTEM, SYSTEM_COLUMNS);
        const VLNV hwReference = component->getHierRef(viewName);
        if (hwReference.isValid())
        {
            generateSystemDesign(libraryHandler_, hwReference, design);
        }
        auto configuration = newConfiguration(configurationVLNV, designVLNV, CorvenaAttribute::SYSTEM);

        written &= libraryHandler_->writeModelToFile(directory, configuration);
        written &= libraryHandler_->writeModelToFile(directory, design);
        written &= mapped ? libraryHandler_->writeModelToFile(component)
                          : libraryHandler_->writeModelToFile(directory, component);
    }
    if (!written)
    {
        emit errorMessage(tr("Error saving files to disk."));
        return;
    }
    openSystemDesign(component->getVlnv(), systemViewName);
    unlockNewlyCreatedDocument(designVLNV);
}

void MainWindow::createSystemDesign(const VLNV& vlnv)
{
    QSharedPointer<Component> component = existingComponent(vlnv);
    if (!component)
    {
        return;
    }
    NewDesignDialog dialog(libraryHandler_, component, 2, this);
    dialog.setWindowTitle(tr("New System Design"));
    const QString viewNamesKey = QStringLiteral("Policies/SysViewNames");
    const QString proposal = proposedViewName(*component, QSettings().value(viewNamesKey).toStringList(), true);
    if (!runNewDesignDialog(dialog, *component, proposal, viewNamesKey))
    {
        return;
    }

    const QString viewName = dialog.getViewName();
    addSystemView(*component, viewName, dialog.getDesignConfVLNV(), component->getHierViews().value(0));
    auto configuration =
        newConfiguration(dialog.getDesignConfVLNV(), dialog.getDesignVLNV(), CorvenaAttribute::SYSTEM);
    auto design = newDesign(dialog.getDesignVLNV(), CorvenaAttribute::SYSTEM, SYSTEM_COLUMNS);
    if (writeDesignForExistingComponent(dialog.getPath(), design, configuration, component))
    {
        openSystemDesign(component->getVlnv(), viewName);
        unlockNewlyCreatedDocument(design->getVlnv());
    }
}

void MainWindow::onConfigureViews()
{
    TabDocument* doc = currentDocument();
    if (!doc || doc->isProtected() ||
        !saveBeforeCommand(doc, tr("The document has been modified. The changes need to be saved before the views "
                                   "can be configured. Save changes and continue?")))
    {
        return;
    }
    QSharedPointer<Component> component = componentOf(doc->getDocumentVLNV());
    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> configuration;
    QString viewName;
    if (auto designTab = qobject_cast<DesignWidget*>(doc))
    {
        if (designTab->getImplementation() != 0)
        {
            return;
        }
        if (doc->getDocumentVLNV() != doc->getIdentifyingVLNV())
        {
            design = libraryHandler_->getModel(doc->getIdentifyingVLNV()).dynamicCast<Design>();
            viewName = designTab->getOpenViewName();
            if (component)
            {
                const VLNV ref = component->getHierRef(viewName);
                if (ref.isValid() && ref != doc->getIdentifyingVLNV())
                {
                    configuration = libraryHandler_->getModel(ref).dynamicCast<DesignConfiguration>();
                }
            }
        }
    }
    if (!component)
    {
        return;
    }
    ViewConfigurer configurer(component, design, configuration, libraryHandler_, viewName, this);
    if (UserDialogs::instance().runDialog(configurer) == QDialog::Accepted)
    {
        doc->refresh();
    }
}

namespace
{
MemoryDesignDocument* unlockedMemoryDesign(QWidget* widget)
{
    auto memory = qobject_cast<MemoryDesignDocument*>(widget);
    return memory && !memory->isProtected() ? memory : nullptr;
}
}

// The document applies the option and refreshes itself.
void MainWindow::applyMemoryOption(void (MemoryDesignDocument::*setOption)(bool), bool value)
{
    if (auto memory = unlockedMemoryDesign(designTabs_->currentWidget()))
    {
        (memory->*setOption)(value);
    }
}

void MainWindow::onFilterAddressSpaceChains(bool filterChains)
{
    applyMemoryOption(&MemoryDesignDocument::filterAddressSpaceChains, filterChains);
}

void MainWindow::onCondenseMemoryItems(bool condenseMemoryItems)
{
    applyMemoryOption(&MemoryDesignDocument::condenseMemoryItems, condenseMemoryItems);
}

void MainWindow::onFilterSegments(bool filterSegments)
{
    applyMemoryOption(&MemoryDesignDocument::filterAddressSpaceSegments, filterSegments);
}

void MainWindow::onFilterAddressBlocks(bool filterBlocks)
{
    applyMemoryOption(&MemoryDesignDocument::filterAddressBlocks, filterBlocks);
}

void MainWindow::onFilterRegisters(bool filterRegisters)
{
    applyMemoryOption(&MemoryDesignDocument::filterAddressBlockRegisters, filterRegisters);
}

void MainWindow::onFilterFields(bool filterFields)
{
    applyMemoryOption(&MemoryDesignDocument::filterFields, filterFields);
}

void MainWindow::onExtendFieldItems()
{
    if (auto memory = unlockedMemoryDesign(designTabs_->currentWidget()))
    {
        memory->extendFieldItems();
    }
}

void MainWindow::onCondenseFieldItems()
{
    if (auto memory = unlockedMemoryDesign(designTabs_->currentWidget()))
    {
        memory->condenseFieldItems();
    }
}

void MainWindow::setLibraryLocations()
{
    QSettings settings;
    LibrarySettingsDialog dialog(settings, this);
    connect(&dialog, &LibrarySettingsDialog::scanLibrary, this, &MainWindow::onLibrarySearch, Qt::UniqueConnection);
    UserDialogs::instance().runDialog(dialog);
}

void MainWindow::showAbout()
{
    auto splash = new SplashScreen(getVersionWithBits(), this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setWindowFlags(splash->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint));
    splash->move(mapToGlobal(rect().center()) - splash->rect().center());
    splash->setWindowModality(Qt::ApplicationModal);
    splash->show();
    splash->showMessage(QString(), Qt::AlignLeft, Qt::black);
}

// ---- Workspaces ----

void MainWindow::restoreSettings()
{
    QSettings settings;
    currentWorkspace_ = settings.value(QStringLiteral("Workspaces/CurrentWorkspace"), QStringLiteral("Default")).toString();
    loadWorkspace(currentWorkspace_);

    settings.beginGroup(QStringLiteral("Workspaces"));
    const bool firstStart = settings.childGroups().isEmpty();
    settings.endGroup();
    if (firstStart)
    {
        dialer_->setFilters(Utils::FilterOptions());
        createWorkspace(QStringLiteral("Default"));
        createWorkspace(QStringLiteral("Design"));
    }
    updateWorkspaceMenu();
}

void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("Workspaces/CurrentWorkspace"), currentWorkspace_);
    saveWorkspace(currentWorkspace_);
}

void MainWindow::loadWorkspace(const QString& name)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces/") + name);

    setWindowState(Qt::WindowNoState);
    if (settings.contains(QStringLiteral("WindowPosition")))
    {
        move(settings.value(QStringLiteral("WindowPosition")).toPoint());
    }
    if (settings.contains(QStringLiteral("Geometry")))
    {
        restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    }
    if (settings.contains(QStringLiteral("WindowState")))
    {
        restoreState(settings.value(QStringLiteral("WindowState")).toByteArray(), 0);
    }

    for (const VisibilityKey& key : VISIBILITY_KEYS)
    {
        const bool shown = settings.value(QLatin1String(key.key), key.defaultValue).toBool();
        visibilities_.insert(key.flag, shown);
        // The toggle must not write back through its slot while the table is being read.
        QAction* toggle = dock(key.flag)->toggleViewAction();
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(shown);
    }
    updateWindows();

    Utils::FilterOptions options;
    settings.beginGroup(QStringLiteral("LibraryFilters"));
    for (const auto& flag : filterFlags(options))
    {
        *flag.second = settings.value(flag.first, *flag.second).toBool();
    }
    settings.endGroup();
    dialer_->setFilters(options);
}

void MainWindow::writeWorkspaceState(QSettings& settings)
{
    Utils::FilterOptions options = dialer_->getFilters();
    settings.setValue(QStringLiteral("WindowState"), saveState(0));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("WindowPosition"), pos());
    for (const VisibilityKey& key : VISIBILITY_KEYS)
    {
        settings.setValue(QLatin1String(key.key), visibilities_.value(key.flag, false));
    }
    settings.setValue(QStringLiteral("AddressVisibility"), visibilities_.value(AddressWindow, false));
    settings.beginGroup(QStringLiteral("LibraryFilters"));
    for (const auto& flag : filterFlags(options))
    {
        settings.setValue(flag.first, *flag.second);
    }
    settings.endGroup();
}

void MainWindow::saveWorkspace(const QString& name)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces/") + name);
    writeWorkspaceState(settings);
}

void MainWindow::createWorkspace(const QString& name)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces/") + name);
    writeWorkspaceState(settings);
    for (const QString& key : componentEditorFilterKeys())
    {
        settings.setValue(key, true);
    }
}

void MainWindow::copyComponentEditorFilters(const QString& name)
{
    QSettings settings;
    const QString from = QStringLiteral("Workspaces/") + currentWorkspace_ + QLatin1Char('/');
    const QString to = QStringLiteral("Workspaces/") + name + QLatin1Char('/');
    for (const QString& key : componentEditorFilterKeys())
    {
        settings.setValue(to + key, settings.value(from + key, false).toBool());
    }
}

void MainWindow::updateWorkspaceMenu()
{
    workspaceMenu_->clear();
    auto group = new QActionGroup(workspaceMenu_);
    group->setExclusive(true);

    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces"));
    for (const QString& name : settings.childGroups())
    {
        QAction* action = workspaceMenu_->addAction(name);
        action->setCheckable(true);
        action->setChecked(name == currentWorkspace_);
        group->addAction(action);
    }
    settings.endGroup();
    connect(group, &QActionGroup::triggered, this, &MainWindow::onWorkspaceChanged);

    workspaceMenu_->addSeparator();
    workspaceMenu_->addAction(tr("New Workspace..."), this, &MainWindow::onNewWorkspace);
    workspaceMenu_->addAction(tr("Delete Workspace..."), this, &MainWindow::onDeleteWorkspace);
    actWorkspaces_->setText(currentWorkspace_);
}

void MainWindow::onWorkspaceChanged(QAction* action)
{
    saveWorkspace(currentWorkspace_);
    currentWorkspace_ = action->text();
    QSettings settings;
    settings.setValue(QStringLiteral("Workspaces/CurrentWorkspace"), currentWorkspace_);
    loadWorkspace(currentWorkspace_);
    actWorkspaces_->setText(currentWorkspace_);
    designTabs_->applySettingsToDocuments();
}

void MainWindow::onNewWorkspace()
{
    NewWorkspaceDialog dialog(this);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }
    const QString name = dialog.getName();
    saveWorkspace(currentWorkspace_);
    createWorkspace(name);
    copyComponentEditorFilters(name);
    saveWorkspace(name);
    currentWorkspace_ = name;
    QSettings settings;
    settings.setValue(QStringLiteral("Workspaces/CurrentWorkspace"), currentWorkspace_);
    updateWorkspaceMenu();
}

void MainWindow::onDeleteWorkspace()
{
    DeleteWorkspaceDialog dialog(this);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces"));
    for (const QString& name : settings.childGroups())
    {
        if (name != QLatin1String("Default") && name != currentWorkspace_)
        {
            dialog.addWorkspaceName(name);
        }
    }
    if (UserDialogs::instance().runDialog(dialog) == QDialog::Accepted && !dialog.getName().isEmpty())
    {
        settings.remove(dialog.getName());
        settings.endGroup();
        settings.sync();
        updateWorkspaceMenu();
    }
}
