#include "ImportWizardImportPage.h"

#include "ImportWizardPages.h"

ImportWizardImportPage::ImportWizardImportPage(QSharedPointer<Component> component, LibraryInterface* handler,
    const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent)
    : ComponentWizardImportPage(component, handler, pluginManager, parameterFinder, expressionFormatter, parent)
{
    setTitle(tr("Import source file"));
    setSubTitle(tr("Choose the top-level file to import into component.\n"
                   "Any model parameter not found in the input file will be removed. Any port not found in the "
                   "input file will be set as phantom."));
    setFinalPage(false);
}

int ImportWizardImportPage::nextId() const
{
    return ImportWizardPages::CONCLUSION;
}
