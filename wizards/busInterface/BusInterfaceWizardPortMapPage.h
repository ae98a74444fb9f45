#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QWizardPage>

class BusInterface;
class BusInterfacePortMapTab;
class BusInterfaceValidator;
class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;

// The port maps of the new interface, drawn by the bus definition page and checked or completed
// here. Next waits until the whole interface is valid.
class BusInterfaceWizardPortMapPage : public QWizardPage
{
    Q_OBJECT

public:
    BusInterfaceWizardPortMapPage(QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface,
        LibraryInterface* library, const QStringList& portNames, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ComponentParameterFinder> parameterFinder, QSharedPointer<BusInterfaceValidator> validator,
        QWidget* parent);
    ~BusInterfaceWizardPortMapPage() override = default;

    void initializePage() override;
    bool isComplete() const override;

    BusInterfacePortMapTab* portMapTab() const;

private slots:
    void showErrorMessage(const QString& message);

private:
    QSharedPointer<BusInterface> busInterface_;
    QSharedPointer<BusInterfaceValidator> validator_;
    BusInterfacePortMapTab* portMapTab_;
};
