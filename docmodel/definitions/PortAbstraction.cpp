/*
 * Holds a logical port and answers queries by passing them to its wire part or, failing that, to
 * its transactional part. The templates in the unnamed namespace serve both part types through the
 * method names they have in common. Copying a port sends its parts through ListCopy::copyOf, while
 * the part getters and setters share their pointers with the caller.
 */
#include "PortAbstraction.h"

#include <docmodel/component/ListCopy.h>

namespace
{
// The presence shared by all system entries, unspecified when they differ.
template <typename SidePort>
PresenceTypes::Presence commonPresence(const QList<QSharedPointer<SidePort>>& ports)
{
    // first() needs a non-empty list, which partPresence ensures before calling. One differing
    // entry is enough to give UNSPECIFIED, wherever it stands in the list.
    const PresenceTypes::Presence first = ports.first()->getPresence();
    for (const QSharedPointer<SidePort>& port : ports)
    {
        if (port->getPresence() != first)
        {
            return PresenceTypes::UNSPECIFIED;
        }
    }
    return first;
}

// Whether a wire or transactional part has a side in the mode, and the presence there. A mirrored
// mode looks at the side it mirrors; the system entries stand for every system group.
template <typename Part>
bool partHasMode(const Part& part, General::InterfaceMode mode)
{
    switch (mode)
    {
    case General::MASTER:
    case General::MIRROREDMASTER:
        return part.hasMasterPort();
    case General::SLAVE:
    case General::MIRROREDSLAVE:
        return part.hasSlavePort();
    case General::SYSTEM:
    case General::MIRROREDSYSTEM:
        return !part.getSystemPorts()->isEmpty();
    // Other modes have no side in a part, so partPresence reports UNSPECIFIED for them.
    default:
        return false;
    }
}

template <typename Part>
PresenceTypes::Presence partPresence(const Part& part, General::InterfaceMode mode)
{
    if (!partHasMode(part, mode))
    {
        return PresenceTypes::UNSPECIFIED;
    }
    if (mode == General::MASTER || mode == General::MIRROREDMASTER)
    {
        return part.getMasterPort()->getPresence();
    }
    if (mode == General::SLAVE || mode == General::MIRROREDSLAVE)
    {
        return part.getSlavePort()->getPresence();
    }
    // Only the two system modes get this far, and partHasMode has already ruled out an empty list.
    return commonPresence(*part.getSystemPorts());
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
    // Without this test, assigning a port to itself would replace its parts by copies, and
    // pointers handed out earlier by getWire would no longer refer to this port's part.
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
    // The pointer is shared, not copied. Null removes the wire part, after which queries fall
    // through to the transactional part if there is one.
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
    // A port with neither part gives a default-constructed qualifier.
    return Qualifier();
}

bool PortAbstraction::requiresDriver() const
{
    // Without a wire the answer is false; reading does not create the part, unlike the setter.
    return hasWire() && wire_->requiresDriver();
}

void PortAbstraction::setRequiresDriver(bool required)
{
    // Even a call with false creates the wire. As queries ask the wire first, a port that had only
    // a transactional part then answers as a wire port.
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
    if (hasWire())
    {
        return wire_->hasMode(mode);
    }
    // The transactional part has no hasMode of its own, so the template stands in for it.
    return hasTransactional() && partHasMode(*transactional_, mode);
}

PresenceTypes::Presence PortAbstraction::getPresence(General::InterfaceMode mode) const
{
    if (hasWire())
    {
        // When the wire lacks the side, the result is UNSPECIFIED; the transactional part is not
        // consulted.
        return partPresence(*wire_, mode);
    }
    return hasTransactional() ? partPresence(*transactional_, mode) : PresenceTypes::UNSPECIFIED;
}

void PortAbstraction::ensureWire()
{
    // An existing wire is kept, so whatever was set on it before survives.
    if (wire_.isNull())
    {
        wire_ = QSharedPointer<WireAbstraction>(new WireAbstraction());
    }
}
