/*
 * Accepts an assertion whose name is not blank and whose expression the parser evaluates to 1. One
 * method gives a single verdict, while the other runs the same two checks separately, so one
 * assertion can add two messages.
 */
#include "AssertionValidator.h"

#include "Assertion.h"
#include "ExpressionParser.h"

#include <QObject>
#include <QRegularExpression>

AssertionValidator::AssertionValidator(QSharedPointer<ExpressionParser> expressionParser) :
    expressionParser_(expressionParser)
{
}

AssertionValidator::~AssertionValidator() = default;

bool AssertionValidator::validate(QSharedPointer<Assertion> assertion) const
{
    return hasValidName(assertion) && hasValidAssert(assertion);
}

void AssertionValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Assertion> assertion,
    const QString& context) const
{
    // The messages read the assertion's name, so a null one has to leave here; it adds no message.
    if (!assertion)
    {
        return;
    }
    if (!hasValidName(assertion))
    {
        errors.append(QObject::tr("Invalid name set for assertion %1 within %2")
            .arg(assertion->name()).arg(context));
    }
    if (!hasValidAssert(assertion))
    {
        errors.append(QObject::tr("Invalid assert set for assertion %1 within %2")
            .arg(assertion->name()).arg(context));
    }
}

bool AssertionValidator::hasValidName(QSharedPointer<Assertion> assertion) const
{
    static const QRegularExpression blanksOnly(QStringLiteral("^\\s*$"));
    return assertion && !assertion->name().isEmpty() && !blanksOnly.match(assertion->name()).hasMatch();
}

bool AssertionValidator::hasValidAssert(QSharedPointer<Assertion> assertion) const
{
    if (!assertion || assertion->getAssert().isEmpty() || !expressionParser_)
    {
        return false;
    }
    bool isNumber = false;
    // The result must convert to an integer: "1" passes, "2" fails on its value and "abc" fails on
    // the conversion.
    const int value = expressionParser_->parseExpression(assertion->getAssert()).toInt(&isNumber);
    return isNumber && value == 1;
}
