/*
 * Judges one bus interface against the lists of its component and the documents in the library,
 * giving either a yes or no or a list of messages. The two forms run side by side: validate stops
 * at the first failing check, findErrorsIn runs each check and appends texts, so a rule changed in
 * one form must be changed in its counterpart. Numbers and presences pass through the expression
 * parser before conversion, so a formula is judged by its result. The component lists are shared
 * state that componentChange swaps, and the port map validator must be told the abstraction and
 * mode before it sees a port map.
 */
#include "BusInterfaceValidator.h"

#include "AbstractionType.h"
#include "PortMap.h"
#include "PortMapValidator.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryReserve.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>

#include <QObject>

#include <algorithm>

namespace
{
// Nested checks receive this text as their context, so that their messages point at the interface
// itself rather than at the caller's wider context.
QString busInterfaceContextOf(QSharedPointer<BusInterface> busInterface)
{
    return QObject::tr("bus interface %1").arg(busInterface->name());
}

// The text with every occurrence of word that stands as a whole operand replaced.
QString replacedWord(const QString& text, const QString& word, const QString& replacement)
{
    // Letters, digits, the underscore and the dot are not delimiters, so a word that is merely
    // part of a longer identifier stays untouched.
    static const QString delimiters = QStringLiteral(" \t\n\r(),?:+-*/%<>=!&|^~\"{}");
    // Positions before the start and past the end count as delimiters, which lets a word match at
    // either edge of the text. These tests must precede text.at, which requires a position inside
    // the text.
    const auto delimits = [&text](int position) {
        return position < 0 || position >= text.size() || delimiters.contains(text.at(position));
    };
    QString replaced;
    // Marks the end of the part already moved into the result. With text "ab+abc", word "ab" and
    // replacement "(1)", the match at 0 yields "(1)" and sets this to 2; the match at 3 is
    // followed by 'c' and is passed over; the rest from 2 is added at the end, giving "(1)+abc".
    int copied = 0;
    // The word must not be empty, because the search advances by its length and would otherwise
    // stay in place. The search runs over the original text and not over the result, so a
    // replacement that contains the word is not replaced again.
    for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size())) {
        if (delimits(at - 1) && delimits(at + word.size())) {
            replaced += text.midRef(copied, at - copied) + replacement;
            copied = at + word.size();
        }
    }
    return replaced + text.midRef(copied);
}

QString modeContextOf(QSharedPointer<BusInterface> busInterface, const QString& busInterfaceContext)
{
    return QObject::tr("%1 %2").arg(General::interfaceMode2Str(busInterface->getInterfaceMode()), busInterfaceContext);
}

// The first element of the list, which may be null, whose name equals the name.
template <typename T>
QSharedPointer<T> findByName(QSharedPointer<QList<QSharedPointer<T> > > list, const QString& name)
{
    if (list) {
        for (const QSharedPointer<T>& item : *list) {
            // Lists may hold null entries, which are passed over rather than treated as a mismatch
            // in the data.
            if (item && item->name() == name) {
                return item;
            }
        }
    }
    // A missing list and an unknown name give the same null result, so callers can simply test the
    // pointer.
    return QSharedPointer<T>();
}
}

// The lists are held through shared pointers, so edits made inside a list show up in the next
// check without any call; componentChange is needed when a list object is replaced by another. The
// library may be null, in which case lookups fail as if the document were unknown. The expression
// parser is required.
BusInterfaceValidator::BusInterfaceValidator(QSharedPointer<ExpressionParser> expressionParser,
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
                                             LibraryInterface* library)
    : expressionParser_(expressionParser),
      availableChoices_(choices),
      availableViews_(views),
      availablePorts_(ports),
      availableAddressSpaces_(addressSpaces),
      availableMemoryMaps_(memoryMaps),
      availableBusInterfaces_(busInterfaces),
      availableFileSets_(fileSets),
      availableRemapStates_(remapStates),
      library_(library),
      parameterValidator_(parameterValidator),
      portMapValidator_(portMapValidator)
{
}

BusInterfaceValidator::~BusInterfaceValidator() = default;

// All eight lists are replaced together, so each argument has to be the current list even if just
// one of them differs. The library, the expression parser and the parameter validator stay as they
// were given to the constructor.
void BusInterfaceValidator::componentChange(QSharedPointer<QList<QSharedPointer<Choice> > > newChoices,
                                            QSharedPointer<QList<QSharedPointer<View> > > newViews,
                                            QSharedPointer<QList<QSharedPointer<Port> > > newPorts,
                                            QSharedPointer<QList<QSharedPointer<AddressSpace> > > newAddressSpaces,
                                            QSharedPointer<QList<QSharedPointer<MemoryMap> > > newMemoryMaps,
                                            QSharedPointer<QList<QSharedPointer<BusInterface> > > newBusInterfaces,
                                            QSharedPointer<QList<QSharedPointer<FileSet> > > newFileSets,
                                            QSharedPointer<QList<QSharedPointer<RemapState> > > newRemapStates)
{
    availableChoices_ = newChoices;
    availableViews_ = newViews;
    availablePorts_ = newPorts;
    availableAddressSpaces_ = newAddressSpaces;
    availableMemoryMaps_ = newMemoryMaps;
    availableBusInterfaces_ = newBusInterfaces;
    availableFileSets_ = newFileSets;
    availableRemapStates_ = newRemapStates;
    // The port map validator was handed in ready made and does not look at the lists of this
    // object, so the new ports have to be passed on to it.
    if (portMapValidator_) {
        portMapValidator_->componentChanged(newPorts);
    }
}

QSharedPointer<PortMapValidator> BusInterfaceValidator::getPortMapValidator() const
{
    return portMapValidator_;
}

// The first failing check ends the evaluation, so an interface with a blank name or a bad presence
// is rejected before any library lookup. The bus type is settled before the interface mode, whose
// system group check needs the bus definition.
bool BusInterfaceValidator::validate(QSharedPointer<BusInterface> busInterface) const
{
    return hasValidName(busInterface) && hasValidIsPresent(busInterface->getIsPresent()) &&
        hasValidBusType(busInterface) && hasValidAbstractionTypes(busInterface) &&
        hasValidInterfaceMode(busInterface) && hasValidBitsInLAU(busInterface) &&
        hasValidBitSteering(busInterface) && hasValidParameters(busInterface);
}

void BusInterfaceValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                         const QString& context) const
{
    // Two contexts are used below. Messages that already name the interface get the caller's
    // context, while the checks of nested items get this one, since their messages name just the
    // item. The mode check takes both, as it produces messages of either kind.
    const QString busInterfaceContext = busInterfaceContextOf(busInterface);

    findErrorsInName(errors, busInterface, context);
    findErrorsInIsPresent(errors, busInterface, context);
    findErrorsInBusType(errors, busInterface, context);
    findErrorsInAbstractionTypes(errors, busInterface, busInterfaceContext);
    findErrorsInInterfaceMode(errors, busInterface, busInterfaceContext, context);
    findErrorsInBitsInLAU(errors, busInterface, context);
    findErrorsInBitSteering(errors, busInterface, context);
    findErrorsInParameters(errors, busInterface, busInterfaceContext);
}

bool BusInterfaceValidator::hasValidName(QSharedPointer<BusInterface> busInterface) const
{
    // A name made up of blanks counts as missing, which is why it is trimmed before the test.
    return !busInterface->name().trimmed().isEmpty();
}

bool BusInterfaceValidator::hasValidIsPresent(const QString& isPresent) const
{
    // Presence is optional, so an empty text is accepted; a given one must evaluate to 0 or 1.
    return isPresent.isEmpty() || isPresenceValue(isPresent);
}

bool BusInterfaceValidator::hasValidBusType(QSharedPointer<BusInterface> busInterface) const
{
    const ConfigurableVLNVReference busType = busInterface->getBusType();
    // Being known to the library is not enough: a reference to an existing document of another
    // type, such as an abstraction definition, fails on the last test. The null test on the
    // library must stay ahead of the calls on it.
    return busType.isValid() && library_ && library_->contains(busType) &&
        library_->getDocumentType(busType) == VLNV::BUSDEFINITION;
}

bool BusInterfaceValidator::hasValidBitsInLAU(QSharedPointer<BusInterface> busInterface) const
{
    const QString bitsInLau = busInterface->getBitsInLau();
    // The setting is optional and is accepted when left out. Once given, it must evaluate to a
    // positive number: "8" passes, whereas "0" converts without error and is turned down by the
    // test for zero.
    if (bitsInLau.isEmpty()) {
        return true;
    }
    bool ok = false;
    const quint64 value = unsignedValue(bitsInLau, &ok);
    return ok && value != 0;
}

bool BusInterfaceValidator::hasValidBitSteering(QSharedPointer<BusInterface> busInterface) const
{
    const General::InterfaceMode mode = busInterface->getInterfaceMode();
    // In these three modes any explicit bit steering is an error, even one that switches it off.
    // An unspecified value passes in every mode.
    const bool modeWithoutBitSteering =
        mode == General::SYSTEM || mode == General::MIRROREDMASTER || mode == General::MIRROREDSYSTEM;
    return busInterface->getBitSteering() == BusInterface::BITSTEERING_UNSPECIFIED || !modeWithoutBitSteering;
}

bool BusInterfaceValidator::hasValidParameters(QSharedPointer<BusInterface> busInterface) const
{
    QStringList names;
    // Null entries are ignored, and an interface without parameters is valid.
    for (const QSharedPointer<Parameter>& parameter : *busInterface->getParameters()) {
        if (!parameter) {
            continue;
        }
        // Names are collected as the loop proceeds, so the second parameter of a given name is the
        // one that fails. Without a parameter validator, uniqueness is the sole rule applied.
        if (names.contains(parameter->name()) ||
            (parameterValidator_ && !parameterValidator_->validate(parameter))) {
            return false;
        }
        names.append(parameter->name());
    }
    return true;
}

void BusInterfaceValidator::findErrorsInName(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                             const QString& context) const
{
    if (!hasValidName(busInterface)) {
        errors.append(QObject::tr("Invalid name specified for bus interface %1 within %2")
                          .arg(busInterface->name(), context));
    }
}

void BusInterfaceValidator::findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                                  const QString& context) const
{
    if (!hasValidIsPresent(busInterface->getIsPresent())) {
        errors.append(QObject::tr("Invalid isPresent set for bus interface %1 within %2")
                          .arg(busInterface->name(), context));
    }
}

void BusInterfaceValidator::findErrorsInBusType(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                                const QString& context) const
{
    const ConfigurableVLNVReference busType = busInterface->getBusType();
    if (!busType.isValid()) {
        errors.append(QObject::tr("Bus definition must be given for bus interface %1 within %2")
                          .arg(busInterface->name(), context));
        // A reference that is itself malformed cannot be looked up in a useful way, so the library
        // messages below are withheld.
        return;
    }

    if (!library_ || !library_->contains(busType)) {
        errors.append(QObject::tr("Bus definition %1 set for bus interface %2 within %3 could not be found in the "
                                  "library").arg(busType.toString(QStringLiteral(":")), busInterface->name(), context));
    }
    // This test is independent of the one above rather than an alternative to it. Without a
    // library both apply, and the interface gets two messages for the same reference.
    if (!library_ || library_->getDocumentType(busType) != VLNV::BUSDEFINITION) {
        errors.append(QObject::tr("Invalid bus definition set for %1 within %2").arg(busInterface->name(), context));
    }
}

void BusInterfaceValidator::findErrorsInBitsInLAU(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                                  const QString& context) const
{
    if (!hasValidBitsInLAU(busInterface)) {
        errors.append(QObject::tr("Invalid bits in LAU set for bus interface %1 within %2")
                          .arg(busInterface->name(), context));
    }
}

void BusInterfaceValidator::findErrorsInBitSteering(QVector<QString>& errors,
                                                    QSharedPointer<BusInterface> busInterface,
                                                    const QString& context) const
{
    if (!hasValidBitSteering(busInterface)) {
        errors.append(QObject::tr("Bit steering value is not allowed in %1 bus interface %2 within %3")
                          .arg(General::interfaceMode2Str(busInterface->getInterfaceMode()), busInterface->name(),
                               context));
    }
}

void BusInterfaceValidator::findErrorsInParameters(QVector<QString>& errors, QSharedPointer<BusInterface> busInterface,
                                                   const QString& context) const
{
    QStringList names;
    for (const QSharedPointer<Parameter>& parameter : *busInterface->getParameters()) {
        if (!parameter) {
            continue;
        }
        // A name is stored once, at its first use, and each later use adds a message: three
        // parameters of the same name give two messages.
        if (names.contains(parameter->name())) {
            errors.append(QObject::tr("Parameter name %1 is not unique within %2.").arg(parameter->name(), context));
        } else {
            names.append(parameter->name());
        }
        // Duplicates are still checked for their own content, so one parameter can give both kinds
        // of message.
        if (parameterValidator_) {
            parameterValidator_->findErrorsIn(errors, parameter, context);
        }
    }
}

