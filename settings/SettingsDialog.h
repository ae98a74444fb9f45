#pragma once

#include <common/PropertyPageDialog.h>

class PluginManager;

// The dialog of the program's settings. Its pages come with a later version; until then it
// says so and is rejected at once when run.
class SettingsDialog : public PropertyPageDialog
{
    Q_OBJECT

public:
    SettingsDialog(PluginManager& pluginMgr, QWidget* parent);

public slots:
    int exec() override;

private:
    PluginManager& pluginMgr_;
};
