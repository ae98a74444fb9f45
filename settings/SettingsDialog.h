#pragma once

#include <common/PropertyPageDialog.h>

#include <QSettings>

class PluginManager;

// The program's settings in seven pages. Every page reads the settings when the dialog is
// built; nothing is stored until every page has validated on OK.
class SettingsDialog : public PropertyPageDialog
{
    Q_OBJECT

public:
    SettingsDialog(PluginManager& pluginMgr, QWidget* parent);

private:
    QSettings settings_;
};
