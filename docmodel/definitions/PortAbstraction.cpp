#include "PortAbstraction.h"

#include <docmodel/component/ListCopy.h>

namespace
{
// The presence shared by all system entries, unspecified when they differ.
PresenceTypes::Presence commonPresence(const QList<QSharedPointer<WirePort>>& ports)
{
    const PresenceTypes::Presence first = ports.first()->getPresence();
    for (const QSharedPointer<WirePort>& port : ports)
    {
        if (port->getPresence() != first)
        {
            return PresenceTypes::UNSPECIFIED;
        }
    }
    return first;
}
}

PortAbstraction::PortAbstraction(const PortAbstraction& other):
    NameGroup(other),
    Extendable(other),
    isPresent_(other.isPresent_),
    wire_(ListCopy::copyOf(other.wire_)),
    transactional_(ListCopy::copyOf(other.transactional_))
{
}

PortAbstraction& PortAbstraction::operator=(const PortAbstraction& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        wire_ = ListCopy::copyOf(other.wire_);
        transactional_ = ListCopy::copyOf(other.transactional_);
    }
    return *this;
}

QString PortAbstraction::getLogicalName() const
{
    return name();
}

void PortAbstraction::setLogicalName(const QString& name)
{
    setName(name);
}

QString PortAbstraction::isPresent() const
{
    return isPresent_;
}

void PortAbstraction::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

bool PortAbstraction::hasWire() const
{
    return !wire_.isNull();
}

QSharedPointer<WireAbstraction> PortAbstraction::getWire() const
{
    return wire_;
}

void PortAbstraction::setWire(QSharedPointer<WireAbstraction> wire)
{
    wire_ = wire;
}

bool PortAbstraction::hasTransactional() const
{
    return !transactional_.isNull();
}

QSharedPointer<TransactionalAbstraction> PortAbstraction::getTransactional() const
{
    return transactional_;
}

void PortAbstraction::setTransactional(QSharedPointer<TransactionalAbstraction> transactional)
{
    transactional_ = transactional;
}

Qualifier PortAbstraction::getQualifier() const
{
    if (hasWire())
    {
        return wire_->getQualifier();
    }
    if (hasTransactional())
    {
        return transactional_->getQualifier();
    }
    return Qualifier();
}

bool PortAbstraction::requiresDriver() const
{
    return hasWire() && wire_->requiresDriver();
}

void PortAbstraction::setRequiresDriver(bool required)
{
    ensureWire();
    wire_->setRequiresDriver(required);
}

QString PortAbstraction::getDefaultValue() const
{
    return hasWire() ? wire_->getDefaultValue() : QString();
}

void PortAbstraction::setDefaultValue(const QString& value)
{
    ensureWire();
    wire_->setDefaultValue(value);
}

bool PortAbstraction::hasMode(General::InterfaceMode mode) const
{
    return hasWire() && wire_->hasMode(mode);
}

PresenceTypes::Presence PortAbstraction::getPresence(General::InterfaceMode mode) const
{
    if (!hasWire())
    {
        return PresenceTypes::UNSPECIFIED;
    }

    if ((mode == General::MASTER || mode == General::MIRROREDMASTER) && wire_->hasMasterPort())
    {
        return wire_->getMasterPort()->getPresence();
    }
    if ((mode == General::SLAVE || mode == General::MIRROREDSLAVE) && wire_->hasSlavePort())
    {
        return wire_->getSlavePort()->getPresence();
    }
    if ((mode == General::SYSTEM || mode == General::MIRROREDSYSTEM) && !wire_->getSystemPorts()->isEmpty())
    {
        return commonPresence(*wire_->getSystemPorts());
    }
    return PresenceTypes::UNSPECIFIED;
}

void PortAbstraction::ensureWire()
{
    if (wire_.isNull())
    {
        wire_ = QSharedPointer<WireAbstraction>(new WireAbstraction());
    }
}
