/*
 * Leads through introduction, import and summary while working on a copy of the component. When
 * the import page reports a changed component, the wizard makes it the working component and
 * points the shared parameter finder at it, and the summary page is told as well. The component
 * passed in serves only as the source of the copy and of the window title.
 */
#include "ImportWizard.h"

#include "ComponentWizardConclusionPage.h"
#include "ImportWizardImportPage.h"
#include "ImportWizardIntroPage.h"
#include "ImportWizardPages.h"
#include "WizardFit.h"

#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/MultipleParameterFinder.h>

// The members are initialised in the order of their declaration, and each needs the one before:
// the finder takes the working copy, the counter takes the finder. Reordering them in the class
// would pass on unset pointers.
ImportWizard::ImportWizard(QSharedPointer<Component> component, const PluginManager& pluginManager,
    LibraryInterface* handler, QWidget* parent)
    : QWizard(parent),
      workingComponent_(QSharedPointer<Component>::create(*component)),
      parameterFinder_(new ComponentParameterFinder(workingComponent_)),
      referenceCounter_(new ParameterReferenceCounter(parameterFinder_))
{
    // The summary shows ids of both the starting state and the imported one by name.
    QSharedPointer<MultipleParameterFinder> multipleFinder(new MultipleParameterFinder());
    // This separate finder stays with the starting component, since onComponentChanged() redirects
    // only parameterFinder_.
    multipleFinder->addFinder(QSharedPointer<ComponentParameterFinder>::create(workingComponent_));
    multipleFinder->addFinder(parameterFinder_);

    setWindowTitle(tr("Import Wizard for %1").arg(component->getVlnv().toString(QStringLiteral(":"))));
    setWizardStyle(QWizard::ModernStyle);
    WizardFit::apply(*this, QSize(800, 1000));
    setOption(QWizard::NoBackButtonOnStartPage, true);
    // Finish appears only on the summary, so the user cannot accept the wizard before passing the
    // import page.
    setOption(QWizard::HaveFinishButtonOnEarlyPages, false);
    setOption(QWizard::NoCancelButton, false);

    QSharedPointer<ExpressionFormatter> importFormatter(new ExpressionFormatter(parameterFinder_));
    QSharedPointer<ExpressionFormatter> summaryFormatter(new ExpressionFormatter(multipleFinder));

    auto* importPage = new ImportWizardImportPage(workingComponent_, handler, pluginManager, parameterFinder_,
        importFormatter, this);
    auto* conclusionPage = new ComponentWizardConclusionPage(workingComponent_, handler, summaryFormatter, this);
    setPage(ImportWizardPages::INTRO, new ImportWizardIntroPage(this));
    setPage(ImportWizardPages::IMPORT, importPage);
    setPage(ImportWizardPages::CONCLUSION, conclusionPage);

    // Slots run in the order in which they were connected. The wizard's comes first, so
    // parameterFinder_ already points at the new component when the summary page handles the same
    // signal.
    connect(importPage, &ComponentWizardImportPage::componentChanged, this, &ImportWizard::onComponentChanged,
        Qt::UniqueConnection);
    connect(importPage, &ComponentWizardImportPage::componentChanged, conclusionPage,
        &ComponentWizardConclusionPage::onComponentChanged, Qt::UniqueConnection);
    connect(importPage, &ComponentWizardImportPage::increaseReferences, referenceCounter_.data(),
        &ParameterReferenceCounter::increaseReferenceCount, Qt::UniqueConnection);
    connect(importPage, &ComponentWizardImportPage::decreaseReferences, referenceCounter_.data(),
        &ParameterReferenceCounter::decreaseReferenceCount, Qt::UniqueConnection);
}

QSharedPointer<Component> ImportWizard::getComponent() const
{
    // An import can replace the object, so a pointer fetched before the wizard was accepted may be
    // out of date.
    return workingComponent_;
}

void ImportWizard::onComponentChanged(QSharedPointer<Component> component)
{
    workingComponent_ = component;
    // The finder is redirected in place because the import page, the formatters and the reference
    // counter were given this very object; a new finder would not reach them.
    parameterFinder_->setComponent(component);
}
