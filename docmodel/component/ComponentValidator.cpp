/*
 * Checks a component in two ways that share one set of helper validators: validate() answers yes
 * or no and stops at the first problem, while findErrorsIn() goes through the sections in a fixed
 * order and appends messages. Both first run changeComponent(), which gives the helpers the lists
 * of the component at hand, because an item such as a port is judged against other parts of the
 * same component. Each section then goes through one of two templates, allValid() or findErrors(),
 * which handle missing entries and repeated names and leave the content of an item to its helper.
 * A rule added to one path needs its counterpart in the other, or the two will disagree.
 */
#include "ComponentValidator.h"

#include "AddressBlockValidator.h"
#include "AddressSpace.h"
#include "AddressSpaceValidator.h"
#include "BusInterface.h"
#include "BusInterfaceValidator.h"
#include "CPUValidator.h"
#include "Channel.h"
#include "ChannelValidator.h"
#include "Component.h"
#include "ComponentGenerator.h"
#include "ComponentGeneratorValidator.h"
#include "Cpu.h"
#include "EnumeratedValueValidator.h"
#include "FieldValidator.h"
#include "FileSet.h"
#include "FileSetValidator.h"
#include "FileValidator.h"
#include "InstantiationsValidator.h"
#include "MemoryMap.h"
#include "MemoryMapBaseValidator.h"
#include "MemoryMapValidator.h"
#include "Model.h"
#include "OtherClockDriver.h"
#include "OtherClockDriverValidator.h"
#include "PortMapValidator.h"
#include "PortValidator.h"
#include "RegisterValidator.h"
#include "RemapState.h"
#include "RemapStateValidator.h"
#include "ViewValidator.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/AssertionValidator.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceValidator.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QObject>
#include <QSet>

#include <functional>

namespace
{
// Gives both templates below the key by which items of a list are told apart. The item is
// dereferenced untested, so null entries must be filtered out first, as both loops do.
template <typename T>
QString nameOf(const QSharedPointer<T>& item)
{
    return item->name();
}

// Clock drivers are told apart by the clock they drive.
template <>
QString nameOf(const QSharedPointer<OtherClockDriver>& item)
{
    // This specialization has to stay ahead of the templates' use with OtherClockDriver, since C++
    // requires a specialization to be declared before the first use that would instantiate the
    // general form.
    return item->getClockName();
}

// False at the first repeated name or invalid item; a repeated item is not examined.
template <typename T>
bool allValid(const QSharedPointer<QList<QSharedPointer<T>>>& items, const std::function<bool(QSharedPointer<T>)>& isValid)
{
    // Sized once: a component of hundreds of ports would otherwise rehash the set many times.
    QSet<QString> namesSeen;
    namesSeen.reserve(items->size());
    // The list pointer is dereferenced without a test, so callers must pass an existing list. An
    // empty one is valid: the loop does not run and the result is true.
    for (const QSharedPointer<T>& item : *items)
    {
        if (!item)
        {
            // A null entry neither fails the list nor takes up a name.
            continue;
        }
        const QString name = nameOf(item);
        // The name test comes first, so || skips the validator for a repeat. With items a, b, a
        // the validator runs for the first two, and the third ends the loop with false. Names are
        // compared exactly, so "Clk" and "clk" differ, while two empty names count as a repeat.
        if (namesSeen.contains(name) || !isValid(item))
        {
            return false;
        }
        namesSeen.insert(name);
    }
    return true;
}

// One uniqueness message per repeated name, at its second occurrence and before that item's own
// messages; every item is examined.
template <typename T>
void findErrors(QVector<QString>& errors, const QSharedPointer<QList<QSharedPointer<T>>>& items,
    const char* uniquenessMessage, const QString& context, const std::function<void(QSharedPointer<T>)>& findItemErrors)
{
    // Two sets are needed: the first tells that a name has occurred before, the second that its
    // message has been given. With only the first, a third occurrence would be reported again.
    QSet<QString> namesSeen;
    QSet<QString> namesReported;
    for (const QSharedPointer<T>& item : *items)
    {
        if (!item)
        {
            continue;
        }
        const QString name = nameOf(item);
        // For the names a, a, a the first pass only records a, the second adds the message, and
        // the third finds a in both sets and stays silent. The item's own check still runs all
        // three times.
        if (namesSeen.contains(name) && !namesReported.contains(name))
        {
            // The two-argument arg() fills both places in one pass. Chained calls would treat a
            // "%2" inside an item's name as a place marker and put the context there.
            errors.append(QObject::tr(uniquenessMessage).arg(name, context));
            namesReported.insert(name);
        }
        // Inserting a name that is already present leaves the set unchanged, so repeats need no
        // separate branch.
        namesSeen.insert(name);
        findItemErrors(item);
    }
}
}

