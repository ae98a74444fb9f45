#pragma once

#include <common/DockWindowFlag.h>

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

class MainWindow;
class QAction;
class QDockWidget;
class QSettings;
class RibbonActions;
class VLNVDialer;

// The main window's docks and workspaces: which docks the user wants to see, showing those the
// current tab supports, and storing that together with the window's layout and the library
// filters under a workspace's name.
class WorkspaceManager
{
    // Its texts translate in the window's context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    struct DockEntry
    {
        DockWindowFlag flag;
        QDockWidget* dock;
        // The window's slot that records the dock's toggle.
        void (MainWindow::*slot)(bool);
    };

    // The docks in the order they follow the current tab. The workspace menu and its action are
    // taken from the ribbon actions once these have been set up.
    WorkspaceManager(MainWindow& window, VLNVDialer& dialer, RibbonActions& actions, const QList<DockEntry>& docks);

    QString currentWorkspaceName() const;
    // The dock of a flag; null for AddressWindow, which has none.
    QDockWidget* dock(DockWindowFlag flag) const;
    bool wantsVisible(DockWindowFlag flag) const;

    // A workspace without a stored geometry leaves the window where the program first puts it.
    void restoreSettings();
    void saveSettings();

    void updateWindows();
    void storeWindowVisibility(int flag, bool show);
    void connectVisibilityControls();
    void disconnectVisibilityControls();

    void onWorkspaceChanged(QAction* action);
    void onNewWorkspace();
    void onDeleteWorkspace();

private:
    // True when the workspace holds a stored geometry.
    bool loadWorkspace(const QString& name);
    void saveWorkspace(const QString& name);
    void createWorkspace(const QString& name);
    void copyComponentEditorFilters(const QString& name);
    void updateWorkspaceMenu();
    void writeWorkspaceState(QSettings& settings);

    void updateWindowVisibility(int flag, QDockWidget* dock);
    unsigned int currentWindowMask() const;

    MainWindow& window_;
    VLNVDialer& dialer_;
    RibbonActions& actions_;
    const QList<DockEntry> docks_;
    QMap<unsigned int, bool> visibilities_;
    QString currentWorkspace_;
};
