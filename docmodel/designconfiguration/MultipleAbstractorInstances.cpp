#include "MultipleAbstractorInstances.h"

#include "AbstractorInstance.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/component/ListCopy.h>

MultipleAbstractorInstances::MultipleAbstractorInstances() :
    interfaceReferences_(new InterfaceRefList()),
    abstractorInstances_(new AbstractorInstanceList())
{
}

MultipleAbstractorInstances::MultipleAbstractorInstances(const MultipleAbstractorInstances& other) :
    isPresent_(other.isPresent_),
    interfaceReferences_(new InterfaceRefList()),
    abstractorInstances_(new AbstractorInstanceList()),
    retained_(other.retained_)
{
    ListCopy::copyInto(other.interfaceReferences_, interfaceReferences_);
    ListCopy::copyInto(other.abstractorInstances_, abstractorInstances_);
}

MultipleAbstractorInstances& MultipleAbstractorInstances::operator=(const MultipleAbstractorInstances& other)
{
    if (this != &other)
    {
        isPresent_ = other.isPresent_;
        retained_ = other.retained_;
        ListCopy::replaceWithCopies(other.interfaceReferences_, interfaceReferences_);
        ListCopy::replaceWithCopies(other.abstractorInstances_, abstractorInstances_);
    }
    return *this;
}

MultipleAbstractorInstances::~MultipleAbstractorInstances() = default;

QString MultipleAbstractorInstances::getIsPresent() const { return isPresent_; }
void MultipleAbstractorInstances::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

QSharedPointer<MultipleAbstractorInstances::InterfaceRefList>
MultipleAbstractorInstances::getInterfaceReferences() const
{
    return interfaceReferences_;
}

void MultipleAbstractorInstances::setInterfaceReferences(QSharedPointer<InterfaceRefList> interfaceReferences)
{
    interfaceReferences_ = interfaceReferences ? interfaceReferences
                                               : QSharedPointer<InterfaceRefList>(new InterfaceRefList());
}

QSharedPointer<MultipleAbstractorInstances::AbstractorInstanceList>
MultipleAbstractorInstances::getAbstractorInstances() const
{
    return abstractorInstances_;
}

void MultipleAbstractorInstances::setAbstractorInstances(QSharedPointer<AbstractorInstanceList> abstractorInstances)
{
    abstractorInstances_ = abstractorInstances ? abstractorInstances
                                               : QSharedPointer<AbstractorInstanceList>(new AbstractorInstanceList());
}

QList<VLNV> MultipleAbstractorInstances::getDependantVLNVs() const
{
    QList<VLNV> references;
    for (const QSharedPointer<AbstractorInstance>& instance : *abstractorInstances_)
    {
        if (instance)
        {
            references.append(*instance->getAbstractorRef());
        }
    }
    return references;
}

RetainedElements& MultipleAbstractorInstances::getRetainedElements() { return retained_; }

const RetainedElements& MultipleAbstractorInstances::getRetainedElements() const { return retained_; }
