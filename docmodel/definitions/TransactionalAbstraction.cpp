/*
 * Keeps the qualifier and the ports of each side for a transactional part. Master and slave are
 * optional and null when absent, while the system list is created in both constructors, so callers
 * can use it without a null test. Accessors share their pointers with the caller; copying goes
 * through ListCopy.
 */
#include "TransactionalAbstraction.h"

#include <docmodel/component/ListCopy.h>

TransactionalAbstraction::TransactionalAbstraction():
    onSystem_(new QList<QSharedPointer<TransactionalPort>>())
{
}

TransactionalAbstraction::TransactionalAbstraction(const TransactionalAbstraction& other):
    qualifier_(other.qualifier_),
    onMaster_(ListCopy::copyOf(other.onMaster_)),
    onSlave_(ListCopy::copyOf(other.onSlave_)),
    onSystem_(new QList<QSharedPointer<TransactionalPort>>())
{
    // The initialiser list has to create onSystem_ first, because this call takes it as the target
    // to fill.
    ListCopy::replaceWithCopies(other.onSystem_, onSystem_);
}

TransactionalAbstraction& TransactionalAbstraction::operator=(const TransactionalAbstraction& other)
{
    // Without this test, self-assignment would pass the same list as source and target.
    if (this != &other)
    {
        qualifier_ = other.qualifier_;
        onMaster_ = ListCopy::copyOf(other.onMaster_);
        onSlave_ = ListCopy::copyOf(other.onSlave_);
        ListCopy::replaceWithCopies(other.onSystem_, onSystem_);
    }
    return *this;
}

Qualifier TransactionalAbstraction::getQualifier() const
{
    return qualifier_;
}

void TransactionalAbstraction::setQualifier(Qualifier::Type type)
{
    qualifier_.setType(type);
}

void TransactionalAbstraction::setQualifier(const Qualifier& qualifier)
{
    qualifier_ = qualifier;
}

bool TransactionalAbstraction::hasMasterPort() const
{
    return !onMaster_.isNull();
}

QSharedPointer<TransactionalPort> TransactionalAbstraction::getMasterPort() const
{
    return onMaster_;
}

void TransactionalAbstraction::setMasterPort(QSharedPointer<TransactionalPort> port)
{
    onMaster_ = port;
}

bool TransactionalAbstraction::hasSlavePort() const
{
    return !onSlave_.isNull();
}

QSharedPointer<TransactionalPort> TransactionalAbstraction::getSlavePort() const
{
    return onSlave_;
}

void TransactionalAbstraction::setSlavePort(QSharedPointer<TransactionalPort> port)
{
    onSlave_ = port;
}

QSharedPointer<QList<QSharedPointer<TransactionalPort>>> TransactionalAbstraction::getSystemPorts() const
{
    // Hands out the live list, so a change made through it changes this object.
    return onSystem_;
}

void TransactionalAbstraction::addSystemPort(QSharedPointer<TransactionalPort> port)
{
    // Null must not be added, since the presence query of PortAbstraction dereferences the
    // entries. Duplicates are kept.
    onSystem_->append(port);
}
