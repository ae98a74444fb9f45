/*
 * Checks instantiations in two parallel ways: the validate methods stop at the first failure and
 * return a bool, while the findErrors methods carry on and append a message for each problem they
 * meet. Both rest on the same small predicates and on referenceState, so a rule changed there
 * changes for both, but the loops and uniqueness tests are written out in each and need changing
 * together. File set references are looked up in a list that componentChange can replace,
 * expressions go to the parser and document references to the library. Messages are only appended,
 * so earlier ones in the vector stay.
 */
#include "InstantiationsValidator.h"

#include "FileSet.h"

#include <docmodel/common/LibraryInterface.h>

#include <QObject>

namespace
{
// Expression passes when the parser accepts it and its value is 0 or 1 (no integer reads as 0).
bool isZeroOrOne(const ExpressionParser& parser, const QString& expression)
{
    // Tested first, so that a rejected expression isn't read as a number: text that is no integer
    // would turn into 0 and pass the range test below.
    if (!parser.isValidExpression(expression))
        return false;
    const int value = parser.parseExpression(expression).toInt();
    // A value of 2 or -1 fails; the flag is meant as a strict off or on, not as zero against
    // non-zero.
    return value == 0 || value == 1;
}
}

// The parser and the parameter validator are dereferenced without a null check, so both must be
// set; the other two are tested before use.
InstantiationsValidator::InstantiationsValidator(QSharedPointer<ExpressionParser> expressionParser,
                                                 QSharedPointer<QList<QSharedPointer<FileSet>>> availableFileSets,
                                                 QSharedPointer<ParameterValidator2014> parameterValidator,
                                                 LibraryInterface* library) :
    expressionParser_(expressionParser),
    availableFileSets_(availableFileSets),
    parameterValidator_(parameterValidator),
    library_(library)
{
}

// Swaps the shared pointer, not the contents. The list stays shared with the caller, so later
// changes inside it are seen without another call.
void InstantiationsValidator::componentChange(QSharedPointer<QList<QSharedPointer<FileSet>>> newFileSets)
{
    availableFileSets_ = newFileSets;
}

bool InstantiationsValidator::validateComponentInstantiation(QSharedPointer<ComponentInstantiation> instantiation) const
{
    // Evaluated from left to right and ended by the first failure, so a blank name settles the
    // result before the parser or the parameter validator is asked.
    return hasValidName(instantiation->name()) && componentInstantiationFileBuildersAreValid(instantiation) &&
        componentInstantiationFileSetReferencesAreValid(instantiation) && hasValidModuleParameters(instantiation) &&
        hasValidParameters(instantiation->getParameters());
}

// Applies the rules of validateComponentInstantiation without stopping, so one call can report a
// bad name, an unknown file set and a repeated parameter name together.
void InstantiationsValidator::findErrorsInComponentInstantiation(QVector<QString>& errors,
                                                                 QSharedPointer<ComponentInstantiation> instantiation,
                                                                 const QString& context) const
{
    if (!hasValidName(instantiation->name()))
    {
        errors.append(QObject::tr("Invalid name set for component instantiation %1 within %2")
                          .arg(instantiation->name()).arg(context));
    }

    for (const QString& reference : *instantiation->getFileSetReferences())
    {
        if (!fileSetReferenceIsValid(reference))
            errors.append(QObject::tr("Referenced file set %1 does not exist.").arg(reference));
    }

    findErrorsInFileBuilders(errors, instantiation);
    findErrorsInModuleParameters(errors, instantiation, context);

    QStringList names;
    for (const auto& parameter : *instantiation->getParameters())
    {
        // Null entries are passed over and take no part in the uniqueness test, which matches
        // hasValidParameters.
        if (!parameter)
            continue;
        parameterValidator_->findErrorsIn(errors, parameter, context);
        const QString name = parameter->name();
        // The count is taken before the name is appended, and is compared with 1 so that a
        // repeated name is reported once. For a, a, a the counts are 0, 1 and 2, and only the
        // second a adds this message.
        if (names.count(name) == 1)
            errors.append(QObject::tr("Parameter name %1 within %2 is not unique.").arg(name).arg(context));
        names.append(name);
    }
}

