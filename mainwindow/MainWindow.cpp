/*
 * Builds the main window and connects its parts: the library tree, the tab area, and the docks
 * that show details of the current tab or selection. Signals from these parts arrive in the slots
 * here. Slots that open, create, or drive actions and workspaces mostly pass the call to tabs_,
 * creator_, actions_ or workspaces_, while the dock editors are fed directly. The tab returned by
 * currentDocument() is the shared state that the selection and lock handlers read. setupDocks()
 * must run before anything that uses the library, the tabs or workspaces_.
 */
#include "MainWindow.h"

#include "ContextHelpBrowser.h"
#include "DocumentCreator.h"
#include "DocumentTabManager.h"
#include "DrawingBoard.h"
#include "ExitScreen.h"
#include "GeneratorPluginActions.h"
#include "HelpSetup.h"
#include "HelpWindow.h"
#include "RibbonActions.h"
#include "SplashScreen.h"
#include "WorkspaceManager.h"

#include <mainwindow/shared/HighlightStyleDesc.h>
#include <mainwindow/shared/MessageConsole.h>

#include <designeditors/preview/ComponentPreviewBox.h>
#include <common/LibrarySettingsDialog.h>
#include <common/ScreenFit.h>
#include <common/TabDocument.h>
#include <common/UserDialogs.h>
#include <designeditors/docks/AdHocEditor.h>
#include <designeditors/docks/AdHocVisibilityEditor.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/ConfigurationEditor.h>
#include <designeditors/docks/ConnectionEditor.h>
#include <designeditors/docks/InterfaceEditor.h>
#include <designeditors/docks/ViewConfigurer.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/AdHocItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/systemdesign/SystemDetailsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>
#include <pluginhost/PluginManager.h>
#include <settings/SettingsDialog.h>
#include <settings/VersionHelper.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QSettings>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
// Gives null when there is no design tab or the tab has no diagram, so callers can pass the result
// on without testing the chain themselves.
QSharedPointer<DesignConfiguration> designConfigurationOf(DesignWidget* design)
{
    return design && design->getDiagram() ? design->getDiagram()->getDesignConfiguration()
                                          : QSharedPointer<DesignConfiguration>();
}

// The comparison is exact and the first view with the name wins. The result is null when the
// component has no such view.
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

// One test for the memory design commands: the result is null for another kind of tab, for a
// locked one, and when no tab is open, since qobject_cast passes null through.
MemoryDesignDocument* unlockedMemoryDesign(QWidget* widget)
{
    auto memory = qobject_cast<MemoryDesignDocument*>(widget);
    return memory && !memory->isProtected() ? memory : nullptr;
}
}

// Members are initialised in the order the class declares them, so actions_ must be declared
// before tabs_, which takes a reference to it. workspaces_ cannot be made in this list because it
// needs the finished docks; setupDocks() creates it.
MainWindow::MainWindow()
    : QMainWindow(nullptr),
      actions_(std::make_unique<RibbonActions>(*this)),
      tabs_(std::make_unique<DocumentTabManager>(*this, *actions_)),
      creator_(std::make_unique<DocumentCreator>(*this))
{
    registerHighlightStyleType();

    // A QSettings object built without arguments finds its store through these names and the
    // default format. They must therefore be set before upgradeSettings() and before the first
    // QSettings below, or settings would be looked up in another place.
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvena.org"));
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    upgradeSettings(this);

    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":icons/common/graphics/appicon.png")));
    resize(DEFAULT_SIZE);
    setWindowState(Qt::WindowMaximized);

    // Comes before the plug-ins, actions and workspaces: workspaces_ is null until it has run, and
    // library(), drawingBoard() and dock() have nothing to return before it.
    setupDocks();
    // The status line, where the editors say why a gesture made nothing (status tips travel up to it).
    statusBar()->setObjectName(QStringLiteral("statusLine"));

    QSettings settings;
    // With no such setting stored, the list holds the single relative path "Plugins".
    const QStringList pluginPaths =
        settings.value(QStringLiteral("Platform/PluginsPath"), QStringList{QStringLiteral("Plugins")}).toStringList();
    // pluginManager() dereferences this pointer, so it has to be filled before the actions are set
    // up and can ask for it.
    pluginMgr_ = QSharedPointer<PluginManager>::create();
    pluginMgr_->loadPlugins(pluginPaths);

    actions_->setupActions();
    workspaces_->connectVisibilityControls();
    actions_->setupMenus();
    workspaces_->restoreSettings();
    // No tab is open yet, which is the same situation as after closing the last one, so the docks
    // are brought into that state by the same slot.
    onLastDocumentClosed();

    // Giving the bottom corners to the side areas lets the left and right docks run the full
    // height, while docks at the bottom get the width between them.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

// The base class deletes the child widgets after the members of this class, workspaces_ and tabs_
// among them, are gone. Everything that needs those members, and every connection that could reach
// them, is therefore dealt with here, starting with the settings while the docks still exist.
MainWindow::~MainWindow()
{
    workspaces_->saveSettings();
    // A window destroyed while shown hides its docks on the way out; that is no choice of the user's.
    workspaces_->disconnectVisibilityControls();
    // The tabs go with the window's children, after this object has stopped being a MainWindow:
    // none of their signals may reach it any more.
    disconnect(designTabs_, nullptr, this, nullptr);
    for (int i = 0; i < designTabs_->count(); ++i)
    {
        disconnect(designTabs_->widget(i), nullptr, this, nullptr);
    }
}