// Builds the helpers once, before any component is known. Empty shared pointers stand in for the
// component's lists until changeComponent() supplies them, so no helper should be used on an item
// before that call. Every helper gets the same parser directly or through the helpers it is built
// from, and library is a plain pointer that is passed on and never deleted here, so its lifetime
// remains the caller's concern.
ComponentValidator::ComponentValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library)
{
    // Created first because this same instance is handed to many of the helpers below. One
    // componentChange() on it therefore updates the choices for all who share it; giving a helper
    // its own instance would cut it off from that update.
    parameterValidator_.reset(new ParameterValidator2014(parser, QSharedPointer<QList<QSharedPointer<Choice>>>()));
    QSharedPointer<PortMapValidator> portMapValidator(
        new PortMapValidator(parser, QSharedPointer<QList<QSharedPointer<Port>>>(), library));
    busInterfaceValidator_.reset(new BusInterfaceValidator(parser, QSharedPointer<QList<QSharedPointer<Choice>>>(),
        QSharedPointer<QList<QSharedPointer<View>>>(), QSharedPointer<QList<QSharedPointer<Port>>>(),
        QSharedPointer<QList<QSharedPointer<AddressSpace>>>(), QSharedPointer<QList<QSharedPointer<MemoryMap>>>(),
        QSharedPointer<QList<QSharedPointer<BusInterface>>>(), QSharedPointer<QList<QSharedPointer<FileSet>>>(),
        QSharedPointer<QList<QSharedPointer<RemapState>>>(), portMapValidator, parameterValidator_, library));
    channelValidator_.reset(new ChannelValidator(parser, QSharedPointer<QList<QSharedPointer<BusInterface>>>()));
    remapStateValidator_.reset(new RemapStateValidator(parser, QSharedPointer<QList<QSharedPointer<Port>>>()));

    // The chain is built from the inside out, since each constructor takes the finished validator
    // of the level below: enumerated value, field, register, address block.
    QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator(new EnumeratedValueValidator(parser));
    QSharedPointer<FieldValidator> fieldValidator(
        new FieldValidator(parser, enumeratedValueValidator, parameterValidator_));
    QSharedPointer<RegisterValidator> registerValidator(
        new RegisterValidator(parser, fieldValidator, parameterValidator_));
    QSharedPointer<AddressBlockValidator> addressBlockValidator(
        new AddressBlockValidator(parser, registerValidator, parameterValidator_));
    // Address spaces and memory maps end in the same address block validator, so a block is judged
    // by the same rules in the local map of a space as in a memory map.
    QSharedPointer<MemoryMapBaseValidator> localMapValidator(new MemoryMapBaseValidator(parser, addressBlockValidator));
    addressSpaceValidator_.reset(new AddressSpaceValidator(parser, localMapValidator, parameterValidator_));
    memoryMapValidator_.reset(new MemoryMapValidator(parser, addressBlockValidator,
        QSharedPointer<QList<QSharedPointer<RemapState>>>()));

    viewValidator_.reset(new ViewValidator(parser, QSharedPointer<Model>()));
    // One helper covers all three kinds of instantiation, through a separate pair of methods for
    // each kind.
    instantiationsValidator_.reset(new InstantiationsValidator(parser,
        QSharedPointer<QList<QSharedPointer<FileSet>>>(), parameterValidator_, library));
    portValidator_.reset(new PortValidator(parser, QSharedPointer<QList<QSharedPointer<View>>>()));
    componentGeneratorValidator_.reset(new ComponentGeneratorValidator(parser, parameterValidator_));
    choiceValidator_.reset(new ChoiceValidator(parser));
    fileSetValidator_.reset(new FileSetValidator(QSharedPointer<FileValidator>(new FileValidator(parser)), parser));
    cpuValidator_.reset(new CPUValidator(parameterValidator_, parser, QSharedPointer<QList<QSharedPointer<AddressSpace>>>()));
    otherClockDriverValidator_.reset(new OtherClockDriverValidator(parser));
    assertionValidator_.reset(new AssertionValidator(parser));
}

