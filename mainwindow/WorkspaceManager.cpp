/*
 * Keeps one wish per dock flag in visibilities_ and shows a dock only when that wish and the mask
 * of the current tab agree. Toggles record a wish through storeWindowVisibility(), loading a
 * workspace replaces the wishes of the docks in the key table, and updateWindows() applies them. A
 * workspace is a QSettings group below "Workspaces/", and loading and saving walk the same key
 * tables so that both sides agree. Functions that switch workspace save the old one while
 * currentWorkspace_ still names it, and change the name afterwards.
 */
#include "WorkspaceManager.h"

#include "DeleteWorkspaceDialog.h"
#include "DrawingBoard.h"
#include "MainWindow.h"
#include "NewWorkspaceDialog.h"
#include "RibbonActions.h"

#include <common/TabDocument.h>
#include <common/UserDialogs.h>
#include <componenteditor/ComponentEditor.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <library/VLNVDialer.h>

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>

namespace
{
// The docks offered while no tab is open, combined from the same flag bits as a tab's own mask.
const unsigned int NO_DOCUMENT_WINDOWS = OutputWindow | PreviewWindow | LibraryWindow | ContextHelpWindow;

// The workspace key of each dock flag, in the order a workspace is read.
struct VisibilityKey
{
    DockWindowFlag flag;
    const char* key;
    bool defaultValue;
};
// Loading and saving both walk this table. The default counts only when the key is absent from the
// group being loaded. Each flag listed here needs a dock in docks_, because loadWorkspace() uses
// the result of dock() directly.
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

QStringList hierarchyTexts()
{
    QStringList texts;
    // Relies on the hierarchy values running without gaps from FLAT up to HIERARCHY_COUNT, which
    // itself is not a hierarchy.
    for (int i = CorvenaAttribute::FLAT; i < CorvenaAttribute::HIERARCHY_COUNT; ++i)
    {
        texts.append(CorvenaAttribute::hierarchyToString(static_cast<CorvenaAttribute::ProductHierarchy>(i)));
    }
    return texts;
}

// The component-editor filter keys of a workspace group, relative to it.
QStringList componentEditorFilterKeys()
{
    // Hardware rows get one key per hierarchy, software rows just one: 2 hierarchies, 3 hardware
    // rows and 4 software rows would give 2 * 3 + 4 = 10 keys.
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
    // The pointers lead into the caller's object, so writing through them changes its options
    // directly, and the list must not outlive it. A key renamed here is no longer found in stored
    // workspaces, which then fall back to the default.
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
}

WorkspaceManager::WorkspaceManager(MainWindow& window, VLNVDialer& dialer, RibbonActions& actions,
    const QList<DockEntry>& docks)
    : window_(window),
      dialer_(dialer),
      actions_(actions),
      docks_(docks),
      currentWorkspace_(QStringLiteral("Default"))
{
}

QString WorkspaceManager::currentWorkspaceName() const { return currentWorkspace_; }

QDockWidget* WorkspaceManager::dock(DockWindowFlag flag) const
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

// Gives the recorded wish even when the current tab hides the dock; a flag without a record counts
// as not wanted.
bool WorkspaceManager::wantsVisible(DockWindowFlag flag) const
{
    return visibilities_.value(flag, false);
}

// ---- Docks that follow the current tab ----

unsigned int WorkspaceManager::currentWindowMask() const
{
    TabDocument* doc = window_.currentDocument();
    return doc ? doc->getSupportedWindows() : NO_DOCUMENT_WINDOWS;
}

// Ignores toggles of docks the current tab does not support. Hiding such a dock on a tab change
// also switches its toggle action off, and without this check that would erase the user's wish.
void WorkspaceManager::storeWindowVisibility(int flag, bool show)
{
    if (currentWindowMask() & static_cast<unsigned int>(flag))
    {
        visibilities_.insert(static_cast<unsigned int>(flag), show);
    }
}

// Takes an unsupported dock's entry out of the menus as well. For example, a wanted
// InterfaceWindow is hidden when the last tab closes, since the mask for no document lacks its
// flag; its wish stays true, so the next tab that supports it brings it back.
void WorkspaceManager::updateWindowVisibility(int flag, QDockWidget* dockWidget)
{
    const bool supported = currentWindowMask() & static_cast<unsigned int>(flag);
    dockWidget->toggleViewAction()->setVisible(supported);
    dockWidget->setVisible(supported && visibilities_.value(static_cast<unsigned int>(flag), false));
}

void WorkspaceManager::updateWindows()
{
    for (const DockEntry& entry : docks_)
    {
        updateWindowVisibility(entry.flag, entry.dock);
    }
}

void WorkspaceManager::connectVisibilityControls()
{
    for (const DockEntry& entry : docks_)
    {
        // The unique connection makes a repeated call harmless; otherwise each toggle would reach
        // the slot twice.
        QObject::connect(entry.dock->toggleViewAction(), &QAction::toggled, &window_, entry.slot,
            Qt::UniqueConnection);
    }
}

void WorkspaceManager::disconnectVisibilityControls()
{
    for (const DockEntry& entry : docks_)
    {
        // Names the same signal and slot as the connection, so other listeners of the toggle
        // action stay connected.
        QObject::disconnect(entry.dock->toggleViewAction(), &QAction::toggled, &window_, entry.slot);
    }
}

// ---- Workspaces ----

void WorkspaceManager::restoreSettings()
{
    QSettings settings;
    currentWorkspace_ = settings.value(QStringLiteral("Workspaces/CurrentWorkspace"), QStringLiteral("Default")).toString();
    // Loading also works for a group that does not exist yet: the defaults then fill the wishes,
    // and the result is false because there is no geometry.
    if (!loadWorkspace(currentWorkspace_))
    {
        window_.placeOnScreen();
    }

    settings.beginGroup(QStringLiteral("Workspaces"));
    // Loading writes nothing, so the check still sees the store as the last run left it.
    // "CurrentWorkspace" is a key and not a group, and does not count here.
    const bool firstStart = settings.childGroups().isEmpty();
    settings.endGroup();
    if (firstStart)
    {
        // The filters must reach the dialer before the workspaces are created, because
        // writeWorkspaceState() reads them back from it.
        dialer_.setFilters(Utils::FilterOptions());
        createWorkspace(QStringLiteral("Default"));
        createWorkspace(QStringLiteral("Design"));
    }
    updateWorkspaceMenu();
}

void WorkspaceManager::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("Workspaces/CurrentWorkspace"), currentWorkspace_);
    saveWorkspace(currentWorkspace_);
}

