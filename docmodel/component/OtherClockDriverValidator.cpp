/*
 * Checks a clock driver in two ways: validate() gives a yes or no, and findErrorsIn() adds a
 * message for each failed check. Both rest on the same hasValid methods, so a driver that passes
 * validate() adds no message. Values are run through the expression parser first and then judged
 * by whether the result reads as a number. Callers must pass a non-null driver, and the parser
 * must be set.
 */
#include "OtherClockDriverValidator.h"

#include "OtherClockDriver.h"

#include <docmodel/common/ClockUnit.h>
#include <docmodel/common/ExpressionParser.h>

#include <QObject>
#include <QRegularExpression>

namespace
{
// Lets the messages show a missing unit as an empty text, since a null unit is reported as an
// error too.
QString valueOf(const QSharedPointer<ClockUnit>& unit)
{
    return unit ? unit->getValue() : QString();
}
}

OtherClockDriverValidator::OtherClockDriverValidator(QSharedPointer<ExpressionParser> expressionParser)
    : expressionParser_(expressionParser)
{
}

// Stops at the first check that fails, whereas findErrorsIn() runs them all.
bool OtherClockDriverValidator::validate(QSharedPointer<OtherClockDriver> driver) const
{
    return hasValidName(driver->getClockName()) && hasValidClockValue(driver->getClockPeriod()) &&
        hasValidClockValue(driver->getClockPulseOffset()) && hasValidClockValue(driver->getClockPulseDuration()) &&
        hasValidClockPulseValue(driver);
}

void OtherClockDriverValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<OtherClockDriver> driver,
    const QString& context) const
{
    findErrorsInName(errors, driver, context);
    findErrorsInClockUnits(errors, driver, context);
    findErrorsInClockPulseValue(errors, driver, context);
}

bool OtherClockDriverValidator::hasValidName(const QString& name) const
{
    // Static, so the pattern object is built once and reused by later calls. A name of three
    // blanks matches and is refused; "clk 1" does not match and is accepted.
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !name.isEmpty() && !whiteSpaceOnly.match(name).hasMatch();
}

bool OtherClockDriverValidator::hasValidClockValue(QSharedPointer<ClockUnit> unit) const
{
    if (!unit || unit->getValue().isEmpty())
    {
        return false;
    }

    bool isNumber = false;
    // The flag carries the outcome and the number itself is dropped: a result of "2.5" passes, one
    // of "abc" does not.
    expressionParser_->parseExpression(unit->getValue()).toDouble(&isNumber);
    return isNumber;
}

bool OtherClockDriverValidator::hasValidClockPulseValue(QSharedPointer<OtherClockDriver> driver) const
{
    if (driver->getClockPulseValue().isEmpty())
    {
        return false;
    }

    bool isInteger = false;
    // Base 10 is fixed, so a parser result of "0x10" is refused, as is "1.5". A result of "0"
    // passes, while "-1" converts but fails the range test.
    const qlonglong value = expressionParser_->parseExpression(driver->getClockPulseValue()).toLongLong(&isInteger, 10);
    return isInteger && value >= 0;
}

void OtherClockDriverValidator::findErrorsInName(QVector<QString>& errors, QSharedPointer<OtherClockDriver> driver,
    const QString& context) const
{
    if (!hasValidName(driver->getClockName()))
    {
        // Both texts go to a single arg() call, which replaces the markers in one pass, so a name
        // that contains "%2" is printed as it stands.
        errors.append(QObject::tr("Invalid name '%1' set for other clock driver within %2")
                          .arg(driver->getClockName(), context));
    }
}

void OtherClockDriverValidator::findErrorsInClockUnits(QVector<QString>& errors,
    QSharedPointer<OtherClockDriver> driver, const QString& context) const
{
    if (!hasValidClockValue(driver->getClockPeriod()))
    {
        errors.append(QObject::tr("Invalid clock period %1 set for other clock driver %2 within %3")
                          .arg(valueOf(driver->getClockPeriod()), driver->getClockName(), context));
    }
    if (!hasValidClockValue(driver->getClockPulseOffset()))
    {
        errors.append(QObject::tr("Invalid clock pulse offset %1 set for other clock driver %2 within %3")
                          .arg(valueOf(driver->getClockPulseOffset()), driver->getClockName(), context));
    }
    if (!hasValidClockValue(driver->getClockPulseDuration()))
    {
        errors.append(QObject::tr("Invalid clock pulse duration %1 set for other clock driver %2 within %3")
                          .arg(valueOf(driver->getClockPulseDuration()), driver->getClockName(), context));
    }
}

void OtherClockDriverValidator::findErrorsInClockPulseValue(QVector<QString>& errors,
    QSharedPointer<OtherClockDriver> driver, const QString& context) const
{
    if (!hasValidClockPulseValue(driver))
    {
        errors.append(QObject::tr("Invalid clock pulse value %1 set for other clock driver %2 within %3")
                          .arg(driver->getClockPulseValue(), driver->getClockName(), context));
    }
}
