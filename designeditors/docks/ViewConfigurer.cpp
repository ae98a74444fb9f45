#include "ViewConfigurer.h"

#include <common/UserDialogs.h>

#include <QCoreApplication>

ViewConfigurer::ViewConfigurer(QSharedPointer<Component> component, QSharedPointer<Design> design,
    QSharedPointer<DesignConfiguration> configuration, LibraryInterface* library, const QString& openViewName,
    QWidget* parent)
    : QDialog(parent),
      component_(component),
      design_(design),
      configuration_(configuration),
      library_(library),
      openViewName_(openViewName)
{
    setWindowTitle(tr("View configuration"));
}

int ViewConfigurer::exec()
{
    UserDialogs::instance().showMessage({QMessageBox::Information, QCoreApplication::applicationName(),
        tr("Configuring the views of instances is not available in this version."), QString(), QMessageBox::Ok,
        QMessageBox::NoButton, parentWidget()});
    reject();
    return result();
}