ComponentValidator::~ComponentValidator() = default;

// Points the helpers at the lists of the given component. It must run before any item is checked;
// otherwise references would be looked up in the component examined before, or in the empty
// pointers from the constructor. Helpers built without a component list, such as those for file
// sets and assertions, have nothing to update here. A helper that gains a dependency on a
// component list needs a line here as well as a constructor argument.
void ComponentValidator::changeComponent(QSharedPointer<Component> component)
{
    if (!component)
    {
        // With null the helpers keep the lists they had; nothing is cleared.
        return;
    }

    busInterfaceValidator_->componentChange(component->getChoices(), component->getViews(), component->getPorts(),
        component->getAddressSpaces(), component->getMemoryMaps(), component->getBusInterfaces(),
        component->getFileSets(), component->getRemapStates());
    // Also serves the address space, field, register, address block, generator, instantiation and
    // CPU checks, which were given this same object.
    parameterValidator_->componentChange(component->getChoices());
    channelValidator_->componentChange(component->getBusInterfaces());
    remapStateValidator_->componentChange(component->getPorts());
    memoryMapValidator_->componentChange(component->getRemapStates());
    // Views are the exception in being given the whole model instead of single lists.
    viewValidator_->componentChange(component->getModel());
    instantiationsValidator_->componentChange(component->getFileSets());
    portValidator_->componentChange(component->getViews());
    cpuValidator_->componentChange(component->getAddressSpaces());
    component_ = component;
}

// Stops at the first section that fails, so a false result does not tell which one it was;
// findErrorsIn() gives the details. A null component is invalid here, whereas findErrorsIn() adds
// no message for it.
bool ComponentValidator::validate(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);

    // && runs the checks from left to right and skips the rest after a failure. The identifier
    // comes first and needs no list. The section checks call changeComponent() again themselves,
    // so a fully valid component passes through it 18 times: once above and once in each of the 17
    // sections.
    return hasValidVLNV(component) && hasValidBusInterfaces(component) && hasValidChannels(component) &&
        hasValidRemapStates(component) && hasValidAddressSpaces(component) && hasValidMemoryMaps(component) &&
        hasValidViews(component) && hasValidComponentInstantiations(component) &&
        hasValidDesignInstantiations(component) && hasValidDesignConfigurationInstantiations(component) &&
        hasValidPorts(component) && hasValidComponentGenerators(component) && hasValidChoices(component) &&
        hasValidFileSets(component) && hasValidCPUs(component) && hasValidOtherClockDrivers(component) &&
        hasValidParameters(component) && hasValidAssertions(component);
}

// Runs every section whatever the earlier ones found, so one call collects all messages. New
// messages are appended and existing ones stay, so a caller can gather the results of several
// components in one vector, and must compare sizes if it wants to know whether this call added
// any.
void ComponentValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Component> component)
{
    if (!component)
    {
        return;
    }
    // Needed here because the section methods below are const and do not switch the component
    // themselves, unlike the hasValid methods.
    changeComponent(component);

    // Built once and passed to all sections but the identifier's. For parts V, L, N and 1 joined
    // by the colon it would read "component V:L:N:1".
    const QString context = QObject::tr("component %1").arg(component->getVlnv().toString(QStringLiteral(":")));
    findErrorsInVLNV(errors, component);
    findErrorsInBusInterface(errors, component, context);
    findErrorsInChannels(errors, component, context);
    findErrorsInRemapStates(errors, component, context);
    findErrorsInAddressSpaces(errors, component, context);
    findErrorsInMemoryMaps(errors, component, context);
    findErrorsInViews(errors, component, context);
    findErrorsInComponentInstantiations(errors, component, context);
    findErrorsInDesignInstantiations(errors, component, context);
    findErrorsInDesignConfigurationInstantiations(errors, component, context);
    findErrorsInPorts(errors, component, context);
    findErrorsInComponentGenerators(errors, component, context);
    findErrorsInChoices(errors, component, context);
    findErrorsInFileSets(errors, component, context);
    findErrorsInCPUs(errors, component, context);
    findErrorsInOtherClockDrivers(errors, component, context);
    findErrorsInParameters(errors, component, context);
    findErrorsInAssertions(errors, component, context);
}

