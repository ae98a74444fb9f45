#include "SettingsDialog.h"

#include "CodeEditorSettingsPage.h"
#include "ComponentEditorSettingsPage.h"
#include "CvEnvVariableSettingsPage.h"
#include "FileTypeSettingsPage.h"
#include "GeneralSettingsPage.h"
#include "NamingPolicySettingsPage.h"
#include "PluginSettingsPage.h"

#include <pluginhost/PluginManager.h>

SettingsDialog::SettingsDialog(PluginManager& pluginMgr, QWidget* parent)
    : PropertyPageDialog(QSize(24, 24), VIEW_LIST, APPLY_ALL, parent)
{
    setWindowTitle(tr("Settings"));

    addPage(QIcon(QStringLiteral(":icons/common/graphics/settings-general.png")), tr("General"),
        new GeneralSettingsPage(settings_, this));
    addPage(QIcon(QStringLiteral(":icons/common/graphics/naming-policy.png")), tr("Naming Policies"),
        new NamingPolicySettingsPage(settings_, this));
    addPage(QIcon(QStringLiteral(":icons/common/graphics/settings-code_editor.png")), tr("Code Editor"),
        new CodeEditorSettingsPage(settings_, this));
    addPage(QIcon(QStringLiteral(":icons/common/graphics/visibility.png")), tr("Component Editor Visibilities"),
        new ComponentEditorSettingsPage(settings_, this));
    addPage(QIcon(QStringLiteral(":icons/common/graphics/settings-file_types.png")), tr("File Types"),
        new FileTypeSettingsPage(settings_, this));
    addPage(QIcon(QStringLiteral(":icons/common/graphics/settings-plugins.png")), tr("Plugins"),
        new PluginSettingsPage(settings_, pluginMgr, this));
    addPage(QIcon(QStringLiteral(":icons/common/graphics/settings-environment_vars.png")),
        tr("Environment variables"), new CvEnvVariableSettingsPage(settings_, pluginMgr.getActivePlugins(), this));
    finalizePages();

    resize(sizeHint().width(), minimumHeight());
}
