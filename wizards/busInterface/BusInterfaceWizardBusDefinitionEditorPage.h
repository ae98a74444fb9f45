#pragma once

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QSharedPointer>
#include <QStringList>
#include <QWizardPage>

class AbstractionDefinition;
class BusDefinitionEditor;
class BusInterface;
class Component;
class ExpressionParser;
class LibraryInterface;
class Port;
class PortAbstraction;

// Shows the bus interface's bus and abstraction definitions. For the definitions made for this
// wizard it derives the logical signals from the selected ports and saves both on Next; other
// definitions stay locked, and a single signal of theirs takes every port of a fitting direction.
// Leaving forward replaces the interface's port maps by those the signals give.
class BusInterfaceWizardBusDefinitionEditorPage : public QWizardPage
{
    Q_OBJECT

public:
    BusInterfaceWizardBusDefinitionEditorPage(QSharedPointer<Component> component,
        QSharedPointer<BusInterface> busInterface, LibraryInterface* library, const QStringList& portNames,
        const VLNV& absDefVLNV, QSharedPointer<ExpressionParser> expressionParser, bool descriptionsNameSignals,
        QWidget* parent);
    ~BusInterfaceWizardBusDefinitionEditorPage() override = default;

    void initializePage() override;
    bool validatePage() override;

    BusDefinitionEditor* editor() const;

private slots:
    void portRenamed(const QString& oldName, const QString& newName);
    void portRemoved(const QString& portName, General::InterfaceMode mode);

private:
    enum class Preparation
    {
        NONE,
        SINGLE_SIGNAL,
        GENERATED
    };

    VLNV abstractionReference() const;
    bool isOwnDefinition() const;
    QSharedPointer<AbstractionDefinition> loadAbstraction() const;

    void createSignalsFromPorts(QSharedPointer<AbstractionDefinition> absDef);
    QSharedPointer<PortAbstraction> createLogicalSignal(const QString& name, DirectionTypes::Direction direction,
        int width) const;
    void widenSignal(QSharedPointer<PortAbstraction> signal, int width) const;
    void mapPortsToSingleSignal(const QString& signalName, DirectionTypes::Direction signalDirection);
    void createPortMaps();

    int portWidth(const Port& port) const;
    int evaluate(const QString& expression) const;

    QSharedPointer<Component> component_;
    QSharedPointer<BusInterface> busInterface_;
    LibraryInterface* library_;
    VLNV absDefVLNV_;
    QStringList portNames_;
    BusDefinitionEditor* editor_;
    bool descriptionsNameSignals_;
    // Physical port name to the logical signal it maps to.
    QMap<QString, QString> signalMap_;
    Preparation preparation_ = Preparation::NONE;
    QSharedPointer<ExpressionParser> expressionParser_;
};
