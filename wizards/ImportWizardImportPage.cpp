/*
 * Adapts the base import page to the import wizard, changing only its finish setting and the page
 * that follows.
 */
#include "ImportWizardImportPage.h"

#include "ImportWizardPages.h"

ImportWizardImportPage::ImportWizardImportPage(QSharedPointer<Component> component, LibraryInterface* handler,
    const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent)
    : ComponentWizardImportPage(component, handler, pluginManager, parameterFinder, expressionFormatter, parent)
{
    // Reverts the setFinalPage(true) of the base constructor, so that Finish waits for the
    // summary.
    setFinalPage(false);
}

int ImportWizardImportPage::nextId() const
{
    return ImportWizardPages::CONCLUSION;
}
