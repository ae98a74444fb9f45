/*
 * Lists the plug-ins found in the chosen folders as a tree of three kinds, with the settings and
 * general information of the selected one in two stacks below. updatePluginTree() rebuilds the
 * tree and both stacks together, at the start and after each change of the folders. Each tree item
 * carries its stack index, and a plug-in's item also its plug-in pointer, on which selection,
 * validate() and apply() rely. The tree shows what pagePlugins_ has loaded; pluginMgr_ is given
 * the folders only in apply().
 */
#include "PluginSettingsPage.h"

#include <common/DirectoryListSelector.h>
#include <common/UserDialogs.h>
#include <pluginhost/IGeneratorPlugin.h>
#include <pluginhost/ISourceAnalyzerPlugin.h>
#include <pluginhost/ImportPlugin.h>
#include <pluginhost/NewPluginsDialog.h>
#include <pluginhost/PluginInfoWidget.h>
#include <pluginhost/PluginSettingsModel.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
const QString PLUGINS_PATH_KEY = QStringLiteral("Platform/PluginsPath");
const QString PLUGIN_SETTINGS_GROUP = QStringLiteral("PluginSettings");
const QString ACTIVE_KEY = QStringLiteral("Active");

QStringList storedFolders(QSettings& settings)
{
    // Without a stored value the one folder "Plugins" is used.
    return settings.value(PLUGINS_PATH_KEY, QStringList{QStringLiteral("Plugins")}).toStringList();
}

QGroupBox* groupOf(const QString& title, QWidget* content, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    // The layout moves the content into the group box, which becomes its parent in place of the
    // page.
    layout->addWidget(content);
    return group;
}

// Shows the wait cursor for as long as the object lives. Override cursors form a stack, so each
// set needs its restore, and the destructor sees to that on every way out of the scope.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}

