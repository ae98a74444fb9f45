#pragma once

#include <QSharedPointer>
#include <QString>
#include <QWizard>

class Component;
class LibraryInterface;
class PluginManager;

// The wizard that fills a new component. It comes with a later version; until then it says
// so and is rejected at once when run.
class ComponentWizard : public QWizard
{
    Q_OBJECT

public:
    // basePath is the folder of the component's file.
    ComponentWizard(QSharedPointer<Component> component, const QString& basePath,
        const PluginManager& pluginManager, LibraryInterface* handler, QWidget* parent);

    // The component to write once the wizard was accepted.
    QSharedPointer<Component> getComponent() const;

public slots:
    int exec() override;

private:
    QSharedPointer<Component> component_;
    QString basePath_;
    const PluginManager& pluginManager_;
    LibraryInterface* handler_;
};
