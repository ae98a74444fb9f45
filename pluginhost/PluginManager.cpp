/*
 * Finds Qt plug-ins in folders, restores their settings and lists them as all or active.
 * loadPlugins refills the shared list, which the queries then read. Settings lie under
 * PluginSettings in a group named after the plug-in, so two versions of one plug-in share a group.
 */
#include "PluginManager.h"

#include "IPlugin.h"
#include "PluginSettingsModel.h"

#include <docmodel/common/XmlUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSettings>

namespace
{
const QString SETTINGS_GROUP = QStringLiteral("PluginSettings");

QString absoluteFolder(const QString& path)
{
    if (QFileInfo(path).isRelative())
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + path;
    }
    return path;
}
}

void PluginManager::loadPlugins(const QStringList& pluginPaths)
{
    QSettings settings;
    settings.beginGroup(SETTINGS_GROUP);
    plugins_.clear();

    for (const QString& path : pluginPaths)
    {
        const QDir folder(absoluteFolder(path));
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        {
            QPluginLoader loader(file.absoluteFilePath());
            // Bound lazily, a module built against other exports would load and then end the
            // program the first time it calls a missing symbol; resolved now, it fails to load.
            loader.setLoadHints(loader.loadHints() | QLibrary::ResolveAllSymbolsHint);
            // A file that is no loadable Qt plug-in yields a null instance, and the cast passes
            // null on. Other files in the folder are thus skipped without an error.
            IPlugin* plugin = qobject_cast<IPlugin*>(loader.instance());
            if (!plugin || isLoaded(plugin))
            {
                continue;
            }

            // Appending before the next file is examined is what lets isLoaded catch a duplicate
            // within the same scan, across folders too.
            plugins_.append(plugin);
            settings.beginGroup(settingsGroup(plugin));
            if (PluginSettingsModel* model = plugin->getSettingsModel())
            {
                model->loadSettings(settings);
            }
            // Leaves the plug-in's group again; otherwise the next plug-in's group would be nested
            // inside it.
            settings.endGroup();
        }
    }
    settings.endGroup();
}

void PluginManager::registerPluginForTests(IPlugin* plugin)
{
    if (plugin)
    {
        plugins_.append(plugin);
    }
}

QList<IPlugin*> PluginManager::getAllPlugins() const
{
    return plugins_;
}

QList<IPlugin*> PluginManager::getActivePlugins() const
{
    QSettings settings;
    QList<IPlugin*> active;
    for (IPlugin* plugin : plugins_)
    {
        const QString key = SETTINGS_GROUP + QLatin1Char('/') + settingsGroup(plugin) + QStringLiteral("/Active");
        // A missing entry counts as true, so a newly found plug-in is active until its setting
        // says otherwise.
        if (settings.value(key, true).toBool())
        {
            active.append(plugin);
        }
    }
    return active;
}

QString PluginManager::settingsGroup(const IPlugin* plugin)
{
    return XmlUtils::removeWhiteSpace(plugin->getName());
}

bool PluginManager::isLoaded(const IPlugin* plugin) const
{
    for (const IPlugin* loaded : plugins_)
    {
        // Both must match: version 1.1 is listed beside version 1.0 of the same name.
        if (loaded->getName() == plugin->getName() && loaded->getVersion() == plugin->getVersion())
        {
            return true;
        }
    }
    return false;
}
