#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class IPlugin;

// The loaded plug-ins in load order. The Qt plug-in loader owns the instances and keeps them
// until the program ends; the manager only lists them.
class PluginManager
{
public:
    // Replaces the list with the plug-ins found in the folders; a relative folder lies in the
    // program's folder. The first file of a name and version wins.
    void loadPlugins(const QStringList& pluginPaths);

    // For tests only: lists a plug-in object that no folder holds (not owned), after those loaded.
    void registerPluginForTests(IPlugin* plugin);

    QList<IPlugin*> getAllPlugins() const;
    // The plug-ins whose "Active" setting is true, read anew at every call.
    QList<IPlugin*> getActivePlugins() const;

    // The plug-in's group below "PluginSettings": its name, white space simplified and the
    // remaining spaces as "_".
    static QString settingsGroup(const IPlugin* plugin);

private:
    bool isLoaded(const IPlugin* plugin) const;

    QList<IPlugin*> plugins_;
};