bool BusInterfaceValidator::hasValidAbstractionTypes(QSharedPointer<BusInterface> busInterface) const
{
    for (const QSharedPointer<AbstractionType>& abstractionType : *busInterface->getAbstractionTypes()) {
        if (!abstractionType) {
            continue;
        }
        // The reference is tested first, so the port maps are examined only when the library knows
        // an abstraction definition under that reference. An interface without abstraction types
        // passes.
        if (!abstractionTypeHasValidAbstractionReference(abstractionType) ||
            !abstractionTypeHasValidViewReference(abstractionType) ||
            !abstractionTypeHasValidPortMaps(busInterface, abstractionType)) {
            return false;
        }
    }
    return true;
}

void BusInterfaceValidator::findErrorsInAbstractionTypes(QVector<QString>& errors,
                                                         QSharedPointer<BusInterface> busInterface,
                                                         const QString& context) const
{
    // The mode is named only in the port map messages, because which logical ports are required or
    // illegal depends on it. View and reference messages keep the plain context.
    const QString modeContext = modeContextOf(busInterface, context);
    for (const QSharedPointer<AbstractionType>& abstractionType : *busInterface->getAbstractionTypes()) {
        if (!abstractionType) {
            continue;
        }
        if (!abstractionTypeHasValidViewReference(abstractionType)) {
            errors.append(QObject::tr("Invalid view reference %1 set for abstraction type in %2")
                              .arg(abstractionType->getViewRef(), context));
        }
        // A bad reference does not stop the port map check that follows. That check therefore has
        // to cope by itself with a missing reference and with a definition that cannot be found.
        findErrorsInAbstractionReference(errors, abstractionType, context);
        findErrorsInAbstractionPortMaps(errors, busInterface, abstractionType, modeContext);
    }
}

bool BusInterfaceValidator::abstractionTypeHasValidAbstractionReference(
    QSharedPointer<AbstractionType> abstractionType) const
{
    // Unlike the view reference, this one is mandatory: a null reference makes the abstraction
    // type invalid.
    QSharedPointer<ConfigurableVLNVReference> reference = abstractionType->getAbstractionRef();
    return reference && library_ && library_->contains(*reference) &&
        library_->getDocumentType(*reference) == VLNV::ABSTRACTIONDEFINITION;
}

bool BusInterfaceValidator::abstractionTypeHasValidViewReference(QSharedPointer<AbstractionType> abstractionType) const
{
    const QString viewRef = abstractionType->getViewRef();
    // Naming a view is optional, but a view that is named must exist in the component's current
    // list.
    return viewRef.isEmpty() || findByName(availableViews_, viewRef);
}

void BusInterfaceValidator::findErrorsInAbstractionReference(QVector<QString>& errors,
                                                             QSharedPointer<AbstractionType> abstractionType,
                                                             const QString& context) const
{
    QSharedPointer<ConfigurableVLNVReference> reference = abstractionType->getAbstractionRef();
    if (!reference) {
        errors.append(QObject::tr("Abstraction reference must be set for each abstraction type in %1").arg(context));
        // The tests below dereference the reference, so the method must end here when there is
        // none.
        return;
    }

    if (!library_ || !library_->contains(*reference)) {
        errors.append(QObject::tr("Abstraction reference %1 set for %2 could not be found in the library")
                          .arg(reference->toString(QStringLiteral(":")), context));
    }
    // As with the bus type, this is tested separately, so a missing library leads to both
    // messages.
    if (!library_ || library_->getDocumentType(*reference) != VLNV::ABSTRACTIONDEFINITION) {
        errors.append(QObject::tr("Invalid abstraction reference set within %1").arg(context));
    }
}

bool BusInterfaceValidator::abstractionTypeHasValidPortMaps(QSharedPointer<BusInterface> busInterface,
                                                            QSharedPointer<AbstractionType> abstractionType) const
{
    // A missing reference is not judged here, because abstractionTypeHasValidAbstractionReference
    // already rejects it. Returning early also guarantees a non-null reference to the methods
    // called below, which isConfiguredAbsent relies on.
    if (!abstractionType || !abstractionType->getAbstractionRef()) {
        return true;
    }

    QSharedPointer<const AbstractionDefinition> definition =
        getAbstractionDefinition(abstractionType->getAbstractionRef());
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps = abstractionType->getPortMaps();
    // This has to come before the exit for an empty list: an abstraction type with no port maps at
    // all is precisely the case in which every required port may be unmapped.
    if (!requiredPortAbstractionsAreMapped(busInterface, definition, abstractionType)) {
        return false;
    }
    if (portMaps->isEmpty()) {
        return true;
    }

    // The port map validator works relative to an abstraction and a mode, and one instance serves
    // all abstraction types. It must be set up anew here, or the port maps would be judged against
    // whichever interface or abstraction type was handled before.
    portMapValidator_->busInterfaceChanged(abstractionType->getAbstractionRef(), busInterface->getInterfaceMode());
    // One reserve per abstraction type means that logical ports are compared within that type
    // only. Two abstraction types, for instance for different views, may map the same logical
    // bits.
    MemoryReserve reserve;
    for (const QSharedPointer<PortMap>& portMap : *portMaps) {
        if (!portMap) {
            continue;
        }
        // Without a definition the presence in this mode is unknown, so the test is skipped and
        // the port map validator alone decides.
        if (definition && portMap->getLogicalPort() &&
            !logicalPortHasValidPresence(definition, portMap->getLogicalPort()->name,
                                         busInterface->getInterfaceMode())) {
            return false;
        }
        if (!portMapValidator_->validate(portMap)) {
            return false;
        }
        addLogicalPortArea(reserve, portMap->getLogicalPort());
    }
    // Overlap can be judged only after the areas of all port maps have been added, hence the test
    // after the loop.
    return !reserve.hasIdDependantOverlap();
}

