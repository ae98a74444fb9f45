/*
 * Declares a validator that judges one bus interface by two routes: functions that answer yes or
 * no, and functions that take a list of error texts by reference together with a context string.
 * Both are split the same way, into the plain fields, the abstraction types with their port maps,
 * and the record of the interface mode. The helpers share the component's lists, the expression
 * parser, two further validators and the library, which the object holds as members. The checks
 * are const, so after construction only componentChange can point the validator at other lists.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/General.h>

#include "BusInterface.h"
#include "MasterInterface.h"
#include "MirroredSlaveInterface.h"
#include "PortMap.h"
#include "SlaveInterface.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// These types appear below only behind pointers, references or template arguments, so a
// declaration is enough. PortMap, SlaveInterface, MirroredSlaveInterface and BusInterface are
// included in full because nested types such as PortMap::LogicalPort cannot be named through a
// forward declaration.
class AbstractionDefinition;
class AbstractionType;
class AddressSpace;
class Choice;
class ConfigurableVLNVReference;
class ExpressionParser;
class FileSet;
class LibraryInterface;
class MemoryMap;
class MemoryReserve;
class ParameterValidator2014;
class Port;
class PortAbstraction;
class PortMapValidator;
class RemapState;
class View;

// Checks a bus interface against the rest of its component and against the bus and abstraction
// definitions that the library holds.
class DOCMODEL_EXPORT BusInterfaceValidator
{
public:
    // The lists are passed as shared pointers, so the validator refers to the same list objects as
    // its caller and not to copies. The library is a raw pointer: nothing in this class keeps it
    // alive, so it has to outlive its use here.
    BusInterfaceValidator(QSharedPointer<ExpressionParser> expressionParser,
                          QSharedPointer<QList<QSharedPointer<Choice> > > choices,
                          QSharedPointer<QList<QSharedPointer<View> > > views,
                          QSharedPointer<QList<QSharedPointer<Port> > > ports,
                          QSharedPointer<QList<QSharedPointer<AddressSpace> > > addressSpaces,
                          QSharedPointer<QList<QSharedPointer<MemoryMap> > > memoryMaps,
                          QSharedPointer<QList<QSharedPointer<BusInterface> > > busInterfaces,
                          QSharedPointer<QList<QSharedPointer<FileSet> > > fileSets,
                          QSharedPointer<QList<QSharedPointer<RemapState> > > remapStates,
                          QSharedPointer<PortMapValidator> portMapValidator,
                          QSharedPointer<ParameterValidator2014> parameterValidator,
                          LibraryInterface* library);
    virtual ~BusInterfaceValidator();

    // Takes the eight component lists in the constructor's order. The parser, the library and the
    // two helper validators are not among the arguments, so moving to a component that needs
    // different ones calls for a new validator.
    void componentChange(QSharedPointer<QList<QSharedPointer<Choice> > > newChoices,
                         QSharedPointer<QList<QSharedPointer<View> > > newViews,
                         QSharedPointer<QList<QSharedPointer<Port> > > newPorts,
                         QSharedPointer<QList<QSharedPointer<AddressSpace> > > newAddressSpaces,
                         QSharedPointer<QList<QSharedPointer<MemoryMap> > > newMemoryMaps,
                         QSharedPointer<QList<QSharedPointer<BusInterface> > > newBusInterfaces,
                         QSharedPointer<QList<QSharedPointer<FileSet> > > newFileSets,
                         QSharedPointer<QList<QSharedPointer<RemapState> > > newRemapStates);

    // The caller receives shared ownership, so the port map validator can outlive this object in
    // the caller's hands.
    QSharedPointer<PortMapValidator> getPortMapValidator() const;

    // Gives a verdict without a reason; the texts come from findErrorsIn. The two must agree on
    // the same interface, so a rule changed for one has to hold for the other as well.
    virtual bool validate(QSharedPointer<BusInterface> busInterface) const;
    // The error list belongs to the caller and is passed by reference, so one list can gather the
    // results of several calls.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                              const QString& context) const;

    bool hasValidName(QSharedPointer<BusInterface> busInterface) const;
    // Takes the presence expression itself and not the interface, unlike the other checks in this
    // group.
    bool hasValidIsPresent(const QString& isPresent) const;
    bool hasValidBusType(QSharedPointer<BusInterface> busInterface) const;
    bool hasValidAbstractionTypes(QSharedPointer<BusInterface> busInterface) const;
    bool hasValidInterfaceMode(QSharedPointer<BusInterface> busInterface) const;
    bool hasValidBitsInLAU(QSharedPointer<BusInterface> busInterface) const;
    bool hasValidBitSteering(QSharedPointer<BusInterface> busInterface) const;
    bool hasValidParameters(QSharedPointer<BusInterface> busInterface) const;

private:
    // The bus interface's own fields.
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                          const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                               const QString& context) const;
    void findErrorsInBusType(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                             const QString& context) const;
    void findErrorsInBitsInLAU(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                               const QString& context) const;
    void findErrorsInBitSteering(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                 const QString& context) const;
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                const QString& context) const;

    // Abstraction types and their port maps.
    void findErrorsInAbstractionTypes(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                      const QString& context) const;
    bool abstractionTypeHasValidAbstractionReference(QSharedPointer<AbstractionType> abstractionType) const;
    bool abstractionTypeHasValidViewReference(QSharedPointer<AbstractionType> abstractionType) const;
    // Needs the bus interface beside the abstraction type, unlike the reference and view checks
    // above, which look at the abstraction type alone.
    bool abstractionTypeHasValidPortMaps(QSharedPointer<BusInterface> busInterface,
                                         QSharedPointer<AbstractionType> abstractionType) const;
    void findErrorsInAbstractionReference(QVector<QString>& errors, QSharedPointer<AbstractionType> abstractionType,
                                          const QString& context) const;
    void findErrorsInAbstractionPortMaps(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                         QSharedPointer<AbstractionType> abstractionType,
                                         const QString& context) const;
    // The result points to const, so the checks can read a definition but cannot change it through
    // this pointer.
    QSharedPointer<const AbstractionDefinition> getAbstractionDefinition(
        QSharedPointer<ConfigurableVLNVReference> abstractionReference) const;
    bool requiredPortAbstractionsAreMapped(QSharedPointer<BusInterface> busInterface,
                                           QSharedPointer<const AbstractionDefinition> definition,
                                           QSharedPointer<AbstractionType> abstractionType) const;
    // The context is the second argument here, while the neighbouring functions take it last.
    void findErrorsInRequiredPortAbstractions(QVector<QString>& errors, const QString& context,
                                              QSharedPointer<BusInterface> busInterface,
                                              QSharedPointer<const AbstractionDefinition> definition,
                                              QSharedPointer<AbstractionType> abstractionType) const;
    // Serves both routes: with firstOnly a caller that needs only yes or no can be content with
    // one port, while a caller that writes messages asks for the full list. If three required
    // ports lack a map, the first needs one of them and the second all three.
    QList<QSharedPointer<PortAbstraction> > unmappedRequiredPorts(
        QSharedPointer<BusInterface> busInterface, QSharedPointer<const AbstractionDefinition> definition,
        QSharedPointer<AbstractionType> abstractionType, bool firstOnly) const;
    // True when the port's presence, with the definition's parameters as the abstraction type
    // configures them, evaluates to 0.
    bool isConfiguredAbsent(const PortAbstraction& port, const AbstractionDefinition& definition,
                            const AbstractionType& abstractionType) const;
    bool logicalPortHasReferencingPortMaps(const QString& logicalName,
                                           QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps) const;
    // IP-XACT states the presence of a logical port separately for master, slave and system
    // interfaces, so the name alone does not settle the question. The same port may be required on
    // a slave and illegal on a master.
    bool logicalPortHasValidPresence(QSharedPointer<const AbstractionDefinition> definition,
                                     const QString& logicalName, General::InterfaceMode mode) const;
    // The definition is const but the returned port is not, so callers must take care not to
    // modify a port that the library's definition shares.
    QSharedPointer<PortAbstraction> getLogicalPort(const QString& logicalName,
                                                   QSharedPointer<const AbstractionDefinition> definition) const;
    // The reserve is passed by reference, so the areas of several port maps can be gathered in one
    // object over repeated calls.
    void addLogicalPortArea(MemoryReserve& reserve, QSharedPointer<PortMap::LogicalPort> logicalPort) const;

    // The record of the interface mode.
    void findErrorsInInterfaceMode(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                   const QString& busInterfaceContext, const QString& context) const;
    bool hasValidMasterInterface(QSharedPointer<MasterInterface> master) const;
    void findErrorsInMasterInterface(QVector<QString>& errors, QSharedPointer<MasterInterface> master,
                                     const QString& context) const;
    // Both arguments are strings, so swapping them compiles without a warning. The order matters:
    // referencing 1 with referenced 0 means that something present points at something absent,
    // which is not the same case as the reverse.
    bool interfaceReferenceHasValidPresence(const QString& referencingPresence,
                                            const QString& referencedPresence) const;
    bool hasValidSlaveInterface(QSharedPointer<BusInterface> busInterface,
                                QSharedPointer<SlaveInterface> slave) const;
    void findErrorsInSlaveInterface(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                    QSharedPointer<SlaveInterface> slave, const QString& context) const;
    bool slaveInterfaceHasValidMemoryMapRef(QSharedPointer<BusInterface> busInterface,
                                            QSharedPointer<SlaveInterface> slave) const;
    bool slaveInterfaceHasValidBridges(QSharedPointer<SlaveInterface> slave) const;
    // Looks at one bridge, while slaveInterfaceHasValidBridges takes the whole slave record.
    bool slaveBridgeReferencesValidMaster(QSharedPointer<SlaveInterface::Bridge> bridge) const;
    bool slaveInterfaceFileSetRefGroupsAreValid(QSharedPointer<SlaveInterface> slave) const;
    bool slaveFileSetReferenceIsValid(const QString& fileSetName) const;
    // System mode is described by a group name and not by a record of its own, so the name is
    // passed as text next to the interface.
    bool hasValidSystemInterface(QSharedPointer<BusInterface> busInterface, const QString& systemGroup) const;
    void findErrorsInSystemInterface(QVector<QString>& errors, const QString& systemGroup,
                                     QSharedPointer<BusInterface> busInterface, const QString& context) const;
    bool hasValidMirroredSlaveInterface(QSharedPointer<MirroredSlaveInterface> mirroredSlave) const;
    void findErrorsInMirroredSlaveInterface(QVector<QString>& errors,
                                            QSharedPointer<MirroredSlaveInterface> mirroredSlave,
                                            const QString& context) const;
    bool mirroredSlaveRangeIsValid(QSharedPointer<MirroredSlaveInterface> mirroredSlave) const;
    // This check and the next one work on a single remap address, whereas the range belongs to the
    // mirrored slave as a whole.
    bool mirroredSlaveRemapAddressIsValid(QSharedPointer<MirroredSlaveInterface::RemapAddress> remapAddress) const;
    bool mirroredSlaveStateIsValid(QSharedPointer<MirroredSlaveInterface::RemapAddress> remapAddress) const;
    bool hasValidMonitorInterface(QSharedPointer<BusInterface> busInterface,
                                  QSharedPointer<BusInterface::MonitorInterface> monitor) const;
    void findErrorsInMonitorInterface(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                      QSharedPointer<BusInterface::MonitorInterface> monitor,
                                      const QString& context) const;

    // Expression values; a failed conversion reports through ok, and counts as 0 where ok is not asked.
    int intValue(const QString& expression, bool* ok = nullptr) const;
    // Covers 0 to 18446744073709551615, so it can hold addresses above the signed limit of
    // 9223372036854775807. A caller that must tell a real 0 from a failed conversion has to pass
    // ok.
    quint64 unsignedValue(const QString& expression, bool* ok = nullptr) const;
    // The signed counterpart, for values that may be negative; it ends at 9223372036854775807.
    qint64 longValue(const QString& expression, bool* ok = nullptr) const;
    bool isPresenceValue(const QString& expression) const;
    // The sign matters because 4 - 8 comes to -4, which an unsigned 64-bit value would show as
    // 18446744073709551612, a huge but seemingly valid address.
    bool isNonNegativeAddress(const QString& expression) const;

    // An empty list alone cannot tell a failed lookup from one that yields no groups, so found
    // carries that second answer. Unlike ok above it has no default, so each caller must pass
    // something for it.
    QStringList systemGroupsOf(QSharedPointer<BusInterface> busInterface, bool* found) const;

    // Members are initialised in the order declared here, whatever order an initialiser list uses.
    // The last three stand in the reverse order of the constructor's parameters, so none of them
    // should be initialised from a member declared after it.
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<QList<QSharedPointer<Choice> > > availableChoices_;
    QSharedPointer<QList<QSharedPointer<View> > > availableViews_;
    QSharedPointer<QList<QSharedPointer<Port> > > availablePorts_;
    QSharedPointer<QList<QSharedPointer<AddressSpace> > > availableAddressSpaces_;
    QSharedPointer<QList<QSharedPointer<MemoryMap> > > availableMemoryMaps_;
    // The interface being validated may itself be in this list, so a search for duplicate names
    // has to expect it to meet itself.
    QSharedPointer<QList<QSharedPointer<BusInterface> > > availableBusInterfaces_;
    QSharedPointer<QList<QSharedPointer<FileSet> > > availableFileSets_;
    QSharedPointer<QList<QSharedPointer<RemapState> > > availableRemapStates_;
    LibraryInterface* library_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    QSharedPointer<PortMapValidator> portMapValidator_;
};