// Serves both as the normal size of the window and as the limit under which placeOnScreen()
// maximises it instead.
const QSize MainWindow::DEFAULT_SIZE(1024, 768);

LibraryHandler* MainWindow::library() const { return libraryHandler_; }
DrawingBoard* MainWindow::drawingBoard() const { return designTabs_; }
MessageConsole* MainWindow::messageConsole() const { return console_; }
PluginManager& MainWindow::pluginManager() const { return *pluginMgr_; }
// The calls through workspaces_ work only once setupDocks() has created it, which happens after
// the last dock is built. Code that runs while the docks are under construction must not use them.
QString MainWindow::currentWorkspaceName() const { return workspaces_->currentWorkspaceName(); }
QDockWidget* MainWindow::dock(DockWindowFlag flag) const { return workspaces_->dock(flag); }
bool MainWindow::wantsVisible(DockWindowFlag flag) const { return workspaces_->wantsVisible(flag); }
QMenu* MainWindow::visibleWindowsMenu() const { return actions_->visibleWindowsMenu(); }
QMenu* MainWindow::workspaceMenu() const { return actions_->workspaceMenu(); }
QList<RibbonGroup*> MainWindow::ribbonGroups() const { return actions_->ribbonGroups(); }
RibbonGroup* MainWindow::ribbonGroup(const QString& title) const { return actions_->ribbonGroup(title); }

// Null when no tab is open and when the current widget is not a TabDocument, so callers test the
// result before using it.
TabDocument* MainWindow::currentDocument() const
{
    return qobject_cast<TabDocument*>(designTabs_->currentWidget());
}

// ---- Frame and docks ----

void MainWindow::placeOnScreen(QWidget& window, const QRect& available)
{
    // One short side is enough to maximise: a room of 1920 by 740 is wide enough but lower than
    // 768, so the window fills it. A room of exactly 1024 by 768 goes on to the normal state.
    if (available.width() < DEFAULT_SIZE.width() || available.height() < DEFAULT_SIZE.height())
    {
        window.setWindowState(Qt::WindowMaximized);
        return;
    }
    window.setWindowState(Qt::WindowNoState);
    // Each side is limited separately. If the client area may take 1100 by 740, the window becomes
    // 1024 by 740, keeping its default width.
    const QSize size = DEFAULT_SIZE.boundedTo(ScreenFit::clientRoom(window, available));
    window.setGeometry(ScreenFit::centredClient(window, size, available));
}

void MainWindow::placeOnScreen()
{
    const QRect room = ScreenFit::availableRoom(*this);
    // An empty room would count as smaller than the default size and maximise the window, so in
    // that case the window is left as it is.
    if (!room.isEmpty())
    {
        placeOnScreen(*this, room);
    }
}

// Returns true only when this call hid the options. fitFirstShow() uses that to tell whether the
// minimum size of the window can have shrunk.
bool MainWindow::foldCrampedLibraryFilters()
{
    const QTreeView* tree = libraryHandler_->treeWidget()->view();
    // Before the first scan the tree has no row to measure.
    const int rowHeight = tree->model() && tree->model()->rowCount() > 0 ? tree->sizeHintForRow(0)
        : qMax(tree->iconSize().height(), tree->fontMetrics().height()) + 4;
    // The options are hidden when fewer than ten rows fit: with rows of 20 pixels a viewport of
    // 199 is cramped and one of 200 is not. A row height below 1 counts as 1, which keeps the
    // limit positive.
    if (tree->viewport()->height() >= 10 * qMax(1, rowHeight) || dialer_->optionsHidden())
    {
        return false;
    }
    dialer_->hideOptions();
    return true;
}

