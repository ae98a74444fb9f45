/*
 * Stores the name, source and pulse value of a clock as text, and its period, offset and duration
 * as shared ClockUnit objects. The constructors create a unit for each of the three, and copying
 * duplicates the source's units through copyUnits(), so a copy does not share units with its
 * source. The unit setters store the pointer they are given, null included, so users of the
 * getters have to allow for null.
 */
#include "OtherClockDriver.h"

#include <docmodel/common/ClockUnit.h>

namespace
{
// Dereferences its argument, so the caller has to rule out null first, as copyUnits() does.
QSharedPointer<ClockUnit> copyOf(const QSharedPointer<ClockUnit>& unit)
{
    return QSharedPointer<ClockUnit>(new ClockUnit(*unit));
}
}

OtherClockDriver::OtherClockDriver(const QString& clockName)
    : clockName_(clockName),
      clockPeriod_(new ClockUnit()),
      clockPulseOffset_(new ClockUnit()),
      clockPulseDuration_(new ClockUnit())
{
}

// The fresh units are a fallback: copyUnits() passes over a null unit of the source, and the new
// driver then still holds a default one.
OtherClockDriver::OtherClockDriver(const OtherClockDriver& other)
    : clockName_(other.clockName_),
      clockSource_(other.clockSource_),
      clockPeriod_(new ClockUnit()),
      clockPulseOffset_(new ClockUnit()),
      clockPulseValue_(other.clockPulseValue_),
      clockPulseDuration_(new ClockUnit()),
      retained_(other.retained_)
{
    copyUnits(other);
}

OtherClockDriver& OtherClockDriver::operator=(const OtherClockDriver& other)
{
    if (this != &other)
    {
        clockName_ = other.clockName_;
        clockSource_ = other.clockSource_;
        clockPulseValue_ = other.clockPulseValue_;
        retained_ = other.retained_;
        copyUnits(other);
    }
    return *this;
}

OtherClockDriver::~OtherClockDriver() = default;

void OtherClockDriver::copyUnits(const OtherClockDriver& other)
{
    if (other.clockPeriod_)
    {
        clockPeriod_ = copyOf(other.clockPeriod_);
    }
    if (other.clockPulseOffset_)
    {
        clockPulseOffset_ = copyOf(other.clockPulseOffset_);
    }
    if (other.clockPulseDuration_)
    {
        clockPulseDuration_ = copyOf(other.clockPulseDuration_);
    }
}

QString OtherClockDriver::getClockName() const
{
    return clockName_;
}

void OtherClockDriver::setClockName(const QString& clockName)
{
    clockName_ = clockName;
}

QString OtherClockDriver::getClockSource() const
{
    return clockSource_;
}

void OtherClockDriver::setClockSource(const QString& clockSource)
{
    clockSource_ = clockSource;
}

QSharedPointer<ClockUnit> OtherClockDriver::getClockPeriod() const
{
    return clockPeriod_;
}

// The unit is shared with the caller and not copied, so a later change to it shows in this driver.
void OtherClockDriver::setClockPeriod(QSharedPointer<ClockUnit> clockPeriod)
{
    clockPeriod_ = clockPeriod;
}

QSharedPointer<ClockUnit> OtherClockDriver::getClockPulseOffset() const
{
    return clockPulseOffset_;
}

void OtherClockDriver::setClockPulseOffset(QSharedPointer<ClockUnit> clockPulseOffset)
{
    clockPulseOffset_ = clockPulseOffset;
}

QString OtherClockDriver::getClockPulseValue() const
{
    return clockPulseValue_;
}

void OtherClockDriver::setClockPulseValue(const QString& clockPulseValue)
{
    clockPulseValue_ = clockPulseValue;
}

QSharedPointer<ClockUnit> OtherClockDriver::getClockPulseDuration() const
{
    return clockPulseDuration_;
}

void OtherClockDriver::setClockPulseDuration(QSharedPointer<ClockUnit> clockPulseDuration)
{
    clockPulseDuration_ = clockPulseDuration;
}

// The mutable overload lets a reader fill the retained content in place.
RetainedElements& OtherClockDriver::getRetainedElements() { return retained_; }

const RetainedElements& OtherClockDriver::getRetainedElements() const { return retained_; }
