/*
 * Lets the user edit the interface through an embedded tab and decides when Next is enabled. The
 * tab and the page share one interface object, so isComplete() inspects that object rather than
 * the widgets. The tab's reference signals are passed on unchanged as the page's own.
 */
#include "BusInterfaceWizardGeneralOptionsPage.h"

#include <componenteditor/busInterfaces/BusIfGeneralTab.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>

#include <QVBoxLayout>

BusInterfaceWizardGeneralOptionsPage::BusInterfaceWizardGeneralOptionsPage(QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, LibraryInterface* library, bool definitionsEditable,
    QSharedPointer<ComponentParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, QWidget* parent) :
    QWizardPage(parent),
    component_(component),
    busInterface_(busInterface),
    library_(library),
    generalTab_(new BusIfGeneralTab(library, busInterface, component, parameterFinder, expressionFormatter,
        expressionParser, this, parent))
{
    setTitle(tr("Bus interface general options"));
    setSubTitle(tr("Setup the general options for the bus interface."));
    setFinalPage(false);

    generalTab_->setAbstractionMandatory(true);
    generalTab_->setDefinitionsEditable(definitionsEditable);

    // QWizard asks isComplete() again only when completeChanged is emitted; without this
    // connection, Next would not follow the user's edits.
    connect(generalTab_, &BusIfGeneralTab::contentChanged, this, &BusInterfaceWizardGeneralOptionsPage::completeChanged,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::increaseReferences,
        this, &BusInterfaceWizardGeneralOptionsPage::increaseReferences, Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::decreaseReferences,
        this, &BusInterfaceWizardGeneralOptionsPage::decreaseReferences, Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(generalTab_);
}

void BusInterfaceWizardGeneralOptionsPage::initializePage()
{
    generalTab_->refresh();
}

// The tests run from missing basics to library lookups. INTERFACE_MODE_COUNT counts as no mode
// chosen, and a null library keeps the page incomplete.
bool BusInterfaceWizardGeneralOptionsPage::isComplete() const
{
    if (nameTakenByAnother())
    {
        return false;
    }
    if (busInterface_->name().isEmpty() || busInterface_->getInterfaceMode() == General::INTERFACE_MODE_COUNT
        || !library_ || !library_->contains(busInterface_->getBusType()))
    {
        return false;
    }
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface_->getAbstractionTypes();
    if (!abstractions || abstractions->isEmpty() || !abstractions->first()->getAbstractionRef())
    {
        return false;
    }
    // Reading the first element relies on the null and empty checks above.
    const VLNV abstraction = *abstractions->first()->getAbstractionRef();
    return abstraction.isValid() && library_->contains(abstraction);
}

// The interface being edited may already be in the component's list, so it is skipped by pointer;
// otherwise its own name would count as taken. The comparison is case-sensitive.
bool BusInterfaceWizardGeneralOptionsPage::nameTakenByAnother() const
{
    for (const QSharedPointer<BusInterface>& other : *component_->getBusInterfaces())
    {
        if (other != busInterface_ && other->name() == busInterface_->name())
        {
            return true;
        }
    }
    return false;
}
