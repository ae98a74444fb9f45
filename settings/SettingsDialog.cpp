#include "SettingsDialog.h"

#include <common/UserDialogs.h>

#include <QCoreApplication>

SettingsDialog::SettingsDialog(PluginManager& pluginMgr, QWidget* parent)
    : PropertyPageDialog(QSize(24, 24), VIEW_LIST, APPLY_ALL, parent),
      pluginMgr_(pluginMgr)
{
    setWindowTitle(tr("Settings"));
}

int SettingsDialog::exec()
{
    UserDialogs::instance().showMessage({QMessageBox::Information, QCoreApplication::applicationName(),
        tr("The settings dialog is not available in this version."), QString(), QMessageBox::Ok,
        QMessageBox::NoButton, parentWidget()});
    reject();
    return result();
}
