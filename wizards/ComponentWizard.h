#pragma once

#include <QSharedPointer>
#include <QString>
#include <QWizard>

class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class LibraryInterface;
class ParameterReferenceCounter;
class PluginManager;

// Takes a component just created and written through its first steps: author and description,
// file sets from its source folders, for hardware an import and its views, and a summary. Every
// page can finish; the caller writes getComponent() when the wizard was accepted.
class ComponentWizard : public QWizard
{
    Q_OBJECT

public:
    enum Page
    {
        INTRO = 0,
        GENERAL_INFO,
        FILE_DEPENDENCIES,
        IMPORT,
        VIEWS,
        CONCLUSION
    };

    // basePath is the folder of the component's file.
    ComponentWizard(QSharedPointer<Component> component, const QString& basePath,
        const PluginManager& pluginManager, LibraryInterface* handler, QWidget* parent);
    ~ComponentWizard() override = default;

    // The component to write once the wizard was accepted: the starting one, or the imported copy.
    QSharedPointer<Component> getComponent() const;

    void cleanupPage(int id) override;

public slots:
    void onComponentChanged(QSharedPointer<Component> component);

private:
    QSharedPointer<Component> startingComponent_;
    QSharedPointer<Component> workingComponent_;
    QSharedPointer<ComponentParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<ParameterReferenceCounter> referenceCounter_;
};