bool WorkspaceManager::loadWorkspace(const QString& name)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces/") + name);

    // Leaves a maximised or full-screen state first, so that the position applies to a normal
    // window; restoreGeometry() can bring a stored maximised state back.
    window_.setWindowState(Qt::WindowNoState);
    if (settings.contains(QStringLiteral("WindowPosition")))
    {
        window_.move(settings.value(QStringLiteral("WindowPosition")).toPoint());
    }
    const bool placed = settings.contains(QStringLiteral("Geometry"));
    if (placed)
    {
        // Comes after the move and so has the last word on the position; "WindowPosition" alone
        // decides only when no usable geometry is stored.
        window_.restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    }
    if (settings.contains(QStringLiteral("WindowState")))
    {
        // The 0 is the layout's version and must equal the one given to saveState(), or Qt rejects
        // the stored layout.
        window_.restoreState(settings.value(QStringLiteral("WindowState")).toByteArray(), 0);
    }

    // Read after restoreState(), which can show and hide docks and so set off their toggle slots;
    // the stored wishes then replace whatever those recorded.
    for (const VisibilityKey& key : VISIBILITY_KEYS)
    {
        const bool shown = settings.value(QLatin1String(key.key), key.defaultValue).toBool();
        visibilities_.insert(key.flag, shown);
        // The toggle must not write back through its slot while the table is being read.
        QAction* toggle = dock(key.flag)->toggleViewAction();
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(shown);
    }
    // The restored layout may show docks that the current tab does not support, so the mask is
    // applied once more.
    updateWindows();

    // Starting from fresh options gives a missing key its default instead of the value of the
    // workspace used before.
    Utils::FilterOptions options;
    settings.beginGroup(QStringLiteral("LibraryFilters"));
    for (const auto& flag : filterFlags(options))
    {
        *flag.second = settings.value(flag.first, *flag.second).toBool();
    }
    settings.endGroup();
    dialer_.setFilters(options);
    return placed;
}

// Writes relative to the group the caller has opened, which must be that of the workspace, and
// leaves the same group open on return.
void WorkspaceManager::writeWorkspaceState(QSettings& settings)
{
    Utils::FilterOptions options = dialer_.getFilters();
    settings.setValue(QStringLiteral("WindowState"), window_.saveState(0));
    settings.setValue(QStringLiteral("Geometry"), window_.saveGeometry());
    settings.setValue(QStringLiteral("WindowPosition"), window_.pos());
    for (const VisibilityKey& key : VISIBILITY_KEYS)
    {
        // Stores the wish rather than what is on screen, so a dock hidden only by the current tab
        // is still wanted after the next load.
        settings.setValue(QLatin1String(key.key), visibilities_.value(key.flag, false));
    }
    // AddressWindow has no dock and therefore no row in the table, so its key is written
    // separately.
    settings.setValue(QStringLiteral("AddressVisibility"), visibilities_.value(AddressWindow, false));
    settings.beginGroup(QStringLiteral("LibraryFilters"));
    for (const auto& flag : filterFlags(options))
    {
        settings.setValue(flag.first, *flag.second);
    }
    settings.endGroup();
}

