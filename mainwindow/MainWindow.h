#pragma once

#include <common/DockWindowFlag.h>
#include <common/DrawMode.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QMainWindow>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class AdHocEditor;
class AdHocVisibilityEditor;
class Component;
class ComponentInstanceEditor;
class ComponentItem;
class ComponentPreviewBox;
class ConnectionEndpoint;
class GraphicsConnection;
class ConfigurationEditor;
class ConnectionEditor;
class ContextHelpBrowser;
class DocumentCreator;
class DocumentTabManager;
class DrawingBoard;
class HelpWindow;
class InterfaceEditor;
class LibraryHandler;
class MemoryDesignDocument;
class MessageConsole;
class PluginManager;
class QDockWidget;
class QHelpEngine;
class QMenu;
class RibbonActions;
class RibbonGroup;
class SystemDetailsEditor;
class TabDocument;
class VLNVDialer;
class WorkspaceManager;

// The program's only window: the document tabs in the middle, the ribbon on top, the library,
// preview, output, help and design docks around them. It builds that frame, keeps the design
// docks in step with the current tab and hands the rest to managers of its own: opening tabs
// (DocumentTabManager), the ribbon's actions (RibbonActions), docks and workspaces
// (WorkspaceManager) and creating documents (DocumentCreator). Its slots are the window's
// interface to the library, the tabs and the actions; they forward to those managers.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    LibraryHandler* library() const;
    DrawingBoard* drawingBoard() const;
    MessageConsole* messageConsole() const;
    PluginManager& pluginManager() const;
    TabDocument* currentDocument() const;
    QString currentWorkspaceName() const;
    // The dock of a flag; null for AddressWindow, which has none.
    QDockWidget* dock(DockWindowFlag flag) const;
    bool wantsVisible(DockWindowFlag flag) const;
    QList<RibbonGroup*> ribbonGroups() const;
    RibbonGroup* ribbonGroup(const QString& title) const;
    QMenu* visibleWindowsMenu() const;
    QMenu* workspaceMenu() const;

    // Runs the wizard on a created component and writes what it made of it.
    void runComponentWizard(QSharedPointer<Component> component, const QString& directory);

    // Makes the generator plug-ins' actions anew, for plug-ins switched on or off since.
    void rebuildGeneratorPluginActions();

    // The window's size and place before any workspace has stored one.
    static const QSize DEFAULT_SIZE;
    // Centres a window of the default size, or of as much of it as the available part of a
    // screen holds with the window's frame, in that part; maximises it where the part is smaller
    // than the default size.
    static void placeOnScreen(QWidget& window, const QRect& available);
    void placeOnScreen();

    // Remembers the size the window was given before it is shown: showing grows it to the
    // minimum of its docks as they were before the first show fitted them.
    void setVisible(bool visible) override;

