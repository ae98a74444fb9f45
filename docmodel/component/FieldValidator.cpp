/*
 * Checks a Field against the rules for its values in two ways: validate answers yes or no, and
 * findErrorsIn appends a readable message for the rules that are broken. The two run in parallel,
 * with a hasValid method and a findErrorsIn method for the same rule. Usually the second calls the
 * first, but the enumerated values and the details of the write constraint are checked again while
 * reporting, so a changed rule must be changed in both places. Expressions are evaluated through
 * the shared parser, and enumerated values and parameters are passed to their own validators.
 */
#include "FieldValidator.h"

#include "BitValuePattern.h"
#include "MemoryValues.h"

#include <QObject>
#include <QSet>

namespace
{
// Tells whether an enumerated value may be written, which a field restricted to its enumerated
// values needs from at least one of them. The pointer must not be null; both callers skip null
// entries first.
bool satisfiesUseEnumeratedValues(const QSharedPointer<EnumeratedValue>& value)
{
    return value->getUsage() == EnumeratedValue::WRITE ||
           value->getUsage() == EnumeratedValue::READ_WRITE;
}
}

// The three helpers are shared, not copied, and the checks dereference them without a test, so
// none may be null.
FieldValidator::FieldValidator(QSharedPointer<ExpressionParser> expressionParser,
                               QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator,
                               QSharedPointer<ParameterValidator2014> parameterValidator)
    : expressionParser_(expressionParser),
      enumeratedValueValidator_(enumeratedValueValidator),
      parameterValidator_(parameterValidator)
{
}

FieldValidator::~FieldValidator() = default;

QSharedPointer<EnumeratedValueValidator> FieldValidator::getEnumeratedValueValidator() const
{
    return enumeratedValueValidator_;
}

// Stops at the first rule that fails, so the later checks may not run. Use findErrorsIn to learn
// about the other broken rules too.
bool FieldValidator::validate(QSharedPointer<Field> field) const
{
    return hasValidName(field) && hasValidIsPresent(field) && hasValidBitOffset(field) &&
           hasValidResetValue(field) && hasValidResetMask(field) &&
           hasValidWriteValueConstraint(field) && hasValidReserved(field) &&
           hasValidBitWidth(field) && hasValidEnumeratedValues(field) &&
           hasValidParameters(field) && hasValidAccess(field);
}

// Runs the checks without stopping, so one field can yield several messages, in this order.
// Messages are appended and those already in errors stay. The steps for enumerated values and
// parameters take no context, since they name the field itself as the context.
void FieldValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Field> field,
                                  const QString& context) const
{
    findErrorsInName(errors, field, context);
    findErrorsInIsPresent(errors, field, context);
    findErrorsInBitOffset(errors, field, context);
    findErrorsInResetValue(errors, field, context);
    findErrorsInResetMask(errors, field, context);
    findErrorsInWriteValueConstraint(errors, field, context);
    findErrorsInReserved(errors, field, context);
    findErrorsInBitWidth(errors, field, context);
    findErrorsInEnumeratedValues(errors, field);
    findErrorsInParameters(errors, field);
    findErrorsInAccess(errors, field, context);
}

bool FieldValidator::hasValidName(QSharedPointer<Field> field) const
{
    return MemoryValues::isValidName(field->name());
}

bool FieldValidator::hasValidIsPresent(QSharedPointer<Field> field) const
{
    return MemoryValues::isValidIsPresent(*expressionParser_, field->getIsPresent());
}

// Only the success flag matters and the number is dropped, so an offset of 0 is valid, unlike a
// width of 0.
bool FieldValidator::hasValidBitOffset(QSharedPointer<Field> field) const
{
    bool ok = false;
    MemoryValues::toUnsigned(*expressionParser_, field->getBitOffset(), &ok);
    return ok;
}

bool FieldValidator::isBitExpressionValid(const QString& expression) const
{
    return BitValuePattern::isBitExpression(*expressionParser_, expression);
}

// An empty value is valid only together with an empty mask, because a mask without a value has
// nothing to apply to. With value "" and mask "1" this returns false; with both empty it returns
// true; with value "1" the mask is not looked at here, as its own form is checked by
// hasValidResetMask.
bool FieldValidator::hasValidResetValue(const FieldReset& reset) const
{
    if (reset.getResetValue().isEmpty())
        return reset.getResetMask().isEmpty();
    return isBitExpressionValid(reset.getResetValue());
}

