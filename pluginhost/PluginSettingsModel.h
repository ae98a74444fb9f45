#pragma once

#include <QtGlobal>

class QSettings;

// Loads, saves and checks the settings of one plug-in; the settings come positioned in the
// plug-in's own group.
class Q_DECL_EXPORT PluginSettingsModel
{
public:
    virtual ~PluginSettingsModel() = default;

    virtual void loadSettings(QSettings& settings) = 0;
    virtual void saveSettings(QSettings& settings) = 0;
    // False keeps the settings dialog from applying.
    virtual bool validateSettings() const = 0;
};
