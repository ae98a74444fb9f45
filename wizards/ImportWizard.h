#pragma once

#include <QSharedPointer>
#include <QWizard>

class Component;
class LibraryInterface;
class PluginManager;

// The wizard that imports source files into a component. It comes with a later version; until
// then it says so and is rejected at once when run.
class ImportWizard : public QWizard
{
    Q_OBJECT

public:
    ImportWizard(QSharedPointer<Component> component, const PluginManager& pluginManager,
        LibraryInterface* handler, QWidget* parent);

    // The component to write once the wizard was accepted.
    QSharedPointer<Component> getComponent() const;

public slots:
    int exec() override;

private:
    QSharedPointer<Component> component_;
    const PluginManager& pluginManager_;
    LibraryInterface* handler_;
};
