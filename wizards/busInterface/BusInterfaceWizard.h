#pragma once

#include <docmodel/common/VLNV.h>

#include <QSharedPointer>
#include <QStringList>
#include <QWizard>

class BusInterface;
class BusInterfaceValidator;
class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;

// Completes a bus interface made from ports the user selected: its general options, the bus and
// abstraction definitions with signals derived from the ports, and the port maps. The pages edit
// the interface in place; removing it after a cancel is the caller's task.
class BusInterfaceWizard : public QWizard
{
    Q_OBJECT

public:
    enum Page
    {
        INTRO = 0,
        GENERAL_OPTIONS,
        BUS_DEFINITION,
        PORT_MAPS,
        CONCLUSION
    };

    // The bus interface is already in the component's list. An invalid abstraction definition
    // means that the user picks existing definitions; descriptionsNameSignals says that new
    // logical signals are named after the ports' descriptions rather than their names.
    BusInterfaceWizard(QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface,
        LibraryInterface* handler, const QStringList& portNames, QWidget* parent,
        const VLNV& absDefVLNV = VLNV(), bool descriptionsNameSignals = false);
    ~BusInterfaceWizard() override = default;

    QStringList portNames() const;
    VLNV abstractionDefinition() const;
    bool descriptionsNameSignals() const;

signals:
    void increaseReferences(QString id);
    void decreaseReferences(QString id);

private:
    QStringList portNames_;
    VLNV absDefVLNV_;
    bool descriptionsNameSignals_;
    QSharedPointer<ComponentParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<BusInterfaceValidator> validator_;
};
