#include "RemapState.h"

#include "ListCopy.h"

RemapState::RemapState(const QString& name)
    : NameGroup(name), Extendable(), remapPorts_(new QList<QSharedPointer<RemapPort>>())
{
}

RemapState::RemapState(const RemapState& other)
    : NameGroup(other), Extendable(other), remapPorts_(new QList<QSharedPointer<RemapPort>>())
{
    ListCopy::copyInto(other.remapPorts_, remapPorts_);
}

RemapState& RemapState::operator=(const RemapState& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        ListCopy::replaceWithCopies(other.remapPorts_, remapPorts_);
    }
    return *this;
}

RemapState::~RemapState() = default;

QSharedPointer<QList<QSharedPointer<RemapPort>>> RemapState::getRemapPorts() const
{
    return remapPorts_;
}

void RemapState::setRemapPorts(QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts)
{
    ListCopy::emptyAndReplace(remapPorts_, remapPorts);
}
