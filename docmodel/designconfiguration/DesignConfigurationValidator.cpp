/*
 * Checks a design configuration in two ways: validate gives a yes or no and stops at the first
 * failure, while findErrorsIn goes through every section and appends readable messages. Both treat
 * identifier, design reference, generator chains, interconnections, views, parameters and
 * assertions in the same order, and leave the details of an entry to the validator for its kind.
 * The interconnection and view validators depend on the referenced design, so they are given it
 * from the library before their entries are checked. Interconnections and views are skipped when
 * the design reference is not valid. Null entries in the lists are passed over.
 */
#include "DesignConfigurationValidator.h"

#include "DesignConfiguration.h"
#include "InterconnectionConfiguration.h"
#include "InterconnectionConfigurationValidator.h"
#include "RepeatedNames.h"
#include "ViewConfiguration.h"
#include "ViewConfigurationValidator.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/AssertionValidator.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/design/Design.h>

#include <QObject>

#include <functional>

namespace
{
// Shared by parameters and assertions. Null items count as neither repeated nor invalid, and an
// empty list passes. The repeat check runs first, so a second item with a known name ends the
// search without being validated.
template <typename T>
bool namesAreUniqueAndValid(const QList<QSharedPointer<T>>& items, const std::function<bool(QSharedPointer<T>)>& isValid)
{
    // Created anew for each call, so names are compared within one list only: a parameter and an
    // assertion may have the same name.
    RepeatedNames names;
    for (const QSharedPointer<T>& item : items)
    {
        if (item && (names.isRepeat(item->name()) || !isValid(item)))
        {
            return false;
        }
    }
    return true;
}
}

// The library pointer is kept as given and never deleted here, so it has to outlive this object.
// It is used without a null check as soon as a configuration has a design reference. The four
// validators share one expression parser.
DesignConfigurationValidator::DesignConfigurationValidator(QSharedPointer<ExpressionParser> expressionParser,
    LibraryInterface* library) :
    libraryHandler_(library),
    parameterValidator_(new ParameterValidator2014(expressionParser, QSharedPointer<QList<QSharedPointer<Choice>>>())),
    assertionValidator_(new AssertionValidator(expressionParser)),
    interconnectionConfigurationValidator_(new InterconnectionConfigurationValidator(expressionParser, library)),
    viewConfigurationValidator_(new ViewConfigurationValidator(library, expressionParser))
{
}

// Gives up the validators in the reverse of the order in which the constructor lists them. A reset
// drops only this object's share, so a view validator obtained through the getter lives on while a
// caller holds it.
DesignConfigurationValidator::~DesignConfigurationValidator()
{
    viewConfigurationValidator_.reset();
    interconnectionConfigurationValidator_.reset();
    assertionValidator_.reset();
    parameterValidator_.reset();
}

// The configuration must not be null. The order matters: the design reference is checked before
// the interconnections and views, so a design that the library does not contain ends the run
// before it is fetched. Sections after a failure are not looked at.
bool DesignConfigurationValidator::validate(QSharedPointer<DesignConfiguration> configuration)
{
    return hasValidVLNV(configuration) && hasValidDesignReference(configuration) &&
        hasValidGeneratorChainConfigurations(configuration) && hasValidInterconnectionConfigurations(configuration) &&
        hasValidViewConfigurations(configuration) && hasValidParameters(configuration) &&
        hasValidAssertions(configuration);
}

// Messages are added behind those already in the vector, which is never cleared. No section stops
// the next one, so interconnections and views are examined even after the design was reported as
// not found.
void DesignConfigurationValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration)
{
    // The common ending of the messages, telling the user which document an entry belongs to.
    const QString context = QObject::tr("design configuration %1").arg(configuration->getVlnv().toString(":"));

    findErrorsInVLNV(errors, configuration);
    findErrorsInDesignReference(errors, configuration, context);
    findErrorsInGeneratorChainConfigurations(errors, configuration, context);
    findErrorsInInterconnectionConfigurations(errors, configuration, context);
    findErrorsInViewConfigurations(errors, configuration, context);
    findErrorsInParameters(errors, configuration, context);
    findErrorsInAssertions(errors, configuration, context);
}

bool DesignConfigurationValidator::hasValidVLNV(QSharedPointer<DesignConfiguration> configuration) const
{
    const VLNV vlnv = configuration->getVlnv();
    return vlnv.getType() == VLNV::DESIGNCONFIGURATION && vlnv.isValid();
}

bool DesignConfigurationValidator::hasValidDesignReference(QSharedPointer<DesignConfiguration> configuration) const
{
    const VLNV designRef = configuration->getDesignRef();
    // An empty reference is accepted, so a configuration need not name a design. Any other must
    // have the design type, be known to the library and be valid in itself.
    return designRef.isEmpty() ||
        (designRef.getType() == VLNV::DESIGN && libraryHandler_->contains(designRef) && designRef.isValid());
}

