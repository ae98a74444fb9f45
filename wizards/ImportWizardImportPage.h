/*
 * Derives from the component wizard's import page and replaces only what depends on the
 * surrounding wizard.
 */
#pragma once

#include "ComponentWizardImportPage.h"

// The import wizard's import step, followed by its summary.
class ImportWizardImportPage : public ComponentWizardImportPage
{
    Q_OBJECT

public:
    ImportWizardImportPage(QSharedPointer<Component> component, LibraryInterface* handler,
        const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);

    // The base returns 4, an id that the import wizard does not have.
    int nextId() const override;
};
