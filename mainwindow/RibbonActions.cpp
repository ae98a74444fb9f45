/*
 * Builds the main window's ribbon of titled action groups and keeps it in step with the current
 * tab. The creating methods share makeAction and addGroup and connect user actions to MainWindow,
 * DrawingBoard or the library. The command methods fetch the current document when called and pass
 * the action on to it. updateMenuStrip derives visibility, enabled state, check marks and tool
 * tips from that document's flags, type and lock. setupActions has to run first, then setupMenus,
 * which creates the generator actions that updateMenuStrip relies on.
 */
#include "RibbonActions.h"

#include "DrawingBoard.h"
#include "GeneratorPluginActions.h"
#include "MainWindow.h"
#include "Ribbon.h"
#include "RibbonGroup.h"

#include <common/IEditProvider.h>
#include <common/TabDocument.h>
#include <componenteditor/ComponentEditor.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <library/LibraryHandler.h>

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDockWidget>
#include <QMenu>

namespace
{
bool isHWComponentEditor(TabDocument* doc)
{
    // The cast gives null both for no document and for another kind of tab, so callers may pass
    // the current document unchecked.
    auto editor = qobject_cast<ComponentEditor*>(doc);
    return editor && editor->isHWImplementation();
}

// A command that only the document's lock keeps from working says so in its tool tip; any other
// shows its text.
void explainLock(QAction* action, bool lockedOut, const QString& reason)
{
    // An empty tool tip makes QAction fall back to its text, so a call with lockedOut false also
    // removes a reason set earlier. A locked undo reads "Undo (Ctrl+Z)" with "Unlock the document
    // to edit" on the line below.
    action->setToolTip(lockedOut ? action->text() + QLatin1Char('\n') + reason : QString());
}
}

// Only stores the window. The ribbon and its actions don't exist until setupActions() has run.
RibbonActions::RibbonActions(MainWindow& window)
    : window_(window)
{
}

// Defaulted here, where GeneratorPluginActions is a complete type, because destroying the object
// held by generators_ needs its full definition.
RibbonActions::~RibbonActions() = default;

QList<RibbonGroup*> RibbonActions::ribbonGroups() const { return groupOrder_; }
// The key is the translated title given to addGroup(). A title that was never added gives a null
// pointer.
RibbonGroup* RibbonActions::ribbonGroup(const QString& title) const { return groups_.value(title); }
QMenu* RibbonActions::visibleWindowsMenu() const { return windowsMenu_; }
QMenu* RibbonActions::workspaceMenu() const { return workspaceMenu_; }
QAction* RibbonActions::workspacesAction() const { return actWorkspaces_; }
QAction* RibbonActions::saveAction() const { return actSave_; }
QAction* RibbonActions::lockAction() const { return actProtect_; }
// Valid only after setupMenus(), which creates the object dereferenced here.
GeneratorPluginActions& RibbonActions::generatorPluginActions() { return *generators_; }

// ---- Creating the actions and the ribbon ----

QAction* RibbonActions::makeAction(const QString& icon, const QString& text, RibbonGroup* group)
{
    // The window is the parent, so the actions live as long as it does and the raw pointers kept
    // in the members stay usable, whatever group shows them.
    auto action = new QAction(QIcon(icon), text, &window_);
    group->addAction(action);
    return action;
}

// The window must already have its drawing board and library, because the connections made in the
// group methods take those pointers right away.
void RibbonActions::setupActions()
{
    auto menuDock = new QDockWidget(tr("Menu"), &window_);
    menuDock->setObjectName(tr("Menu"));
    // An empty widget replaces the dock's title bar. Together with the missing dock features
    // below, this leaves the user nothing to drag, float or close the ribbon by.
    menuDock->setTitleBarWidget(new QWidget(menuDock));
    menuDock->setAllowedAreas(Qt::TopDockWidgetArea);
    menuDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    ribbon_ = new Ribbon(menuDock);
    menuDock->setWidget(ribbon_);
    window_.addDockWidget(Qt::TopDockWidgetArea, menuDock);

    // In the ribbon's order of groups, each with its actions in the order it shows them.
    addFileAndLibraryGroups();
    addEditAndGenerationGroups();
    addDiagramToolsGroup();
    addFilteringToolsGroup();
    addViewGroup();
    addToolAndSystemGroups();
}

