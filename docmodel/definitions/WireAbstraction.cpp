/*
 * Stores the qualifier, the default value or driver requirement, and the ports of a wire as seen
 * by master, slave and system. The setters for default value and driver work on shared fields and
 * reset one another, so the order in which they are called decides the final state. Queries by
 * interface mode all go through portForMode, which maps a mirrored mode to the same port as its
 * plain mode; only the direction is then converted.
 */
#include "WireAbstraction.h"

#include <docmodel/component/ListCopy.h>

namespace
{
bool isMirrored(General::InterfaceMode mode)
{
    return mode == General::MIRROREDMASTER || mode == General::MIRROREDSLAVE ||
        mode == General::MIRROREDSYSTEM;
}
}

WireAbstraction::WireAbstraction():
    onSystem_(new QList<QSharedPointer<WirePort>>())
{
}

WireAbstraction::WireAbstraction(const WireAbstraction& other):
    qualifier_(other.qualifier_),
    defaultValue_(other.defaultValue_),
    requiresDriver_(other.requiresDriver_),
    driverType_(other.driverType_),
    driverTypeStated_(other.driverTypeStated_),
    driverRequirementStated_(other.driverRequirementStated_),
    unrequiredDriverType_(other.unrequiredDriverType_),
    onMaster_(ListCopy::copyOf(other.onMaster_)),
    onSlave_(ListCopy::copyOf(other.onSlave_)),
    onSystem_(new QList<QSharedPointer<WirePort>>())
{
    // The list is created in the initializer above because it is the target of this call;
    // onSystem_ is dereferenced elsewhere without a null test, so it must always point to a list.
    ListCopy::replaceWithCopies(other.onSystem_, onSystem_);
}

WireAbstraction& WireAbstraction::operator=(const WireAbstraction& other)
{
    // Keeps self-assignment from using the same system port list as both source and target.
    if (this != &other)
    {
        qualifier_ = other.qualifier_;
        defaultValue_ = other.defaultValue_;
        requiresDriver_ = other.requiresDriver_;
        driverType_ = other.driverType_;
        driverTypeStated_ = other.driverTypeStated_;
        driverRequirementStated_ = other.driverRequirementStated_;
        unrequiredDriverType_ = other.unrequiredDriverType_;
        onMaster_ = ListCopy::copyOf(other.onMaster_);
        onSlave_ = ListCopy::copyOf(other.onSlave_);
        ListCopy::replaceWithCopies(other.onSystem_, onSystem_);
    }
    return *this;
}

Qualifier WireAbstraction::getQualifier() const
{
    return qualifier_;
}

void WireAbstraction::setQualifier(Qualifier::Type type)
{
    qualifier_.setType(type);
}

void WireAbstraction::setQualifier(const Qualifier& qualifier)
{
    qualifier_ = qualifier;
}

QString WireAbstraction::getDefaultValue() const
{
    return defaultValue_;
}

// Drops the requirement even when the value is empty, so a driver has to be set after this call,
// not before it. The flags that record what was stated stay as they are.
void WireAbstraction::setDefaultValue(const QString& value)
{
    requiresDriver_ = false;
    driverType_ = General::NO_DRIVER;
    defaultValue_ = value;
}

bool WireAbstraction::requiresDriver() const
{
    return requiresDriver_;
}

// Passing false changes the flag alone: the default value, the driver type and the kept driver
// word all stay.
void WireAbstraction::setRequiresDriver(bool required)
{
    if (required)
    {
        defaultValue_.clear();
        unrequiredDriverType_.clear();
    }
    requiresDriver_ = required;
}

General::DriverType WireAbstraction::getDriverType() const
{
    return driverType_;
}

void WireAbstraction::setDriverType(General::DriverType type)
{
    // NO_DRIVER leaves an existing default value in place, since the two do not conflict.
    if (type != General::NO_DRIVER)
    {
        defaultValue_.clear();
    }
    requiresDriver_ = type != General::NO_DRIVER;
    driverType_ = type;
    // Set for NO_DRIVER too; a caller that filled in a type the file did not name must reset this
    // flag afterwards.
    driverTypeStated_ = true;
    unrequiredDriverType_.clear();
}

bool WireAbstraction::isDriverTypeStated() const
{
    return driverTypeStated_;
}

void WireAbstraction::setDriverTypeStated(bool stated)
{
    driverTypeStated_ = stated;
}

bool WireAbstraction::isDriverRequirementStated() const
{
    return driverRequirementStated_;
}

void WireAbstraction::setDriverRequirementStated(bool stated)
{
    driverRequirementStated_ = stated;
}

bool WireAbstraction::hasMasterPort() const
{
    return !onMaster_.isNull();
}

QSharedPointer<WirePort> WireAbstraction::getMasterPort() const
{
    return onMaster_;
}

void WireAbstraction::setMasterPort(QSharedPointer<WirePort> port)
{
    onMaster_ = port;
}

bool WireAbstraction::hasSlavePort() const
{
    return !onSlave_.isNull();
}

QSharedPointer<WirePort> WireAbstraction::getSlavePort() const
{
    return onSlave_;
}

void WireAbstraction::setSlavePort(QSharedPointer<WirePort> port)
{
    onSlave_ = port;
}

QSharedPointer<QList<QSharedPointer<WirePort>>> WireAbstraction::getSystemPorts() const
{
    return onSystem_;
}

// The pointers are compared, not the contents, so two equal but separate ports are both listed.
// The port must not be null, as the wire writer dereferences each entry.
void WireAbstraction::addSystemPort(QSharedPointer<WirePort> port)
{
    if (!onSystem_->contains(port))
    {
        onSystem_->append(port);
    }
}

bool WireAbstraction::hasMode(General::InterfaceMode mode) const
{
    return !portForMode(mode).isNull();
}

DirectionTypes::Direction WireAbstraction::getDirection(General::InterfaceMode mode) const
{
    const QSharedPointer<WirePort> port = portForMode(mode);
    if (port.isNull())
    {
        return DirectionTypes::DIRECTION_INVALID;
    }
    // The port stores the direction of the plain mode. MASTER returns it unchanged, while
    // MIRROREDMASTER reads the same onMaster_ port and converts the result.
    return isMirrored(mode) ? DirectionTypes::convert2Mirrored(port->getDirection()) : port->getDirection();
}

QString WireAbstraction::getWidth(General::InterfaceMode mode) const
{
    const QSharedPointer<WirePort> port = portForMode(mode);
    // The width is the same for a plain mode and its mirrored one; an empty text can mean either
    // no port or a port without a width.
    return port.isNull() ? QString() : port->getWidth();
}

QSharedPointer<WirePort> WireAbstraction::portForMode(General::InterfaceMode mode) const
{
    switch (mode)
    {
    case General::MASTER:
    case General::MIRROREDMASTER:
        return onMaster_;
    case General::SLAVE:
    case General::MIRROREDSLAVE:
        return onSlave_;
    case General::SYSTEM:
    case General::MIRROREDSYSTEM:
        // The first entry stands for every system group.
        return onSystem_->isEmpty() ? QSharedPointer<WirePort>() : onSystem_->first();
    default:
        return QSharedPointer<WirePort>();
    }
}

QString WireAbstraction::getUnrequiredDriverType() const
{
    return unrequiredDriverType_;
}

void WireAbstraction::setUnrequiredDriverType(const QString& word)
{
    unrequiredDriverType_ = word;
}
