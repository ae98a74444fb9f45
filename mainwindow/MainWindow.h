#pragma once

#include <common/DockWindowFlag.h>
#include <common/DrawMode.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QMainWindow>
#include <QMap>
#include <QSharedPointer>
#include <QVector>

class AdHocEditor;
class AdHocVisibilityEditor;
class Component;
class ComponentInstanceEditor;
class ComponentPreviewBox;
class ConfigurationEditor;
class ConnectionEditor;
class ContextHelpBrowser;
class Design;
class Document;
class DrawingBoard;
class HelpWindow;
class InterfaceEditor;
class LibraryHandler;
class MemoryDesignDocument;
class MessageConsole;
class NewDesignDialog;
class PluginManager;
class QActionGroup;
class QDockWidget;
class QHelpEngine;
class QMenu;
class QSettings;
class Ribbon;
class RibbonGroup;
class SystemDetailsEditor;
class TabDocument;
class VLNVDialer;

// The program's only window: the document tabs in the middle, the ribbon on top, the library,
// preview, output, help and design docks around them. It opens documents into tabs, keeps the
// ribbon in step with the current tab and stores its arrangement per workspace.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    LibraryHandler* library() const;
    DrawingBoard* drawingBoard() const;
    MessageConsole* messageConsole() const;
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

    void onDocumentChanged(int index);
    void updateMenuStrip();
    void updateZoomTools();
    void drawModeChange(QAction* action);
    void onDrawModeChanged(DrawMode mode);
    void onClearItemSelection();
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