bool DesignConfigurationValidator::hasValidGeneratorChainConfigurations(
    QSharedPointer<DesignConfiguration> configuration) const
{
    // Copies the list, which is cheap because Qt lists share their data; the entries themselves
    // are the same objects.
    const auto chains = *configuration->getGeneratorChainConfs();
    for (int i = 0; i < chains.size(); ++i)
    {
        const auto& chain = chains.at(i);
        // A null entry is skipped here as the left side of a comparison and in the inner loop as
        // the right side, since both sides are dereferenced.
        if (!chain)
        {
            continue;
        }
        if (chain->getType() != VLNV::GENERATORCHAIN || !chain->isValid())
        {
            return false;
        }
        // Compares with later entries only, as earlier pairs have already been checked. For the
        // chains A, B, A the first round finds the match at index 2.
        for (int later = i + 1; later < chains.size(); ++later)
        {
            if (chains.at(later) && *chains.at(later) == *chain)
            {
                return false;
            }
        }
    }
    return true;
}

bool DesignConfigurationValidator::hasValidInterconnectionConfigurations(
    QSharedPointer<DesignConfiguration> configuration)
{
    const auto interconnections = *configuration->getInterconnectionConfs();
    // Without a design there is nothing to check the configurations against.
    if (interconnections.isEmpty() || !configuration->getDesignRef().isValid())
    {
        return true;
    }
    // Must come before the loop: the validator keeps the design between calls and would otherwise
    // judge the entries against the one from an earlier configuration.
    updateInterconnectionDesign(configuration);

    RepeatedNames references;
    for (const QSharedPointer<InterconnectionConfiguration>& interconnection : interconnections)
    {
        // The reference is compared before the entry is validated, so a repeated one fails without
        // the more detailed check.
        if (interconnection && (references.isRepeat(interconnection->getInterconnectionReference()) ||
                !interconnectionConfigurationValidator_->validate(interconnection)))
        {
            return false;
        }
    }
    return true;
}

bool DesignConfigurationValidator::hasValidViewConfigurations(QSharedPointer<DesignConfiguration> configuration)
{
    const auto views = *configuration->getViewConfigurations();
    // Without a design there is nothing to check the configurations against.
    if (views.isEmpty() || !configuration->getDesignRef().isValid())
    {
        return true;
    }
    // Needed before the loop, because the validator holds the component instances of the last
    // design it was given.
    updateViewInstances(configuration);

    RepeatedNames names;
    for (const QSharedPointer<ViewConfiguration>& view : views)
    {
        if (view && (names.isRepeat(view->getInstanceName()) || !viewConfigurationValidator_->validate(view)))
        {
            return false;
        }
    }
    return true;
}

bool DesignConfigurationValidator::hasValidParameters(QSharedPointer<DesignConfiguration> configuration) const
{
    // The type is spelled out because it cannot be deduced from a lambda; once it is fixed, the
    // lambda converts to the std::function parameter.
    return namesAreUniqueAndValid<Parameter>(*configuration->getParameters(),
        [this](QSharedPointer<Parameter> parameter) { return parameterValidator_->validate(parameter); });
}

bool DesignConfigurationValidator::hasValidAssertions(QSharedPointer<DesignConfiguration> configuration) const
{
    return namesAreUniqueAndValid<Assertion>(*configuration->getAssertions(),
        [this](QSharedPointer<Assertion> assertion) { return assertionValidator_->validate(assertion); });
}

LibraryInterface* DesignConfigurationValidator::getLibraryHandler() const { return libraryHandler_; }

// Hands out the instance used here, not a copy. A later check of a configuration with views and a
// valid design reference replaces the component instances it works with.
QSharedPointer<ViewConfigurationValidator> DesignConfigurationValidator::getViewConfigurationValidator() const
{
    return viewConfigurationValidator_;
}

void DesignConfigurationValidator::findErrorsInViewConfigurations(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context)
{
    const auto views = *configuration->getViewConfigurations();
    // The same condition as in hasValidViewConfigurations, so that entries accepted there without
    // a check produce no messages here.
    if (views.isEmpty() || !configuration->getDesignRef().isValid())
    {
        return;
    }
    updateViewInstances(configuration);

    RepeatedNames names;
    for (const QSharedPointer<ViewConfiguration>& view : views)
    {
        if (!view)
        {
            continue;
        }
        // A repeated name does not end the treatment of the entry: it is still passed to the view
        // validator below and can add further messages.
        if (names.isFirstRepeat(view->getInstanceName()))
        {
            errors.append(QObject::tr("View configuration name '%1' within %2 is not unique.")
                .arg(view->getInstanceName(), context));
        }
        viewConfigurationValidator_->findErrorsIn(errors, view, context);
    }
}

