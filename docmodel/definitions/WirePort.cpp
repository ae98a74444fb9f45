/*
 * Holds the data of one side of a wire port; apart from the copy constructor, the methods just
 * store or return members. Constraint getters hand out the stored shared pointer and setters keep
 * the pointer they are given, so an edit to a constraint object is seen by everyone who holds it.
 * Only copying a port treats the constraints differently, by passing them through
 * ListCopy::copyOf.
 */
#include "WirePort.h"

#include <docmodel/component/ListCopy.h>

// Members are listed by hand, so a new one has to be added here too: a member left out would
// compile but start from its default, for example presence_ as UNSPECIFIED. A plain copy of the
// six constraint pointers would leave both ports sharing one object, and an edit through one port
// would show up in the other.
WirePort::WirePort(const WirePort& other):
    systemGroup_(other.systemGroup_),
    presence_(other.presence_),
    width_(other.width_),
    direction_(other.direction_),
    timingConstraint_(ListCopy::copyOf(other.timingConstraint_)),
    driveConstraint_(ListCopy::copyOf(other.driveConstraint_)),
    loadConstraint_(ListCopy::copyOf(other.loadConstraint_)),
    mirroredTimingConstraint_(ListCopy::copyOf(other.mirroredTimingConstraint_)),
    mirroredDriveConstraint_(ListCopy::copyOf(other.mirroredDriveConstraint_)),
    mirroredLoadConstraint_(ListCopy::copyOf(other.mirroredLoadConstraint_)),
    retainedModeConstraints_(other.retainedModeConstraints_),
    retainedMirroredModeConstraints_(other.retainedMirroredModeConstraints_),
    retained_(other.retained_)
{
}

QString WirePort::getSystemGroup() const
{
    return systemGroup_;
}

void WirePort::setSystemGroup(const QString& systemGroup)
{
    systemGroup_ = systemGroup;
}

PresenceTypes::Presence WirePort::getPresence() const
{
    return presence_;
}

void WirePort::setPresence(PresenceTypes::Presence presence)
{
    presence_ = presence;
}

QString WirePort::getWidth() const
{
    return width_;
}

void WirePort::setWidth(const QString& width)
{
    width_ = width;
}

DirectionTypes::Direction WirePort::getDirection() const
{
    return direction_;
}

void WirePort::setDirection(DirectionTypes::Direction direction)
{
    direction_ = direction;
}

// Null as long as no timing constraint has been set; the same holds for the other five constraint
// getters.
QSharedPointer<TimingConstraint> WirePort::getTimingConstraint() const
{
    return timingConstraint_;
}

// Passing null removes the constraint.
void WirePort::setTimingConstraint(QSharedPointer<TimingConstraint> constraint)
{
    timingConstraint_ = constraint;
}

QSharedPointer<CellSpecification> WirePort::getDriveConstraint() const
{
    return driveConstraint_;
}

void WirePort::setDriveConstraint(QSharedPointer<CellSpecification> constraint)
{
    driveConstraint_ = constraint;
}

QSharedPointer<CellSpecification> WirePort::getLoadConstraint() const
{
    return loadConstraint_;
}

void WirePort::setLoadConstraint(QSharedPointer<CellSpecification> constraint)
{
    loadConstraint_ = constraint;
}

QSharedPointer<TimingConstraint> WirePort::getMirroredTimingConstraint() const
{
    return mirroredTimingConstraint_;
}

void WirePort::setMirroredTimingConstraint(QSharedPointer<TimingConstraint> constraint)
{
    mirroredTimingConstraint_ = constraint;
}

QSharedPointer<CellSpecification> WirePort::getMirroredDriveConstraint() const
{
    return mirroredDriveConstraint_;
}

void WirePort::setMirroredDriveConstraint(QSharedPointer<CellSpecification> constraint)
{
    mirroredDriveConstraint_ = constraint;
}

QSharedPointer<CellSpecification> WirePort::getMirroredLoadConstraint() const
{
    return mirroredLoadConstraint_;
}

void WirePort::setMirroredLoadConstraint(QSharedPointer<CellSpecification> constraint)
{
    mirroredLoadConstraint_ = constraint;
}

// Returns the member itself, so it can be filled in place. The reference must not be used after
// the port is gone.
RetainedElements& WirePort::getRetainedModeConstraints()
{
    return retainedModeConstraints_;
}

const RetainedElements& WirePort::getRetainedModeConstraints() const
{
    return retainedModeConstraints_;
}

RetainedElements& WirePort::getRetainedMirroredModeConstraints()
{
    return retainedMirroredModeConstraints_;
}

const RetainedElements& WirePort::getRetainedMirroredModeConstraints() const
{
    return retainedMirroredModeConstraints_;
}

RetainedElements& WirePort::getRetainedElements() { return retained_; }

const RetainedElements& WirePort::getRetainedElements() const { return retained_; }
