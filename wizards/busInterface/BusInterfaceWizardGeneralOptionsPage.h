#pragma once

#include <QSharedPointer>
#include <QWizardPage>

class BusIfGeneralTab;
class BusInterface;
class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;

// The bus interface's name, mode, definitions, mode settings and parameters. Next waits until
// the name is free and both definitions are in the library.
class BusInterfaceWizardGeneralOptionsPage : public QWizardPage
{
    Q_OBJECT

public:
    // definitionsEditable lets the user pick the bus and abstraction definitions.
    BusInterfaceWizardGeneralOptionsPage(QSharedPointer<Component> component,
        QSharedPointer<BusInterface> busInterface, LibraryInterface* library, bool definitionsEditable,
        QSharedPointer<ComponentParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent);
    ~BusInterfaceWizardGeneralOptionsPage() override = default;

    void initializePage() override;
    bool isComplete() const override;

signals:
    void increaseReferences(QString id);
    void decreaseReferences(QString id);

private:
    bool nameTakenByAnother() const;

    QSharedPointer<Component> component_;
    QSharedPointer<BusInterface> busInterface_;
    LibraryInterface* library_;
    BusIfGeneralTab* generalTab_;
};
