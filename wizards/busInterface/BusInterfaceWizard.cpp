/*
 * Builds the five pages that complete one bus interface of a component. The parameter finder,
 * formatter, expression parser and validator are created once and shared with the pages that need
 * them, so expressions are resolved against the same component throughout. The pages receive the
 * bus interface itself and not a copy. Requests from the general options page to change reference
 * counts leave the wizard as its own signals.
 */
#include "BusInterfaceWizard.h"

#include "BusInterfaceWizardBusDefinitionEditorPage.h"
#include "BusInterfaceWizardConclusionPage.h"
#include "BusInterfaceWizardGeneralOptionsPage.h"
#include "BusInterfaceWizardIntroPage.h"
#include "BusInterfaceWizardPortMapPage.h"

#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMapValidator.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>

// The formatter and the parser are both built on parameterFinder_, which therefore has to stay
// declared before them in the class.
BusInterfaceWizard::BusInterfaceWizard(QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, LibraryInterface* handler, const QStringList& portNames,
    QWidget* parent, const VLNV& absDefVLNV, bool descriptionsNameSignals) :
    QWizard(parent),
    portNames_(portNames),
    absDefVLNV_(absDefVLNV),
    descriptionsNameSignals_(descriptionsNameSignals),
    parameterFinder_(new ComponentParameterFinder(component)),
    expressionFormatter_(new ExpressionFormatter(parameterFinder_)),
    expressionParser_(new IPXactSystemVerilogParser(parameterFinder_))
{
    // The component's own lists, so that what the pages add is seen by the validator.
    QSharedPointer<PortMapValidator> portMapValidator(
        new PortMapValidator(expressionParser_, component->getPorts(), handler));
    QSharedPointer<ParameterValidator2014> parameterValidator(
        new ParameterValidator2014(expressionParser_, component->getChoices()));
    validator_ = QSharedPointer<BusInterfaceValidator>::create(expressionParser_, component->getChoices(),
        component->getViews(), component->getPorts(), component->getAddressSpaces(), component->getMemoryMaps(),
        component->getBusInterfaces(), component->getFileSets(), component->getRemapStates(), portMapValidator,
        parameterValidator, handler);

    setWindowTitle(tr("Bus Interface Wizard"));
    setWizardStyle(QWizard::ModernStyle);
    // This only hides the button. Escape or closing the window can still reject the dialog, so the
    // caller has to handle that result.
    setOption(QWizard::NoCancelButton, true);
    // Without this option QWizard makes Next or Finish the dialog's default button, which the
    // Enter key presses.
    setOption(QWizard::NoDefaultButton, true);
    setOption(QWizard::HaveFinishButtonOnEarlyPages, false);
    resize(800, 800);

    // The negated check is true when no valid abstraction definition was given, the case in which
    // the user picks existing definitions on this page.
    auto* generalPage = new BusInterfaceWizardGeneralOptionsPage(component, busInterface, handler,
        !absDefVLNV.isValid(), parameterFinder_, expressionFormatter_, expressionParser_, this);
    // QWizard starts at the lowest id unless told otherwise, so INTRO with the value 0 comes
    // first.
    setPage(INTRO, new BusInterfaceWizardIntroPage(this));
    setPage(GENERAL_OPTIONS, generalPage);
    setPage(BUS_DEFINITION, new BusInterfaceWizardBusDefinitionEditorPage(component, busInterface, handler,
        portNames, absDefVLNV, expressionParser_, descriptionsNameSignals, this));
    // The port map page is the only one given the validator, which was built above on the
    // component's port and bus interface lists.
    setPage(PORT_MAPS, new BusInterfaceWizardPortMapPage(component, busInterface, handler, portNames,
        expressionParser_, expressionFormatter_, parameterFinder_, validator_, this));
    setPage(CONCLUSION, new BusInterfaceWizardConclusionPage(busInterface, portNames, this));

    // Signals are connected to signals here: the wizard counts nothing itself, so whoever opens it
    // has to connect to them for the counts to change.
    connect(generalPage, &BusInterfaceWizardGeneralOptionsPage::increaseReferences,
        this, &BusInterfaceWizard::increaseReferences, Qt::UniqueConnection);
    connect(generalPage, &BusInterfaceWizardGeneralOptionsPage::decreaseReferences,
        this, &BusInterfaceWizard::decreaseReferences, Qt::UniqueConnection);
}

// This getter and the two below return the constructor's arguments as they were passed; the wizard
// does not update them while its pages are edited.
QStringList BusInterfaceWizard::portNames() const
{
    return portNames_;
}

VLNV BusInterfaceWizard::abstractionDefinition() const
{
    return absDefVLNV_;
}

bool BusInterfaceWizard::descriptionsNameSignals() const
{
    return descriptionsNameSignals_;
}