// The null test stands first so that && never reaches getVlnv() without a component. The type is
// tested apart from isValid(), so a well-formed identifier of another document type is still
// refused. No helper is involved, hence no changeComponent() and a const method.
bool ComponentValidator::hasValidVLNV(QSharedPointer<Component> component) const
{
    return component && component->getVlnv().getType() == VLNV::COMPONENT && component->getVlnv().isValid();
}

// Pattern for the section checks that follow: refuse null, switch the helpers to this component,
// then go through one list. Because each does its own switch, it can be called alone, in any order
// and with a different component each time.
bool ComponentValidator::hasValidBusInterfaces(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    // The item type is written out because it cannot be deduced from a lambda where a
    // std::function is expected; once it is fixed, the lambda converts. The same holds for the
    // other calls of both templates.
    return allValid<BusInterface>(component->getBusInterfaces(),
        [this](QSharedPointer<BusInterface> item) { return busInterfaceValidator_->validate(item); });
}

bool ComponentValidator::hasValidChannels(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // Gives the channel validator the bus interfaces of this component, against which it was set
    // up to work.
    changeComponent(component);
    return allValid<Channel>(component->getChannels(),
        [this](QSharedPointer<Channel> item) { return channelValidator_->validate(item); });
}

bool ComponentValidator::hasValidRemapStates(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    return allValid<RemapState>(component->getRemapStates(),
        [this](QSharedPointer<RemapState> item) { return remapStateValidator_->validate(item); });
}

bool ComponentValidator::hasValidAddressSpaces(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // The address space validator has no list of its own to refresh; what changes for it is the
    // choices held by the shared parameter validator.
    changeComponent(component);
    return allValid<AddressSpace>(component->getAddressSpaces(),
        [this](QSharedPointer<AddressSpace> item) { return addressSpaceValidator_->validate(item); });
}

bool ComponentValidator::hasValidMemoryMaps(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // Supplies the remap states, the one component list that the memory map validator takes
    // directly.
    changeComponent(component);
    return allValid<MemoryMap>(component->getMemoryMaps(),
        [this](QSharedPointer<MemoryMap> item) { return memoryMapValidator_->validate(item); });
}

bool ComponentValidator::hasValidViews(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    return allValid<View>(component->getViews(),
        [this](QSharedPointer<View> item) { return viewValidator_->validate(item); });
}

bool ComponentValidator::hasValidComponentInstantiations(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // Supplies the file sets for the instantiation validator and the choices for the parameter
    // validator inside it.
    changeComponent(component);
    return allValid<ComponentInstantiation>(component->getComponentInstantiations(),
        [this](QSharedPointer<ComponentInstantiation> item) {
            return instantiationsValidator_->validateComponentInstantiation(item);
        });
}

bool ComponentValidator::hasValidDesignInstantiations(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    // Names are compared within one list only, as each allValid() call starts with an empty set. A
    // design instantiation may thus share its name with a component instantiation and still pass.
    return allValid<DesignInstantiation>(component->getDesignInstantiations(),
        [this](QSharedPointer<DesignInstantiation> item) {
            return instantiationsValidator_->validateDesignInstantiation(item);
        });
}

bool ComponentValidator::hasValidDesignConfigurationInstantiations(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    return allValid<DesignConfigurationInstantiation>(component->getDesignConfigurationInstantiations(),
        [this](QSharedPointer<DesignConfigurationInstantiation> item) {
            return instantiationsValidator_->validateDesignConfigurationInstantiation(item);
        });
}

bool ComponentValidator::hasValidPorts(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // Supplies the views, so a port is judged against the views of its own component.
    changeComponent(component);
    return allValid<Port>(component->getPorts(),
        [this](QSharedPointer<Port> item) { return portValidator_->validate(item); });
}

bool ComponentValidator::hasValidComponentGenerators(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    return allValid<ComponentGenerator>(component->getComponentGenerators(),
        [this](QSharedPointer<ComponentGenerator> item) { return componentGeneratorValidator_->validate(item); });
}