void DesignConfigurationValidator::findErrorsInVLNV(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration) const
{
    // This overload writes its own messages to the vector; the text tells it what to call the
    // identifier in them.
    configuration->getVlnv().isValid(errors, QStringLiteral("design configuration"));
}

void DesignConfigurationValidator::findErrorsInDesignReference(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context) const
{
    const VLNV designRef = configuration->getDesignRef();
    if (designRef.isEmpty())
    {
        return;
    }
    // Does not return after the message, so a reference can be reported both as not found and as
    // malformed.
    if (!libraryHandler_->contains(designRef))
    {
        errors.append(QObject::tr("Design reference %1 within %2 was not found in the library")
            .arg(designRef.toString(":"), context));
    }
    designRef.isValid(errors, QStringLiteral("design reference"));
}

// Unlike the yes or no check, this goes on after a finding, so one chain can be reported for its
// type, its identifier and its duplicates.
void DesignConfigurationValidator::findErrorsInGeneratorChainConfigurations(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context) const
{
    const auto chains = *configuration->getGeneratorChainConfs();
    for (int i = 0; i < chains.size(); ++i)
    {
        const auto& chain = chains.at(i);
        if (!chain)
        {
            continue;
        }
        if (chain->getType() != VLNV::GENERATORCHAIN)
        {
            errors.append(QObject::tr("The type of the generator chain configuration is invalid within %1.").arg(context));
        }
        chain->isValid(errors, QStringLiteral("generator chain configuration"));
        for (int later = i + 1; later < chains.size(); ++later)
        {
            // Adds one message for each equal pair: three equal chains give two in the first round
            // and one in the second, three in all.
            if (chains.at(later) && *chains.at(later) == *chain)
            {
                errors.append(QObject::tr("Generator chain configuration %1 is not unique within %2.")
                    .arg(chain->toString(":"), context));
            }
        }
    }
}

void DesignConfigurationValidator::findErrorsInInterconnectionConfigurations(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context)
{
    const auto interconnections = *configuration->getInterconnectionConfs();
    if (interconnections.isEmpty() || !configuration->getDesignRef().isValid())
    {
        return;
    }
    // Brings the validator to this configuration's design before any entry is examined, as in the
    // yes or no check.
    updateInterconnectionDesign(configuration);

    RepeatedNames references;
    for (const QSharedPointer<InterconnectionConfiguration>& interconnection : interconnections)
    {
        if (!interconnection)
        {
            continue;
        }
        if (references.isFirstRepeat(interconnection->getInterconnectionReference()))
        {
            errors.append(QObject::tr("Interconnection reference '%1' set for interconnection configuration "
                                      "within %2 is not unique.")
                .arg(interconnection->getInterconnectionReference(), context));
        }
        // Runs for repeated references as well, so errors inside a duplicate entry are listed too.
        interconnectionConfigurationValidator_->findErrorsIn(errors, interconnection, context);
    }
}

void DesignConfigurationValidator::findErrorsInParameters(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context) const
{
    // Starts empty for the parameters; findErrorsInAssertions keeps a separate record, matching
    // the separate lists in the yes or no check.
    RepeatedNames names;
    for (const QSharedPointer<Parameter>& parameter : *configuration->getParameters())
    {
        if (!parameter)
        {
            continue;
        }
        if (names.isFirstRepeat(parameter->name()))
        {
            errors.append(QObject::tr("Parameter name %1 within %2 is not unique.").arg(parameter->name(), context));
        }
        parameterValidator_->findErrorsIn(errors, parameter, context);
    }
}

void DesignConfigurationValidator::findErrorsInAssertions(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context) const
{
    RepeatedNames names;
    for (const QSharedPointer<Assertion>& assertion : *configuration->getAssertions())
    {
        if (!assertion)
        {
            continue;
        }
        if (names.isFirstRepeat(assertion->name()))
        {
            errors.append(QObject::tr("Assertion name %1 within %2 is not unique.").arg(assertion->name(), context));
        }
        assertionValidator_->findErrorsIn(errors, assertion, context);
    }
}

// Passes on whatever the library returns for the reference. It relies on the callers having found
// the reference valid, which says nothing about the library containing the design.
void DesignConfigurationValidator::updateInterconnectionDesign(QSharedPointer<DesignConfiguration> configuration)
{
    interconnectionConfigurationValidator_->designChanged(libraryHandler_->getDesign(configuration->getDesignRef()));
}

void DesignConfigurationValidator::updateViewInstances(QSharedPointer<DesignConfiguration> configuration)
{
    const QSharedPointer<Design> design = libraryHandler_->getDesign(configuration->getDesignRef());
    // Without a design a null list is passed, which clears the instances of an earlier design
    // instead of leaving them in use. This can be reached from findErrorsIn, which carries on
    // after a design was not found.
    viewConfigurationValidator_->changeComponentInstances(
        design ? design->getComponentInstances() : QSharedPointer<ViewConfigurationValidator::InstanceList>());
}
