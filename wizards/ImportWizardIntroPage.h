#pragma once

#include <QWizardPage>

// Lists the steps of the import wizard.
class ImportWizardIntroPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportWizardIntroPage(QWidget* parent = nullptr);

    int nextId() const override;
};
