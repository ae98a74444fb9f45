#pragma once

#include <QSharedPointer>
#include <QWizardPage>

class Component;
class QLineEdit;
class QPlainTextEdit;

// The author and description of the new component, stored when the user leaves the page.
class ComponentWizardGeneralInfoPage : public QWizardPage
{
    Q_OBJECT

public:
    ComponentWizardGeneralInfoPage(QSharedPointer<Component> component, QWidget* parent);
    ~ComponentWizardGeneralInfoPage() override = default;

    int nextId() const override;
    bool validatePage() override;

private:
    QSharedPointer<Component> component_;
    QLineEdit* authorEditor_;
    QPlainTextEdit* descriptionEditor_;
};