void BusInterfaceValidator::findErrorsInAbstractionPortMaps(QVector<QString>& errors,
                                                            QSharedPointer<BusInterface> busInterface,
                                                            QSharedPointer<AbstractionType> abstractionType,
                                                            const QString& context) const
{
    if (!abstractionType || !abstractionType->getAbstractionRef()) {
        return;
    }

    QSharedPointer<const AbstractionDefinition> definition =
        getAbstractionDefinition(abstractionType->getAbstractionRef());
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps = abstractionType->getPortMaps();
    // Reported even when there are no port maps, so this step must stay ahead of the exit for an
    // empty list.
    if (!requiredPortAbstractionsAreMapped(busInterface, definition, abstractionType)) {
        findErrorsInRequiredPortAbstractions(errors, context, busInterface, definition, abstractionType);
    }
    if (portMaps->isEmpty()) {
        return;
    }

    // Needed before the loop for the same reason as in abstractionTypeHasValidPortMaps: the
    // validator may still be set to another abstraction or mode.
    portMapValidator_->busInterfaceChanged(abstractionType->getAbstractionRef(), busInterface->getInterfaceMode());
    // One logical port can be mapped piecewise by several port maps. If an illegal port is mapped
    // once for bits 0 to 3 and once for bits 4 to 7, remembering its name keeps this at one
    // message instead of two.
    QStringList reportedIllegalPorts;
    MemoryReserve reserve;
    for (const QSharedPointer<PortMap>& portMap : *portMaps) {
        if (!portMap) {
            continue;
        }
        QSharedPointer<PortMap::LogicalPort> logicalPort = portMap->getLogicalPort();
        if (definition && logicalPort &&
            !logicalPortHasValidPresence(definition, logicalPort->name, busInterface->getInterfaceMode()) &&
            !reportedIllegalPorts.contains(logicalPort->name)) {
            errors.append(QObject::tr("Logical port %1 with presence 'ILLEGAL' mapped within %2.")
                              .arg(logicalPort->name, context));
            reportedIllegalPorts.append(logicalPort->name);
        }
        // The port map is checked for its own errors even if its logical port was just reported as
        // illegal.
        portMapValidator_->findErrorsIn(errors, portMap, context);
        // A port map without a logical port has no area to reserve and takes no part in the
        // overlap check.
        if (logicalPort) {
            addLogicalPortArea(reserve, logicalPort);
        }
    }
    reserve.findErrorsInIdDependantOverlap(errors, QObject::tr("logical port"), context);
}

QSharedPointer<const AbstractionDefinition> BusInterfaceValidator::getAbstractionDefinition(
    QSharedPointer<ConfigurableVLNVReference> abstractionReference) const
{
    if (!abstractionReference || !library_) {
        return QSharedPointer<const AbstractionDefinition>();
    }
    // The cast yields null when the library returns nothing or a document of another kind. Callers
    // take null as "no definition" and skip the rules that depend on it, leaving the complaint to
    // the checks of the reference.
    return library_->getModelReadOnly(*abstractionReference).dynamicCast<const AbstractionDefinition>();
}

bool BusInterfaceValidator::requiredPortAbstractionsAreMapped(
    QSharedPointer<BusInterface> busInterface, QSharedPointer<const AbstractionDefinition> definition,
    QSharedPointer<AbstractionType> abstractionType) const
{
    // A single unmapped port settles the answer, so the search is told to stop at the first one.
    return unmappedRequiredPorts(busInterface, definition, abstractionType, true).isEmpty();
}

void BusInterfaceValidator::findErrorsInRequiredPortAbstractions(
    QVector<QString>& errors, const QString& context, QSharedPointer<BusInterface> busInterface,
    QSharedPointer<const AbstractionDefinition> definition, QSharedPointer<AbstractionType> abstractionType) const
{
    // Here the full list is wanted, since each unmapped port gets its own message.
    for (const QSharedPointer<PortAbstraction>& port :
         unmappedRequiredPorts(busInterface, definition, abstractionType, false)) {
        errors.append(QObject::tr("Logical port %1 with presence 'REQUIRED' is not mapped within %2.")
                          .arg(port->getLogicalName(), context));
    }
}

// The ports that the definition requires in the interface's mode, that the abstraction type
// leaves present and that no port map names.
QList<QSharedPointer<PortAbstraction> > BusInterfaceValidator::unmappedRequiredPorts(
    QSharedPointer<BusInterface> busInterface, QSharedPointer<const AbstractionDefinition> definition,
    QSharedPointer<AbstractionType> abstractionType, bool firstOnly) const
{
    QList<QSharedPointer<PortAbstraction> > unmapped;
    // Without a definition nothing is known to be required, so the result is empty and the mapping
    // counts as complete.
    if (!definition || !definition->getLogicalPorts()) {
        return unmapped;
    }

    const General::InterfaceMode mode = busInterface->getInterfaceMode();
    for (const QSharedPointer<PortAbstraction>& port : *definition->getLogicalPorts()) {
        // The tests run from cheap to costly: the configured presence, which involves text
        // replacement and parsing, is evaluated only for a required port that no port map names.
        // The mode test comes before the presence is read, so ports the definition does not
        // describe for this mode are never demanded.
        if (port && port->hasMode(mode) && port->getPresence(mode) == PresenceTypes::REQUIRED &&
            !logicalPortHasReferencingPortMaps(port->getLogicalName(), abstractionType->getPortMaps()) &&
            !isConfiguredAbsent(*port, *definition, *abstractionType)) {
            unmapped.append(port);
            if (firstOnly) {
                break;
            }
        }
    }
    return unmapped;
}

// Decides whether a required port drops out because its presence expression evaluates to 0 under
// the configured parameter values. Example: for presence "id" and a configured value of "0", the
// text becomes "(0)", evaluates to 0, and the port need not be mapped.
bool BusInterfaceValidator::isConfiguredAbsent(const PortAbstraction& port, const AbstractionDefinition& definition,
                                               const AbstractionType& abstractionType) const
{
    // A port without a presence expression is taken as present.
    if (port.isPresent().isEmpty()) {
        return false;
    }
    // The definition's parameters are no parameters of the component: their ids give way to
    // the values the reference configures, or else to their own values.
    QString presence = port.isPresent();
    // Must not be null. The port map checks ensure this by returning early for an abstraction type
    // without a reference.
    const QSharedPointer<ConfigurableVLNVReference> reference = abstractionType.getAbstractionRef();
    for (const QSharedPointer<Parameter>& parameter : *definition.getParameters()) {
        // A parameter without an id cannot be referred to, and replacedWord must not be called
        // with an empty word.
        if (!parameter || parameter->getValueId().isEmpty()) {
            continue;
        }
        const QString id = parameter->getValueId();
        const QString value = reference->hasConfigurableElementValue(id)
            ? reference->getSingleConfigurableElementValue(id)
            : parameter->getValue();
        // The parentheses keep a value that is itself an expression together. With presence "id*2"
        // and value "1+1" the text becomes "(1+1)*2", which is 4, whereas without them "1+1*2"
        // would give 3.
        presence = replacedWord(presence, id, QLatin1Char('(') + value + QLatin1Char(')'));
    }
    bool ok = false;
    const int value = expressionParser_->parseExpression(presence).toInt(&ok);
    // An expression that does not evaluate to an integer does not excuse the port: it still counts
    // as present and has to be mapped.
    return ok && value == 0;
}