// The dock becomes the owner of the content, so the two are deleted together. Null content gives
// an empty dock that the caller fills later, as setupDocks() does for the context help.
QDockWidget* MainWindow::addDock(const QString& title, const QString& objectName,
    Qt::DockWidgetAreas allowed, Qt::DockWidgetArea area, QWidget* content)
{
    auto dockWidget = new QDockWidget(title, this);
    // QMainWindow::saveState() and restoreState() recognise a dock by its object name, not its
    // title. The name must be unique in the window, and a changed name no longer matches layouts
    // stored under the old one.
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

// The order follows what each part needs: console_ before the signals led to it, the library
// before the preview and the editors that take libraryHandler_, and the docks before workspaces_,
// which receives them in a table.
void MainWindow::setupDocks()
{
    const Qt::DockWidgetAreas sidesAndBottom = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;

    console_ = new MessageConsole(this);
    QDockWidget* outputDock = addDock(tr("Output"), tr("Output"), sidesAndBottom,
        Qt::BottomDockWidgetArea, console_);
    connect(this, &MainWindow::errorMessage, console_, &MessageConsole::onErrorMessage);
    connect(this, &MainWindow::noticeMessage, console_, &MessageConsole::onNoticeMessage);
    // A message sent through the window's own signals also opens the Output dock if it was closed.
    // The messages of designTabs_ are connected straight to console_ further down, so they are
    // listed without opening it.
    connect(this, &MainWindow::errorMessage, outputDock, &QDockWidget::show);
    connect(this, &MainWindow::noticeMessage, outputDock, &QDockWidget::show);

    // Docks in one area are arranged in the order they are added, so this one is added here, still
    // empty. Its content comes from setupHelpDock(), which runs later.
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
    // A selection made in the library reaches the preview directly. The other direction, from an
    // item in a design to the library and the preview, goes through selectInLibrary().
    connect(libraryHandler_, &LibraryHandler::itemSelected, previewBox_,
        qOverload<const VLNV&>(&ComponentPreviewBox::setComponent));

    // Creates contextHelpBrowser_, so it has to run before that browser is put into its dock.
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
    workspaces_ = std::make_unique<WorkspaceManager>(*this, *dialer_, *actions_, QList<WorkspaceManager::DockEntry>{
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
    });

    // The list holds plain QObject pointers, so the connection has to name signal and slot as
    // strings. These are checked at run time only: after renaming contentChanged() or
    // onDesignChanged(), the code would still compile, but Qt would print a warning and make no
    // connection.
    for (QObject* editor : QList<QObject*>{instanceEditor_, configurationEditor_, systemDetailsEditor_,
             adHocEditor_, interfaceEditor_})
    {
        connect(editor, SIGNAL(contentChanged()), this, SLOT(onDesignChanged()));
    }
    // Passes a changed design configuration on to the instance editor, which was given the earlier
    // one by setContext().
    connect(configurationEditor_, &ConfigurationEditor::designConfigurationChanged,
        instanceEditor_, &ComponentInstanceEditor::changeDesignConfiguration);

    // Runs after the library dock is built, because it connects libraryHandler_ with dialer_.
    connectLibrary();
}

// Builds its dock without addDock(), because the content is a panel that holds two widgets, and
// the dock has to exist first as the parent of both the panel and the dialer.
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
    // The handler takes the dialer in its constructor, and the dialer needs the tree of the
    // handler. The circle is broken by handing over the root afterwards, and the refresh can
    // follow only then.
    dialer_->setRootItem(libraryHandler_->getTreeRoot());
    dialer_->refreshLibrary();

    auto layout = new QVBoxLayout(content);
    // The stretch factors 0 and 1 give spare height to the library and none to the dialer, so
    // hiding the dialer's options leaves more rows for the tree. The layout also makes both
    // widgets children of the panel, which is the parent chain that fitFirstShow() climbs.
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
    // Loads the start page by a direct call, before the browser is connected to helpUrlRequested,
    // so the dock has content before a tab asks for help.
    contextHelpBrowser_->onHelpRequested(QStringLiteral("welcome.html"));
    connect(this, &MainWindow::helpUrlRequested, contextHelpBrowser_, &ContextHelpBrowser::onHelpRequested,
        Qt::UniqueConnection);
    // Leading the errors to the window's own signal, rather than to console_, means they also open
    // the Output dock.
    connect(contextHelpBrowser_, &ContextHelpBrowser::errorMessage, this, &MainWindow::errorMessage);
    connect(helpWindow_, &HelpWindow::errorMessage, this, &MainWindow::errorMessage);
}

// Requests made in the library tree arrive here as signals. Those that open a document end up in
// tabs_ and those that create one in creator_, by way of the forwarding slots at the end.
void MainWindow::connectLibrary()
{
    LibraryHandler* lib = libraryHandler_;
    connect(lib, &LibraryHandler::errorMessage, this, &MainWindow::errorMessage);
    connect(lib, &LibraryHandler::noticeMessage, this, &MainWindow::noticeMessage);
    // The slot name is overloaded, so qOverload picks the version whose parameters match the
    // signal. Here that is the one with the view name, which the shorter overloads would replace
    // with an empty one.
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

// Runs on the scan request of the library settings dialog as well, see setLibraryLocations().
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
    // Closing the last tab makes updateWindows() rearrange the docks. Recording stops first, so
    // that these changes are not stored as choices of the user.
    workspaces_->disconnectVisibilityControls();
    designTabs_->closeAll();
    // Any tab still open after closeAll() keeps the window open: the event is ignored and the
    // program goes on with the remaining tabs.
    if (designTabs_->count() > 0)
    {
        // The window stays, so its dock choices must be recorded again at once.
        workspaces_->connectVisibilityControls();
        event->ignore();
        return;
    }

    QSettings settings;
    // The exit screen is shown unless the setting turns it off; a missing setting counts as true.
    if (settings.value(QStringLiteral("General/showExitScreen"), true).toBool())
    {
        // Hiding the window sends a hide event, so hideEvent() disconnects the visibility controls
        // a second time. Disconnecting must therefore remain possible when nothing is connected.
        hide();
        ExitScreen exitScreen(this);
        UserDialogs::instance().runDialog(exitScreen);
    }
    event->accept();
}