PluginSettingsPage::PluginSettingsPage(QSettings& settings, PluginManager& pluginMgr, QWidget* parent)
    : SettingsPage(settings, parent),
      pluginMgr_(pluginMgr),
      directorySelector_(new DirectoryListSelector(QCoreApplication::applicationDirPath(), storedFolders(settings),
          this)),
      pluginTree_(new QTreeWidget(this)),
      settingsStack_(new QStackedWidget(this)),
      infoStack_(new QStackedWidget(this))
{
    directorySelector_->addPersistentDirectory(QStringLiteral("Plugins"));
    directorySelector_->addPersistentDirectory(QStringLiteral("plugins"));
    directorySelector_->setMinimumSize(240, 120);
    pluginTree_->setHeaderHidden(true);
    pluginTree_->setColumnCount(1);

    QGroupBox* infoGroup = groupOf(tr("Plugin general information"), infoStack_, this);
    infoGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    QGroupBox* settingsGroup = groupOf(tr("Plugin settings"), settingsStack_, this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Plugin directories:"), this), 0, 0);
    layout->addWidget(new QLabel(tr("Available plugins:"), this), 0, 1);
    layout->addWidget(directorySelector_, 1, 0);
    layout->addWidget(pluginTree_, 1, 1);
    layout->addWidget(infoGroup, 2, 0, 1, 2);
    layout->addWidget(settingsGroup, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // The first filling announces nothing, as every plug-in would count as new. It also runs
    // before the signals are connected, so it does not set off the slots below.
    updatePluginTree(false);

    connect(directorySelector_, &DirectoryListSelector::contentChanged, this,
        &PluginSettingsPage::onDirectoriesChanged, Qt::UniqueConnection);
    connect(pluginTree_, &QTreeWidget::currentItemChanged, this, &PluginSettingsPage::onTreeItemChanged);
}

DirectoryListSelector* PluginSettingsPage::directorySelector() const
{
    return directorySelector_;
}

QTreeWidget* PluginSettingsPage::pluginTree() const
{
    return pluginTree_;
}

void PluginSettingsPage::onTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    // The current item is null when the tree is cleared; index 0 then shows the placeholders.
    const int index = current ? current->data(0, STACK_INDEX_ROLE).toInt() : 0;
    settingsStack_->setCurrentIndex(index);
    infoStack_->setCurrentIndex(index);
}

void PluginSettingsPage::onDirectoriesChanged()
{
    directoriesChanged_ = true;
    updatePluginTree(true);
}

// The widgets of the plug-ins shown before go with them; entry 0 of each stack is an empty
// placeholder, shown for the kind items.
void PluginSettingsPage::clearStacks()
{
    for (QStackedWidget* stack : {settingsStack_, infoStack_})
    {
        while (stack->count() > 0)
        {
            // removeWidget() only takes the widget out of the stack, so it has to be deleted
            // separately. That includes widgets obtained from getSettingsWidget(), which means
            // that a plug-in must be able to give a living widget again at the next rebuild.
            QWidget* widget = stack->widget(0);
            stack->removeWidget(widget);
            delete widget;
        }
    }
    settingsStack_->addWidget(new QWidget(settingsStack_));
    infoStack_->addWidget(new PluginInfoWidget(nullptr, infoStack_));
}

QTreeWidgetItem* PluginSettingsPage::createKindItem(const QString& text, const QString& iconPath)
{
    auto* item = new QTreeWidgetItem(pluginTree_, QStringList(text));
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setIcon(0, QIcon(iconPath));
    // Kind items carry no plug-in, so they point to the placeholder.
    item->setData(0, STACK_INDEX_ROLE, 0);
    return item;
}

QTreeWidgetItem* PluginSettingsPage::kindItemOf(IPlugin* plugin) const
{
    // The first match decides: a plug-in that is both a generator and an importer is listed under
    // the generators.
    if (dynamic_cast<IGeneratorPlugin*>(plugin))
    {
        return generatorItem_;
    }
    if (dynamic_cast<ISourceAnalyzerPlugin*>(plugin))
    {
        return analyzerItem_;
    }
    if (dynamic_cast<ImportPlugin*>(plugin))
    {
        return importItem_;
    }
    return nullptr;
}

// Rebuilds the tree and the stacks from the folders now selected. With announceNew, the plug-ins
// that were not loaded before are shown in a dialog at the end.
void PluginSettingsPage::updatePluginTree(bool announceNew)
{
    WaitCursor wait;
    // The list has to be taken before loadPlugins(), to tell the new plug-ins from the old.
    const QList<IPlugin*> shownBefore = pagePlugins_.getAllPlugins();

    // The stacks come first, so that a change of the current item during the clearing of the tree
    // already finds entry 0 in each.
    clearStacks();
    pluginTree_->clear();
    // Clearing the tree has deleted the former kind items, so all three pointers must be set anew
    // before kindItemOf() is used.
    generatorItem_ = createKindItem(tr("Generators"), QStringLiteral(":icons/common/graphics/plugin-generator.png"));
    analyzerItem_ = createKindItem(tr("Source Analyzers"),
        QStringLiteral(":icons/common/graphics/plugin-source_analyzer.png"));
    importItem_ = createKindItem(tr("Import Plugins"), QStringLiteral(":icons/common/graphics/import.png"));

    pagePlugins_.loadPlugins(directorySelector_->getDirectories());

    QList<IPlugin*> newPlugins;
    settings().beginGroup(PLUGIN_SETTINGS_GROUP);
    for (IPlugin* plugin : pagePlugins_.getAllPlugins())
    {
        // All the system's plug-ins are of the three kinds; another one is not listed.
        QTreeWidgetItem* kind = kindItemOf(plugin);
        // This leaves the loop body before the plug-in's group is opened, which keeps beginGroup()
        // and endGroup() in balance.
        if (!kind)
        {
            continue;
        }
        settings().beginGroup(PluginManager::settingsGroup(plugin));
        auto* item = new QTreeWidgetItem(kind, QStringList(plugin->getName() + QStringLiteral(" (") +
            plugin->getVersion() + QLatin1Char(')')));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A plug-in with nothing stored yet counts as active.
        item->setCheckState(0, settings().value(ACTIVE_KEY, true).toBool() ? Qt::Checked : Qt::Unchecked);
        item->setData(0, PLUGIN_ROLE, QVariant::fromValue(plugin));
        // The count before the widget is added is the index it will get: 1 for the first plug-in,
        // after the placeholder at 0. One number serves both stacks because each plug-in adds
        // exactly one widget to each.
        item->setData(0, STACK_INDEX_ROLE, settingsStack_->count());
        settings().endGroup();

        QWidget* pluginSettings = plugin->getSettingsWidget();
        // A plug-in without a settings widget gets an empty one; leaving it out would shift the
        // later indexes of this stack against the other.
        settingsStack_->addWidget(pluginSettings ? pluginSettings : new QWidget(settingsStack_));
        infoStack_->addWidget(new PluginInfoWidget(plugin, infoStack_));
        if (auto* generator = dynamic_cast<IGeneratorPlugin*>(plugin))
        {
            item->setIcon(0, generator->getIcon());
        }
        // Plug-ins are compared by pointer, so one loaded earlier counts as known only if it is
        // still the same object.
        if (announceNew && !shownBefore.contains(plugin))
        {
            newPlugins.append(plugin);
        }
    }
    settings().endGroup();
    pluginTree_->expandAll();

    // By now the settings group is closed and the tree complete, so the dialog opens over a
    // finished page.
    if (!newPlugins.isEmpty())
    {
        NewPluginsDialog dialog(this);
        dialog.addPlugins(newPlugins);
        UserDialogs::instance().runDialog(dialog);
    }
}

QList<QTreeWidgetItem*> PluginSettingsPage::pluginItems() const
{
    QList<QTreeWidgetItem*> items;
    for (int kind = 0; kind < pluginTree_->topLevelItemCount(); ++kind)
    {
        // The tree has two levels, kinds and plug-ins, and only the children are collected.
        QTreeWidgetItem* kindItem = pluginTree_->topLevelItem(kind);
        for (int child = 0; child < kindItem->childCount(); ++child)
        {
            items.append(kindItem->child(child));
        }
    }
    return items;
}

bool PluginSettingsPage::validate()
{
    for (QTreeWidgetItem* item : pluginItems())
    {
        auto* plugin = item->data(0, PLUGIN_ROLE).value<IPlugin*>();
        PluginSettingsModel* model = plugin ? plugin->getSettingsModel() : nullptr;
        // Plug-ins without a settings model pass. The check does not look at the check box, so an
        // inactive plug-in can also hold up the page, and the first failure ends the search.
        if (model && !model->validateSettings())
        {
            return false;
        }
    }
    return true;
}

void PluginSettingsPage::apply()
{
    // A stored list of several folders reads as no single text: it is stored again too.
    if (directoriesChanged_ || settings().value(PLUGINS_PATH_KEY).toString().isEmpty())
    {
        const QStringList folders = directorySelector_->getDirectories();
        // This is written before the group below is opened, since inside it the key would land
        // under "PluginSettings".
        settings().setValue(PLUGINS_PATH_KEY, folders);
        pluginMgr_.loadPlugins(folders);
    }

    settings().beginGroup(PLUGIN_SETTINGS_GROUP);
    for (QTreeWidgetItem* item : pluginItems())
    {
        // The pointer needs no test here: pluginItems() returns children only, and
        // updatePluginTree() stores a plug-in in each of them.
        auto* plugin = item->data(0, PLUGIN_ROLE).value<IPlugin*>();
        settings().beginGroup(PluginManager::settingsGroup(plugin));
        settings().setValue(ACTIVE_KEY, item->checkState(0) == Qt::Checked);
        if (PluginSettingsModel* model = plugin->getSettingsModel())
        {
            // The model writes while the plug-in's own group is open, so its keys are relative to
            // that group and lie beside "Active".
            model->saveSettings(settings());
        }
        settings().endGroup();
    }
    settings().endGroup();
}
