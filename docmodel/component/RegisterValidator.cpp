/*
 * Checks a register in two parallel ways: validate answers yes or no and stops at the first
 * failure, while findErrorsIn appends messages and carries on. Simple properties share one
 * hasValid test between both paths. The rules for fields and parameters, and for unique alternate
 * register names, are coded once per path, so a change on one side needs the same change on the
 * other. Numeric texts go through the shared expression parser, and single fields and parameters
 * are handed to their own validators. Seen names and reserved bits are kept in locals, so they
 * last for one call only.
 */
#include "RegisterValidator.h"

#include "MemoryReserve.h"
#include "MemoryValues.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace
{
bool enumeratedValuesMatch(const EnumeratedValue& first, const EnumeratedValue& second)
{
    return first.name() == second.name() && first.displayName() == second.displayName() &&
           first.description() == second.description() && first.getValue() == second.getValue() &&
           first.getVendorExtensions()->count() == second.getVendorExtensions()->count();
}

// The order does not matter: every value of each side must find its match on the other.
bool haveSameEnumeratedValues(const Field& first, const Field& second)
{
    const QList<QSharedPointer<EnumeratedValue> >& firstValues = *first.getEnumeratedValues();
    const QList<QSharedPointer<EnumeratedValue> >& secondValues = *second.getEnumeratedValues();
    // Counts matching pairs. Values A, B against B, A give 2 matches, which equals both list
    // sizes; A, B against A alone gives 1, which misses the first size of 2. Two empty lists give
    // 0 throughout and agree.
    int matches = 0;
    for (const QSharedPointer<EnumeratedValue>& firstValue : firstValues)
    {
        for (const QSharedPointer<EnumeratedValue>& secondValue : secondValues)
        {
            // The null tests come first because both pointers are dereferenced for the call. A
            // null entry never matches anything, yet it is still part of count().
            if (firstValue && secondValue && enumeratedValuesMatch(*firstValue, *secondValue))
                ++matches;
        }
    }
    return matches == firstValues.count() && matches == secondValues.count();
}

// Two fields without a constraint agree, and a field with one never agrees with a field without.
// The early return also guarantees that both pointers are set before the type and the bounds are
// read.
bool haveSameWriteConstraint(const Field& first, const Field& second)
{
    const QSharedPointer<WriteValueConstraint> firstConstraint = first.getWriteConstraint();
    const QSharedPointer<WriteValueConstraint> secondConstraint = second.getWriteConstraint();
    if (!firstConstraint || !secondConstraint)
        return !firstConstraint && !secondConstraint;
    return firstConstraint->getType() == secondConstraint->getType() &&
           firstConstraint->getMinimum() == secondConstraint->getMinimum() &&
           firstConstraint->getMaximum() == secondConstraint->getMaximum();
}

// Name and bit offset are left out, so two fields at different positions can still share a
// definition. The width is compared as written, without the expression parser: 8 and 4+4 count as
// different. Enumerated values and the write constraint are covered by the two helpers above.
bool haveSameFieldDefinition(const Field& first, const Field& second)
{
    return first.getBitWidth() == second.getBitWidth() &&
           first.getVolatile().toString() == second.getVolatile().toString() &&
           first.getAccess() == second.getAccess() &&
           first.getModifiedWrite() == second.getModifiedWrite() &&
           first.getModifiedWriteModify() == second.getModifiedWriteModify() &&
           first.getReadAction() == second.getReadAction() &&
           first.getReadActionModify() == second.getReadActionModify() &&
           first.getTestable().toString() == second.getTestable().toString() &&
           first.getTestConstraint() == second.getTestConstraint() &&
           first.getReserved() == second.getReserved();
}

// Builds the context for messages about things inside a register, for example "register CTRL" for
// a register named CTRL.
QString registerContext(const QString& name)
{
    return QStringLiteral("register ") + name;
}

// Keeps messages from inside an alternate register apart from those of the register that owns it,
// even if both have the same name.
QString alternateRegisterContext(const QString& name)
{
    return QStringLiteral("alternate register ") + name;
}

// Bit ranges whose last bit does not fit in 64 bits are not reserved.
void reserveBits(MemoryReserve& reserve, const QString& name, qint64 offset, qint64 width)
{
    // The result of lastAddress tells whether last can be used, so the area is added only on true.
    // A range left out here takes no part in the overlap check.
    qint64 last = 0;
    if (MemoryValues::lastAddress(offset, width, &last))
        reserve.addArea(name, offset, last);
}
}