public slots:
    void onLibrarySearch();
    void showHelp();

    void openComponent(const VLNV& vlnv);
    void onOpenComponentItem(const VLNV& componentVLNV, const QVector<QString>& identifierChain);
    void openDesign(const VLNV& vlnv, const QString& viewName);
    void openDesign(const VLNV& vlnv);
    void openDesign();
    void openSWDesign(const VLNV& vlnv, const QString& viewName);
    void openSWDesign(const VLNV& vlnv);
    void openSWDesign();
    void openSystemDesign(const VLNV& vlnv, const QString& viewName);
    void openSystemDesign(const VLNV& vlnv);
    void openMemoryDesign(const VLNV& vlnv, const QString& viewName);
    void openMemoryDesign(const VLNV& vlnv);
    void openMemoryDesign();
    void openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV, bool disableBusDef);
    void openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV);
    void openBus(const VLNV& busDefVLNV);
    void openCatalog(const VLNV& vlnv);
    void openComDefinition(const VLNV& vlnv);
    void openApiDefinition(const VLNV& vlnv);
    void openCSource(const QString& filename, QSharedPointer<Component> component);
    // A C source of the instance's component, chosen from its "cSources" files.
    void openCSource(ComponentItem* componentItem);

    void onDocumentChanged(int index);
    void updateMenuStrip();
    void updateZoomTools();
    void drawModeChange(QAction* action);
    void onDrawModeChanged(DrawMode mode);
    void onClearItemSelection();
    void onComponentSelected(ComponentItem* component);
    void onInterfaceSelected(ConnectionEndpoint* interface);
    void onConnectionSelected(GraphicsConnection* connection);
    void onDesignChanged();
    void onDesignDocumentRefreshed();
    void onLastDocumentClosed();
    void runGeneratorPlugin(QAction* action);

    void createNew();
    void saveAll();
    void saveCurrentDocumentHierarchy();
    void generateDoc();
    void generateVHDL();
    void undo();
    void redo();
    void zoomIn();
    void zoomOut();
    void zoomOriginal();
    void fitInView();
    void addColumn();
    void selectVisibleDocks();
    void openVisibilityControlMenu();
    void openWorkspaceMenu();
    void openSettings();

    void changeProtection(bool locked);
    void onProtectionChanged(bool locked);
    void onRunImportWizard();
    void onConfigureViews();
    void onFilterAddressSpaceChains(bool filterChains);
    void onCondenseMemoryItems(bool condenseMemoryItems);
    void onCondenseFieldItems();
    void onExtendFieldItems();
    void onFilterSegments(bool filterSegments);
    void onFilterAddressBlocks(bool filterBlocks);
    void onFilterRegisters(bool filterRegisters);
    void onFilterFields(bool filterFields);
    void setLibraryLocations();
    void showAbout();

    void onWorkspaceChanged(QAction* action);
    void onNewWorkspace();
    void onDeleteWorkspace();
    void onVisibilityControlToggled(QAction* action);

    void onOutputAction(bool show);
    void onPreviewAction(bool show);
    void onLibraryAction(bool show);
    void onConfigurationAction(bool show);
    void onConnectionAction(bool show);
    void onInterfaceAction(bool show);
    void onInstanceAction(bool show);
    void onAdHocVisibilityAction(bool show);
    void onSystemDetailsAction(bool show);
    void onContextHelpAction(bool show);
    void onAddressAction(bool show);
    void onAdHocEditorAction(bool show);

    // Creating documents: each writes the new documents through the library, opens the one to
    // edit and unlocks its tab.
    void createComponent(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);
    void createSWComponent(const VLNV& vlnv, const QString& directory);
    void createCatalog(const VLNV& catalogVLNV, const QString& directory);
    void createBus(const VLNV& vlnv, const QString& directory);
    void createAbsDef(const VLNV& busDefVLNV, const QString& directory, bool disableBusDef);
    void createComDefinition(const VLNV& vlnv, const QString& directory);
    void createApiDefinition(const VLNV& vlnv, const QString& directory);
    void createDesign(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);
    void createDesignForExistingComponent(const VLNV& vlnv);
    void createSWDesign(const VLNV& vlnv, const QString& directory);
    void createSWDesign(const VLNV& vlnv);
    void createSystem(const VLNV& compVLNV, const QString& viewName, const VLNV& sysVLNV, const QString& directory);
    void createSystemDesign(const VLNV& vlnv);
    // Unlocks the current tab when it shows the VLNV.
    void unlockNewlyCreatedDocument(const VLNV& vlnv);

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void helpUrlRequested(const QString& url);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Brings the first shown window's frame into the screen once the window system has drawn it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyMemoryOption(void (MemoryDesignDocument::*setOption)(bool), bool value);

    void setupDocks();
    QDockWidget* addDock(const QString& title, const QString& objectName,
        Qt::DockWidgetAreas allowed, Qt::DockWidgetArea area, QWidget* content);
    QDockWidget* setupLibraryDock();
    void setupHelpDock();
    void connectLibrary();
    // Folds the library's filter panels when they would leave its tree fewer than ten rows; true
    // when it folded them.
    bool foldCrampedLibraryFilters();
    // On the first show, once the docks are laid out: folds cramped filters and gives the window
    // back the size it had before they grew it.
    void fitFirstShow();
    void updateConfigurationTools(TabDocument* tab, bool locked);
    // Selects the component in the library and shows it in the preview; an invalid VLNV clears
    // the library's selection.
    void selectInLibrary(const VLNV& vlnv);

    LibraryHandler* libraryHandler_ = nullptr;
    VLNVDialer* dialer_ = nullptr;
    DrawingBoard* designTabs_ = nullptr;
    MessageConsole* console_ = nullptr;
    ComponentPreviewBox* previewBox_ = nullptr;
    QHelpEngine* helpEngine_ = nullptr;
    ContextHelpBrowser* contextHelpBrowser_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    ComponentInstanceEditor* instanceEditor_ = nullptr;
    AdHocVisibilityEditor* adHocVisibilityEditor_ = nullptr;
    AdHocEditor* adHocEditor_ = nullptr;
    ConfigurationEditor* configurationEditor_ = nullptr;
    SystemDetailsEditor* systemDetailsEditor_ = nullptr;
    InterfaceEditor* interfaceEditor_ = nullptr;
    ConnectionEditor* connectionEditor_ = nullptr;
    QSharedPointer<PluginManager> pluginMgr_;

    std::unique_ptr<RibbonActions> actions_;
    std::unique_ptr<DocumentTabManager> tabs_;
    std::unique_ptr<DocumentCreator> creator_;
    // Made with the docks it keeps.
    std::unique_ptr<WorkspaceManager> workspaces_;
    bool libraryFiltersFitted_ = false;
    QSize sizeBeforeShow_;
};
