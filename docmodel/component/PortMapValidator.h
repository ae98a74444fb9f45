/*
 * Offers two ways to apply the rules for a port map: validate for a verdict and findErrorsIn for
 * messages to show. The validator holds the context of the check, namely the component's ports,
 * the abstraction definition and the interface mode, and the three change methods replace parts of
 * it. The checks are const and leave that context alone, so one validator can serve many port maps
 * in turn.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/General.h>

#include "PortMap.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// Forward declarations are enough because the class handles these types only through pointers; the
// full headers are needed where the methods are defined.
class AbstractionDefinition;
class ConfigurableVLNVReference;
class ExpressionParser;
class LibraryInterface;
class Port;
class PortAbstraction;

// Checks one port map of a bus interface against the abstraction definition of its abstraction
// type and against the ports of the component.
class DOCMODEL_EXPORT PortMapValidator
{
public:
    // The parser must not be null, as the checks use it without testing it. The ports and the
    // library may be null; physical ports, or definitions given by reference, are then not found.
    PortMapValidator(QSharedPointer<ExpressionParser> expressionParser,
                     QSharedPointer<QList<QSharedPointer<Port> > > ports, LibraryInterface* library);
    virtual ~PortMapValidator();

    void componentChanged(QSharedPointer<QList<QSharedPointer<Port> > > newPorts);

    // Sets the abstraction type under examination: its reference, looked up in the library, and
    // the interface mode. A null reference keeps the reference and definition held.
    void busInterfaceChanged(QSharedPointer<ConfigurableVLNVReference> abstractionReference,
                             General::InterfaceMode newInterfaceMode);
    // Takes the definition directly, without the library, and derives the reference from it. A
    // null definition, or the one already held, changes the mode only.
    void abstractionDefinitionChanged(QSharedPointer<const AbstractionDefinition> definition,
                                      General::InterfaceMode newInterfaceMode);

    // The port map must not be null, here and in the other checks that take one.
    virtual bool validate(QSharedPointer<PortMap> portMap) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                              const QString& context) const;

    bool hasValidIsPresent(QSharedPointer<PortMap> portMap) const;
    bool hasValidLogicalPort(QSharedPointer<PortMap> portMap) const;
    bool hasValidPhysicalPort(QSharedPointer<PortMap> portMap, QSharedPointer<Port> physicalPort) const;
    bool hasValidTieOff(QSharedPointer<PortMap> portMap) const;
    // The two ports should be those that the map's names resolve to; a null one makes this test
    // and the port type test pass.
    bool connectedPortsHaveValidDirections(QSharedPointer<PortAbstraction> logicalPort,
                                           QSharedPointer<Port> physicalPort) const;
    bool connectedPortsHaveValidPortTypes(QSharedPointer<PortAbstraction> logicalPort,
                                          QSharedPointer<Port> physicalPort) const;
    bool connectedPortsHaveSameRange(QSharedPointer<PortMap> portMap) const;

private:
    // Both lookups return a null pointer when the name is unknown or there is nothing to search.
    QSharedPointer<PortAbstraction> findLogicalPort(const QString& logicalPortName) const;
    QSharedPointer<Port> findPhysicalPort(const QString& physicalPortName) const;

    bool logicalPortHasValidRange(QSharedPointer<PortMap::LogicalPort> logicalPort) const;
    bool logicalPortRangeIsWithinAbstractionWidth(QSharedPointer<PortMap::LogicalPort> logicalPort,
                                                  QSharedPointer<PortAbstraction> portAbstraction) const;
    bool physicalPortHasValidPartSelect(QSharedPointer<PortMap::PhysicalPort> physicalPort) const;
    bool physicalPortRangeIsWithinReferencedPort(QSharedPointer<Port> port,
                                                 QSharedPointer<PortMap::PhysicalPort> physicalPort) const;
    bool tieOffIsValid(const QString& tieOff) const;
    bool rangeConvertsUnsigned(const QString& left, const QString& right) const;
    bool physicalSideIsChecked(QSharedPointer<PortMap> portMap) const;

    // findErrorsIn calls these four in the order declared, which fixes the order of the messages.
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                               const QString& context) const;
    void findErrorsInLogicalPort(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                 QSharedPointer<PortAbstraction> portAbstraction, const QString& context) const;
    void findErrorsInPhysicalPort(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                  QSharedPointer<Port> port, const QString& context) const;
    void findErrorsInPortConnection(QVector<QString>& errors, QSharedPointer<PortMap> portMap,
                                    QSharedPointer<PortAbstraction> portAbstraction, QSharedPointer<Port> port,
                                    const QString& context) const;

    quint64 unsignedValue(const QString& expression, bool* ok = nullptr) const;
    qint64 integerValue(const QString& expression) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<QList<QSharedPointer<Port> > > availablePorts_;
    // Can be set while the definition is null, when the library lookup gave no abstraction
    // definition.
    QSharedPointer<ConfigurableVLNVReference> abstractionReference_;
    QSharedPointer<const AbstractionDefinition> abstractionDefinition_;
    // Selects which direction and width of a logical wire apply.
    General::InterfaceMode interfaceMode_;
    // Not owned and not deleted here, so the library must stay alive for as long as
    // busInterfaceChanged may be called.
    LibraryInterface* library_;
};
