/*
 * Checks that a choice has a name that is not blank and at least one enumeration, and that the
 * parser accepts the value of every enumeration. The plain verdict stops at the first failure,
 * while the search for errors goes on to the other values. Choice and parser are used without a
 * null check, so both must be set.
 */
#include "ChoiceValidator.h"

#include <QObject>
#include <QRegularExpression>

ChoiceValidator::ChoiceValidator(QSharedPointer<ExpressionParser> expressionParser) :
    expressionParser_(expressionParser)
{
}

bool ChoiceValidator::validate(QSharedPointer<Choice> choice) const
{
    return hasValidName(choice) && hasValidEnumerations(choice);
}

void ChoiceValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Choice> choice,
    const QString& context) const
{
    if (!hasValidName(choice))
    {
        errors.append(QObject::tr("Invalid name set for choice %1 within %2")
                          .arg(choice->name()).arg(context));
    }

    if (choice->enumerations()->isEmpty())
    {
        errors.append(QObject::tr("No enumerations found in choice '%1' within %2")
                          .arg(choice->name()).arg(context));
        return;
    }

    for (const QSharedPointer<Enumeration>& enumeration : *choice->enumerations())
    {
        // Two bad values among three give two messages. The text and help of an enumeration are
        // not checked.
        if (!expressionParser_->isValidExpression(enumeration->getValue()))
        {
            errors.append(
                QObject::tr("Invalid value '%1' set for enumeration in choice '%2' within %3")
                    .arg(enumeration->getValue()).arg(choice->name()).arg(context));
        }
    }
}

bool ChoiceValidator::hasValidName(QSharedPointer<Choice> choice) const
{
    // A name of blanks or tabs alone matches and is rejected, while "a b" passes.
    const QRegularExpression blanksOnly(QStringLiteral("^\\s*$"));
    return !choice->name().isEmpty() && !blanksOnly.match(choice->name()).hasMatch();
}

bool ChoiceValidator::hasValidEnumerations(QSharedPointer<Choice> choice) const
{
    // The loop below would accept an empty list, as it finds nothing to reject.
    if (choice->enumerations()->isEmpty())
    {
        return false;
    }

    for (const QSharedPointer<Enumeration>& enumeration : *choice->enumerations())
    {
        if (!expressionParser_->isValidExpression(enumeration->getValue()))
        {
            return false;
        }
    }
    return true;
}
