/*
 * Stores the values of a timing constraint as given. Edge and delay type are plain integers, so
 * the setters also take numbers outside the enums; TimingConstraintValidator is what tests the
 * edge.
 */
#include "TimingConstraint.h"

double TimingConstraint::getValue() const
{
    return value_;
}

void TimingConstraint::setValue(double value)
{
    value_ = value;
}

int TimingConstraint::getClockEdge() const
{
    return clockEdge_;
}

void TimingConstraint::setClockEdge(int edge)
{
    clockEdge_ = edge;
}

int TimingConstraint::getDelayType() const
{
    return delayType_;
}

void TimingConstraint::setDelayType(int delayType)
{
    delayType_ = delayType;
}

QString TimingConstraint::getClockName() const
{
    return clockName_;
}

void TimingConstraint::setClockName(const QString& clockName)
{
    clockName_ = clockName;
}