RegisterValidator::RegisterValidator(QSharedPointer<ExpressionParser> expressionParser,
                                     QSharedPointer<FieldValidator> fieldValidator,
                                     QSharedPointer<ParameterValidator2014> parameterValidator)
    : expressionParser_(expressionParser),
      fieldValidator_(fieldValidator),
      parameterValidator_(parameterValidator)
{
}

RegisterValidator::~RegisterValidator() = default;

QSharedPointer<FieldValidator> RegisterValidator::getFieldValidator() const
{
    return fieldValidator_;
}

// The && chain ends at the first failing rule, so the order also decides what gets evaluated: the
// size is tested before the fields, which are measured against it. The register is dereferenced
// without a test, so callers have to pass a non-null pointer.
bool RegisterValidator::validate(QSharedPointer<Register> selectedRegister) const
{
    return hasValidName(selectedRegister) && hasValidIsPresent(selectedRegister) &&
           hasValidDimension(selectedRegister) && hasValidAddressOffset(selectedRegister) &&
           hasValidSize(selectedRegister) &&
           hasValidFields(selectedRegister, selectedRegister->getSize()) &&
           hasValidAlternateRegisters(selectedRegister) && hasValidParameters(selectedRegister);
}

void RegisterValidator::findErrorsIn(QVector<QString>& errors,
                                     QSharedPointer<Register> selectedRegister,
                                     const QString& context) const
{
    // These five receive the caller's context, since their messages name the register themselves.
    // The steps further down describe things inside the register and therefore use the register's
    // own context.
    findErrorsInName(errors, selectedRegister, context);
    findErrorsInIsPresent(errors, selectedRegister, context);
    findErrorsInDimension(errors, selectedRegister, context);
    findErrorsInAddressOffset(errors, selectedRegister, context);
    findErrorsInSize(errors, selectedRegister, context);

    const QString ownContext = registerContext(selectedRegister->name());
    findErrorsInFields(errors, selectedRegister, selectedRegister->getSize(), ownContext);
    // Takes no context because it builds the same one from the register's name.
    findErrorsInAlternateRegisters(errors, selectedRegister);
    findErrorsInParameters(errors, selectedRegister, ownContext);
}

bool RegisterValidator::hasValidName(QSharedPointer<RegisterBase> selectedRegister) const
{
    return MemoryValues::isValidName(selectedRegister->name());
}

bool RegisterValidator::hasValidIsPresent(QSharedPointer<RegisterBase> selectedRegister) const
{
    return MemoryValues::isValidIsPresent(*expressionParser_, selectedRegister->getIsPresent());
}

bool RegisterValidator::hasValidDimension(QSharedPointer<Register> selectedRegister) const
{
    // The dimension is optional: empty text means none was given and passes without reaching the
    // parser. Other text has to convert to an unsigned number. Zero is not ruled out here, unlike
    // in hasValidSize.
    if (selectedRegister->getDimension().isEmpty())
        return true;

    bool ok = false;
    // Only the ok flag matters; the converted number is dropped.
    MemoryValues::toUnsigned(*expressionParser_, selectedRegister->getDimension(), &ok);
    return ok;
}

bool RegisterValidator::hasValidAddressOffset(QSharedPointer<Register> selectedRegister) const
{
    bool ok = false;
    // There is no shortcut for empty text as there is for the dimension: whatever is stored goes
    // to the conversion, and the flag decides.
    MemoryValues::toUnsigned(*expressionParser_, selectedRegister->getAddressOffset(), &ok);
    return ok;
}

bool RegisterValidator::hasValidSize(QSharedPointer<Register> selectedRegister) const
{
    bool ok = false;
    const quint64 size = MemoryValues::toUnsigned(*expressionParser_, selectedRegister->getSize(), &ok);
    // Being a number is not enough: a register of 0 bits has no room for a field, so zero is
    // refused too.
    return ok && size != 0;
}

// Offset and width with the signed conversion; the field must end at or below the last bit.
bool RegisterValidator::fieldIsOutside(QSharedPointer<Field> field, qint64 registerSize) const
{
    const qint64 offset = MemoryValues::toSigned(*expressionParser_, field->getBitOffset());
    const qint64 width = MemoryValues::toSigned(*expressionParser_, field->getBitWidth());
    // A negative start lies below bit 0 and has to be caught here, because the final comparison
    // would let it through. With size 32 and width 4, an offset of -1 is not above 28.
    if (offset < 0)
        return true;

    // The last start position at which the field still fits. For size 32 and width 4 it is 28:
    // offset 28 covers bits 28 to 31 and is inside, offset 29 is outside. Subtracting the width
    // from the size avoids forming offset + width, which could overflow for a large offset.
    qint64 highestOffset = 0;
    // The builtin returns true when the subtraction overflows, and the sign of the width then
    // gives the direction. With a positive width the true result lies below the qint64 range, so
    // no offset from 0 up can fit. With a negative width it lies above the range, so no offset can
    // exceed it.
    if (__builtin_sub_overflow(registerSize, width, &highestOffset))
        return width > 0;
    return offset > highestOffset;
}

