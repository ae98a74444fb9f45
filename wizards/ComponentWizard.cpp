/*
 * Sets up the six pages of the component wizard and keeps track of which component is the current
 * result. The pages for general information and file sets write into the starting component, which
 * they share by pointer. When the import page reports a changed component, the wizard and the
 * conclusion page switch to it, and stepping back out of the import returns the wizard to the
 * starting one.
 */
#include "ComponentWizard.h"

#include "ComponentWizardConclusionPage.h"
#include "ComponentWizardDependencyPage.h"
#include "ComponentWizardGeneralInfoPage.h"
#include "ComponentWizardImportPage.h"
#include "ComponentWizardIntroPage.h"
#include "ComponentWizardViewsPage.h"
#include "WizardFit.h"

#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>

// The formatter and the reference counter are built on parameterFinder_, so it has to stay
// declared before them in the class: members are initialised in declaration order, whatever the
// order of this list.
ComponentWizard::ComponentWizard(QSharedPointer<Component> component, const QString& basePath,
    const PluginManager& pluginManager, LibraryInterface* handler, QWidget* parent)
    : QWizard(parent),
      startingComponent_(component),
      workingComponent_(component),
      parameterFinder_(new ComponentParameterFinder(component)),
      expressionFormatter_(new ExpressionFormatter(parameterFinder_)),
      referenceCounter_(new ParameterReferenceCounter(parameterFinder_))
{
    setWindowTitle(tr("Component Wizard for %1").arg(component->getVlnv().toString(QStringLiteral(":"))));
    setWizardStyle(QWizard::ModernStyle);
    WizardFit::apply(*this, QSize(800, 1000));
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setOption(QWizard::NoDefaultButton, true);
    setOption(QWizard::HaveFinishButtonOnEarlyPages, true);

    // These two pages are kept in variables because the connections below need them; the others
    // are handed straight to setPage().
    auto* importPage = new ComponentWizardImportPage(component, handler, pluginManager, parameterFinder_,
        expressionFormatter_, this);
    auto* conclusionPage = new ComponentWizardConclusionPage(component, handler, expressionFormatter_, this);
    setPage(INTRO, new ComponentWizardIntroPage(component, this));
    setPage(GENERAL_INFO, new ComponentWizardGeneralInfoPage(component, this));
    setPage(FILE_DEPENDENCIES, new ComponentWizardDependencyPage(component, parameterFinder_, basePath,
        pluginManager, this));
    setPage(IMPORT, importPage);
    setPage(VIEWS, new ComponentWizardViewsPage(handler, parameterFinder_, expressionFormatter_, this));
    setPage(CONCLUSION, conclusionPage);

    connect(importPage, &ComponentWizardImportPage::componentChanged, this, &ComponentWizard::onComponentChanged,
        Qt::UniqueConnection);
    connect(importPage, &ComponentWizardImportPage::componentChanged, conclusionPage,
        &ComponentWizardConclusionPage::onComponentChanged, Qt::UniqueConnection);
    connect(importPage, &ComponentWizardImportPage::increaseReferences, referenceCounter_.data(),
        &ParameterReferenceCounter::increaseReferenceCount, Qt::UniqueConnection);
    connect(importPage, &ComponentWizardImportPage::decreaseReferences, referenceCounter_.data(),
        &ParameterReferenceCounter::decreaseReferenceCount, Qt::UniqueConnection);
}

QSharedPointer<Component> ComponentWizard::getComponent() const
{
    return workingComponent_;
}

// QWizard calls this for a page left with Back, not with Next. Going from VIEWS (4) back to IMPORT
// (3) therefore keeps the imported copy, and going on back from 3 drops it.
void ComponentWizard::cleanupPage(int id)
{
    // Leaving the import backwards drops the imported copy: what pages 1 and 2 change next must
    // reach the next import and the result.
    if (id == IMPORT)
    {
        onComponentChanged(startingComponent_);
    }
    QWizard::cleanupPage(id);
}

void ComponentWizard::onComponentChanged(QSharedPointer<Component> component)
{
    workingComponent_ = component;
    // The finder is shared with pages, formatter and counter, so this one call moves their
    // parameter lookups to the new component as well.
    parameterFinder_->setComponent(component);
}
