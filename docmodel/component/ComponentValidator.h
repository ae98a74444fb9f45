/*
 * Declares a validator that judges a component in two ways: as a yes or no through validate and
 * the hasValid checks, and as a list of messages through findErrorsIn. The checks that depend on
 * sub-validators are not const, because those objects are pointed at the component's current lists
 * before they are used. The private message collectors are const and rely on that binding being in
 * place already. One instance therefore carries state from call to call and must not serve two
 * components, or two threads, at the same time.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Forward declarations are enough for the members below: a QSharedPointer fixes its deleter when
// it takes over an object, so users of this header need none of the sub-validator headers.
class AddressSpaceValidator;
class AssertionValidator;
class BusInterfaceValidator;
class ChannelValidator;
class ChoiceValidator;
class Component;
class ComponentGeneratorValidator;
class CPUValidator;
class ExpressionParser;
class FileSetValidator;
class InstantiationsValidator;
class LibraryInterface;
class MemoryMapValidator;
class OtherClockDriverValidator;
class ParameterValidator2014;
class PortValidator;
class RemapStateValidator;
class ViewValidator;

// Checks a whole component: its identifier, the uniqueness of names within each list of child
// elements, and every element through the validator of its kind. The sub-validators are built
// once and bound to the lists of the component asked about at every call.
class DOCMODEL_EXPORT ComponentValidator
{
public:
    // The library is not owned and must outlive the validator.
    ComponentValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library);
    ~ComponentValidator();

    // Stops at the first fault; a null component is not valid.
    bool validate(QSharedPointer<Component> component);
    // Appends one message per fault, never stopping early.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<Component> component);

    // Const, unlike the other checks, so it cannot call changeComponent. It has no sub-validator
    // member of its own, and the identifier is read from the component passed in.
    bool hasValidVLNV(QSharedPointer<Component> component) const;
    // This check and those after it can be called alone, without validate first. Asking about
    // component A and then about component B moves the shared sub-validators to the lists of B, so
    // nothing bound for A may be relied on afterwards.
    bool hasValidBusInterfaces(QSharedPointer<Component> component);
    bool hasValidChannels(QSharedPointer<Component> component);
    bool hasValidRemapStates(QSharedPointer<Component> component);
    bool hasValidAddressSpaces(QSharedPointer<Component> component);
    bool hasValidMemoryMaps(QSharedPointer<Component> component);
    bool hasValidViews(QSharedPointer<Component> component);
    // The three instantiation checks look at separate lists but share the single
    // instantiationsValidator_.
    bool hasValidComponentInstantiations(QSharedPointer<Component> component);
    bool hasValidDesignInstantiations(QSharedPointer<Component> component);
    bool hasValidDesignConfigurationInstantiations(QSharedPointer<Component> component);
    bool hasValidPorts(QSharedPointer<Component> component);
    bool hasValidComponentGenerators(QSharedPointer<Component> component);
    bool hasValidChoices(QSharedPointer<Component> component);
    bool hasValidFileSets(QSharedPointer<Component> component);
    bool hasValidCPUs(QSharedPointer<Component> component);
    bool hasValidOtherClockDrivers(QSharedPointer<Component> component);
    bool hasValidParameters(QSharedPointer<Component> component);
    bool hasValidAssertions(QSharedPointer<Component> component);

private:
    // The only collector without a context argument.
    void findErrorsInVLNV(QVector<QString>& errors, QSharedPointer<Component> component) const;
    // Being const, this and the following collectors cannot call changeComponent themselves. The
    // caller has to bind the component before the first of them runs, or they would work with the
    // lists of an earlier component. Given the same vector, they leave their messages in the order
    // in which they were called.
    void findErrorsInBusInterface(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInChannels(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInRemapStates(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInAddressSpaces(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInMemoryMaps(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInViews(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInComponentInstantiations(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInDesignInstantiations(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInDesignConfigurationInstantiations(QVector<QString>& errors,
        QSharedPointer<Component> component, const QString& context) const;
    void findErrorsInPorts(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInComponentGenerators(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInChoices(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInFileSets(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInCPUs(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInOtherClockDrivers(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;
    void findErrorsInAssertions(QVector<QString>& errors, QSharedPointer<Component> component,
        const QString& context) const;

    // Hands the component's current lists to the sub-validators that hold lists. Done at every
    // call, as the component may have been given new lists since the last one.
    void changeComponent(QSharedPointer<Component> component);

    // A strong reference: the component held here stays alive until another one replaces it or the
    // validator is destroyed.
    QSharedPointer<Component> component_;
    // A copy of the validator shares these objects with the original, so binding either one to a
    // component rebinds both.
    QSharedPointer<BusInterfaceValidator> busInterfaceValidator_;
    QSharedPointer<ChannelValidator> channelValidator_;
    QSharedPointer<RemapStateValidator> remapStateValidator_;
    QSharedPointer<AddressSpaceValidator> addressSpaceValidator_;
    QSharedPointer<MemoryMapValidator> memoryMapValidator_;
    QSharedPointer<ViewValidator> viewValidator_;
    QSharedPointer<InstantiationsValidator> instantiationsValidator_;
    QSharedPointer<PortValidator> portValidator_;
    QSharedPointer<ComponentGeneratorValidator> componentGeneratorValidator_;
    QSharedPointer<ChoiceValidator> choiceValidator_;
    QSharedPointer<FileSetValidator> fileSetValidator_;
    QSharedPointer<CPUValidator> cpuValidator_;
    QSharedPointer<OtherClockDriverValidator> otherClockDriverValidator_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    QSharedPointer<AssertionValidator> assertionValidator_;
};