// Serves registers and alternate registers alike, which is why the size comes in as an argument:
// an alternate register is measured against the size of the register it belongs to. Fields are
// taken in list order, and the first one that breaks a rule ends the check.
bool RegisterValidator::hasValidFields(QSharedPointer<RegisterDefinition> definition,
                                       const QString& registerSize) const
{
    // An empty list is a failure, not a trivial pass. Without this return the loop would do
    // nothing and the overlap test would have no areas to object to.
    if (definition->getFields()->isEmpty())
        return false;

    const qint64 size = MemoryValues::toSigned(*expressionParser_, registerSize);
    QSet<QString> names;
    // Holds the first field seen for each type identifier. Later fields are compared with that
    // one, not with each other: of A, B and C with one identifier, A is compared with B and then
    // with C.
    QHash<QString, QSharedPointer<Field> > firstOfType;
    MemoryReserve reserve;
    for (const QSharedPointer<Field>& field : *definition->getFields())
    {
        if (!field)
            continue;
        // The name is looked up here and inserted further down; the other way round, every field
        // would be found as its own duplicate.
        if (!fieldValidator_->validate(field) || names.contains(field->name()) ||
            fieldIsOutside(field, size))
        {
            return false;
        }

        reserveBits(reserve, field->name(),
                    MemoryValues::toSigned(*expressionParser_, field->getBitOffset()),
                    MemoryValues::toSigned(*expressionParser_, field->getBitWidth()));

        const QString typeIdentifier = field->getTypeIdentifier();
        if (!typeIdentifier.isEmpty())
        {
            // value() gives a null pointer for an identifier that is not stored yet, which marks
            // this field as the first of its type.
            const QSharedPointer<Field> earlier = firstOfType.value(typeIdentifier);
            if (earlier && !fieldsHaveSimilarDefinitionGroups(field, earlier))
                return false;
            if (!earlier)
                firstOfType.insert(typeIdentifier, field);
        }
        names.insert(field->name());

        // Volatile conflicts in one direction only: a volatile field inside a definition marked
        // "false". A definition without a volatile text passes, and so does a field that is not
        // volatile.
        if ((field->getVolatile().toBool() && definition->getVolatile() == QLatin1String("false")) ||
            !fieldHasValidAccess(definition, field))
        {
            return false;
        }
    }
    // Overlap can only be judged once all fields have reserved their bits, hence after the loop.
    return !reserve.hasOverlap();
}

// Names have to be unique among the alternate registers of this register; they are not compared
// with the register's own name. An empty list passes, since alternate registers are optional.
bool RegisterValidator::hasValidAlternateRegisters(QSharedPointer<Register> selectedRegister) const
{
    QSet<QString> names;
    for (const QSharedPointer<AlternateRegister>& alternate : *selectedRegister->getAlternateRegisters())
    {
        if (!alternate)
            continue;
        if (names.contains(alternate->name()) || !hasValidName(alternate) ||
            !hasValidIsPresent(alternate) || !hasValidAlternateGroups(alternate) ||
            !hasValidFields(alternate, selectedRegister->getSize()) ||
            !hasValidParameters(alternate))
        {
            return false;
        }
        names.insert(alternate->name());
    }
    return true;
}

bool RegisterValidator::hasValidAlternateGroups(QSharedPointer<AlternateRegister> alternateRegister) const
{
    // At least one group is required, each has to be a valid name, and none may be repeated: the
    // list A, B, A fails at its third entry.
    const QStringList groups = *alternateRegister->getAlternateGroups();
    if (groups.isEmpty())
        return false;

    QSet<QString> seen;
    for (const QString& group : groups)
    {
        if (!MemoryValues::isValidName(group) || seen.contains(group))
            return false;
        seen.insert(group);
    }
    return true;
}

