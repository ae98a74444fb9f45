#include "InterconnectionConfiguration.h"

#include "MultipleAbstractorInstances.h"

#include <docmodel/component/ListCopy.h>

InterconnectionConfiguration::InterconnectionConfiguration() : abstractorInstances_(new AbstractorGroupList()) {}

InterconnectionConfiguration::InterconnectionConfiguration(const InterconnectionConfiguration& other) :
    isPresent_(other.isPresent_),
    interconnectionReference_(other.interconnectionReference_),
    abstractorInstances_(new AbstractorGroupList()),
    retained_(other.retained_)
{
    ListCopy::copyInto(other.abstractorInstances_, abstractorInstances_);
}

InterconnectionConfiguration& InterconnectionConfiguration::operator=(const InterconnectionConfiguration& other)
{
    if (this != &other)
    {
        isPresent_ = other.isPresent_;
        interconnectionReference_ = other.interconnectionReference_;
        retained_ = other.retained_;
        ListCopy::replaceWithCopies(other.abstractorInstances_, abstractorInstances_);
    }
    return *this;
}

InterconnectionConfiguration::~InterconnectionConfiguration() = default;

QString InterconnectionConfiguration::getIsPresent() const { return isPresent_; }
void InterconnectionConfiguration::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

QString InterconnectionConfiguration::getInterconnectionReference() const { return interconnectionReference_; }

void InterconnectionConfiguration::setInterconnectionReference(const QString& interconnectionReference)
{
    interconnectionReference_ = interconnectionReference;
}

QSharedPointer<InterconnectionConfiguration::AbstractorGroupList>
InterconnectionConfiguration::getAbstractorInstances() const
{
    return abstractorInstances_;
}

void InterconnectionConfiguration::setAbstractorInstances(QSharedPointer<AbstractorGroupList> abstractorInstances)
{
    abstractorInstances_ = abstractorInstances ? abstractorInstances
                                               : QSharedPointer<AbstractorGroupList>(new AbstractorGroupList());
}

QList<VLNV> InterconnectionConfiguration::getDependantVLNVs() const
{
    QList<VLNV> references;
    for (const QSharedPointer<MultipleAbstractorInstances>& group : *abstractorInstances_)
    {
        if (group)
        {
            references.append(group->getDependantVLNVs());
        }
    }
    return references;
}

RetainedElements& InterconnectionConfiguration::getRetainedElements() { return retained_; }

const RetainedElements& InterconnectionConfiguration::getRetainedElements() const { return retained_; }
