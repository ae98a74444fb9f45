/*
 * Embeds the port map editor in the wizard and ties Next to the validity of the interface. The
 * constructor gives the tab its fixed inputs, while initializePage() supplies the abstraction
 * definition and mode, which earlier pages may have changed. Each content change in the tab makes
 * the wizard ask isComplete() again.
 */
#include "BusInterfaceWizardPortMapPage.h"

#include <common/UserDialogs.h>
#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <expressions/ComponentParameterFinder.h>

#include <QVBoxLayout>

// The validator must not be null: its port map validator is fetched while the tab is being built.
BusInterfaceWizardPortMapPage::BusInterfaceWizardPortMapPage(QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, LibraryInterface* library, const QStringList& portNames,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ComponentParameterFinder> parameterFinder, QSharedPointer<BusInterfaceValidator> validator,
    QWidget* parent) :
    QWizardPage(parent),
    busInterface_(busInterface),
    validator_(validator),
    portMapTab_(new BusInterfacePortMapTab(library, component, busInterface, expressionParser, expressionFormatter,
        parameterFinder, validator->getPortMapValidator(), this))
{
    setTitle(tr("Port Maps"));
    // The wizard builds its pages at once, so this is the name the caller gave.
    setSubTitle(tr("Create port maps for interface %1.").arg(busInterface->name()));
    setFinalPage(false);

    // The tab gets the ports chosen for the wizard, and this list is set once, not on each visit.
    portMapTab_->setPhysicalPorts(portNames);

    connect(portMapTab_, &BusInterfacePortMapTab::errorMessage,
        this, &BusInterfaceWizardPortMapPage::showErrorMessage, Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::contentChanged,
        this, &BusInterfaceWizardPortMapPage::completeChanged, Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portMapTab_);
}

void BusInterfaceWizardPortMapPage::initializePage()
{
    // Without a reference this stays a default VLNV, which is still handed over so that the tab
    // does not keep the definition from an earlier visit.
    VLNV abstraction;
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface_->getAbstractionTypes();
    if (abstractions && !abstractions->isEmpty() && abstractions->first()->getAbstractionRef())
    {
        abstraction = *abstractions->first()->getAbstractionRef();
    }
    // The definition and mode are set before refresh(), so that the tab redraws with the current
    // ones.
    portMapTab_->setAbstractionDefinition(abstraction, busInterface_->getInterfaceMode());
    portMapTab_->refresh();
}

// The check covers the interface as a whole, so a fault outside the port maps also holds Next
// back.
bool BusInterfaceWizardPortMapPage::isComplete() const
{
    return validator_->validate(busInterface_);
}

BusInterfacePortMapTab* BusInterfaceWizardPortMapPage::portMapTab() const
{
    return portMapTab_;
}

// Messages raised inside the tab are shown as a warning with this page as the parent.
void BusInterfaceWizardPortMapPage::showErrorMessage(const QString& message)
{
    UserDialogs::instance().showMessage(
        {QMessageBox::Warning, tr("Warning"), message, QString(), QMessageBox::Ok, QMessageBox::NoButton, this, QString(), {}});
}