// Unlike fields, parameters are optional, so an empty list passes. Null entries are skipped and
// take no part in the name check.
bool RegisterValidator::hasValidParameters(QSharedPointer<RegisterBase> selectedRegister) const
{
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *selectedRegister->getParameters())
    {
        if (!parameter)
            continue;
        // The name lookup stands first, so a repeated name is refused without running the
        // parameter validator.
        if (names.contains(parameter->name()) || !parameterValidator_->validate(parameter))
            return false;
        names.insert(parameter->name());
    }
    return true;
}

bool RegisterValidator::fieldHasValidAccess(QSharedPointer<RegisterDefinition> definition,
                                            QSharedPointer<Field> field) const
{
    // The argument order matters: the field's access comes first, as the one that has to fit
    // within the access of its container.
    return MemoryValues::accessFitsWithin(field->getAccess(), definition->getAccess());
}

// All three groups of properties have to agree. Both pointers are dereferenced, so neither may be
// null; the callers see to that by skipping null fields and testing the earlier field first.
bool RegisterValidator::fieldsHaveSimilarDefinitionGroups(QSharedPointer<Field> field,
                                                          QSharedPointer<Field> comparedField) const
{
    return haveSameEnumeratedValues(*field, *comparedField) &&
           haveSameWriteConstraint(*field, *comparedField) &&
           haveSameFieldDefinition(*field, *comparedField);
}

void RegisterValidator::findErrorsInName(QVector<QString>& errors,
                                         QSharedPointer<RegisterBase> selectedRegister,
                                         const QString& context) const
{
    if (!hasValidName(selectedRegister))
    {
        // Also reached for alternate registers, with the owning register as context. One arg call
        // fills both places at once, so a "%2" inside the name stays as it is.
        errors.append(QObject::tr("Invalid name specified for register '%1' within %2")
                          .arg(selectedRegister->name(), context));
    }
}

void RegisterValidator::findErrorsInIsPresent(QVector<QString>& errors,
                                              QSharedPointer<RegisterBase> selectedRegister,
                                              const QString& context) const
{
    // Asks the same hasValid test that validate uses, so message and verdict cannot drift apart.
    // Name, dimension, address offset, size and alternate groups are handled in the same way.
    if (!hasValidIsPresent(selectedRegister))
    {
        errors.append(QObject::tr("Invalid isPresent set for %1 within %2")
                          .arg(selectedRegister->name())
                          .arg(context));
    }
}

void RegisterValidator::findErrorsInDimension(QVector<QString>& errors,
                                              QSharedPointer<Register> selectedRegister,
                                              const QString& context) const
{
    if (!hasValidDimension(selectedRegister))
    {
        errors.append(QObject::tr("Invalid dimension set for register %1 within %2")
                          .arg(selectedRegister->name())
                          .arg(context));
    }
}

void RegisterValidator::findErrorsInAddressOffset(QVector<QString>& errors,
                                                  QSharedPointer<Register> selectedRegister,
                                                  const QString& context) const
{
    if (!hasValidAddressOffset(selectedRegister))
    {
        errors.append(QObject::tr("Invalid address offset set for register %1 within %2")
                          .arg(selectedRegister->name())
                          .arg(context));
    }
}

void RegisterValidator::findErrorsInSize(QVector<QString>& errors,
                                         QSharedPointer<Register> selectedRegister,
                                         const QString& context) const
{
    if (!hasValidSize(selectedRegister))
    {
        errors.append(QObject::tr("Invalid size specified for register %1 within %2")
                          .arg(selectedRegister->name())
                          .arg(context));
    }
}