bool BusInterfaceValidator::logicalPortHasReferencingPortMaps(
    const QString& logicalName, QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps) const
{
    // One port map with the name is enough, whatever range it covers, so a required port of which
    // only some bits are mapped counts as mapped.
    for (const QSharedPointer<PortMap>& portMap : *portMaps) {
        if (portMap && portMap->getLogicalPort() && portMap->getLogicalPort()->name == logicalName) {
            return true;
        }
    }
    return false;
}

bool BusInterfaceValidator::logicalPortHasValidPresence(QSharedPointer<const AbstractionDefinition> definition,
                                                        const QString& logicalName,
                                                        General::InterfaceMode mode) const
{
    QSharedPointer<PortAbstraction> port = getLogicalPort(logicalName, definition);
    // Only an explicit ILLEGAL is refused. A name that the definition does not contain passes
    // here, so this method must not be used to test whether a logical port exists.
    return !port || port->getPresence(mode) != PresenceTypes::ILLEGAL;
}

QSharedPointer<PortAbstraction> BusInterfaceValidator::getLogicalPort(
    const QString& logicalName, QSharedPointer<const AbstractionDefinition> definition) const
{
    if (definition && definition->getLogicalPorts()) {
        for (const QSharedPointer<PortAbstraction>& port : *definition->getLogicalPorts()) {
            if (port && port->getLogicalName() == logicalName) {
                return port;
            }
        }
    }
    return QSharedPointer<PortAbstraction>();
}

// A logical port covers its range, smaller bound first, or the single bit 0 without a range.
void BusInterfaceValidator::addLogicalPortArea(MemoryReserve& reserve,
                                               QSharedPointer<PortMap::LogicalPort> logicalPort) const
{
    // The default stands for a port map without a range, so two such maps of one logical port both
    // claim bit 0.
    qint64 first = 0;
    qint64 last = 0;
    if (logicalPort->range) {
        // Bounds may be expressions. One that does not convert to an integer counts as 0, because
        // no success flag is requested here.
        first = longValue(logicalPort->range->getLeft());
        last = longValue(logicalPort->range->getRight());
        // Ranges are often written with the higher bit on the left. A range of 7 down to 0 is read
        // as first 7 and last 0 and becomes the area 0 to 7.
        if (last < first) {
            std::swap(first, last);
        }
    }
    reserve.addArea(logicalPort->name, first, last);
}

// Each mode has its own record, and only the one belonging to the current mode is judged. Data
// left in the record of another mode has no influence on the result.
bool BusInterfaceValidator::hasValidInterfaceMode(QSharedPointer<BusInterface> busInterface) const
{
    switch (busInterface->getInterfaceMode()) {
    case General::MASTER:
        return hasValidMasterInterface(busInterface->getMaster());
    case General::SLAVE:
        return hasValidSlaveInterface(busInterface, busInterface->getSlave());
    case General::SYSTEM:
    case General::MIRROREDSYSTEM:
        return hasValidSystemInterface(busInterface, busInterface->getSystem());
    case General::MIRROREDMASTER:
        // No mode-specific data is checked for a mirrored master, so there is nothing that could
        // be invalid.
        return true;
    case General::MIRROREDSLAVE:
        return hasValidMirroredSlaveInterface(busInterface->getMirroredSlave());
    case General::MONITOR:
        return hasValidMonitorInterface(busInterface, busInterface->getMonitor());
    default:
        // A value that is not one of the interface modes above makes the interface invalid.
        return false;
    }
}

void BusInterfaceValidator::findErrorsInInterfaceMode(QVector<QString>& errors,
                                                      QSharedPointer<BusInterface> busInterface,
                                                      const QString& busInterfaceContext,
                                                      const QString& context) const
{
    // Most messages below carry the mode in their context, so that the reader sees which rules
    // were applied.
    const QString modeContext = modeContextOf(busInterface, busInterfaceContext);
    switch (busInterface->getInterfaceMode()) {
    case General::MASTER:
        findErrorsInMasterInterface(errors, busInterface->getMaster(), modeContext);
        break;
    case General::SLAVE:
        findErrorsInSlaveInterface(errors, busInterface, busInterface->getSlave(), modeContext);
        break;
    case General::SYSTEM:
    case General::MIRROREDSYSTEM:
        findErrorsInSystemInterface(errors, busInterface->getSystem(), busInterface, modeContext);
        break;
    case General::MIRROREDMASTER:
        break;
    case General::MIRROREDSLAVE:
        findErrorsInMirroredSlaveInterface(errors, busInterface->getMirroredSlave(), modeContext);
        break;
    case General::MONITOR:
        findErrorsInMonitorInterface(errors, busInterface, busInterface->getMonitor(), modeContext);
        break;
    default:
        // This message names the interface itself and hence takes the caller's context instead of
        // the mode context.
        errors.append(QObject::tr("Unknown interface mode set for bus interface %1 within %2")
                          .arg(busInterface->name(), context));
        break;
    }
}

// A missing master record is judged as an empty one, which is valid.
bool BusInterfaceValidator::hasValidMasterInterface(QSharedPointer<MasterInterface> master) const
{
    if (!master) {
        return true;
    }

    const QString reference = master->getAddressSpaceRef();
    const QString isPresent = master->getIsPresent();
    const QString baseAddress = master->getBaseAddress();
    // Presence and base address describe the reference to the address space and mean nothing
    // without it, so either of them given alone is an error.
    if (reference.isEmpty()) {
        return isPresent.isEmpty() && baseAddress.isEmpty();
    }

    // The space must be in the component's current list. The early return below also protects the
    // use of the space at the end of the method.
    QSharedPointer<AddressSpace> space = findByName(availableAddressSpaces_, reference);
    if (!space) {
        return false;
    }
    if ((!baseAddress.isEmpty() && !isNonNegativeAddress(baseAddress)) ||
        (!isPresent.isEmpty() && !isPresenceValue(isPresent))) {
        return false;
    }
    // Reached only when the presence of the reference is empty or a proper 0 or 1, so it can be
    // compared with that of the space.
    return interfaceReferenceHasValidPresence(isPresent, space->getIsPresent());
}