// Both tests run for each builder, so one with a blank type and flags that evaluate to 2 adds two
// messages.
void InstantiationsValidator::findErrorsInFileBuilders(QVector<QString>& errors,
                                                       QSharedPointer<ComponentInstantiation> instantiation) const
{
    for (const auto& builder : *instantiation->getDefaultFileBuilders())
    {
        if (!builder)
            continue;
        // hasValidName serves here as a plain test for text that isn't blank; the type isn't
        // compared with any list of known types.
        if (!hasValidName(builder->getFileType()))
            errors.append(QObject::tr("The type of default file builder is empty."));
        if (!fileBuilderReplaceDefaultFlagsIsValid(builder))
        {
            errors.append(QObject::tr("Invalid \"replace default flags\" value set for component instantiation %1. "
                                      "Value must evaluate to 0 or 1.").arg(instantiation->name()));
        }
    }
}

// Module parameters get a list of names of their own, so a module parameter and an ordinary
// parameter with the same name aren't reported here as duplicates.
void InstantiationsValidator::findErrorsInModuleParameters(QVector<QString>& errors,
                                                           QSharedPointer<ComponentInstantiation> instantiation,
                                                           const QString& context) const
{
    QStringList names;
    for (const auto& parameter : *instantiation->getModuleParameters())
    {
        if (!parameter)
            continue;
        const QString name = parameter->name();
        // The general parameter rules are applied first; presence and usage type are the extra
        // rules that module parameters have.
        parameterValidator_->findErrorsIn(errors, parameter, context);
        if (!moduleParameterHasValidPresence(parameter))
        {
            errors.append(QObject::tr("The presence of module parameter %1 is invalid: %2").arg(name)
                              .arg(parameter->getIsPresent()));
        }
        if (!moduleParameterHasValidUsageType(parameter))
        {
            errors.append(QObject::tr("The usage of module parameter %1 is invalid: %2").arg(name)
                              .arg(parameter->getUsageType()));
        }
        if (names.count(name) == 1)
            errors.append(QObject::tr("Module parameter name %1 within %2 is not unique.").arg(name).arg(context));
        names.append(name);
    }
}

bool InstantiationsValidator::validateDesignInstantiation(QSharedPointer<DesignInstantiation> instantiation) const
{
    return hasValidName(instantiation->name()) && hasValidDesignReference(instantiation);
}

void InstantiationsValidator::findErrorsInDesignInstantiation(QVector<QString>& errors,
                                                              QSharedPointer<DesignInstantiation> instantiation,
                                                              const QString& context) const
{
    const QString name = instantiation->name();
    if (!hasValidName(name))
        errors.append(QObject::tr("Invalid name set for design instantiation %1 within %2").arg(name).arg(context));

    const auto reference = instantiation->getDesignReference();
    // referenceState settles on one state, so a reference adds at most one message, however many
    // things are wrong with it.
    switch (referenceState(reference, VLNV::DESIGN))
    {
    // The reference is null in this state, so the message can't quote it. The other states are
    // reached only with a reference present, which is why they can call toString on it.
    case ReferenceState::Missing:
        // QString::arg fills the lowest numbered marker present, so the single argument lands in
        // %2.
        errors.append(QObject::tr("The design reference does not exist for design instantiation %2.").arg(name));
        break;
    case ReferenceState::InvalidVlnv:
        errors.append(QObject::tr("Invalid design reference %1 set for design instantiation %2")
                          .arg(reference->toString(QStringLiteral(":"))).arg(name));
        break;
    case ReferenceState::NotFound:
        errors.append(QObject::tr("Design %1 referenced by design instantiation in %2 was not found in the library.")
                          .arg(reference->toString(QStringLiteral(":"))).arg(context));
        break;
    case ReferenceState::WrongType:
        errors.append(QObject::tr("Design reference %1 of design instantiation %2 does not refer to a design.")
                          .arg(reference->toString(QStringLiteral(":"))).arg(name));
        break;
    // Listed so that the switch covers every state. Without a default label, compilers can warn
    // when a state is added to the enum but not handled here.
    case ReferenceState::Valid:
        break;
    }
}