// Leaves the group's component-editor filter keys alone, unlike createWorkspace().
void WorkspaceManager::saveWorkspace(const QString& name)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces/") + name);
    writeWorkspaceState(settings);
}

// Sets every component-editor filter to true, so calling it for an existing workspace would
// overwrite the filters stored there.
void WorkspaceManager::createWorkspace(const QString& name)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces/") + name);
    writeWorkspaceState(settings);
    for (const QString& key : componentEditorFilterKeys())
    {
        settings.setValue(key, true);
    }
}

// Must run while currentWorkspace_ still names the source; with both names equal it would copy the
// group onto itself. A filter missing in the source is stored as false.
void WorkspaceManager::copyComponentEditorFilters(const QString& name)
{
    QSettings settings;
    const QString from = QStringLiteral("Workspaces/") + currentWorkspace_ + QLatin1Char('/');
    const QString to = QStringLiteral("Workspaces/") + name + QLatin1Char('/');
    for (const QString& key : componentEditorFilterKeys())
    {
        settings.setValue(to + key, settings.value(from + key, false).toBool());
    }
}

void WorkspaceManager::updateWorkspaceMenu()
{
    QMenu* menu = actions_.workspaceMenu();
    menu->clear();
    auto group = new QActionGroup(menu);
    group->setExclusive(true);

    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces"));
    for (const QString& name : settings.childGroups())
    {
        QAction* action = menu->addAction(name);
        action->setCheckable(true);
        action->setChecked(name == currentWorkspace_);
        group->addAction(action);
    }
    settings.endGroup();
    // Only the workspace names belong to the group, so the two entries added below never arrive
    // here as a workspace name.
    QObject::connect(group, &QActionGroup::triggered, &window_, &MainWindow::onWorkspaceChanged);

    menu->addSeparator();
    menu->addAction(tr("New Workspace..."), &window_, &MainWindow::onNewWorkspace);
    menu->addAction(tr("Delete Workspace..."), &window_, &MainWindow::onDeleteWorkspace);
    actions_.workspacesAction()->setText(currentWorkspace_);
}

void WorkspaceManager::onWorkspaceChanged(QAction* action)
{
    // Has to come before the name changes, or the old layout would be stored under the new
    // workspace.
    saveWorkspace(currentWorkspace_);
    // The action's text serves as the group name, just as updateWorkspaceMenu() took it from the
    // settings. The exclusive group moves the check mark, so the menu is not rebuilt.
    currentWorkspace_ = action->text();
    QSettings settings;
    settings.setValue(QStringLiteral("Workspaces/CurrentWorkspace"), currentWorkspace_);
    loadWorkspace(currentWorkspace_);
    actions_.workspacesAction()->setText(currentWorkspace_);
    window_.drawingBoard()->applySettingsToDocuments();
}

void WorkspaceManager::onNewWorkspace()
{
    NewWorkspaceDialog dialog(&window_);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }
    const QString name = dialog.getName();
    saveWorkspace(currentWorkspace_);
    createWorkspace(name);
    // Replaces the filters that createWorkspace() has just set to true with those of the workspace
    // being left.
    copyComponentEditorFilters(name);
    saveWorkspace(name);
    // No load follows, because the new group was written from the state the window already has.
    currentWorkspace_ = name;
    QSettings settings;
    settings.setValue(QStringLiteral("Workspaces/CurrentWorkspace"), currentWorkspace_);
    updateWorkspaceMenu();
}

void WorkspaceManager::onDeleteWorkspace()
{
    DeleteWorkspaceDialog dialog(&window_);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Workspaces"));
    for (const QString& name : settings.childGroups())
    {
        // The default workspace and the one in use are not offered, so currentWorkspace_ keeps
        // naming an existing group.
        if (name != QLatin1String("Default") && name != currentWorkspace_)
        {
            dialog.addWorkspaceName(name);
        }
    }
    // The check for an empty name matters: remove() with an empty key deletes everything in the
    // open group, which here means all workspaces.
    if (UserDialogs::instance().runDialog(dialog) == QDialog::Accepted && !dialog.getName().isEmpty())
    {
        settings.remove(dialog.getName());
        settings.endGroup();
        settings.sync();
        updateWorkspaceMenu();
    }
}
