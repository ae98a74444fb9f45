#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QWizardPage>

class BusInterface;
class QLabel;

// The last page of the bus interface wizard: what the interface will be created with.
class BusInterfaceWizardConclusionPage : public QWizardPage
{
    Q_OBJECT

public:
    BusInterfaceWizardConclusionPage(QSharedPointer<BusInterface> busInterface, const QStringList& portNames,
        QWidget* parent);
    ~BusInterfaceWizardConclusionPage() override = default;

    void initializePage() override;

private:
    // "m/n": of the n selected ports, the m that some port map of the first abstraction type uses.
    QString mappedPortsText() const;

    QSharedPointer<BusInterface> busInterface_;
    QStringList portNames_;
    QLabel* nameLabel_;
    QLabel* modeLabel_;
    QLabel* busTypeLabel_;
    QLabel* absTypeLabel_;
    QLabel* portMapsLabel_;
};