bool ComponentValidator::hasValidChoices(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // The choices are items to check here, but also the context for parameters: the same list goes
    // to the parameter validator in this call.
    changeComponent(component);
    return allValid<Choice>(component->getChoices(),
        [this](QSharedPointer<Choice> item) { return choiceValidator_->validate(item); });
}

bool ComponentValidator::hasValidFileSets(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    return allValid<FileSet>(component->getFileSets(),
        [this](QSharedPointer<FileSet> item) { return fileSetValidator_->validate(item); });
}

bool ComponentValidator::hasValidCPUs(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    // Supplies the address spaces of this component to the CPU validator.
    changeComponent(component);
    return allValid<Cpu>(component->getCpus(), [this](QSharedPointer<Cpu> item) { return cpuValidator_->validate(item); });
}

bool ComponentValidator::hasValidOtherClockDrivers(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    // Uniqueness rests on the clock name here, through the specialization of nameOf(): two drivers
    // of one clock fail even if they differ in everything else.
    return allValid<OtherClockDriver>(component->getOtherClockDrivers(),
        [this](QSharedPointer<OtherClockDriver> item) { return otherClockDriverValidator_->validate(item); });
}

bool ComponentValidator::hasValidParameters(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    // Covers the component's own parameter list only. Parameters inside other items are left to
    // the helpers for those items, so a name used here and in such an item is no repeat for this
    // check.
    return allValid<Parameter>(component->getParameters(),
        [this](QSharedPointer<Parameter> item) { return parameterValidator_->validate(item); });
}

bool ComponentValidator::hasValidAssertions(QSharedPointer<Component> component)
{
    if (!component)
    {
        return false;
    }
    changeComponent(component);
    return allValid<Assertion>(component->getAssertions(),
        [this](QSharedPointer<Assertion> item) { return assertionValidator_->validate(item); });
}

// Reports on the identifier alone, and expects a component that is not null, as findErrorsIn() has
// made sure. It builds its own short context, so its messages say "component" without the full
// identifier.
void ComponentValidator::findErrorsInVLNV(QVector<QString>& errors, QSharedPointer<Component> component) const
{
    const VLNV vlnv = component->getVlnv();
    const QString context = QObject::tr("component");
    // Called for the messages it adds; the result is not needed, because the type test below runs
    // either way.
    vlnv.isValid(errors, context);

    // The identifier's own test accepts any document type.
    if (vlnv.getType() != VLNV::COMPONENT && vlnv.getType() != VLNV::INVALID)
    {
        // Reached for an identifier of a known but different type, such as a design. For an
        // INVALID type this message is left out, and only the call above can add something.
        errors.append(QObject::tr("The type of the vlnv is not component within %1").arg(context));
    }
}

