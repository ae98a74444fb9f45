/*
 * Wraps an import editor in a wizard page. The constructor passes the editor's signals on as the
 * page's own, so a wizard connects to the page and need not know the editor, and entering the page
 * starts the file selection anew.
 */
#include "ComponentWizardImportPage.h"

#include "WizardFit.h"
#include "import/ImportEditor.h"

#include <docmodel/component/Component.h>

#include <QVBoxLayout>

namespace
{
// The views page of the component wizard.
constexpr int VIEWS_PAGE = 4;
}

ComponentWizardImportPage::ComponentWizardImportPage(QSharedPointer<Component> component, LibraryInterface* handler,
    const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent)
    : QWizardPage(parent),
      editor_(new ImportEditor(component, handler, pluginManager, parameterFinder, expressionFormatter, this))
{
    setTitle(tr("Import source file"));
    setSubTitle(tr("Choose the top-level file to import into component.\n"
                   "Any model parameter not found in the input file will be removed. Any port not found in the "
                   "input file will be set as phantom."));
    // The component wizard can finish at any step.
    setFinalPage(true);

    connect(editor_, &ImportEditor::componentChanged, this, &ComponentWizardImportPage::componentChanged,
        Qt::UniqueConnection);
    connect(editor_, &ImportEditor::increaseReferences, this, &ComponentWizardImportPage::increaseReferences,
        Qt::UniqueConnection);
    connect(editor_, &ImportEditor::decreaseReferences, this, &ComponentWizardImportPage::decreaseReferences,
        Qt::UniqueConnection);
    // completeChanged makes QWizard ask isComplete() again and refresh its buttons.
    connect(editor_, &ImportEditor::contentChanged, this, &ComponentWizardImportPage::completeChanged,
        Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(WizardFit::scrollingBody(this));
    layout->addWidget(editor_);
}

void ComponentWizardImportPage::initializePage()
{
    editor_->initializeFileSelection();
}

bool ComponentWizardImportPage::isComplete() const
{
    // Importing is optional, so the user can go on without having chosen a file.
    return true;
}

int ComponentWizardImportPage::nextId() const
{
    // Has to match the id under which the component wizard registers its views page. The import
    // wizard's ids end at 2, which is why ImportWizardImportPage overrides this method.
    return VIEWS_PAGE;
}
