#include "ComponentWizard.h"

#include <common/UserDialogs.h>

#include <QCoreApplication>

ComponentWizard::ComponentWizard(QSharedPointer<Component> component, const QString& basePath,
    const PluginManager& pluginManager, LibraryInterface* handler, QWidget* parent)
    : QWizard(parent),
      component_(component),
      basePath_(basePath),
      pluginManager_(pluginManager),
      handler_(handler)
{
    setWindowTitle(tr("Component wizard"));
}

QSharedPointer<Component> ComponentWizard::getComponent() const
{
    return component_;
}

int ComponentWizard::exec()
{
    UserDialogs::instance().showMessage({QMessageBox::Information, QCoreApplication::applicationName(),
        tr("The component wizard is not available in this version."), QString(), QMessageBox::Ok,
        QMessageBox::NoButton, parentWidget()});
    reject();
    return result();
}
