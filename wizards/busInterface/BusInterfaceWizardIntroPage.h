#pragma once

#include <QWizardPage>

// The first page of the bus interface wizard: the steps to come.
class BusInterfaceWizardIntroPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit BusInterfaceWizardIntroPage(QWidget* parent);
    ~BusInterfaceWizardIntroPage() override = default;
};
