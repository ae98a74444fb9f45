#pragma once

#include <QSharedPointer>
#include <QWizardPage>

class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class ImportEditor;
class LibraryInterface;
class PluginManager;

// The import step of the component and import wizards: the import editor, run again each time
// the page is entered.
class ComponentWizardImportPage : public QWizardPage
{
    Q_OBJECT

public:
    ComponentWizardImportPage(QSharedPointer<Component> component, LibraryInterface* handler,
        const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

signals:
    void componentChanged(QSharedPointer<Component> component);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private:
    ImportEditor* editor_;
};
