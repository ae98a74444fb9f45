/*
 * Checks an enumerated value's name and its value expression, either as a yes or no or as a list
 * of messages. Both forms rest on hasValidName and hasValidValue, so they cannot disagree. The
 * value pointer and the parser are dereferenced without a null test, so callers must supply both.
 */
#include "EnumeratedValueValidator.h"

#include "BitValuePattern.h"
#include "MemoryValues.h"

#include <QObject>

EnumeratedValueValidator::EnumeratedValueValidator(QSharedPointer<ExpressionParser> expressionParser)
    : expressionParser_(expressionParser)
{
}

EnumeratedValueValidator::~EnumeratedValueValidator() = default;

// Stops at the first failure: with an invalid name the value is not looked at.
bool EnumeratedValueValidator::validate(QSharedPointer<EnumeratedValue> enumeratedValue) const
{
    return hasValidName(enumeratedValue) && hasValidValue(enumeratedValue);
}

// Unlike validate, runs both checks whatever the first one finds, so one value can add two
// messages. Errors already in the vector stay there.
void EnumeratedValueValidator::findErrorsIn(QVector<QString>& errors,
                                            QSharedPointer<EnumeratedValue> enumeratedValue,
                                            const QString& context) const
{
    findErrorsInName(errors, enumeratedValue, context);
    findErrorsInValue(errors, enumeratedValue, context);
}

bool EnumeratedValueValidator::hasValidName(QSharedPointer<EnumeratedValue> enumeratedValue) const
{
    return MemoryValues::isValidName(enumeratedValue->name());
}

bool EnumeratedValueValidator::hasValidValue(QSharedPointer<EnumeratedValue> enumeratedValue) const
{
    const QString value = enumeratedValue->getValue();
    // The emptiness test comes first, so an empty text is rejected without reaching the parser.
    return !value.isEmpty() && BitValuePattern::isBitExpression(*expressionParser_, value);
}

void EnumeratedValueValidator::findErrorsInName(QVector<QString>& errors,
                                                QSharedPointer<EnumeratedValue> enumeratedValue,
                                                const QString& context) const
{
    if (!hasValidName(enumeratedValue))
    {
        // The class is not a QObject, so the translation goes through QObject::tr and its context.
        errors.append(QObject::tr("Invalid name specified for %1 within %2")
                          .arg(enumeratedValue->name())
                          .arg(context));
    }
}

void EnumeratedValueValidator::findErrorsInValue(QVector<QString>& errors,
                                                 QSharedPointer<EnumeratedValue> enumeratedValue,
                                                 const QString& context) const
{
    if (!hasValidValue(enumeratedValue))
    {
        // With value "abc", name "idle" and context "mode" this reads "Invalid value abc set for
        // enumerated value idle within mode".
        errors.append(QObject::tr("Invalid value %1 set for enumerated value %2 within %3")
                          .arg(enumeratedValue->getValue())
                          .arg(enumeratedValue->name())
                          .arg(context));
    }
}