private:
    void applyMemoryOption(void (MemoryDesignDocument::*setOption)(bool), bool value);
    struct DockEntry
    {
        DockWindowFlag flag;
        QDockWidget* dock;
        void (MainWindow::*slot)(bool);
    };

    void setupDocks();
    QDockWidget* addDock(const QString& title, const QString& objectName,
        Qt::DockWidgetAreas allowed, Qt::DockWidgetArea area, QWidget* content);
    QDockWidget* setupLibraryDock();
    void setupHelpDock();
    void connectLibrary();

    void setupActions();
    void setupMenus();
    QAction* makeAction(const QString& icon, const QString& text, RibbonGroup* group);
    void setupGeneratorPluginActions();
    void updateGeneratorPluginActions();

    void restoreSettings();
    void saveSettings();
    void loadWorkspace(const QString& name);
    void saveWorkspace(const QString& name);
    void createWorkspace(const QString& name);
    void copyComponentEditorFilters(const QString& name);
    void updateWorkspaceMenu();
    void writeWorkspaceState(QSettings& settings);

    void updateVisibilityControlMenu(TabDocument* document);
    void updateWindows();
    void updateWindowVisibility(int flag, QDockWidget* dock);
    void storeWindowVisibility(int flag, bool show);
    void connectVisibilityControls();
    void disconnectVisibilityControls();
    unsigned int currentWindowMask() const;

    TabDocument* currentDocument() const;
    bool activateOpenDocument(const VLNV& vlnv);
    bool hasInvalidReferences(const QList<VLNV>& hierRefs, const VLNV& componentVLNV);
    QSharedPointer<Component> componentOf(const VLNV& vlnv);
    void connectDesignTab(TabDocument* tab);
    // Asks to save a modified tab before a command that needs it stored; false to stop.
    bool saveBeforeCommand(TabDocument* tab, const QString& question);
    void updateConfigurationTools(TabDocument* tab, bool locked);
    // Writes a wizard's component to its file; false, with the message, when that fails.
    bool writeWizardResult(QSharedPointer<Component> component);

    // Stamps the new document with the program's document version and writes it into the folder.
    bool writeNewDocument(const QString& directory, QSharedPointer<Document> document);
    // Writes a document that needs nothing but its VLNV, then opens it unlocked.
    void createPlainDocument(QSharedPointer<Document> document, const QString& directory,
        void (MainWindow::*open)(const VLNV&));
    // The abstraction definition of a new bus definition: the derived VLNV, or the user's choice
    // when the library holds that one already; false when the user cancelled.
    bool chooseAbstractionDefinition(const VLNV& busDefVLNV, const QString& directory, VLNV& absDefVLNV,
        QString& absDefDirectory);
    // The library's copy of a component to add a design to; null, with a message, when it is gone.
    QSharedPointer<Component> existingComponent(const VLNV& vlnv);
    // Presets the design dialog for a component and runs it; true when accepted.
    bool runNewDesignDialog(NewDesignDialog& dialog, const Component& component, const QString& viewName,
        const QString& viewNamesKey);
    // Writes the design and its configuration into the folder and rewrites the component, as one batch.
    bool writeDesignForExistingComponent(const QString& directory, QSharedPointer<Design> design,
        QSharedPointer<Document> configuration, QSharedPointer<Component> component);

    LibraryHandler* libraryHandler_ = nullptr;
    VLNVDialer* dialer_ = nullptr;
    DrawingBoard* designTabs_ = nullptr;
    Ribbon* ribbon_ = nullptr;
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
    QList<DockEntry> docks_;

    QMenu* windowsMenu_ = nullptr;
    QMenu* visibilityMenu_ = nullptr;
    QMenu* workspaceMenu_ = nullptr;
    QActionGroup* visibilityGroup_ = nullptr;

    QMap<unsigned int, bool> visibilities_;
    QString currentWorkspace_;
    QSharedPointer<PluginManager> pluginMgr_;

    QMap<QString, RibbonGroup*> groups_;
    QList<RibbonGroup*> groupOrder_;
    QAction* actNew_ = nullptr;
    QAction* actSave_ = nullptr;
    QAction* actSaveAs_ = nullptr;
    QAction* actSaveAll_ = nullptr;
    QAction* actSaveHierarchy_ = nullptr;
    QAction* actPrint_ = nullptr;
    QAction* actLibraryLocations_ = nullptr;
    QAction* actLibrarySearch_ = nullptr;
    QAction* actCheckIntegrity_ = nullptr;
    QAction* actUndo_ = nullptr;
    QAction* actRedo_ = nullptr;
    QAction* actRefresh_ = nullptr;
    QAction* actGenDocumentation_ = nullptr;
    QAction* actRunImport_ = nullptr;
    QAction* actGenVHDL_ = nullptr;
    QActionGroup* generatorActionGroup_ = nullptr;
    QActionGroup* modeActionGroup_ = nullptr;
    QAction* actToolSelect_ = nullptr;
    QAction* actAddColumn_ = nullptr;
    QAction* actToolConnect_ = nullptr;
    QAction* actToolInterface_ = nullptr;
    QAction* actToolDraft_ = nullptr;
    QAction* actToolToggleOffPage_ = nullptr;
    QAction* actToolLabel_ = nullptr;
    QAction* filterSegments_ = nullptr;
    QAction* filterAddressBlocks_ = nullptr;
    QAction* filterRegisters_ = nullptr;
    QAction* filterFields_ = nullptr;
    QAction* filterChains_ = nullptr;
    QAction* condenseMemoryItems_ = nullptr;
    QAction* condenseFieldItems_ = nullptr;
    QAction* extendFieldItems_ = nullptr;
    QAction* actZoomIn_ = nullptr;
    QAction* actZoomOut_ = nullptr;
    QAction* actZoomOriginal_ = nullptr;
    QAction* actFitInView_ = nullptr;
    QAction* actVisibleDocks_ = nullptr;
    QAction* actVisibilityControl_ = nullptr;
    QAction* openMemoryDesignerAction_ = nullptr;
    QAction* actViewConfiguration_ = nullptr;
    QAction* actWorkspaces_ = nullptr;
    QAction* actProtect_ = nullptr;
    QAction* actSettings_ = nullptr;
    QAction* actHelp_ = nullptr;
    QAction* actAbout_ = nullptr;
    QAction* actExit_ = nullptr;
};