bool InstantiationsValidator::validateDesignConfigurationInstantiation(
    QSharedPointer<DesignConfigurationInstantiation> instantiation) const
{
    return hasValidName(instantiation->name()) && hasValidDesignConfigurationReference(instantiation) &&
        hasValidParameters(instantiation->getParameters());
}

// Reports on the name and the reference as the design form does, and then on the parameters, for
// which it applies the same rules as hasValidParameters.
void InstantiationsValidator::findErrorsInDesignConfigurationInstantiation(
    QVector<QString>& errors, QSharedPointer<DesignConfigurationInstantiation> instantiation,
    const QString& context) const
{
    const QString name = instantiation->name();
    if (!hasValidName(name))
    {
        errors.append(QObject::tr("Invalid name set for design configuration instantiation %1 within %2")
                          .arg(name).arg(context));
    }

    const auto reference = instantiation->getDesignConfigurationReference();
    // The cases leave only the switch, not the method, so a bad reference doesn't keep the
    // parameters below from being checked.
    switch (referenceState(reference, VLNV::DESIGNCONFIGURATION))
    {
    case ReferenceState::Missing:
        errors.append(QObject::tr("The design configuration reference does not exist for design configuration "
                                  "instantiation %1.").arg(name));
        break;
    case ReferenceState::InvalidVlnv:
        errors.append(QObject::tr("Invalid design configuration reference %1 set for design configuration "
                                  "instantiation %2").arg(reference->toString(QStringLiteral(":"))).arg(name));
        break;
    case ReferenceState::NotFound:
        errors.append(QObject::tr("Design configuration %1 referenced by design configuration instantiation in %2 "
                                  "was not found in the library.")
                          .arg(reference->toString(QStringLiteral(":"))).arg(context));
        break;
    case ReferenceState::WrongType:
        errors.append(QObject::tr("Design configuration reference %1 of design configuration instantiation %2 does "
                                  "not refer to a design configuration.")
                          .arg(reference->toString(QStringLiteral(":"))).arg(name));
        break;
    case ReferenceState::Valid:
        break;
    }

    QStringList names;
    for (const auto& parameter : *instantiation->getParameters())
    {
        if (!parameter)
            continue;
        // Once a name is on the list twice this test no longer holds, so a third occurrence adds
        // no further message, as in the component form.
        if (names.count(parameter->name()) == 1)
        {
            errors.append(QObject::tr("Parameter name %1 is not unique within design configuration instantiation %2")
                              .arg(parameter->name()).arg(name));
        }
        names.append(parameter->name());
        parameterValidator_->findErrorsIn(errors, parameter, context);
    }
}

// Blank text counts as empty: three spaces are trimmed to nothing and fail, while a name with
// spaces around it passes. The name itself isn't changed.
bool InstantiationsValidator::hasValidName(const QString& name) const
{
    return !name.trimmed().isEmpty();
}

bool InstantiationsValidator::hasValidDesignReference(QSharedPointer<DesignInstantiation> instantiation) const
{
    // Goes through the same states as the error search, so the bool result and the messages follow
    // one set of reference rules.
    return referenceState(instantiation->getDesignReference(), VLNV::DESIGN) == ReferenceState::Valid;
}

bool InstantiationsValidator::hasValidDesignConfigurationReference(
    QSharedPointer<DesignConfigurationInstantiation> instantiation) const
{
    return referenceState(instantiation->getDesignConfigurationReference(), VLNV::DESIGNCONFIGURATION) ==
        ReferenceState::Valid;
}

