#pragma once

#include <QSharedPointer>
#include <QWizardPage>

class Component;

// The first page of the component wizard: the steps to come, fewer for software.
class ComponentWizardIntroPage : public QWizardPage
{
    Q_OBJECT

public:
    ComponentWizardIntroPage(QSharedPointer<Component> component, QWidget* parent);
    ~ComponentWizardIntroPage() override = default;

    int nextId() const override;
};