void BusInterfaceValidator::findErrorsInMasterInterface(QVector<QString>& errors,
                                                        QSharedPointer<MasterInterface> master,
                                                        const QString& context) const
{
    if (!master) {
        return;
    }

    const QString reference = master->getAddressSpaceRef();
    const QString isPresent = master->getIsPresent();
    const QString baseAddress = master->getBaseAddress();
    if (reference.isEmpty()) {
        if (!isPresent.isEmpty() || !baseAddress.isEmpty()) {
            errors.append(QObject::tr("Invalid address space reference set for %1").arg(context));
        }
        // With no reference there is no space to look for, and the base address and presence are
        // already covered by the single message above.
        return;
    }

    QSharedPointer<AddressSpace> space = findByName(availableAddressSpaces_, reference);
    // A space that exists but is absent gets its own message, so the user can tell it from a
    // misspelt name, which the next test handles.
    if (space && !interfaceReferenceHasValidPresence(isPresent, space->getIsPresent())) {
        errors.append(QObject::tr("Cannot refer to non-present address space %1 in %2").arg(space->name(), context));
    }
    if (!space) {
        errors.append(QObject::tr("Could not find address space %1 referenced by the %2").arg(reference, context));
    }
    // Checked even if the space was not found, so several problems of one master are reported in a
    // single run.
    if (!baseAddress.isEmpty() && !isNonNegativeAddress(baseAddress)) {
        errors.append(QObject::tr("Invalid base address set for %1").arg(context));
    }
    if (!isPresent.isEmpty() && !isPresenceValue(isPresent)) {
        errors.append(QObject::tr("Invalid is present set for address space reference in %1").arg(context));
    }
}

// Only a reference that is explicitly present demands that what it refers to is present too.
bool BusInterfaceValidator::interfaceReferenceHasValidPresence(const QString& referencingPresence,
                                                               const QString& referencedPresence) const
{
    // An empty presence and any value other than 1 make no demand. A referenced item without a
    // presence expression counts as present.
    if (referencingPresence.isEmpty() || intValue(referencingPresence) != 1 || referencedPresence.isEmpty()) {
        return true;
    }
    // With a referencing presence of "1", a referenced "1" passes and "0" fails; with "0" on the
    // referencing side both pass. A referenced presence that cannot be converted counts as 0 and
    // fails as well.
    return intValue(referencedPresence) == 1;
}

// A missing slave record is judged as an empty one, which is valid.
bool BusInterfaceValidator::hasValidSlaveInterface(QSharedPointer<BusInterface> busInterface,
                                                   QSharedPointer<SlaveInterface> slave) const
{
    if (!slave) {
        return true;
    }

    const bool hasMemoryMapRef = !slave->getMemoryMapRef().isEmpty();
    const bool memoryMapValid = slaveInterfaceHasValidMemoryMapRef(busInterface, slave);
    const bool bridgesValid = slaveInterfaceHasValidBridges(slave);
    const bool groupsValid = slaveInterfaceFileSetRefGroupsAreValid(slave);

    bool valid = false;
    // A slave leads either to a memory map or through a bridge to a master, not both. Two targets
    // that are each valid on their own therefore make the interface invalid.
    if (memoryMapValid && bridgesValid) {
        valid = false;
    } else if (!hasMemoryMapRef && !slave->hasBridge() && slave->getFileSetRefGroup()->isEmpty()) {
        // A slave record with no memory map, bridge or file set group is an empty one and is
        // accepted.
        valid = true;
    } else if (!groupsValid) {
        valid = false;
    } else {
        // At least one kind of target has to be usable, and here a non-empty list of file set
        // groups suffices, its references having been checked just before.
        valid = (hasMemoryMapRef && memoryMapValid) || (slave->hasBridge() && bridgesValid) ||
            !slave->getFileSetRefGroup()->isEmpty();
    }

    // Whatever the messages report makes the interface invalid too, so that the two forms agree.
    QVector<QString> messages;
    // Catches what the branches above let through. A reference to an unknown memory map together
    // with a valid file set group gives true above, yet one message arises here and the result is
    // false. The context is empty because the texts are thrown away; only their number matters.
    findErrorsInSlaveInterface(messages, busInterface, slave, QString());
    return valid && messages.isEmpty();
}

void BusInterfaceValidator::findErrorsInSlaveInterface(QVector<QString>& errors,
                                                       QSharedPointer<BusInterface> busInterface,
                                                       QSharedPointer<SlaveInterface> slave,
                                                       const QString& context) const
{
    if (!slave) {
        return;
    }

    const QString memoryMapRef = slave->getMemoryMapRef();
    // Having both is reported by itself, regardless of whether the memory map or the masters can
    // be found.
    if (!memoryMapRef.isEmpty() && slave->hasBridge()) {
        errors.append(QObject::tr("Both a memory map reference and transparent bridges are contained within %1")
                          .arg(context));
    }
    // The same message covers two cases: no memory map has that name, or the interface is
    // explicitly present while the memory map is not.
    if (!memoryMapRef.isEmpty() && !slaveInterfaceHasValidMemoryMapRef(busInterface, slave)) {
        errors.append(QObject::tr("Memory map %1 referenced by the %2 was not found").arg(memoryMapRef, context));
    }

    // Each bridge is judged separately, and one bridge can add two messages, one for its master
    // and one for its presence.
    for (const QSharedPointer<SlaveInterface::Bridge>& bridge : *slave->getBridges()) {
        if (!bridge) {
            continue;
        }
        if (!slaveBridgeReferencesValidMaster(bridge)) {
            errors.append(QObject::tr("Master bus interface %1 referenced by the %2 was not found")
                              .arg(bridge->masterRef, context));
        }
        if (!bridge->isPresent.isEmpty() && !isPresenceValue(bridge->isPresent)) {
            errors.append(QObject::tr("Transparent bridge within the %1 has invalid isPresent").arg(context));
        }
    }

    for (const QSharedPointer<SlaveInterface::FileSetRefGroup>& group : *slave->getFileSetRefGroup()) {
        if (!group) {
            continue;
        }
        // A group without file set references adds nothing here; each unknown name within a group
        // gets its own message.
        for (const QString& fileSetName : group->fileSetRefs) {
            if (!slaveFileSetReferenceIsValid(fileSetName)) {
                errors.append(QObject::tr("Invalid file set %1 referenced within group %2 of %3")
                                  .arg(fileSetName, group->group, context));
            }
        }
    }
}