void RegisterValidator::findErrorsInFields(QVector<QString>& errors,
                                           QSharedPointer<RegisterDefinition> definition,
                                           const QString& registerSize,
                                           const QString& context) const
{
    // Without fields there is one message and nothing more to examine, so the overlap check at the
    // end is not reached either.
    if (definition->getFields()->isEmpty())
    {
        errors.append(
            QObject::tr("Register %1 must contain at least one field").arg(definition->name()));
        return;
    }

    const qint64 size = MemoryValues::toSigned(*expressionParser_, registerSize);
    QSet<QString> names;
    QHash<QString, QSharedPointer<Field> > firstOfType;
    MemoryReserve reserve;
    for (const QSharedPointer<Field>& field : *definition->getFields())
    {
        if (!field)
            continue;
        // The loop has no early exit from here on: one field can earn several messages, and the
        // fields after it are still examined.
        fieldValidator_->findErrorsIn(errors, field, context);
        // With three fields of one name, the second and the third are reported and the first is
        // not, which makes two messages.
        if (names.contains(field->name()))
        {
            errors.append(QObject::tr("Name %1 of fields in %2 is not unique.")
                              .arg(field->name())
                              .arg(context));
        }
        if (fieldIsOutside(field, size))
        {
            errors.append(QObject::tr("Field %1 is not contained within %2")
                              .arg(field->name())
                              .arg(definition->name()));
        }
        // Bits are reserved even for a field just reported as lying outside, so the same field can
        // also take part in an overlap.
        reserveBits(reserve, field->name(),
                    MemoryValues::toSigned(*expressionParser_, field->getBitOffset()),
                    MemoryValues::toSigned(*expressionParser_, field->getBitWidth()));

        const QString typeIdentifier = field->getTypeIdentifier();
        if (!typeIdentifier.isEmpty())
        {
            const QSharedPointer<Field> earlier = firstOfType.value(typeIdentifier);
            // The first field of the type stays the reference even after a mismatch, so each
            // message pairs it with a later field.
            if (earlier && !fieldsHaveSimilarDefinitionGroups(field, earlier))
            {
                errors.append(QObject::tr("Fields %1 and %2 have type identifier %3, but different "
                                          "field definitions within %4")
                                  .arg(earlier->name())
                                  .arg(field->name())
                                  .arg(typeIdentifier)
                                  .arg(context));
            }
            if (!earlier)
                firstOfType.insert(typeIdentifier, field);
        }
        names.insert(field->name());

        // hasValidFields joins this rule and the access rule with ||; here they are split so that
        // each gets its own message.
        if (field->getVolatile().toBool() && definition->getVolatile() == QLatin1String("false"))
        {
            errors.append(QObject::tr("Volatile cannot be set to false in %1, where contained field "
                                      "%2 has volatile true")
                              .arg(context)
                              .arg(field->name()));
        }
        if (!fieldHasValidAccess(definition, field))
        {
            errors.append(QObject::tr("Access cannot be set to %1 in field %2, where containing "
                                      "register %3 has access %4")
                              .arg(AccessTypes::access2Str(field->getAccess()))
                              .arg(field->name())
                              .arg(definition->name())
                              .arg(AccessTypes::access2Str(definition->getAccess())));
        }
    }
    // Called once, after the loop, when the areas of all fields are known.
    reserve.findErrorsInOverlap(errors, QStringLiteral("Fields"), context);
}

void RegisterValidator::findErrorsInAlternateRegisters(QVector<QString>& errors,
                                                       QSharedPointer<Register> selectedRegister) const
{
    const QString context = registerContext(selectedRegister->name());
    QSet<QString> names;
    for (const QSharedPointer<AlternateRegister>& alternate : *selectedRegister->getAlternateRegisters())
    {
        if (!alternate)
            continue;
        if (names.contains(alternate->name()))
        {
            errors.append(QObject::tr("Name %1 of alternate registers in %2 is not unique.")
                              .arg(alternate->name(), context));
        }
        names.insert(alternate->name());

        findErrorsInName(errors, alternate, context);
        findErrorsInIsPresent(errors, alternate, context);
        findErrorsInAlternateGroups(errors, alternate, context);

        // Fields and parameters are reported under the alternate register's own name, while the
        // messages above place the alternate register within its owner.
        const QString alternateContext = alternateRegisterContext(alternate->name());
        findErrorsInFields(errors, alternate, selectedRegister->getSize(), alternateContext);
        findErrorsInParameters(errors, alternate, alternateContext);
    }
}

void RegisterValidator::findErrorsInAlternateGroups(QVector<QString>& errors,
                                                    QSharedPointer<AlternateRegister> alternateRegister,
                                                    const QString& context) const
{
    if (!hasValidAlternateGroups(alternateRegister))
    {
        errors.append(QObject::tr("Alternate groups are not unique or not empty in %1 within %2")
                          .arg(alternateRegister->name())
                          .arg(context));
    }
}

void RegisterValidator::findErrorsInParameters(QVector<QString>& errors,
                                               QSharedPointer<RegisterBase> element,
                                               const QString& context) const
{
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *element->getParameters())
    {
        if (!parameter)
            continue;
        if (names.contains(parameter->name()))
        {
            errors.append(QObject::tr("Name %1 of parameters in %2 is not unique.")
                              .arg(parameter->name(), context));
        }
        names.insert(parameter->name());
        // Runs for a duplicate as well, so its other errors are still reported, whereas
        // hasValidParameters stops at the repeated name.
        parameterValidator_->findErrorsIn(errors, parameter, context);
    }
}