// The order matters, as each test relies on those before it. The null test comes ahead of the
// dereference, and a null library ends in NotFound before the last test can use it. A valid
// reference to a document that is found but has a type other than the one asked for ends in
// WrongType.
InstantiationsValidator::ReferenceState InstantiationsValidator::referenceState(
    QSharedPointer<ConfigurableVLNVReference> reference, VLNV::IPXactType type) const
{
    if (!reference)
        return ReferenceState::Missing;
    if (!reference->isValid())
        return ReferenceState::InvalidVlnv;
    // The model is used only as a yes or no: a null result means that the document couldn't be had
    // from the library.
    if (!library_ || !library_->getModelReadOnly(*reference))
        return ReferenceState::NotFound;
    if (!library_->contains(*reference) || library_->getDocumentType(*reference) != type)
        return ReferenceState::WrongType;
    return ReferenceState::Valid;
}

bool InstantiationsValidator::componentInstantiationFileBuildersAreValid(
    QSharedPointer<ComponentInstantiation> instantiation) const
{
    for (const auto& builder : *instantiation->getDefaultFileBuilders())
    {
        // A null builder is passed over instead of counting as a failure, and an empty list is
        // valid.
        if (builder && (!hasValidName(builder->getFileType()) || !fileBuilderReplaceDefaultFlagsIsValid(builder)))
            return false;
    }
    return true;
}

bool InstantiationsValidator::componentInstantiationFileSetReferencesAreValid(
    QSharedPointer<ComponentInstantiation> instantiation) const
{
    // An instantiation with no references is valid even without a file set list, since that list
    // is looked at once per reference.
    for (const QString& reference : *instantiation->getFileSetReferences())
    {
        if (!fileSetReferenceIsValid(reference))
            return false;
    }
    return true;
}

bool InstantiationsValidator::fileBuilderReplaceDefaultFlagsIsValid(QSharedPointer<FileBuilder> builder) const
{
    const QString flags = builder->getReplaceDefaultFlags();
    // The flags are optional, so empty text passes without reaching the parser.
    return flags.isEmpty() || isZeroOrOne(*expressionParser_, flags);
}

// Searches the list for an exact, case-sensitive match of the name, skipping null file sets.
bool InstantiationsValidator::fileSetReferenceIsValid(const QString& fileSetReference) const
{
    if (!availableFileSets_)
        return false;

    for (const auto& fileSet : *availableFileSets_)
    {
        if (fileSet && fileSet->name() == fileSetReference)
            return true;
    }
    return false;
}

bool InstantiationsValidator::hasValidModuleParameters(QSharedPointer<ComponentInstantiation> instantiation) const
{
    QStringList names;
    for (const auto& parameter : *instantiation->getModuleParameters())
    {
        if (!parameter)
            continue;
        // The name is looked up before it is appended below; the other way round, each parameter
        // would match itself and fail. Any one broken rule fails the whole instantiation.
        if (names.contains(parameter->name()) || !parameterValidator_->validate(parameter) ||
            !moduleParameterHasValidPresence(parameter) || !moduleParameterHasValidUsageType(parameter))
            return false;
        names.append(parameter->name());
    }
    return true;
}

// The expression has to be accepted by the parser, but its value isn't looked at. One that
// evaluates to 5 passes here, unlike in the test of the replace default flags.
bool InstantiationsValidator::moduleParameterHasValidPresence(QSharedPointer<ModuleParameter> parameter) const
{
    const QString isPresent = parameter->getIsPresent();
    return isPresent.isEmpty() || expressionParser_->isValidExpression(isPresent);
}

// Usage is optional, and the comparison is case-sensitive: typed passes, Typed fails.
bool InstantiationsValidator::moduleParameterHasValidUsageType(QSharedPointer<ModuleParameter> parameter) const
{
    const QString usage = parameter->getUsageType();
    return usage.isEmpty() || usage == QLatin1String("nontyped") || usage == QLatin1String("typed");
}

// Serves component and design configuration instantiations alike. With the names a, b, a the third
// parameter fails on its repeated name, and the parameter validator isn't asked about it. An empty
// list is valid.
bool InstantiationsValidator::hasValidParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters) const
{
    QStringList names;
    for (const auto& parameter : *parameters)
    {
        if (!parameter)
            continue;
        if (names.contains(parameter->name()) || !parameterValidator_->validate(parameter))
            return false;
        names.append(parameter->name());
    }
    return true;
}