// Pattern for the reporting methods that follow: each pairs a list with its uniqueness text and
// its helper. They rely on findErrorsIn() for both the null test and the switch of component. They
// can be const since they change no pointer, only call through it.
void ComponentValidator::findErrorsInBusInterface(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // In the text %1 becomes the repeated name and %2 the context, so every uniqueness text needs
    // both.
    findErrors<BusInterface>(errors, component->getBusInterfaces(), "Bus interface name %1 within %2 is not unique.",
        context, [&](QSharedPointer<BusInterface> item) { busInterfaceValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInChannels(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // The lambda captures errors and context by reference. That works because findErrors() calls
    // it before returning and does not keep it; storing it for later use would leave dangling
    // references.
    findErrors<Channel>(errors, component->getChannels(), "Channel name %1 within %2 is not unique.", context,
        [&](QSharedPointer<Channel> item) { channelValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInRemapStates(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    findErrors<RemapState>(errors, component->getRemapStates(), "Remap state name %1 within %2 is not unique.",
        context, [&](QSharedPointer<RemapState> item) { remapStateValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInAddressSpaces(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // The uniqueness message goes straight into the same vector the helper writes to, so for a
    // repeated space it stands right before that space's own messages.
    findErrors<AddressSpace>(errors, component->getAddressSpaces(), "Address space name %1 within %2 is not unique.",
        context, [&](QSharedPointer<AddressSpace> item) { addressSpaceValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInMemoryMaps(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    findErrors<MemoryMap>(errors, component->getMemoryMaps(), "Memory map name %1 within %2 is not unique.", context,
        [&](QSharedPointer<MemoryMap> item) { memoryMapValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInViews(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    findErrors<View>(errors, component->getViews(), "View name %1 within %2 is not unique.", context,
        [&](QSharedPointer<View> item) { viewValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInComponentInstantiations(QVector<QString>& errors,
    QSharedPointer<Component> component, const QString& context) const
{
    // The three instantiation methods differ in list, text and helper method. Mixing them up
    // mostly fails to compile, since each helper call takes its own item type, but a wrong text
    // would go unnoticed.
    findErrors<ComponentInstantiation>(errors, component->getComponentInstantiations(),
        "Component instantiation name %1 within %2 is not unique.", context,
        [&](QSharedPointer<ComponentInstantiation> item) {
            instantiationsValidator_->findErrorsInComponentInstantiation(errors, item, context);
        });
}

void ComponentValidator::findErrorsInDesignInstantiations(QVector<QString>& errors,
    QSharedPointer<Component> component, const QString& context) const
{
    // Starts with fresh sets, so a name already used by a component instantiation draws no message
    // here, in line with hasValidDesignInstantiations().
    findErrors<DesignInstantiation>(errors, component->getDesignInstantiations(),
        "Design instantiation name %1 within %2 is not unique.", context,
        [&](QSharedPointer<DesignInstantiation> item) {
            instantiationsValidator_->findErrorsInDesignInstantiation(errors, item, context);
        });
}

void ComponentValidator::findErrorsInDesignConfigurationInstantiations(QVector<QString>& errors,
    QSharedPointer<Component> component, const QString& context) const
{
    findErrors<DesignConfigurationInstantiation>(errors, component->getDesignConfigurationInstantiations(),
        "Design configuration instantiation name %1 within %2 is not unique.", context,
        [&](QSharedPointer<DesignConfigurationInstantiation> item) {
            instantiationsValidator_->findErrorsInDesignConfigurationInstantiation(errors, item, context);
        });
}

void ComponentValidator::findErrorsInPorts(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // Three ports named clk give one uniqueness message, but the messages of the port validator
    // for each of the three.
    findErrors<Port>(errors, component->getPorts(), "Port name %1 within %2 is not unique.", context,
        [&](QSharedPointer<Port> item) { portValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInComponentGenerators(QVector<QString>& errors,
    QSharedPointer<Component> component, const QString& context) const
{
    findErrors<ComponentGenerator>(errors, component->getComponentGenerators(),
        "Component generator name '%1' within %2 is not unique.", context,
        [&](QSharedPointer<ComponentGenerator> item) {
            componentGeneratorValidator_->findErrorsIn(errors, item, context);
        });
}

void ComponentValidator::findErrorsInChoices(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    findErrors<Choice>(errors, component->getChoices(), "Choice name %1 within %2 is not unique.", context,
        [&](QSharedPointer<Choice> item) { choiceValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInFileSets(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    findErrors<FileSet>(errors, component->getFileSets(), "File set name %1 within %2 is not unique.", context,
        [&](QSharedPointer<FileSet> item) { fileSetValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInCPUs(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    findErrors<Cpu>(errors, component->getCpus(), "CPU name %1 within %2 is not unique.", context,
        [&](QSharedPointer<Cpu> item) { cpuValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInOtherClockDrivers(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // The name put into the text is the driven clock's, as nameOf() returns it for this type.
    findErrors<OtherClockDriver>(errors, component->getOtherClockDrivers(),
        "Other clock driver name %1 within %2 is not unique.", context,
        [&](QSharedPointer<OtherClockDriver> item) { otherClockDriverValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInParameters(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // Uses the validator that the other helpers share, already holding this component's choices
    // from changeComponent().
    findErrors<Parameter>(errors, component->getParameters(), "Parameter name %1 within %2 is not unique.", context,
        [&](QSharedPointer<Parameter> item) { parameterValidator_->findErrorsIn(errors, item, context); });
}

void ComponentValidator::findErrorsInAssertions(QVector<QString>& errors, QSharedPointer<Component> component,
    const QString& context) const
{
    // Last section to run, so its messages end the list. A new section needs its method called in
    // findErrorsIn() and its counterpart added to the chain in validate().
    findErrors<Assertion>(errors, component->getAssertions(), "Assertion name %1 within %2 is not unique.", context,
        [&](QSharedPointer<Assertion> item) { assertionValidator_->findErrorsIn(errors, item, context); });
}
