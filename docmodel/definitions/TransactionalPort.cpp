/*
 * Holds the values of one port and hands them out unchanged: no setter validates its input or
 * touches another field. Texts are returned by value, while the protocol and the retained elements
 * are reachable for change through what their getters return.
 */
#include "TransactionalPort.h"

#include <docmodel/component/ListCopy.h>

TransactionalPort::TransactionalPort(const TransactionalPort& other):
    systemGroup_(other.systemGroup_),
    presence_(other.presence_),
    initiative_(other.initiative_),
    kind_(other.kind_),
    busWidth_(other.busWidth_),
    protocol_(ListCopy::copyOf(other.protocol_)),
    retained_(other.retained_)
{
}

QString TransactionalPort::getSystemGroup() const
{
    return systemGroup_;
}

void TransactionalPort::setSystemGroup(const QString& systemGroup)
{
    systemGroup_ = systemGroup;
}

PresenceTypes::Presence TransactionalPort::getPresence() const
{
    return presence_;
}

void TransactionalPort::setPresence(PresenceTypes::Presence presence)
{
    presence_ = presence;
}

QString TransactionalPort::getInitiative() const
{
    return initiative_;
}

void TransactionalPort::setInitiative(const QString& initiative)
{
    initiative_ = initiative;
}

QString TransactionalPort::getKind() const
{
    return kind_;
}

void TransactionalPort::setKind(const QString& kind)
{
    kind_ = kind;
}

QString TransactionalPort::getBusWidth() const
{
    return busWidth_;
}

void TransactionalPort::setBusWidth(const QString& busWidth)
{
    busWidth_ = busWidth;
}

bool TransactionalPort::hasProtocol() const
{
    return !protocol_.isNull();
}

QSharedPointer<Protocol> TransactionalPort::getProtocol() const
{
    return protocol_;
}

// Keeps the caller's object, not a copy; a null pointer removes the protocol and makes hasProtocol
// return false.
void TransactionalPort::setProtocol(QSharedPointer<Protocol> protocol)
{
    protocol_ = protocol;
}

RetainedElements& TransactionalPort::getRetainedElements() { return retained_; }

const RetainedElements& TransactionalPort::getRetainedElements() const { return retained_; }
