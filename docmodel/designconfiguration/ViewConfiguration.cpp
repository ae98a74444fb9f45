/*
 * Holds the settings of one instance and keeps one rule throughout: viewConfigurableElements_ is
 * never null, so users of the getter can dereference it directly. The constructors create a list
 * and the setter replaces null with an empty one.
 */
#include "ViewConfiguration.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/component/ListCopy.h>

ViewConfiguration::ViewConfiguration(const QString& instanceName) :
    instanceName_(instanceName),
    viewConfigurableElements_(new ValueList())
{
}

ViewConfiguration::ViewConfiguration(const ViewConfiguration& other) :
    instanceName_(other.instanceName_),
    isPresent_(other.isPresent_),
    viewReference_(other.viewReference_),
    viewConfigurableElements_(new ValueList()),
    retained_(other.retained_)
{
    // The new list already exists at this point and is filled with copies; sharing the pointer
    // instead would let edits to one configuration show up in the other.
    ListCopy::copyInto(other.viewConfigurableElements_, viewConfigurableElements_);
}

ViewConfiguration& ViewConfiguration::operator=(const ViewConfiguration& other)
{
    // On self-assignment the source and target list would be one and the same object, so
    // replaceWithCopies() must not be reached.
    if (this != &other)
    {
        instanceName_ = other.instanceName_;
        isPresent_ = other.isPresent_;
        viewReference_ = other.viewReference_;
        retained_ = other.retained_;
        ListCopy::replaceWithCopies(other.viewConfigurableElements_, viewConfigurableElements_);
    }
    return *this;
}

ViewConfiguration::~ViewConfiguration() = default;

QString ViewConfiguration::getInstanceName() const { return instanceName_; }
void ViewConfiguration::setInstanceName(const QString& instanceName) { instanceName_ = instanceName; }

QString ViewConfiguration::getIsPresent() const { return isPresent_; }
void ViewConfiguration::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

QString ViewConfiguration::getViewReference() const { return viewReference_; }
void ViewConfiguration::setViewReference(const QString& viewReference) { viewReference_ = viewReference; }

QSharedPointer<ViewConfiguration::ValueList> ViewConfiguration::getViewConfigurableElements() const
{
    return viewConfigurableElements_;
}

void ViewConfiguration::setViewConfigurableElements(QSharedPointer<ValueList> values)
{
    // The given list is held, not copied: the caller's later changes to it show here, and two
    // configurations given the same list share it.
    viewConfigurableElements_ = values ? values : QSharedPointer<ValueList>(new ValueList());
}

RetainedElements& ViewConfiguration::getRetainedElements() { return retained_; }

const RetainedElements& ViewConfiguration::getRetainedElements() const { return retained_; }