bool BusInterfaceValidator::slaveInterfaceHasValidMemoryMapRef(QSharedPointer<BusInterface> busInterface,
                                                               QSharedPointer<SlaveInterface> slave) const
{
    const QString reference = slave->getMemoryMapRef();
    // An empty reference is not a valid one. Callers that accept a slave without a memory map must
    // test for the empty text themselves, as both slave checks do.
    if (reference.isEmpty()) {
        return false;
    }
    QSharedPointer<MemoryMap> memoryMap = findByName(availableMemoryMaps_, reference);
    // A slave's memory map reference has no presence of its own here, so the presence of the whole
    // bus interface takes that role. An interface with "1" that refers to a map with "0" fails.
    return memoryMap && interfaceReferenceHasValidPresence(busInterface->getIsPresent(), memoryMap->getIsPresent());
}

bool BusInterfaceValidator::slaveInterfaceHasValidBridges(QSharedPointer<SlaveInterface> slave) const
{
    for (const QSharedPointer<SlaveInterface::Bridge>& bridge : *slave->getBridges()) {
        // The first bridge whose master exists decides the answer, and later ones are not looked
        // at. With one bridge to a known master and one to an unknown master this gives true;
        // hasValidSlaveInterface still rejects the slave, because the second bridge produces a
        // message.
        if (bridge && slaveBridgeReferencesValidMaster(bridge)) {
            return bridge->isPresent.isEmpty() || isPresenceValue(bridge->isPresent);
        }
    }
    return false;
}

bool BusInterfaceValidator::slaveBridgeReferencesValidMaster(QSharedPointer<SlaveInterface::Bridge> bridge) const
{
    if (availableBusInterfaces_) {
        for (const QSharedPointer<BusInterface>& busInterface : *availableBusInterfaces_) {
            // The name alone is not enough: an interface of the same name in any other mode,
            // mirrored master included, is no target for a bridge.
            if (busInterface && busInterface->getInterfaceMode() == General::MASTER &&
                busInterface->name() == bridge->masterRef) {
                return true;
            }
        }
    }
    return false;
}

bool BusInterfaceValidator::slaveInterfaceFileSetRefGroupsAreValid(QSharedPointer<SlaveInterface> slave) const
{
    for (const QSharedPointer<SlaveInterface::FileSetRefGroup>& group : *slave->getFileSetRefGroup()) {
        if (!group) {
            continue;
        }
        for (const QString& fileSetName : group->fileSetRefs) {
            // One unknown file set makes the whole set of groups invalid. An empty list of groups
            // is valid.
            if (!slaveFileSetReferenceIsValid(fileSetName)) {
                return false;
            }
        }
    }
    return true;
}

bool BusInterfaceValidator::slaveFileSetReferenceIsValid(const QString& fileSetName) const
{
    return !findByName(availableFileSets_, fileSetName).isNull();
}

// The system groups of the interface's bus definition; found tells whether the library has it.
QStringList BusInterfaceValidator::systemGroupsOf(QSharedPointer<BusInterface> busInterface, bool* found) const
{
    *found = false;
    // The found flag is already false at this point, so an early return lets callers tell "no
    // definition available" from "a definition without system groups", although both give an empty
    // list.
    if (!library_) {
        return QStringList();
    }
    QSharedPointer<const BusDefinition> busDefinition =
        library_->getModelReadOnly(busInterface->getBusType()).dynamicCast<const BusDefinition>();
    // Also taken when the library holds a document of another type under this reference, since the
    // cast then gives null.
    if (!busDefinition) {
        return QStringList();
    }
    *found = true;
    return busDefinition->getSystemGroupNames();
}

bool BusInterfaceValidator::hasValidSystemInterface(QSharedPointer<BusInterface> busInterface,
                                                    const QString& systemGroup) const
{
    // A system group is mandatory in the system modes, so an empty one fails without a lookup.
    if (systemGroup.isEmpty()) {
        return false;
    }
    bool found = false;
    const QStringList groups = systemGroupsOf(busInterface, &found);
    // An unavailable bus definition counts as invalid here, whereas findErrorsInSystemInterface
    // stays silent about it and leaves the message to the bus type check.
    return found && groups.contains(systemGroup);
}

void BusInterfaceValidator::findErrorsInSystemInterface(QVector<QString>& errors, const QString& systemGroup,
                                                        QSharedPointer<BusInterface> busInterface,
                                                        const QString& context) const
{
    if (systemGroup.isEmpty()) {
        errors.append(QObject::tr("No system group given for %1").arg(context));
        return;
    }

    const ConfigurableVLNVReference busType = busInterface->getBusType();
    // findErrorsInBusType already reports an unset bus type, and a second message about its groups
    // would add nothing.
    if (!busType.isValid()) {
        return;
    }
    bool found = false;
    const QStringList groups = systemGroupsOf(busInterface, &found);
    // Without a definition the list is empty and any group would seem unknown, so the flag must be
    // tested before the list.
    if (found && !groups.contains(systemGroup)) {
        errors.append(QObject::tr("Could not find system group %1 set for %2 with bus definition %3.")
                          .arg(systemGroup, context, busType.toString(QStringLiteral(":"))));
    }
}

// A missing record is judged as an empty one, which is valid.
bool BusInterfaceValidator::hasValidMirroredSlaveInterface(QSharedPointer<MirroredSlaveInterface> mirroredSlave) const
{
    if (!mirroredSlave || (mirroredSlave->getRemapAddresses()->isEmpty() && mirroredSlave->getRange().isEmpty())) {
        return true;
    }
    // Once either part is given, both are needed: a range of "4096" without remap addresses fails,
    // and so does a remap address without a range.
    if (!mirroredSlaveRangeIsValid(mirroredSlave) || mirroredSlave->getRemapAddresses()->isEmpty()) {
        return false;
    }
    for (const QSharedPointer<MirroredSlaveInterface::RemapAddress>& address : *mirroredSlave->getRemapAddresses()) {
        // The state is checked as well as the address, and a single bad entry invalidates the
        // whole interface. Null entries are passed over.
        if (address && (!mirroredSlaveRemapAddressIsValid(address) || !mirroredSlaveStateIsValid(address))) {
            return false;
        }
    }
    return true;
}