bool FieldValidator::hasValidResetMask(const FieldReset& reset) const
{
    return reset.getResetMask().isEmpty() || isBitExpressionValid(reset.getResetMask());
}

// One bad reset is enough to fail the field. Null entries are skipped, and a field without resets
// passes.
bool FieldValidator::hasValidResetValue(QSharedPointer<Field> field) const
{
    for (const QSharedPointer<FieldReset>& reset : *field->getResets())
    {
        if (reset && !hasValidResetValue(*reset))
            return false;
    }
    return true;
}

bool FieldValidator::hasValidResetMask(QSharedPointer<Field> field) const
{
    for (const QSharedPointer<FieldReset>& reset : *field->getResets())
    {
        if (reset && !hasValidResetMask(*reset))
            return false;
    }
    return true;
}

// Works on the constraint in force, so one whose flag is stated false comes back as null and
// passes like a missing one.
bool FieldValidator::hasValidWriteValueConstraint(QSharedPointer<Field> field) const
{
    const QSharedPointer<WriteValueConstraint> constraint = field->getWriteConstraint();
    if (!constraint)
        return true;

    switch (constraint->getType())
    {
    case WriteValueConstraint::TYPE_UNSET:
        return false;
    case WriteValueConstraint::MINIMUM_MAXIMUM:
    {
        const QString minimum = constraint->getMinimum();
        const QString maximum = constraint->getMaximum();
        // Both bounds must be given and well formed before they are compared; the short circuit
        // keeps toInt from running on a bound that failed. Equal bounds pass: 3 and 3 satisfy 3 <=
        // 3, while a minimum of 5 with a maximum of 3 fails.
        return !minimum.isEmpty() && !maximum.isEmpty() && isBitExpressionValid(minimum) &&
               isBitExpressionValid(maximum) &&
               MemoryValues::toInt(*expressionParser_, minimum) <=
                   MemoryValues::toInt(*expressionParser_, maximum);
    }
    // The flag forms have no bounds to check. What USE_ENUMERATED_VALUES asks of the field is
    // checked in hasValidEnumeratedValues.
    default:
        return true;
    }
}

bool FieldValidator::hasValidReserved(QSharedPointer<Field> field) const
{
    const QString reserved = field->getReserved();
    if (reserved.isEmpty())
        return true;
    // Validity is settled before evaluating because toInt is called below without a success flag,
    // so its result alone would not show a failure. An expression that evaluates to 1 passes and
    // one that evaluates to 2 fails.
    if (!expressionParser_->isValidExpression(reserved))
        return false;

    const int value = MemoryValues::toInt(*expressionParser_, reserved);
    return value == 0 || value == 1;
}

bool FieldValidator::hasValidBitWidth(QSharedPointer<Field> field) const
{
    bool ok = false;
    const quint64 width = MemoryValues::toUnsigned(*expressionParser_, field->getBitWidth(), &ok);
    // A width must evaluate and also be above zero, since a field covers at least one bit.
    return ok && width > 0;
}

// The null test comes first because a field may have no constraint in force, in which case the
// type cannot be asked for.
bool FieldValidator::usesEnumeratedValuesConstraint(QSharedPointer<Field> field) const
{
    return field->getWriteConstraint() &&
           field->getWriteConstraint()->getType() == WriteValueConstraint::USE_ENUMERATED_VALUES;
}

// Requires each non-null value to be valid in itself and to have a name not used before in the
// list: "on", "off", "on" fails at the third entry. The write constraint is weighed only when the
// list has entries. findErrorsInEnumeratedValues repeats these rules in its own loop, so keep the
// two in step.
bool FieldValidator::hasValidEnumeratedValues(QSharedPointer<Field> field) const
{
    if (field->getEnumeratedValues()->isEmpty())
        return true;

    const bool constraintInForce = usesEnumeratedValuesConstraint(field);
    bool constraintSatisfied = false;
    QSet<QString> names;
    for (const QSharedPointer<EnumeratedValue>& value : *field->getEnumeratedValues())
    {
        if (!value)
            continue;
        if (!enumeratedValueValidator_->validate(value) || names.contains(value->name()))
            return false;
        names.insert(value->name());
        constraintSatisfied = constraintSatisfied || satisfiesUseEnumeratedValues(value);
    }
    // Without the constraint the usages do not matter; with it, one writable value is enough.
    return !constraintInForce || constraintSatisfied;
}

