/*
 * Keeps the data of one abstractor instance and sees to it that the abstractor reference is not
 * null. The default constructor creates an empty reference, the setter replaces a null one, and
 * copying dereferences the source's pointer unchecked, relying on that rule. Getter and setter
 * share the reference object with the caller, while a copy or assignment makes its own.
 */
#include "AbstractorInstance.h"

#include <docmodel/common/ConfigurableVLNVReference.h>

AbstractorInstance::AbstractorInstance() : abstractorRef_(new ConfigurableVLNVReference()) {}

AbstractorInstance::AbstractorInstance(const AbstractorInstance& other) :
    instanceName_(other.instanceName_),
    displayName_(other.displayName_),
    description_(other.description_),
    abstractorRef_(new ConfigurableVLNVReference(*other.abstractorRef_)),
    viewName_(other.viewName_),
    retained_(other.retained_)
{
}

AbstractorInstance& AbstractorInstance::operator=(const AbstractorInstance& other)
{
    if (this != &other)
    {
        instanceName_ = other.instanceName_;
        displayName_ = other.displayName_;
        description_ = other.description_;
        // The new reference is built before reset lets go of the old one. Pointers handed out
        // earlier by getAbstractorRef keep the old object and no longer lead to this instance's
        // data.
        abstractorRef_.reset(new ConfigurableVLNVReference(*other.abstractorRef_));
        viewName_ = other.viewName_;
        retained_ = other.retained_;
    }
    return *this;
}

AbstractorInstance::~AbstractorInstance() = default;

QString AbstractorInstance::getInstanceName() const { return instanceName_; }
void AbstractorInstance::setInstanceName(const QString& instanceName) { instanceName_ = instanceName; }

QString AbstractorInstance::getDisplayName() const { return displayName_; }
void AbstractorInstance::setDisplayName(const QString& displayName) { displayName_ = displayName; }

QString AbstractorInstance::getDescription() const { return description_; }
void AbstractorInstance::setDescription(const QString& description) { description_ = description; }

QSharedPointer<ConfigurableVLNVReference> AbstractorInstance::getAbstractorRef() const { return abstractorRef_; }

void AbstractorInstance::setAbstractorRef(QSharedPointer<ConfigurableVLNVReference> abstractorRef)
{
    // Passing null thus clears the reference: getAbstractorRef then returns an empty object. A
    // non-null object is kept itself, so later changes the caller makes to it show here.
    abstractorRef_ = abstractorRef ? abstractorRef
                                   : QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference());
}

QString AbstractorInstance::getViewName() const { return viewName_; }
void AbstractorInstance::setViewName(const QString& viewName) { viewName_ = viewName; }

RetainedElements& AbstractorInstance::getRetainedElements() { return retained_; }

const RetainedElements& AbstractorInstance::getRetainedElements() const { return retained_; }