// Keeps the group twice: by title for the lookups, and in groupOrder_ for walking the groups as
// the ribbon shows them. Lookups must use the same tr() text as here. A second group with the same
// title would take over the lookup, while both stayed in the order.
RibbonGroup* RibbonActions::addGroup(const QString& title)
{
    RibbonGroup* group = ribbon_->addGroup(title);
    groups_.insert(title, group);
    groupOrder_.append(group);
    return group;
}

void RibbonActions::addFileAndLibraryGroups()
{
    RibbonGroup* file = addGroup(tr("File"));
    actNew_ = makeAction(QStringLiteral(":/icons/common/graphics/file-new.png"), tr("New (Ctrl+N)"), file);
    actNew_->setShortcut(QKeySequence::New);
    QObject::connect(actNew_, &QAction::triggered, &window_, &MainWindow::createNew);
    actSave_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save.png"), tr("Save (Ctrl+S)"), file);
    actSave_->setShortcut(QKeySequence::Save);
    // Off until a document reports a change. The drawing board's signal below passes its flag
    // straight to setEnabled(), and updateMenuStrip() sets the state anew for the current tab.
    actSave_->setEnabled(false);
    QObject::connect(actSave_, &QAction::triggered, window_.drawingBoard(), &DrawingBoard::saveCurrentDocument);
    QObject::connect(window_.drawingBoard(), &DrawingBoard::documentModifiedChanged, actSave_, &QAction::setEnabled);
    actSaveAs_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save-as.png"), tr("Save As"), file);
    actSaveAs_->setShortcut(QKeySequence::SaveAs);
    actSaveAs_->setEnabled(false);
    QObject::connect(actSaveAs_, &QAction::triggered, window_.drawingBoard(), &DrawingBoard::saveCurrentDocumentAs);
    actSaveAll_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save_all.png"),
        tr("Save All (Ctrl+Shift+S)"), file);
    // Unlike its neighbours, this action is not disabled at the start, and updateMenuStrip()
    // leaves it alone, since it isn't tied to the current tab.
    actSaveAll_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QObject::connect(actSaveAll_, &QAction::triggered, &window_, &MainWindow::saveAll);
    actSaveHierarchy_ = makeAction(QStringLiteral(":/icons/common/graphics/file-save-hierarchical.png"),
        tr("Save Hierarchy"), file);
    actSaveHierarchy_->setEnabled(false);
    QObject::connect(actSaveHierarchy_, &QAction::triggered, &window_, &MainWindow::saveCurrentDocumentHierarchy);
    actPrint_ = makeAction(QStringLiteral(":/icons/common/graphics/file-print.png"), tr("Print (Ctrl+P)"), file);
    actPrint_->setShortcut(QKeySequence::Print);
    actPrint_->setEnabled(false);
    QObject::connect(actPrint_, &QAction::triggered, window_.drawingBoard(), &DrawingBoard::printCurrentDocument);

    RibbonGroup* libraryGroup = addGroup(tr("Library"));
    actLibraryLocations_ = makeAction(QStringLiteral(":/icons/common/graphics/library-config.png"),
        tr("Configure Library"), libraryGroup);
    QObject::connect(actLibraryLocations_, &QAction::triggered, &window_, &MainWindow::setLibraryLocations);
    actLibrarySearch_ = makeAction(QStringLiteral(":/icons/common/graphics/library-refresh.png"),
        tr("Refresh Library"), libraryGroup);
    QObject::connect(actLibrarySearch_, &QAction::triggered, &window_, &MainWindow::onLibrarySearch);
    actCheckIntegrity_ = makeAction(QStringLiteral(":/icons/common/graphics/checkIntegrity.png"),
        tr("View Library Integrity Report"), libraryGroup);
    QObject::connect(actCheckIntegrity_, &QAction::triggered, window_.library(),
        &LibraryHandler::onGenerateIntegrityReport);
}

