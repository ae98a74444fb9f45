#pragma once

#include <common/DrawMode.h>

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class GeneratorPluginActions;
class MainWindow;
class QAction;
class QActionGroup;
class QMenu;
class Ribbon;
class RibbonGroup;
class TabDocument;

// The main window's commands as actions on the ribbon: creates every action and group, keeps
// which of them show and work in step with the current tab, and carries out the small commands
// that only pass an action on to the current tab. Every action is the window's child and
// triggers the window's slot, which forwards here or to another of the window's managers.
class RibbonActions
{
    // Its texts translate in the window's context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit RibbonActions(MainWindow& window);
    ~RibbonActions();

    // Creates the "Menu" dock with the ribbon, its groups and every action.
    void setupActions();
    // Lets the ribbon see its buttons, adds the generator plug-ins' actions, hides the groups
    // that need a tab and fills the visible-windows menu.
    void setupMenus();

    QList<RibbonGroup*> ribbonGroups() const;
    RibbonGroup* ribbonGroup(const QString& title) const;
    QMenu* visibleWindowsMenu() const;
    QMenu* workspaceMenu() const;
    // The "Workspaces" action, which carries the current workspace's name.
    QAction* workspacesAction() const;
    QAction* saveAction() const;
    QAction* lockAction() const;
    GeneratorPluginActions& generatorPluginActions();

    void updateMenuStrip();
    void updateZoomTools();
    void drawModeChange(QAction* action);
    void onDrawModeChanged(DrawMode mode);
    // Checks "Select Tool" for a tab without draw modes.
    void checkSelectTool();
    void onProtectionChanged(bool locked);
    void updateVisibilityControlMenu(TabDocument* document);
    void rebuildGeneratorPluginActions();

    void saveAll();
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

private:
    QAction* makeAction(const QString& icon, const QString& text, RibbonGroup* group);
    RibbonGroup* addGroup(const QString& title);
    void addFileAndLibraryGroups();
    void addEditAndGenerationGroups();
    void addDiagramToolsGroup();
    void addFilteringToolsGroup();
    void addViewGroup();
    void addToolAndSystemGroups();

    MainWindow& window_;
    Ribbon* ribbon_ = nullptr;
    std::unique_ptr<GeneratorPluginActions> generators_;

    QMenu* windowsMenu_ = nullptr;
    QMenu* visibilityMenu_ = nullptr;
    QMenu* workspaceMenu_ = nullptr;
    QActionGroup* visibilityGroup_ = nullptr;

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
