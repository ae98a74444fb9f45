/*
 * Plain storage for a channel: a presence expression, the referenced interface names and the
 * content kept from reading. The names and the per-reference content are two separate lists
 * matched by index.
 */
#include "Channel.h"

Channel::Channel() = default;

Channel::Channel(const Channel& other) = default;

Channel& Channel::operator=(const Channel& other) = default;

Channel::~Channel() = default;

QString Channel::getIsPresent() const
{
    return isPresent_;
}

void Channel::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QStringList Channel::getInterfaces() const
{
    return interfaces_;
}

// Leaves the per-reference content as it was. Code that removes or reorders names has to adjust
// that vector too, or kept content ends up with another name.
void Channel::setInterfaces(const QStringList& interfaces)
{
    interfaces_ = interfaces;
}

RetainedElements& Channel::getRetainedElements()
{
    return retained_;
}

const RetainedElements& Channel::getRetainedElements() const
{
    return retained_;
}

QVector<RetainedElements>& Channel::getReferenceRetainedElements()
{
    return referenceRetained_;
}

const QVector<RetainedElements>& Channel::getReferenceRetainedElements() const
{
    return referenceRetained_;
}