void RibbonActions::addEditAndGenerationGroups()
{
    RibbonGroup* edit = addGroup(tr("Edit"));
    actUndo_ = makeAction(QStringLiteral(":/icons/common/graphics/edit-undo.png"), tr("Undo (Ctrl+Z)"), edit);
    actUndo_->setShortcut(QKeySequence::Undo);
    QObject::connect(actUndo_, &QAction::triggered, &window_, &MainWindow::undo);
    // The standard redo key differs between platforms, so the label is put together from the real
    // key instead of being fixed text. On Windows it becomes "Redo (Ctrl+Y)".
    const QKeySequence redoKey(QKeySequence::Redo);
    actRedo_ = makeAction(QStringLiteral(":/icons/common/graphics/edit-redo.png"),
        tr("Redo (") + redoKey.toString(QKeySequence::NativeText) + QLatin1Char(')'), edit);
    actRedo_->setShortcut(QKeySequence::Redo);
    QObject::connect(actRedo_, &QAction::triggered, &window_, &MainWindow::redo);
    actRefresh_ = makeAction(QStringLiteral(":/icons/common/graphics/refresh.png"), tr("Refresh (F5)"), edit);
    actRefresh_->setShortcut(QKeySequence(QStringLiteral("F5")));
    QObject::connect(actRefresh_, &QAction::triggered, window_.drawingBoard(), &DrawingBoard::refreshCurrentDocument);

    // These three are the built-in commands. setupMenus() later hands the same group to
    // GeneratorPluginActions.
    RibbonGroup* generation = addGroup(tr("Generation"));
    actGenDocumentation_ = makeAction(QStringLiteral(":icons/common/graphics/documentation.png"),
        tr("Generate Documentation"), generation);
    QObject::connect(actGenDocumentation_, &QAction::triggered, &window_, &MainWindow::generateDoc);
    actRunImport_ = makeAction(QStringLiteral(":icons/common/graphics/import.png"), tr("Import File to Component"),
        generation);
    QObject::connect(actRunImport_, &QAction::triggered, &window_, &MainWindow::onRunImportWizard);
    actGenVHDL_ = makeAction(QStringLiteral(":/icons/common/graphics/vhdl_gen.png"), tr("Generate Top-VHDL"),
        generation);
    QObject::connect(actGenVHDL_, &QAction::triggered, &window_, &MainWindow::generateVHDL);
}

void RibbonActions::addDiagramToolsGroup()
{
    RibbonGroup* diagram = addGroup(tr("Diagram Tools"));
    // Exclusive, so checking one tool unchecks the one before. The group's single triggered signal
    // serves all tools and hands over the action, which drawModeChange() maps to a mode.
    modeActionGroup_ = new QActionGroup(&window_);
    modeActionGroup_->setExclusive(true);
    auto tool = [this, diagram](const QString& icon, const QString& text) {
        QAction* action = makeAction(icon, text, diagram);
        action->setCheckable(true);
        modeActionGroup_->addAction(action);
        return action;
    };
    actToolSelect_ = tool(QStringLiteral(":/icons/common/graphics/tool-select.png"), tr("Select Tool"));
    actToolSelect_->setChecked(true);
    // Made with makeAction() rather than tool(): it stands among the tools but is a one-time
    // command, so it isn't checkable and pressing it leaves the chosen tool as it is.
    actAddColumn_ = makeAction(QStringLiteral(":/icons/common/graphics/diagram-add-column.png"), tr("Add Column"),
        diagram);
    QObject::connect(actAddColumn_, &QAction::triggered, &window_, &MainWindow::addColumn);
    actToolConnect_ = tool(QStringLiteral(":/icons/common/graphics/tool-interconnection.png"),
        tr("Interconnection Tool"));
    actToolInterface_ = tool(QStringLiteral(":/icons/common/graphics/tool-interface.png"), tr("Interface Tool"));
    actToolDraft_ = tool(QStringLiteral(":/icons/common/graphics/tool-drafting.png"), tr("Drafting Tool"));
    actToolToggleOffPage_ = tool(QStringLiteral(":/icons/common/graphics/tool-toggle_offpage.png"),
        tr("Toggle Off-Page Tool"));
    actToolLabel_ = tool(QStringLiteral(":/icons/common/graphics/balloon.png"), tr("Sticky Note Tool"));
    QObject::connect(modeActionGroup_, &QActionGroup::triggered, &window_, &MainWindow::drawModeChange);
}