// Names must be unique among the field's parameters, and null entries are skipped.
// findErrorsInParameters uses this result to decide whether to look for messages at all, so a rule
// added only there would not be reported.
bool FieldValidator::hasValidParameters(QSharedPointer<Field> field) const
{
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *field->getParameters())
    {
        if (!parameter)
            continue;
        if (names.contains(parameter->name()) || !parameterValidator_->validate(parameter))
            return false;
        names.insert(parameter->name());
    }
    return true;
}

// The two COUNT values serve here as the mark for "none set". A read-only field may not state what
// a write does to it, and a write-only or write-once field may not state what a read does. Other
// access types pass without restriction.
bool FieldValidator::hasValidAccess(QSharedPointer<Field> field) const
{
    const AccessTypes::Access access = field->getAccess();
    if (access == AccessTypes::READ_ONLY)
        return field->getModifiedWrite() == General::MODIFIED_WRITE_COUNT;
    if (access == AccessTypes::WRITE_ONLY || access == AccessTypes::WRITEONCE)
        return field->getReadAction() == General::READ_ACTION_COUNT;
    return true;
}

void FieldValidator::findErrorsInName(QVector<QString>& errors, QSharedPointer<Field> field,
                                      const QString& context) const
{
    if (!hasValidName(field))
    {
        errors.append(
            QObject::tr("Invalid name specified for %1 within %2").arg(field->name()).arg(context));
    }
}

void FieldValidator::findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<Field> field,
                                           const QString& context) const
{
    if (!hasValidIsPresent(field))
    {
        errors.append(QObject::tr("Invalid isPresent value specified for %1 within %2. Value "
                                  "should evaluate to 0 or 1.")
                          .arg(field->name())
                          .arg(context));
    }
}

void FieldValidator::findErrorsInBitOffset(QVector<QString>& errors, QSharedPointer<Field> field,
                                           const QString& context) const
{
    if (!hasValidBitOffset(field))
    {
        errors.append(
            QObject::tr("Invalid bit offset set for field %1 within %2").arg(field->name()).arg(context));
    }
}

void FieldValidator::findErrorsInResetValue(QVector<QString>& errors, QSharedPointer<Field> field,
                                            const QString& context) const
{
    // The result covers the whole list of resets, so there is one message per field however many
    // of its resets fail.
    if (!hasValidResetValue(field))
    {
        errors.append(
            QObject::tr("Invalid reset value set for field %1 within %2").arg(field->name()).arg(context));
    }
}

void FieldValidator::findErrorsInResetMask(QVector<QString>& errors, QSharedPointer<Field> field,
                                           const QString& context) const
{
    if (!hasValidResetMask(field))
    {
        errors.append(
            QObject::tr("Invalid reset mask set for field %1 within %2").arg(field->name()).arg(context));
    }
}

void FieldValidator::findErrorsInWriteValueConstraint(QVector<QString>& errors,
                                                      QSharedPointer<Field> field,
                                                      const QString& context) const
{
    // Returning here also guards the code below: a null constraint counts as valid, so past this
    // point the pointer can be dereferenced.
    if (hasValidWriteValueConstraint(field))
        return;

    const QSharedPointer<WriteValueConstraint> constraint = field->getWriteConstraint();
    if (constraint->getType() == WriteValueConstraint::TYPE_UNSET)
    {
        errors.append(QObject::tr("Invalid write value constraint set for field %1 within %2")
                          .arg(field->name())
                          .arg(context));
        // An unset type has no bounds worth examining, so the general message is the only one
        // given.
        return;
    }

    // The flag forms have already passed as valid, so this point is reached for a minimum and
    // maximum pair. Each bound is tested separately so that both can be reported in one run.
    const bool minimumValid = isBitExpressionValid(constraint->getMinimum());
    const bool maximumValid = isBitExpressionValid(constraint->getMaximum());
    if (!minimumValid)
    {
        errors.append(QObject::tr("Invalid minimum value set for write value constraint in field "
                                  "%1 within %2")
                          .arg(field->name())
                          .arg(context));
    }
    if (!maximumValid)
    {
        errors.append(QObject::tr("Invalid maximum value set for write value constraint in field "
                                  "%1 within %2")
                          .arg(field->name())
                          .arg(context));
    }
    // The order is compared only when both bounds are well formed, so a malformed bound does not
    // also cause a message about order. A minimum of 8 with a maximum of 3 gives just this
    // message.
    if (minimumValid && maximumValid &&
        MemoryValues::toInt(*expressionParser_, constraint->getMaximum()) <
            MemoryValues::toInt(*expressionParser_, constraint->getMinimum()))
    {
        errors.append(QObject::tr("Maximum value must be greater than or equal to the minimum "
                                  "value in write value constraint set for field %1 within %2")
                          .arg(field->name())
                          .arg(context));
    }
}