void BusInterfaceValidator::findErrorsInMirroredSlaveInterface(QVector<QString>& errors,
                                                               QSharedPointer<MirroredSlaveInterface> mirroredSlave,
                                                               const QString& context) const
{
    if (!mirroredSlave || (mirroredSlave->getRemapAddresses()->isEmpty() && mirroredSlave->getRange().isEmpty())) {
        return;
    }

    // Reached only when a range is given, since the case with both parts empty has returned above.
    // The loop that follows then has nothing to do, and this message stands for the missing
    // address.
    if (mirroredSlave->getRemapAddresses()->isEmpty()) {
        errors.append(QObject::tr("Invalid remap address set for %1").arg(context));
    }
    for (const QSharedPointer<MirroredSlaveInterface::RemapAddress>& address : *mirroredSlave->getRemapAddresses()) {
        if (!address) {
            continue;
        }
        if (!mirroredSlaveRemapAddressIsValid(address)) {
            errors.append(QObject::tr("Invalid remap address set for %1").arg(context));
        }
        if (!mirroredSlaveStateIsValid(address)) {
            errors.append(QObject::tr("Invalid remap state set for %1").arg(context));
        }
    }
    // Checked last and independently of the addresses, so a bad range is reported along with bad
    // remap addresses.
    if (!mirroredSlaveRangeIsValid(mirroredSlave)) {
        errors.append(QObject::tr("Invalid range set for %1").arg(context));
    }
}

bool BusInterfaceValidator::mirroredSlaveRangeIsValid(QSharedPointer<MirroredSlaveInterface> mirroredSlave) const
{
    bool ok = false;
    const quint64 range = unsignedValue(mirroredSlave->getRange(), &ok);
    // The range must be given, convert to an unsigned number and cover something, so 0 is refused.
    // Testing for the empty text separately keeps the result independent of what the parser makes
    // of an empty expression.
    return !mirroredSlave->getRange().isEmpty() && ok && range != 0;
}

bool BusInterfaceValidator::mirroredSlaveRemapAddressIsValid(
    QSharedPointer<MirroredSlaveInterface::RemapAddress> remapAddress) const
{
    bool ok = false;
    // The value itself is not needed, only whether it converts. Unlike the range, a remap address
    // of 0 is valid.
    unsignedValue(remapAddress->remapAddress, &ok);
    return !remapAddress->remapAddress.isEmpty() && ok;
}

bool BusInterfaceValidator::mirroredSlaveStateIsValid(
    QSharedPointer<MirroredSlaveInterface::RemapAddress> remapAddress) const
{
    // A remap address need not be tied to a state. If it is, the state must be in the component's
    // current list.
    return remapAddress->state.isEmpty() || findByName(availableRemapStates_, remapAddress->state);
}

// A missing record is judged as a new one, which watches the monitor mode and so is invalid.
bool BusInterfaceValidator::hasValidMonitorInterface(QSharedPointer<BusInterface> busInterface,
                                                     QSharedPointer<BusInterface::MonitorInterface> monitor) const
{
    // Working on a local copy lets the missing record and the given one take the same path through
    // the switch.
    const BusInterface::MonitorInterface record = monitor ? *monitor : BusInterface::MonitorInterface();
    switch (record.interfaceMode) {
    // A monitor has to watch an interface of some other mode, so neither its own mode nor the
    // count value, which ends the enumeration and is no real mode, is accepted.
    case General::MONITOR:
    case General::INTERFACE_MODE_COUNT:
        return false;
    case General::SYSTEM:
    case General::MIRROREDSYSTEM:
        // The group of a monitored system interface follows the same rule as that of a real one:
        // it must be given and must be defined by the bus definition of this interface.
        return hasValidSystemInterface(busInterface, record.group);
    default:
        // Groups belong to the system modes, so in the remaining modes a group that is set is an
        // error.
        return record.group.isEmpty();
    }
}

void BusInterfaceValidator::findErrorsInMonitorInterface(QVector<QString>& errors,
                                                         QSharedPointer<BusInterface> busInterface,
                                                         QSharedPointer<BusInterface::MonitorInterface> monitor,
                                                         const QString& context) const
{
    // The same substitute record as in hasValidMonitorInterface, so a missing record is reported
    // with the invalid mode message instead of being skipped.
    const BusInterface::MonitorInterface record = monitor ? *monitor : BusInterface::MonitorInterface();
    switch (record.interfaceMode) {
    case General::MONITOR:
    case General::INTERFACE_MODE_COUNT:
        errors.append(QObject::tr("Invalid interface mode set for %1").arg(context));
        break;
    case General::SYSTEM:
    case General::MIRROREDSYSTEM:
        // An empty group is reported there too, so no separate test is needed in this branch.
        findErrorsInSystemInterface(errors, record.group, busInterface, context);
        break;
    default:
        if (!record.group.isEmpty()) {
            errors.append(QObject::tr("Group cannot be set for %1 with interface mode master, slave, mirrored "
                                      "master or mirrored slave").arg(context));
        }
        break;
    }
}

int BusInterfaceValidator::intValue(const QString& expression, bool* ok) const
{
    // The base applies to what the parser returns, not to the expression as written. On failure
    // the conversion gives 0, so a caller that does not pass a flag cannot tell unreadable text
    // from a real zero.
    return expressionParser_->parseExpression(expression).toInt(ok, 10);
}

quint64 BusInterfaceValidator::unsignedValue(const QString& expression, bool* ok) const
{
    // Used where negative numbers make no sense and the full 64 bits may be needed, as for ranges
    // and remap addresses.
    return expressionParser_->parseExpression(expression).toULongLong(ok, 10);
}

qint64 BusInterfaceValidator::longValue(const QString& expression, bool* ok) const
{
    // Signed, because the bounds of a logical port's range are not restricted to non-negative
    // values at this point.
    return expressionParser_->parseExpression(expression).toLongLong(ok, 10);
}

bool BusInterfaceValidator::isPresenceValue(const QString& expression) const
{
    bool ok = false;
    // The flag has to be tested along with the value: text that cannot be converted yields 0 and
    // would otherwise pass as "absent". A result such as 2 is refused although it is a valid
    // integer.
    const int value = intValue(expression, &ok);
    return ok && (value == 0 || value == 1);
}

// Addresses may use the whole unsigned 64-bit range but never be negative.
bool BusInterfaceValidator::isNonNegativeAddress(const QString& expression) const
{
    // Trimming lets the sign test below see a minus that follows leading blanks.
    const QString value = expressionParser_->parseExpression(expression).trimmed();
    bool ok = false;
    value.toULongLong(&ok, 10);
    // The unsigned conversion accepts values up to 18446744073709551615, while a signed one would
    // end at 9223372036854775807 and refuse the upper half of the address range. A result of "-1"
    // is turned down.
    return ok && !value.startsWith(QLatin1Char('-'));
}
