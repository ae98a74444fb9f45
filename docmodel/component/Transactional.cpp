#include "Transactional.h"

#include <docmodel/common/TransactionalTypes.h>

Transactional::Transactional(const Transactional& other) :
    allLogicalInitiativesAllowed_(other.allLogicalInitiativesAllowed_),
    allLogicalInitiativesAllowedStated_(other.allLogicalInitiativesAllowedStated_),
    initiative_(other.initiative_),
    kind_(other.kind_),
    busWidth_(other.busWidth_),
    protocol_(other.protocol_ ? QSharedPointer<Protocol>::create(*other.protocol_)
                              : QSharedPointer<Protocol>()),
    transTypeDefs_(WireTypeDefList::copy(other.transTypeDefs_)),
    maxConnections_(other.maxConnections_),
    minConnections_(other.minConnections_),
    retained_(other.retained_)
{
}

Transactional& Transactional::operator=(const Transactional& other)
{
    if (this != &other)
    {
        allLogicalInitiativesAllowed_ = other.allLogicalInitiativesAllowed_;
        allLogicalInitiativesAllowedStated_ = other.allLogicalInitiativesAllowedStated_;
        initiative_ = other.initiative_;
        kind_ = other.kind_;
        busWidth_ = other.busWidth_;
        protocol_ = other.protocol_ ? QSharedPointer<Protocol>::create(*other.protocol_)
                                    : QSharedPointer<Protocol>();
        maxConnections_ = other.maxConnections_;
        minConnections_ = other.minConnections_;
        retained_ = other.retained_;

        *transTypeDefs_ = *WireTypeDefList::copy(other.transTypeDefs_);
    }
    return *this;
}

bool Transactional::getAllLogicalInitiativesAllowed() const
{
    return allLogicalInitiativesAllowed_;
}

void Transactional::setAllLogicalInitiativesAllowed(bool allowed)
{
    allLogicalInitiativesAllowed_ = allowed;
}

QString Transactional::getInitiative() const
{
    return initiative_;
}

void Transactional::setInitiative(const QString& initiative)
{
    if (TransactionalTypes::isIpXactInitiativeType(initiative))
        initiative_ = initiative;
}

QString Transactional::getKind() const
{
    return kind_;
}

void Transactional::setKind(const QString& kind)
{
    kind_ = kind;
}

QString Transactional::getBusWidth() const
{
    return busWidth_;
}

void Transactional::setBusWidth(const QString& busWidth)
{
    busWidth_ = busWidth;
}

QSharedPointer<Protocol> Transactional::getProtocol() const
{
    return protocol_;
}

void Transactional::setProtocol(QSharedPointer<Protocol> protocol)
{
    protocol_ = protocol;
}

QString Transactional::getMaxConnections() const
{
    return maxConnections_;
}

void Transactional::setMaxConnections(const QString& maxConnections)
{
    maxConnections_ = maxConnections;
}

QString Transactional::getMinConnections() const
{
    return minConnections_;
}

void Transactional::setMinConnections(const QString& minConnections)
{
    minConnections_ = minConnections;
}

QSharedPointer<QList<QSharedPointer<WireTypeDef>>> Transactional::getTransTypeDef() const
{
    return transTypeDefs_;
}

void Transactional::setTransTypeDefs(QSharedPointer<QList<QSharedPointer<WireTypeDef>>> typeDefs)
{
    // Emptying the list that is handed back in would lose every entry.
    if (typeDefs == transTypeDefs_)
        return;

    if (transTypeDefs_)
        transTypeDefs_->clear();
    transTypeDefs_ = typeDefs ? typeDefs : QSharedPointer<QList<QSharedPointer<WireTypeDef>>>::create();
}

QString Transactional::getTypeName(const QString& viewName) const
{
    return WireTypeDefList::typeName(transTypeDefs_, viewName);
}

void Transactional::setTypeName(const QString& typeName, const QString& viewName)
{
    WireTypeDefList::setTypeName(transTypeDefs_, typeName, viewName);
}

QString Transactional::getTypeDefinition(const QString& typeName) const
{
    return WireTypeDefList::typeDefinition(transTypeDefs_, typeName);
}

void Transactional::setTypeDefinition(const QString& typeName, const QString& typeDefinition)
{
    WireTypeDefList::setTypeDefinition(transTypeDefs_, typeName, typeDefinition);
}

QStringList Transactional::getTypeDefinitions() const
{
    return WireTypeDefList::typeDefinitions(transTypeDefs_);
}

bool Transactional::hasType(const QString& viewName) const
{
    return WireTypeDefList::hasType(transTypeDefs_, viewName);
}

bool Transactional::hasTypeDefinitions() const
{
    return WireTypeDefList::hasTypeDefinitions(transTypeDefs_);
}

RetainedElements& Transactional::getRetainedElements()
{
    return retained_;
}

const RetainedElements& Transactional::getRetainedElements() const
{
    return retained_;
}

bool Transactional::isAllLogicalInitiativesAllowedStated() const { return allLogicalInitiativesAllowedStated_; }

void Transactional::setAllLogicalInitiativesAllowedStated(bool stated) { allLogicalInitiativesAllowedStated_ = stated; }