void FieldValidator::findErrorsInReserved(QVector<QString>& errors, QSharedPointer<Field> field,
                                          const QString& context) const
{
    // One message covers both causes: an expression that is not valid and one that evaluates to
    // something other than 0 or 1.
    if (!hasValidReserved(field))
    {
        errors.append(
            QObject::tr("Invalid reserved set for field %1 within %2").arg(field->name()).arg(context));
    }
}

void FieldValidator::findErrorsInBitWidth(QVector<QString>& errors, QSharedPointer<Field> field,
                                          const QString& context) const
{
    // A width that cannot be evaluated and a width of 0 give the same message.
    if (!hasValidBitWidth(field))
    {
        errors.append(
            QObject::tr("Invalid bit width set for field %1 within %2").arg(field->name()).arg(context));
    }
}

// Does not ask hasValidEnumeratedValues first but walks the list itself, since that method stops
// at the first problem and this one collects them all.
void FieldValidator::findErrorsInEnumeratedValues(QVector<QString>& errors,
                                                  QSharedPointer<Field> field) const
{
    if (field->getEnumeratedValues()->isEmpty())
        return;

    const QString fieldContext = QStringLiteral("field ") + field->name();
    const bool constraintInForce = usesEnumeratedValuesConstraint(field);
    bool constraintSatisfied = false;
    QSet<QString> names;
    for (const QSharedPointer<EnumeratedValue>& value : *field->getEnumeratedValues())
    {
        if (!value)
            continue;
        enumeratedValueValidator_->findErrorsIn(errors, value, fieldContext);
        // The first holder of a name is accepted and each later one is reported, so three values
        // named "on" give two messages.
        if (names.contains(value->name()))
        {
            errors.append(QObject::tr("Name %1 of enumerated values in %2 is not unique.")
                              .arg(value->name())
                              .arg(fieldContext));
        }
        else
        {
            names.insert(value->name());
        }
        // A value counts towards the constraint even when it was just reported for its name or
        // contents, so one mistake does not bring a second message about a missing writable value.
        constraintSatisfied = constraintSatisfied || satisfiesUseEnumeratedValues(value);
    }

    // Can be decided only after the loop, as a writable value may come last in the list. It is
    // reported once for the field.
    if (constraintInForce && !constraintSatisfied)
    {
        errors.append(QObject::tr("Write value constraint of Use enumerated values needs an "
                                  "enumerated value with usage of write or read-write. Such an "
                                  "enumerated value was not found in field %1")
                          .arg(field->name()));
    }
}

// Leaves early when the parameters are valid; otherwise walks the list again without stopping, to
// gather the messages of each parameter and of each repeated name.
void FieldValidator::findErrorsInParameters(QVector<QString>& errors,
                                            QSharedPointer<Field> field) const
{
    if (hasValidParameters(field))
        return;

    const QString fieldContext = QStringLiteral("field ") + field->name();
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *field->getParameters())
    {
        if (!parameter)
            continue;
        parameterValidator_->findErrorsIn(errors, parameter, fieldContext);
        if (names.contains(parameter->name()))
        {
            errors.append(QObject::tr("Name %1 of parameters in %2 is not unique.")
                              .arg(parameter->name())
                              .arg(fieldContext));
        }
        // Inserting a name that is already present leaves the set unchanged, so no else branch is
        // needed.
        names.insert(parameter->name());
    }
}

void FieldValidator::findErrorsInAccess(QVector<QString>& errors, QSharedPointer<Field> field,
                                        const QString& context) const
{
    if (hasValidAccess(field))
        return;

    if (field->getAccess() == AccessTypes::READ_ONLY)
    {
        errors.append(QObject::tr("In field %1 within %2, access type readOnly does not allow a "
                                  "field to include a modified write value.")
                          .arg(field->name())
                          .arg(context));
    }
    else
    {
        // hasValidAccess fails for three access types only, and read-only is handled above, so the
        // field here is write-only or write-once and has a read action.
        errors.append(QObject::tr("In field %1 within %2, access type write only and write once "
                                  "do not allow a field to include a read action value.")
                          .arg(field->name())
                          .arg(context));
    }
}
