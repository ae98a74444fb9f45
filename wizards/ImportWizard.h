#pragma once

#include <QSharedPointer>
#include <QWizard>

class Component;
class ComponentParameterFinder;
class LibraryInterface;
class ParameterReferenceCounter;
class PluginManager;

// Imports the contents of a source file into a copy of a component; the caller writes
// getComponent() once the wizard was accepted.
class ImportWizard : public QWizard
{
    Q_OBJECT

public:
    ImportWizard(QSharedPointer<Component> component, const PluginManager& pluginManager,
        LibraryInterface* handler, QWidget* parent);

    QSharedPointer<Component> getComponent() const;

public slots:
    void onComponentChanged(QSharedPointer<Component> component);

private:
    QSharedPointer<Component> workingComponent_;
    QSharedPointer<ComponentParameterFinder> parameterFinder_;
    QSharedPointer<ParameterReferenceCounter> referenceCounter_;
};