void MainWindow::setVisible(bool visible)
{
    // Only the change from hidden to visible counts. The size has to be read before the base class
    // shows the window, because showing can enlarge it to the minimum of its layout;
    // fitFirstShow() goes back to this value.
    if (visible && !isVisible())
    {
        sizeBeforeShow_ = size();
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The constructor has already connected these controls, and a window can be shown many times,
    // so this call must not lead to double connections.
    workspaces_->connectVisibilityControls();
    QMainWindow::showEvent(event);
    if (!libraryFiltersFitted_)
    {
        // Show events recur, for instance after the window was hidden. The flag limits the fitting
        // and the event filter to the first one, so a size chosen later by the user is left alone.
        libraryFiltersFitted_ = true;
        fitFirstShow();
        // The window system draws the frame only once it maps the window.
        windowHandle()->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
    {
        // Removing the filter at the first expose makes the correction happen once; Qt allows this
        // from inside the filter. Later moves by the user are not touched.
        windowHandle()->removeEventFilter(this);
        // A maximised window gets its position from the window system, so the frame is moved only
        // in the normal state.
        if (windowState() == Qt::WindowNoState)
        {
            ScreenFit::moveFrameIntoRoom(*this);
        }
    }
    // The event is never swallowed here, so the window handle still processes its expose event as
    // usual.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitFirstShow()
{
    // The order of the two tests matters: the filters are folded in a maximised window too, and
    // only the correction of the size below is left out there.
    if (!foldCrampedLibraryFilters() || windowState() != Qt::WindowNoState)
    {
        return;
    }
    // Showing grew the window to the minimum of the unfolded panels. Their smaller minimum
    // reaches the window through each level's layout, and the window takes back its size before
    // the window system maps it.
    for (QWidget* level = dialer_; level; level = level->parentWidget())
    {
        if (level->layout())
        {
            // The loop climbs from the dialer to the window, because a layout can compute its new
            // minimum only after the layouts inside it have done so. Without the invalidation a
            // layout could answer with its cached, larger minimum.
            level->layout()->invalidate();
            level->layout()->activate();
        }
    }
    // If the saved size is still below the new minimum, Qt enlarges it to that minimum, so this
    // cannot make the window too small for its panels.
    resize(sizeBeforeShow_);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    // Comes before the base class handles the event, so docks that vanish together with the window
    // are not recorded as closed. showEvent() connects the controls again.
    workspaces_->disconnectVisibilityControls();
    QMainWindow::hideEvent(event);
}

// ---- Design docks that follow the current tab ----

void MainWindow::onDocumentChanged(int index)
{
    // When the last tab goes, the index is -1 and the widget is null, so doc is null as well. The
    // casts below accept that, and the branch for other tabs then empties the editors.
    auto doc = qobject_cast<TabDocument*>(designTabs_->widget(index));
    if (doc)
    {
        workspaces_->updateWindows();
        actions_->updateVisibilityControlMenu(doc);
    }

    if (auto design = qobject_cast<DesignWidget*>(doc))
    {
        configurationEditor_->setConfiguration(design);
        if (auto component = tabs_->componentOf(design->getDocumentVLNV()))
        {
            // The component, its configuration and the edit provider all come from the new tab, so
            // edits made in the dock go to the document now in front and not to the previous one.
            instanceEditor_->setContext(component, designConfigurationOf(design), design->getEditProvider());
            instanceEditor_->setTopComponentActiveView(viewNamed(*component, design->getOpenViewName()));
            instanceEditor_->setProtection(design->isProtected());
        }
        // The supported windows are flags combined in one value, so a bit test is used. A design
        // without this flag clears the editor, which would otherwise keep showing the system of
        // the previous tab.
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

    // A tool chosen on one tab is not carried over to the next: a tab with draw modes is put into
    // select mode, and for the others only the tool shown as chosen is reset.
    if (doc && (doc->getFlags() & TabDocument::DrawModeSupport))
    {
        doc->setMode(MODE_SELECT);
    }
    else
    {
        actions_->checkSelectTool();
    }
    // Runs last, when the tab's mode and the docks are already settled.
    updateMenuStrip();
}

// Also called after the lock of a tab has changed. It reads isProtected() again, so the ad hoc
// visibility dock takes over the new state.
void MainWindow::onClearItemSelection()
{
    // With nothing selected the dock shows the ad-hoc ports of the top component.
    auto* hwDesign = qobject_cast<HWDesignWidget*>(currentDocument());
    if (hwDesign && hwDesign->getDiagram())
    {
        DesignDiagram* diagram = hwDesign->getDiagram();
        adHocVisibilityEditor_->setDataSource(diagram, diagram->getDesign(), hwDesign->getEditProvider(),
            hwDesign->isProtected());
    }
    else
    {
        adHocVisibilityEditor_->clear();
    }
    instanceEditor_->clear();
    interfaceEditor_->clear();
    connectionEditor_->clear();
    adHocEditor_->clear();
}

// The component may be null. The cast to a HW instance then gives null, the ad hoc visibility dock
// is cleared, and the invalid VLNV at the end clears the selection in the library.
void MainWindow::onComponentSelected(ComponentItem* component)
{
    connectionEditor_->clear();
    interfaceEditor_->clear();
    adHocEditor_->clear();

    auto* design = qobject_cast<DesignWidget*>(currentDocument());
    // The diagram is tested as well as the tab, because its design and configuration are read
    // right away.
    if (design && design->getDiagram() && component)
    {
        DesignDiagram* diagram = design->getDiagram();
        instanceEditor_->setComponentInstance(component, design->getEditProvider(), diagram->getDesign(),
            diagram->getDesignConfiguration(), design->getOpenViewName());
    }
    // A HW instance shows and hides its own ad-hoc ports.
    auto* hwComponent = dynamic_cast<HWComponentItem*>(component);
    if (design && design->getDiagram() && hwComponent)
    {
        // Here the instance itself is the data source, whereas onClearItemSelection() passes the
        // diagram, which stands for the top component.
        adHocVisibilityEditor_->setDataSource(hwComponent, design->getDiagram()->getDesign(),
            design->getEditProvider(), design->isProtected());
    }
    else
    {
        adHocVisibilityEditor_->clear();
    }

    // An instance without a component model has nothing to select, so it is treated like no
    // instance at all.
    selectInLibrary(component && component->getComponentModel() ? component->getComponentModel()->getVlnv()
                                                                   : VLNV());
}

void MainWindow::onInterfaceSelected(ConnectionEndpoint* interface)
{
    // An endpoint may have no owning instance, and interface may be null. Both give an invalid
    // VLNV below, which clears the selection in the library.
    ComponentItem* owner = interface ? interface->getOwnerItem() : nullptr;
    selectInLibrary(owner && owner->getComponentModel() ? owner->getComponentModel()->getVlnv() : VLNV());

    adHocVisibilityEditor_->clear();
    connectionEditor_->clear();
    instanceEditor_->clear();

    auto* design = qobject_cast<DesignWidget*>(currentDocument());
    // Ad hoc ports and other interfaces have separate editors. An ad hoc port empties the
    // interface editor and any other endpoint empties the ad hoc editor, so the two do not
    // describe different selections.
    if (interface && interface->isAdHoc())
    {
        auto* adHocPort = dynamic_cast<AdHocItem*>(interface);
        auto* hwDesign = qobject_cast<HWDesignWidget*>(currentDocument());
        // The editor needs an AdHocItem as well as a HW design with a diagram. An ad hoc endpoint
        // that fails one of these tests leaves the editor empty.
        if (adHocPort && hwDesign && hwDesign->getDiagram())
        {
            adHocEditor_->setAdHocPort(adHocPort, hwDesign->getDiagram(), hwDesign->getEditProvider());
        }
        else
        {
            adHocEditor_->clear();
        }
        interfaceEditor_->clear();
    }
    else
    {
        if (design && design->getDiagram() && interface)
        {
            interfaceEditor_->setInterface(interface, design->getDiagram()->getDesign(), design->getEditProvider(),
                design->isProtected());
        }
        adHocEditor_->clear();
    }
}

// Unlike the handlers for components and interfaces, this one leaves the selection in the library
// as it is.
void MainWindow::onConnectionSelected(GraphicsConnection* connection)
{
    adHocVisibilityEditor_->clear();
    adHocEditor_->clear();
    instanceEditor_->clear();
    interfaceEditor_->clear();
    auto* design = qobject_cast<DesignWidget*>(currentDocument());
    // Without a design tab the editor is still called, with a null diagram.
    connectionEditor_->setConnection(connection, design ? design->getDiagram() : nullptr);
}

void MainWindow::selectInLibrary(const VLNV& vlnv)
{
    // Callers pass an invalid VLNV to say that nothing is selected. The library then drops its
    // selection, but the preview goes on showing the last component.
    if (vlnv.isValid())
    {
        library()->onSelectionChanged(vlnv);
        previewBox_->setComponent(vlnv);
    }
    else
    {
        library()->onClearSelection();
    }
}


// The docks follow the current tab, so a change made in one of their editors marks that tab as
// modified.
void MainWindow::onDesignChanged()
{
    if (TabDocument* doc = currentDocument())
    {
        doc->setModified(true);
        // The modified state has just changed, and the ribbon is updated to match it.
        updateMenuStrip();
    }
}

// After a refresh the component and the configuration may be other objects than before, so the
// instance editor is given them again. A tab that is not a design has no such context and is
// skipped.
void MainWindow::onDesignDocumentRefreshed()
{
    auto design = qobject_cast<DesignWidget*>(currentDocument());
    if (!design)
    {
        return;
    }
    if (auto component = tabs_->componentOf(design->getDocumentVLNV()))
    {
        instanceEditor_->setContext(component, designConfigurationOf(design), design->getEditProvider());
    }
}

// A tab that is not a design leaves the configuration and system editors locked whatever the
// argument says: with locked = false both still receive true. A null tab is accepted too, since it
// is dereferenced only after the cast has succeeded.
void MainWindow::updateConfigurationTools(TabDocument* tab, bool locked)
{
    auto design = qobject_cast<DesignWidget*>(tab);
    configurationEditor_->setLocked(design ? locked : true);
    if (design)
    {
        instanceEditor_->setProtection(locked);
    }
    // The && binds tighter than the conditional operator, so both conditions must hold before the
    // value of locked is used. A design without the system details window gives true.
    systemDetailsEditor_->setLocked(design && (tab->getSupportedWindows() & SystemDetailsWindow) ? locked : true);
}

// ---- Protection and other window commands ----

void MainWindow::changeProtection(bool locked)
{
    TabDocument* doc = currentDocument();
    if (!doc)
    {
        return;
    }
    // The tab manager makes the change and can turn it down. Nothing else in the window is altered
    // until it has succeeded, so a refusal needs no more than the lock action set back.
    if (!tabs_->changeProtection(doc, locked))
    {
        // Refused or not saved: the lock action shows the tab's real state again.
        actions_->lockAction()->setChecked(!locked);
        return;
    }
    // The editors take the new lock state first. Clearing the selection then drops what they
    // showed under the old one, and the actions follow at the end.
    updateConfigurationTools(doc, locked);
    onClearItemSelection();
    onProtectionChanged(locked);
    updateMenuStrip();
}

void MainWindow::onVisibilityControlToggled(QAction* action)
{
    if (TabDocument* doc = currentDocument())
    {
        // The text of the action is the key of the control in the document. The new state is the
        // opposite of the stored one, not the action's own check mark; a name the document does
        // not know counts as off, so it is switched on.
        const bool state = doc->getVisibilityControls().value(action->text(), false);
        doc->setVisibilityControlState(action->text(), !state);
    }
}

void MainWindow::onConfigureViews()
{
    TabDocument* doc = currentDocument();
    // The tests run from left to right, so the question about saving comes up only for an open,
    // unlocked tab. A false result from it ends the command without opening the dialog.
    if (!doc || doc->isProtected() ||
        !DocumentTabManager::saveBeforeCommand(this, doc,
            tr("The document has been modified. The changes need to be saved before the views can be configured. "
               "Save changes and continue?")))
    {
        return;
    }
    QSharedPointer<Component> component = tabs_->componentOf(doc->getDocumentVLNV());
    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> configuration;
    QString viewName;
    if (auto designTab = qobject_cast<DesignWidget*>(doc))
    {
        if (designTab->getImplementation() != 0)
        {
            return;
        }
        // The two VLNVs differ when the tab shows a design that belongs to a component. If they
        // are equal, the design, the configuration and the view name stay empty, and the dialog
        // works on the component alone.
        if (doc->getDocumentVLNV() != doc->getIdentifyingVLNV())
        {
            design = libraryHandler_->getModel(doc->getIdentifyingVLNV()).dynamicCast<Design>();
            viewName = designTab->getOpenViewName();
            if (component)
            {
                // A view can refer to its design directly or through a design configuration. If
                // the reference equals the VLNV of the open design, there is no configuration and
                // the pointer stays null; if it differs, the object found there is taken, provided
                // it is a DesignConfiguration.
                const VLNV ref = component->getHierRef(viewName);
                if (ref.isValid() && ref != doc->getIdentifyingVLNV())
                {
                    configuration = libraryHandler_->getModel(ref).dynamicCast<DesignConfiguration>();
                }
            }
        }
    }
    // Reached with null when the library gives no component for the tab; the dialog has nothing to
    // configure then.
    if (!component)
    {
        return;
    }
    ViewConfigurer configurer(component, design, configuration, libraryHandler_, viewName, this);
    if (UserDialogs::instance().runDialog(configurer) == QDialog::Accepted)
    {
        // The tab is refreshed only after the dialog was accepted; cancelling leaves it as it was.
        doc->refresh();
    }
}

// The document applies the option and refreshes itself.
void MainWindow::applyMemoryOption(void (MemoryDesignDocument::*setOption)(bool), bool value)
{
    // The setter is passed as a pointer to a member function, so the option slots below share this
    // test. With a locked tab, or one that is no memory design, they do nothing.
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
    // The setter here takes no value, so applyMemoryOption() does not fit, but the lock test is
    // the same.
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
    // Declared before the dialog that uses it, so it is destroyed after the dialog.
    QSettings settings;
    LibrarySettingsDialog dialog(settings, this);
    // The dialog asks for a scan by signal, which can happen while it is still open. The
    // connection disappears with the dialog at the end of the function.
    connect(&dialog, &LibrarySettingsDialog::scanLibrary, this, &MainWindow::onLibrarySearch, Qt::UniqueConnection);
    UserDialogs::instance().runDialog(dialog);
}

void MainWindow::showAbout()
{
    // show() returns at once, so the splash must outlive this function. It is created on the heap
    // and deletes itself when it is closed.
    auto splash = new SplashScreen(getVersionWithBits(), this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // A splash screen normally stays above other windows. Without these flags it is handled like
    // an ordinary window, and the modality set below keeps the user at it until it closes.
    splash->setWindowFlags(splash->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint));
    // Moves the splash so that its centre lies on that of the window. With the window's centre at
    // 960, 540 and a splash of 400 by 300, whose own centre is 199, 149, its corner goes to 761,
    // 391.
    splash->move(mapToGlobal(rect().center()) - splash->rect().center());
    splash->setWindowModality(Qt::ApplicationModal);
    splash->show();
    splash->showMessage(QString(), Qt::AlignLeft, Qt::black);
}

void MainWindow::openSettings()
{
    SettingsDialog dialog(*pluginMgr_, this);
    if (UserDialogs::instance().runDialog(dialog) == QDialog::Accepted)
    {
        // Tabs that are already open take over the new settings too, not just those opened later.
        designTabs_->applySettingsToDocuments();
        // Plug-ins may have been switched on or off.
        rebuildGeneratorPluginActions();
    }
}

// ---- Slots that forward to the managers ----

void MainWindow::runComponentWizard(QSharedPointer<Component> component, const QString& directory)
{
    creator_->runComponentWizard(component, directory);
}

void MainWindow::rebuildGeneratorPluginActions() { actions_->rebuildGeneratorPluginActions(); }

void MainWindow::openComponent(const VLNV& vlnv) { tabs_->openComponent(vlnv); }
void MainWindow::onOpenComponentItem(const VLNV& componentVLNV, const QVector<QString>& identifierChain)
{
    tabs_->onOpenComponentItem(componentVLNV, identifierChain);
}
void MainWindow::openDesign(const VLNV& vlnv, const QString& viewName) { tabs_->openDesign(vlnv, viewName); }
// The shorter overloads fill in what is missing and call the longest one, so a change in how
// designs open is needed in one place. openBus() works alike: with a bus definition alone it
// passes an empty VLNV and false.
void MainWindow::openDesign(const VLNV& vlnv) { openDesign(vlnv, QString()); }
void MainWindow::openDesign() {}
void MainWindow::openSWDesign(const VLNV& vlnv, const QString& viewName) { tabs_->openSWDesign(vlnv, viewName); }
void MainWindow::openSWDesign(const VLNV& vlnv) { openSWDesign(vlnv, QString()); }
void MainWindow::openSWDesign() {}
void MainWindow::openSystemDesign(const VLNV& vlnv, const QString& viewName)
{
    tabs_->openSystemDesign(vlnv, viewName);
}
void MainWindow::openSystemDesign(const VLNV& vlnv) { openSystemDesign(vlnv, QString()); }
void MainWindow::openMemoryDesign(const VLNV& vlnv, const QString& viewName)
{
    tabs_->openMemoryDesign(vlnv, viewName);
}
void MainWindow::openMemoryDesign(const VLNV& vlnv) { openMemoryDesign(vlnv, QString()); }
void MainWindow::openMemoryDesign() { tabs_->openMemoryDesign(); }
void MainWindow::openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV, bool disableBusDef)
{
    tabs_->openBus(busDefVLNV, absDefVLNV, disableBusDef);
}
void MainWindow::openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV) { openBus(busDefVLNV, absDefVLNV, false); }
void MainWindow::openBus(const VLNV& busDefVLNV) { openBus(busDefVLNV, VLNV(), false); }
void MainWindow::openCatalog(const VLNV& vlnv) { tabs_->openCatalog(vlnv); }
void MainWindow::openComDefinition(const VLNV& vlnv) { tabs_->openComDefinition(vlnv); }
void MainWindow::openApiDefinition(const VLNV& vlnv) { tabs_->openApiDefinition(vlnv); }
void MainWindow::openCSource(const QString& filename, QSharedPointer<Component> component)
{
    tabs_->openCSource(filename, component);
}
void MainWindow::openCSource(ComponentItem* componentItem) { tabs_->openCSource(componentItem); }
void MainWindow::unlockNewlyCreatedDocument(const VLNV& vlnv)
{
    // The tab area opened the tab locked and the ribbon shows that; it follows the unlock as it
    // follows the user's own.
    if (TabDocument* doc = tabs_->unlockNewlyCreatedDocument(vlnv))
    {
        // The same order as in changeProtection(): first the editors learn that the tab is
        // unlocked, then clearing the selection reads the tab's protection again.
        updateConfigurationTools(doc, false);
        onClearItemSelection();
        updateMenuStrip();
    }
}

// Called after each change of tab, modification or lock, so that the ribbon matches the current
// document.
void MainWindow::updateMenuStrip() { actions_->updateMenuStrip(); }
void MainWindow::updateZoomTools() { actions_->updateZoomTools(); }
void MainWindow::drawModeChange(QAction* action) { actions_->drawModeChange(action); }
void MainWindow::onDrawModeChanged(DrawMode mode) { actions_->onDrawModeChanged(mode); }
void MainWindow::onProtectionChanged(bool locked) { actions_->onProtectionChanged(locked); }
// The generator plug-in actions have their own object, which actions_ owns or reaches;
// openSettings() has them rebuilt after plug-ins were switched.
void MainWindow::runGeneratorPlugin(QAction* action) { actions_->generatorPluginActions().runGeneratorPlugin(action); }
void MainWindow::saveAll() { actions_->saveAll(); }
void MainWindow::undo() { actions_->undo(); }
void MainWindow::redo() { actions_->redo(); }
void MainWindow::zoomIn() { actions_->zoomIn(); }
void MainWindow::zoomOut() { actions_->zoomOut(); }
void MainWindow::zoomOriginal() { actions_->zoomOriginal(); }
void MainWindow::fitInView() { actions_->fitInView(); }
void MainWindow::addColumn() { actions_->addColumn(); }
void MainWindow::selectVisibleDocks() { actions_->selectVisibleDocks(); }
void MainWindow::openVisibilityControlMenu() { actions_->openVisibilityControlMenu(); }
void MainWindow::openWorkspaceMenu() { actions_->openWorkspaceMenu(); }

// creator_ handles the commands that produce documents or files. The create slots keep the
// parameter lists of the library signals connected in connectLibrary(), so a change to one side
// must be made on the other.
void MainWindow::createNew() { creator_->createNew(); }
void MainWindow::saveCurrentDocumentHierarchy() { creator_->saveCurrentDocumentHierarchy(); }
void MainWindow::generateDoc() { creator_->generateDoc(); }
void MainWindow::generateVHDL() { creator_->generateVHDL(); }
void MainWindow::onRunImportWizard() { creator_->onRunImportWizard(); }
void MainWindow::createComponent(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
    const VLNV& vlnv, const QString& directory)
{
    creator_->createComponent(prodHier, firmness, vlnv, directory);
}
void MainWindow::createSWComponent(const VLNV& vlnv, const QString& directory)
{
    creator_->createSWComponent(vlnv, directory);
}
void MainWindow::createCatalog(const VLNV& catalogVLNV, const QString& directory)
{
    creator_->createCatalog(catalogVLNV, directory);
}
void MainWindow::createBus(const VLNV& vlnv, const QString& directory) { creator_->createBus(vlnv, directory); }
void MainWindow::createAbsDef(const VLNV& busDefVLNV, const QString& directory, bool disableBusDef)
{
    creator_->createAbsDef(busDefVLNV, directory, disableBusDef);
}
void MainWindow::createComDefinition(const VLNV& vlnv, const QString& directory)
{
    creator_->createComDefinition(vlnv, directory);
}
void MainWindow::createApiDefinition(const VLNV& vlnv, const QString& directory)
{
    creator_->createApiDefinition(vlnv, directory);
}
void MainWindow::createDesign(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
    const VLNV& vlnv, const QString& directory)
{
    creator_->createDesign(prodHier, firmness, vlnv, directory);
}
void MainWindow::createDesignForExistingComponent(const VLNV& vlnv)
{
    creator_->createDesignForExistingComponent(vlnv);
}
void MainWindow::createSWDesign(const VLNV& vlnv, const QString& directory)
{
    creator_->createSWDesign(vlnv, directory);
}
void MainWindow::createSWDesign(const VLNV& vlnv) { creator_->createSWDesign(vlnv); }
void MainWindow::createSystem(const VLNV& compVLNV, const QString& viewName, const VLNV& sysVLNV,
    const QString& directory)
{
    creator_->createSystem(compVLNV, viewName, sysVLNV, directory);
}
void MainWindow::createSystemDesign(const VLNV& vlnv) { creator_->createSystemDesign(vlnv); }

// Besides its signal, the constructor calls this to set the docks for an empty tab area.
void MainWindow::onLastDocumentClosed() { workspaces_->updateWindows(); }
void MainWindow::onWorkspaceChanged(QAction* action) { workspaces_->onWorkspaceChanged(action); }
void MainWindow::onNewWorkspace() { workspaces_->onNewWorkspace(); }
void MainWindow::onDeleteWorkspace() { workspaces_->onDeleteWorkspace(); }
// The slots for the docks are handed to the workspace manager in setupDocks(), each beside its
// flag and dock. The flag stored here must be the one from the same row, or a choice made for one
// dock would be recorded for another.
void MainWindow::onOutputAction(bool show) { workspaces_->storeWindowVisibility(OutputWindow, show); }
void MainWindow::onPreviewAction(bool show) { workspaces_->storeWindowVisibility(PreviewWindow, show); }
void MainWindow::onLibraryAction(bool show) { workspaces_->storeWindowVisibility(LibraryWindow, show); }
void MainWindow::onConfigurationAction(bool show) { workspaces_->storeWindowVisibility(ConfigurationWindow, show); }
void MainWindow::onConnectionAction(bool show) { workspaces_->storeWindowVisibility(ConnectionWindow, show); }
void MainWindow::onInterfaceAction(bool show) { workspaces_->storeWindowVisibility(InterfaceWindow, show); }
void MainWindow::onInstanceAction(bool show) { workspaces_->storeWindowVisibility(InstanceWindow, show); }
void MainWindow::onAdHocVisibilityAction(bool show) { workspaces_->storeWindowVisibility(AdHocVisibilityWindow, show); }
void MainWindow::onSystemDetailsAction(bool show) { workspaces_->storeWindowVisibility(SystemDetailsWindow, show); }
void MainWindow::onContextHelpAction(bool show) { workspaces_->storeWindowVisibility(ContextHelpWindow, show); }
void MainWindow::onAddressAction(bool show) { workspaces_->storeWindowVisibility(AddressWindow, show); }
void MainWindow::onAdHocEditorAction(bool show) { workspaces_->storeWindowVisibility(AdHocEditorWindow, show); }
