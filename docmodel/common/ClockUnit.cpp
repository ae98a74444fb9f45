/*
 * Keeps a time value as unparsed text beside its unit and converts the unit to and from text.
 * Value and unit are set independently, and a unit not given has an empty text.
 */
#include "ClockUnit.h"

ClockUnit::ClockUnit(const QString& value) : value_(value) {}

QString ClockUnit::getValue() const { return value_; }
void ClockUnit::setValue(const QString& value) { value_ = value; }

ClockUnit::TimeUnit ClockUnit::getTimeUnit() const { return timeUnit_; }
void ClockUnit::setTimeUnit(TimeUnit timeUnit) { timeUnit_ = timeUnit; }

// Case matters: "NS" is not recognised and also discards a unit set before.
void ClockUnit::setTimeUnit(const QString& timeUnit)
{
    if (timeUnit == QLatin1String("ns"))
    {
        timeUnit_ = NS;
    }
    else if (timeUnit == QLatin1String("ps"))
    {
        timeUnit_ = PS;
    }
    else
    {
        timeUnit_ = TIMEUNIT_UNSPECIFIED;
    }
}

QString ClockUnit::timeUnitToString() const
{
    switch (timeUnit_)
    {
    case NS:
        return QStringLiteral("ns");
    case PS:
        return QStringLiteral("ps");
    default:
        return QString();
    }
}