void RibbonActions::addFilteringToolsGroup()
{
    RibbonGroup* filtering = addGroup(tr("Filtering Tools"));
    // Connected to toggled, which setChecked() also emits when the state changes. Code that only
    // wants to show a document's state must therefore block the signals, as updateMenuStrip()
    // does.
    auto checkable = [this, filtering](const QString& icon, const QString& text, void (MainWindow::*slot)(bool)) {
        QAction* action = makeAction(icon, text, filtering);
        action->setCheckable(true);
        QObject::connect(action, &QAction::toggled, &window_, slot);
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
    // This action and the next are one-time commands with no state to show, so they are plain
    // actions on triggered, and updateMenuStrip() has no check mark to restore for them.
    condenseFieldItems_ = makeAction(QStringLiteral(":icons/common/graphics/compressFields.png"),
        tr("Compress Field Items"), filtering);
    QObject::connect(condenseFieldItems_, &QAction::triggered, &window_, &MainWindow::onCondenseFieldItems);
    extendFieldItems_ = makeAction(QStringLiteral(":icons/common/graphics/extendFields.png"),
        tr("Extend Field Items"), filtering);
    QObject::connect(extendFieldItems_, &QAction::triggered, &window_, &MainWindow::onExtendFieldItems);
}

void RibbonActions::addViewGroup()
{
    RibbonGroup* view = addGroup(tr("View"));
    actZoomIn_ = makeAction(QStringLiteral(":/icons/common/graphics/view-zoom_in.png"), tr("Zoom In"), view);
    QObject::connect(actZoomIn_, &QAction::triggered, &window_, &MainWindow::zoomIn);
    actZoomOut_ = makeAction(QStringLiteral(":/icons/common/graphics/view-zoom_out.png"), tr("Zoom Out"), view);
    QObject::connect(actZoomOut_, &QAction::triggered, &window_, &MainWindow::zoomOut);
    actZoomOriginal_ = makeAction(QStringLiteral(":/icons/common/graphics/view-zoom_original.png"),
        tr("Original 1:1 Zoom"), view);
    QObject::connect(actZoomOriginal_, &QAction::triggered, &window_, &MainWindow::zoomOriginal);
    actFitInView_ = makeAction(QStringLiteral(":/icons/common/graphics/view-fit_best.png"),
        tr("Fit Document to View"), view);
    QObject::connect(actFitInView_, &QAction::triggered, &window_, &MainWindow::fitInView);
    // Hidden as well as disabled until updateZoomTools() meets a document with zoom support.
    for (QAction* zoom : {actZoomIn_, actZoomOut_, actZoomOriginal_, actFitInView_})
    {
        zoom->setEnabled(false);
        zoom->setVisible(false);
    }
    // Stays empty until setupMenus() adds the docks' own toggle actions.
    windowsMenu_ = new QMenu(&window_);
    actVisibleDocks_ = makeAction(QStringLiteral(":icons/common/graphics/dockSelect.png"), tr("Visible Windows"), view);
    actVisibleDocks_->setMenu(windowsMenu_);
    QObject::connect(actVisibleDocks_, &QAction::triggered, &window_, &MainWindow::selectVisibleDocks);
    visibilityMenu_ = new QMenu(&window_);
    actVisibilityControl_ = makeAction(QStringLiteral(":icons/common/graphics/visibility.png"),
        tr("Visibility Control"), view);
    actVisibilityControl_->setMenu(visibilityMenu_);
    actVisibilityControl_->setEnabled(false);
    actVisibilityControl_->setVisible(false);
    QObject::connect(actVisibilityControl_, &QAction::triggered, &window_, &MainWindow::openVisibilityControlMenu);
    // Connected to the menu and not to its entries: updateVisibilityControlMenu() throws the
    // entries away and makes new ones, and this one connection covers them all.
    QObject::connect(visibilityMenu_, &QMenu::triggered, &window_, &MainWindow::onVisibilityControlToggled);
    openMemoryDesignerAction_ = makeAction(QStringLiteral(":icons/common/graphics/memoryDesigner.png"),
        tr("Open Memory Designer"), view);
    openMemoryDesignerAction_->setVisible(false);
    // openMemoryDesign is overloaded, so qOverload<>() picks the version without arguments. The
    // checked flag that triggered carries is dropped.
    QObject::connect(openMemoryDesignerAction_, &QAction::triggered, &window_,
        qOverload<>(&MainWindow::openMemoryDesign));
}

void RibbonActions::addToolAndSystemGroups()
{
    RibbonGroup* configuration = addGroup(tr("Configuration Tools"));
    actViewConfiguration_ = makeAction(QStringLiteral(":/icons/common/graphics/viewConfiguration.png"),
        tr("View Configuration"), configuration);
    QObject::connect(actViewConfiguration_, &QAction::triggered, &window_, &MainWindow::onConfigureViews);

    RibbonGroup* workspace = addGroup(tr("Workspace"));
    // Beside the icon: under it the button would be taller than the ribbon and hide the title.
    workspace->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Created without entries; workspaceMenu() hands it out.
    workspaceMenu_ = new QMenu(&window_);
    actWorkspaces_ = makeAction(QStringLiteral(":icons/common/graphics/workspace.png"), tr("Workspaces"), workspace);
    actWorkspaces_->setMenu(workspaceMenu_);
    QObject::connect(actWorkspaces_, &QAction::triggered, &window_, &MainWindow::openWorkspaceMenu);

    RibbonGroup* protection = addGroup(tr("Protection"));
    actProtect_ = makeAction(QStringLiteral(":/icons/common/graphics/protection-unlocked.png"),
        tr("Unlocked (Ctrl+L)"), protection);
    actProtect_->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    actProtect_->setCheckable(true);
    actProtect_->setEnabled(false);
    // Connected to triggered, which setChecked() does not emit. updateMenuStrip() can therefore
    // show another tab's lock state without this connection asking for a change of protection.
    QObject::connect(actProtect_, &QAction::triggered, &window_, &MainWindow::changeProtection);

    RibbonGroup* system = addGroup(tr("System"));
    actSettings_ = makeAction(QStringLiteral(":/icons/common/graphics/system-settings.png"), tr("Settings"), system);
    QObject::connect(actSettings_, &QAction::triggered, &window_, &MainWindow::openSettings);
    actHelp_ = makeAction(QStringLiteral(":/icons/common/graphics/system-help.png"), tr("Help (F1)"), system);
    actHelp_->setShortcut(QKeySequence::HelpContents);
    QObject::connect(actHelp_, &QAction::triggered, &window_, &MainWindow::showHelp);
    actAbout_ = makeAction(QStringLiteral(":/icons/common/graphics/system-about.png"), tr("About"), system);
    QObject::connect(actAbout_, &QAction::triggered, &window_, &MainWindow::showAbout);
    actExit_ = makeAction(QStringLiteral(":/icons/common/graphics/system-exit.png"), tr("Exit"), system);
    // Goes through close() rather than quitting the application, so the window's close event is
    // still delivered and can refuse.
    QObject::connect(actExit_, &QAction::triggered, &window_, &QWidget::close);
}

// Second step of the setup, after setupActions(). It needs the groups and the ribbon from there,
// and the window's docks must exist by now because their toggle actions are collected at the end.
void RibbonActions::setupMenus()
{
    for (RibbonGroup* group : groupOrder_)
    {
        for (QAction* action : group->actions())
        {
            if (QWidget* button = group->widgetForAction(action))
            {
                // Lets the ribbon see the button's events before the button does. Only buttons
                // present at this point are reached by this loop; an action without a widget is
                // passed over.
                button->installEventFilter(ribbon_);
            }
        }
    }

    // Has to come before the first updateMenuStrip(), which uses generators_ without a check.
    generators_ = std::make_unique<GeneratorPluginActions>(window_, *groups_.value(tr("Generation")), *ribbon_);
    generators_->setupGeneratorPluginActions();

    // The state without a tab. updateMenuStrip() shows and enables these groups again once a
    // suitable document is current.
    for (const QString& hidden : {tr("Edit"), tr("Generation"), tr("Configuration Tools")})
    {
        groups_.value(hidden)->setVisible(false);
        groups_.value(hidden)->setEnabled(false);
    }
    groups_.value(tr("Diagram Tools"))->setVisible(false);
    groups_.value(tr("Filtering Tools"))->setVisible(false);
    groups_.value(tr("Protection"))->setVisible(false);

    // The order of the entries in the menu. A flag added here needs a dock in the window, as the
    // result of dock() is used directly.
    const DockWindowFlag menuOrder[] = {AdHocVisibilityWindow, AdHocEditorWindow, ConnectionWindow,
        ContextHelpWindow, InstanceWindow, PreviewWindow, ConfigurationWindow, SystemDetailsWindow, LibraryWindow,
        InterfaceWindow, OutputWindow};
    for (DockWindowFlag flag : menuOrder)
    {
        // The dock's own action is checked while the dock is shown and toggles it when chosen, so
        // the entries need no further connection or upkeep.
        windowsMenu_->addAction(window_.dock(flag)->toggleViewAction());
    }
}

// ---- Commands that pass an action on to the current tab ----

void RibbonActions::saveAll()
{
    window_.drawingBoard()->saveAll();
    TabDocument* doc = window_.currentDocument();
    // Read from the document after saving instead of simply switched off, so Save stays available
    // if the current tab is still modified. Without a tab it is off.
    actSave_->setEnabled(doc && doc->isModified());
}

// Does nothing without a tab or when the document has no edit provider. updateMenuStrip() hides
// the action in both cases.
void RibbonActions::undo()
{
    TabDocument* doc = window_.currentDocument();
    if (doc && doc->getEditProvider())
    {
        doc->getEditProvider()->undo();
    }
}

void RibbonActions::redo()
{
    TabDocument* doc = window_.currentDocument();
    if (doc && doc->getEditProvider())
    {
        doc->getEditProvider()->redo();
    }
}

void RibbonActions::zoomIn()
{
    if (TabDocument* doc = window_.currentDocument())
    {
        doc->setZoomLevel(doc->getZoomLevel() + 10);
        // Must follow the change of zoom, because the buttons are enabled by comparing the new
        // level with the document's limits.
        updateZoomTools();
    }
}

void RibbonActions::zoomOut()
{
    if (TabDocument* doc = window_.currentDocument())
    {
        doc->setZoomLevel(doc->getZoomLevel() - 10);
        updateZoomTools();
    }
}

void RibbonActions::zoomOriginal()
{
    if (TabDocument* doc = window_.currentDocument())
    {
        doc->setZoomLevel(100);
        updateZoomTools();
    }
}

void RibbonActions::fitInView()
{
    if (TabDocument* doc = window_.currentDocument())
    {
        // The document chooses the level itself, so the zoom buttons can only be set after it has
        // done so.
        doc->fitInView();
        updateZoomTools();
    }
}

void RibbonActions::addColumn()
{
    // The cast is null for a missing tab and for documents that aren't designs, so one test covers
    // both.
    if (auto design = qobject_cast<DesignWidget*>(window_.currentDocument()))
    {
        design->addColumn();
    }
}

// popup() returns at once, without waiting for a choice. The docks' toggle actions carry the
// choice out themselves.
void RibbonActions::selectVisibleDocks()
{
    windowsMenu_->popup(QCursor::pos());
}

// A choice made here arrives later through the menu's triggered signal.
void RibbonActions::openVisibilityControlMenu()
{
    visibilityMenu_->popup(QCursor::pos());
}

void RibbonActions::openWorkspaceMenu()
{
    workspaceMenu_->popup(QCursor::pos());
}

// ---- Following the current tab ----

void RibbonActions::updateMenuStrip()
{
    TabDocument* doc = window_.currentDocument();
    const unsigned int flags = doc ? doc->getFlags() : 0;
    const bool locked = doc && doc->isProtected();
    // A lock counts only for a document that supports protection: locked with support gives false,
    // locked without it still gives true. No document gives false.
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
    // Example: a hardware component shows VHDL, documentation and import; a hardware design shows
    // the first two. A system design shows the group with all three hidden, which leaves room for
    // generator plug-ins only.
    const bool vhdlVisible = isHWDesign || isHWComponent;
    actGenVHDL_->setVisible(vhdlVisible);
    actGenVHDL_->setEnabled(vhdlVisible && editable);
    actGenDocumentation_->setVisible(vhdlVisible);
    actGenDocumentation_->setEnabled(vhdlVisible && editable);
    actRunImport_->setVisible(isHWComponent);
    actRunImport_->setEnabled(isHWComponent && editable);
    // Belongs to the View group and is only shown or hidden here, so a locked hardware design can
    // still open its memory designer.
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
    // A document without an edit provider keeps the Edit group, but with Refresh alone. The
    // actions' own enabled state follows the undo history and not the lock; the lock disables the
    // group instead. The tool tips below depend on this split.
    actUndo_->setVisible(provider);
    actUndo_->setEnabled(provider && provider->canUndo());
    actRedo_->setVisible(provider);
    actRedo_->setEnabled(provider && provider->canRedo());

    const bool drawModes = flags & TabDocument::DrawModeSupport;
    RibbonGroup* diagram = groups_.value(tr("Diagram Tools"));
    diagram->setVisible(drawModes);
    diagram->setEnabled(drawModes && !locked);
    const unsigned int modes = doc ? doc->getSupportedDrawModes() : 0;
    // The draw modes are bits. With only MODE_SELECT and MODE_CONNECT supported, those two tools
    // are enabled and the other four are grey. The lock is left to the group above, so a tool's
    // own state tells whether the document supports it.
    actToolSelect_->setEnabled(modes & MODE_SELECT);
    actToolConnect_->setEnabled(modes & MODE_CONNECT);
    actToolInterface_->setEnabled(modes & MODE_INTERFACE);
    actToolDraft_->setEnabled(modes & MODE_DRAFT);
    actToolToggleOffPage_->setEnabled(modes & MODE_TOGGLE_OFFPAGE);
    actToolLabel_->setEnabled(modes & MODE_STICKY_NOTE);

    const bool protection = flags & TabDocument::ProtectionSupport;
    groups_.value(tr("Protection"))->setVisible(protection);
    // Must be read before setChecked() below. Going from a locked tab to one without protection
    // gives true before and false after, so the icon and text are switched back by hand;
    // setChecked() changes only the check mark.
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

    // Runs before the tool tips so that the loop below meets the generator actions, and their
    // visibility, as this call leaves them.
    generators_->updateGeneratorPluginActions();

    // False without a tab, although nothing is editable then: there is no lock to explain, and the
    // tool tips go back to the plain text.
    const bool lockedOut = doc && !editable;
    const QString toGenerate = tr("Unlock the document to generate");
    for (QAction* action : generation->actions())
    {
        // Tests visibility because the built-in actions are themselves disabled by the lock, so
        // isEnabled() couldn't tell a locked command from one that doesn't suit the tab.
        explainLock(action, lockedOut && action->isVisible(), toGenerate);
    }
    explainLock(actViewConfiguration_, lockedOut && actViewConfiguration_->isVisible(),
        tr("Unlock the document to configure its views"));
    const QString toEdit = tr("Unlock the document to edit");
    // The action stays enabled inside its disabled group when there is something to undo. Locked
    // with a history therefore gives the reason; locked with nothing to undo doesn't, as unlocking
    // wouldn't help.
    explainLock(actUndo_, lockedOut && actUndo_->isEnabled(), toEdit);
    explainLock(actRedo_, lockedOut && actRedo_->isEnabled(), toEdit);
    explainLock(actRefresh_, lockedOut, tr("Unlock the document to refresh it"));
    for (QAction* tool : modeActionGroup_->actions())
    {
        // Tools whose mode the document doesn't support are disabled themselves and get no reason,
        // since unlocking wouldn't make them usable.
        explainLock(tool, drawModes && locked && tool->isEnabled(), tr("Unlock the document to draw"));
    }
    explainLock(actAddColumn_, drawModes && locked, tr("Unlock the document to draw"));

    updateZoomTools();

    if (memoryDesign)
    {
        // Comes after the generator update, so the group ends up hidden for a memory design
        // whatever was set before.
        generation->setVisible(false);
        // The blockers last until the end of this block and cover the setChecked() calls below.
        // Without them, switching to a tab with other filter settings would emit toggled and run
        // the window's filter slots as if the user had pressed the buttons.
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
    // Outside the block above, so that leaving a memory design hides the group again.
    groups_.value(tr("Filtering Tools"))->setVisible(memoryDesign);
}

void RibbonActions::updateZoomTools()
{
    TabDocument* doc = window_.currentDocument();
    // When this is false, the comparisons below stop before they touch doc, which may be null.
    const bool zoom = doc && (doc->getFlags() & TabDocument::ZoomSupport);
    for (QAction* action : {actZoomIn_, actZoomOut_, actZoomOriginal_, actFitInView_})
    {
        action->setVisible(zoom);
    }
    // The limits are exclusive: at a level of 200 with a maximum of 200, 200 < 200 is false and
    // Zoom In turns off, while Zoom Out stays on as long as the level is above the minimum.
    actZoomIn_->setEnabled(zoom && doc->getZoomLevel() < doc->getMaxZoomLevel());
    actZoomOut_->setEnabled(zoom && doc->getZoomLevel() > doc->getMinZoomLevel());
    actZoomOriginal_->setEnabled(zoom);
    actFitInView_->setEnabled(zoom);
}

void RibbonActions::rebuildGeneratorPluginActions()
{
    generators_->rebuildGeneratorPluginActions();
    // The whole strip: besides the new actions, the group's visibility also depends on the tab's kind.
    updateMenuStrip();
}

void RibbonActions::drawModeChange(QAction* action)
{
    const QMap<QAction*, DrawMode> modes{{actToolSelect_, MODE_SELECT}, {actToolConnect_, MODE_CONNECT},
        {actToolInterface_, MODE_INTERFACE}, {actToolDraft_, MODE_DRAFT},
        {actToolToggleOffPage_, MODE_TOGGLE_OFFPAGE}, {actToolLabel_, MODE_STICKY_NOTE}};
    TabDocument* doc = window_.currentDocument();
    // An action outside the six tools is ignored; without this test, value() would hand the
    // document a default mode.
    if (doc && modes.contains(action))
    {
        doc->setMode(modes.value(action));
    }
}

// The way back from drawModeChange(): shows a mode that is already set. setChecked() doesn't emit
// the group's triggered signal, so the mode isn't sent to the document again.
void RibbonActions::onDrawModeChanged(DrawMode mode)
{
    TabDocument* doc = window_.currentDocument();
    if (doc && (doc->getFlags() & TabDocument::DrawModeSupport))
    {
        doc->setCursor(mode == MODE_SELECT ? Qt::ArrowCursor : Qt::CrossCursor);
    }
    actToolSelect_->setChecked(mode == MODE_SELECT);
    actToolConnect_->setChecked(mode == MODE_CONNECT);
    actToolInterface_->setChecked(mode == MODE_INTERFACE);
    actToolDraft_->setChecked(mode == MODE_DRAFT);
    actToolToggleOffPage_->setChecked(mode == MODE_TOGGLE_OFFPAGE);
    actToolLabel_->setChecked(mode == MODE_STICKY_NOTE);
}

// Moves only the check mark; the exclusive group unchecks the former tool. The document's mode is
// not touched, because triggered isn't emitted.
void RibbonActions::checkSelectTool()
{
    actToolSelect_->setChecked(true);
}

// Changes only the look of the action. The check mark and the document's lock are set elsewhere,
// so callers must keep them in agreement with the value passed.
void RibbonActions::onProtectionChanged(bool locked)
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

// Rebuilds the menu from scratch for the given document, which must not be null.
void RibbonActions::updateVisibilityControlMenu(TabDocument* document)
{
    visibilityMenu_->clear();
    // The entries are children of the group, so this deletes them. clear() has taken them out of
    // the menu first; it doesn't delete actions that belong to another parent.
    delete visibilityGroup_;
    visibilityGroup_ = new QActionGroup(&window_);
    // The entries are independent switches, so several may be checked at once, or none.
    visibilityGroup_->setExclusive(false);
    const QMap<QString, bool> controls = document->getVisibilityControls();
    // A QMap runs in key order, so the entries are sorted by their untranslated names, whatever
    // order the document added them in.
    for (auto i = controls.cbegin(); i != controls.cend(); ++i)
    {
        // With a QActionGroup as parent, the action joins that group by itself. The name is known
        // only at run time, so tr() looks it up then and shows it unchanged if there is no
        // translation.
        auto action = new QAction(tr(i.key().toUtf8().constData()), visibilityGroup_);
        action->setCheckable(true);
        // Set before the action enters the menu. The menu reports triggered and not toggled, so
        // filling in the state doesn't count as a choice by the user.
        action->setChecked(i.value());
        visibilityMenu_->addAction(action);
    }
}
