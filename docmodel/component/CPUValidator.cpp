/*
 * Checks a Cpu in two ways that share the same small predicates: validate gives a yes or no and
 * stops at the first failure, while findErrorsIn goes through everything and appends a message per
 * problem. Address space references are looked up by name in the list given at construction or by
 * componentChange. A rule changed in one path needs the same change in the other, or a CPU could
 * be invalid without any message.
 */
#include "CPUValidator.h"

#include "AddressSpace.h"
#include "Cpu.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QObject>
#include <QRegularExpression>

CPUValidator::CPUValidator(QSharedPointer<ParameterValidator2014> parameterValidator,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces)
    : parameterValidator_(parameterValidator), expressionParser_(expressionParser), addressSpaces_(addressSpaces)
{
}

CPUValidator::~CPUValidator() = default;

void CPUValidator::componentChange(QSharedPointer<QList<QSharedPointer<AddressSpace>>> newAddressSpaces)
{
    // Holds the given list itself, not a copy, so later additions to that list are seen by the
    // next check.
    addressSpaces_ = newAddressSpaces;
}

bool CPUValidator::validate(QSharedPointer<Cpu> cpu) const
{
    // The name and presence tests run first; the reference and parameter loops are skipped once
    // one of them fails.
    return hasValidName(cpu->name()) && hasValidIsPresent(cpu->getIsPresent()) &&
        hasValidAddressSpaceReferences(cpu) && hasValidParameters(cpu);
}

void CPUValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Cpu> cpu, const QString& context) const
{
    if (!hasValidName(cpu->name()))
    {
        // Both values go into a single arg() call, so a name that itself contains "%2" is not
        // taken for a place to fill.
        errors.append(QObject::tr("Invalid name '%1' set for CPU within %2.").arg(cpu->name(), context));
    }
    if (!hasValidIsPresent(cpu->getIsPresent()))
    {
        errors.append(QObject::tr("Is present expression '%1' in cpu %2 is invalid.")
                          .arg(cpu->getIsPresent(), cpu->name()));
    }

    findErrorsInAddressSpaceReferences(errors, cpu, context);

    // The parameter messages name the cpu as their context, not the component passed in.
    const QString parameterContext = QObject::tr("cpu %1").arg(cpu->name());
    for (const QSharedPointer<Parameter>& parameter : *cpu->getParameters())
    {
        // Null entries are passed over here and in hasValidParameters, so neither path hands a
        // null parameter to the validator.
        if (parameter)
        {
            parameterValidator_->findErrorsIn(errors, parameter, parameterContext);
        }
    }
}

bool CPUValidator::hasValidAddressSpaceReferences(QSharedPointer<Cpu> cpu) const
{
    // At least one reference is required: an empty list fails here and gives its own message in
    // findErrorsInAddressSpaceReferences.
    if (cpu->getAddressSpaceReferences()->isEmpty())
    {
        return false;
    }

    for (const QSharedPointer<Cpu::AddressSpaceRef>& reference : *cpu->getAddressSpaceReferences())
    {
        if (reference && (!isValidAddressSpaceReference(reference->addressSpaceRef_) ||
                             !hasValidIsPresent(reference->isPresent_)))
        {
            return false;
        }
    }
    return true;
}

bool CPUValidator::hasValidName(const QString& name) const
{
    // Matches a name made up of white space from start to end. Being static, the pattern is built
    // once and reused by later calls.
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !name.isEmpty() && !whiteSpaceOnly.match(name).hasMatch();
}

bool CPUValidator::hasValidIsPresent(const QString& isPresent) const
{
    // No expression means no condition, which is valid; the parser is asked only about text that
    // is there.
    return isPresent.isEmpty() || expressionParser_->isValidExpression(isPresent);
}

bool CPUValidator::isValidAddressSpaceReference(const QString& reference) const
{
    // Without a list of address spaces no reference can be resolved, so each one counts as
    // invalid.
    if (reference.isEmpty() || !addressSpaces_)
    {
        return false;
    }

    for (const QSharedPointer<AddressSpace>& space : *addressSpaces_)
    {
        // The comparison is exact and case sensitive: with a space named "data", the reference
        // "Data" is not found.
        if (space && space->name() == reference)
        {
            return true;
        }
    }
    return false;
}

bool CPUValidator::hasValidParameters(QSharedPointer<Cpu> cpu) const
{
    for (const QSharedPointer<Parameter>& parameter : *cpu->getParameters())
    {
        if (parameter && !parameterValidator_->validate(parameter))
        {
            return false;
        }
    }
    return true;
}

void CPUValidator::findErrorsInAddressSpaceReferences(QVector<QString>& errors, QSharedPointer<Cpu> cpu,
    const QString& context) const
{
    if (cpu->getAddressSpaceReferences()->isEmpty())
    {
        errors.append(QObject::tr("No address space reference set for CPU %1 within %2.").arg(cpu->name(), context));
    }

    // The two tests are independent, so one reference can add two messages: one for an unknown
    // space and one for a bad presence expression.
    for (const QSharedPointer<Cpu::AddressSpaceRef>& reference : *cpu->getAddressSpaceReferences())
    {
        if (!reference)
        {
            continue;
        }
        if (!isValidAddressSpaceReference(reference->addressSpaceRef_))
        {
            errors.append(QObject::tr("Address space '%1' referenced within cpu %2 not found.")
                              .arg(reference->addressSpaceRef_, cpu->name()));
        }
        if (!hasValidIsPresent(reference->isPresent_))
        {
            errors.append(QObject::tr("Is present expression '%1' for address space reference %2 in cpu %3 is invalid.")
                              .arg(reference->isPresent_, reference->addressSpaceRef_, cpu->name()));
        }
    }
}
