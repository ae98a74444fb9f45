#include "ImportWizard.h"

#include <common/UserDialogs.h>

#include <QCoreApplication>

ImportWizard::ImportWizard(QSharedPointer<Component> component, const PluginManager& pluginManager,
    LibraryInterface* handler, QWidget* parent)
    : QWizard(parent),
      component_(component),
      pluginManager_(pluginManager),
      handler_(handler)
{
    setWindowTitle(tr("Import wizard"));
}

QSharedPointer<Component> ImportWizard::getComponent() const
{
    return component_;
}

int ImportWizard::exec()
{
    UserDialogs::instance().showMessage({QMessageBox::Information, QCoreApplication::applicationName(),
        tr("Importing files into a component is not available in this version."), QString(), QMessageBox::Ok,
        QMessageBox::NoButton, parentWidget()});
    reject();
    return result();
}
