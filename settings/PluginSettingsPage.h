#pragma once

#include "SettingsPage.h"

#include <pluginhost/PluginManager.h>

class DirectoryListSelector;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The folders searched for plug-ins and the plug-ins found there, by kind, each switched on or
// off, with its information and its own settings. The page loads the listed folders into a
// manager of its own, so that a folder change shows at once.
class PluginSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    // The item roles: the plug-in, and the index of its entries in both stacks.
    enum Role { PLUGIN_ROLE = Qt::UserRole, STACK_INDEX_ROLE = Qt::UserRole + 1 };

    PluginSettingsPage(QSettings& settings, PluginManager& pluginMgr, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

    DirectoryListSelector* directorySelector() const;
    QTreeWidget* pluginTree() const;

public slots:
    void onTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onDirectoriesChanged();

private:
    void updatePluginTree(bool announceNew);
    void clearStacks();
    QTreeWidgetItem* createKindItem(const QString& text, const QString& iconPath);
    QTreeWidgetItem* kindItemOf(IPlugin* plugin) const;
    QList<QTreeWidgetItem*> pluginItems() const;

    PluginManager& pluginMgr_;
    PluginManager pagePlugins_;
    DirectoryListSelector* directorySelector_;
    QTreeWidget* pluginTree_;
    QStackedWidget* settingsStack_;
    QStackedWidget* infoStack_;
    QTreeWidgetItem* generatorItem_ = nullptr;
    QTreeWidgetItem* analyzerItem_ = nullptr;
    QTreeWidgetItem* importItem_ = nullptr;
    bool directoriesChanged_ = false;
};
