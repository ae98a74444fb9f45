/*
 * Stores one port map as plain values plus two shared pointers, one for the logical side and one
 * for the physical side, either of which may be null. The setters keep the pointer they are given
 * and the getters hand out that same pointer, so a caller can change the map through it. Copying
 * ends this sharing: the copy constructor and the assignment both finish in copyPortsFrom, which
 * builds new port objects.
 */
#include "PortMap.h"

PortMap::LogicalPort::LogicalPort(const QString& portName) : name(portName)
{
}

PortMap::PhysicalPort::PhysicalPort(const QString& portName) : name(portName)
{
}

PortMap::PortMap() = default;

PortMap::PortMap(const PortMap& other)
    : invert_(other.invert_),
      isPresent_(other.isPresent_),
      logicalTieOff_(other.logicalTieOff_),
      isInformative_(other.isInformative_),
      retained_(other.retained_)
{
    // The initialiser list leaves both port pointers null; they are filled here with new objects
    // rather than with the pointers of other.
    copyPortsFrom(other);
}

// Assignment copies the ranges and part selects too, so that the two port maps share nothing.
PortMap& PortMap::operator=(const PortMap& other)
{
    // copyPortsFrom clears the held ports before it reads other, so without this test a
    // self-assignment would lose them.
    if (this != &other) {
        invert_ = other.invert_;
        isPresent_ = other.isPresent_;
        logicalTieOff_ = other.logicalTieOff_;
        isInformative_ = other.isInformative_;
        retained_ = other.retained_;
        copyPortsFrom(other);
    }
    return *this;
}

PortMap::~PortMap() = default;

void PortMap::copyPortsFrom(const PortMap& other)
{
    logicalPort_.clear();
    if (other.logicalPort_) {
        logicalPort_ = QSharedPointer<LogicalPort>::create(other.logicalPort_->name);
        // A null range stays null in the copy, because null has a meaning of its own here.
        if (other.logicalPort_->range) {
            logicalPort_->range = QSharedPointer<Range>::create(other.logicalPort_->range->getLeft(),
                                                                other.logicalPort_->range->getRight());
        }
    }

    physicalPort_.clear();
    if (other.physicalPort_) {
        physicalPort_ = QSharedPointer<PhysicalPort>::create(other.physicalPort_->name);
        if (other.physicalPort_->partSelect) {
            physicalPort_->partSelect = QSharedPointer<PartSelect>::create(*other.physicalPort_->partSelect);
        }
    }
}

BooleanValue PortMap::getInvert() const
{
    return invert_;
}

void PortMap::setInvert(bool invert)
{
    invert_.setValue(invert);
}

// Unspecified is a state apart from true and false, so setInvert(false) does not have the same
// effect.
void PortMap::clearInvert()
{
    invert_.setUnspecified();
}

QString PortMap::getIsPresent() const
{
    return isPresent_;
}

void PortMap::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QSharedPointer<PortMap::LogicalPort> PortMap::getLogicalPort() const
{
    return logicalPort_;
}

void PortMap::setLogicalPort(QSharedPointer<LogicalPort> logicalPort)
{
    logicalPort_ = logicalPort;
}

QSharedPointer<PortMap::PhysicalPort> PortMap::getPhysicalPort() const
{
    return physicalPort_;
}

void PortMap::setPhysicalPort(QSharedPointer<PhysicalPort> physicalPort)
{
    physicalPort_ = physicalPort;
}

QString PortMap::getLogicalTieOff() const
{
    return logicalTieOff_;
}

void PortMap::setLogicalTieOff(const QString& tieOff)
{
    logicalTieOff_ = tieOff;
}

BooleanValue PortMap::getIsInformative() const
{
    return isInformative_;
}

void PortMap::setIsInformative(bool informative)
{
    isInformative_.setValue(informative);
}

void PortMap::clearIsInformative()
{
    isInformative_.setUnspecified();
}

RetainedElements& PortMap::getRetainedElements() { return retained_; }

const RetainedElements& PortMap::getRetainedElements() const { return retained_; }
