/*
 * Holds the data of one type definition. The string lists go in and out by value, so changing a
 * returned list has no effect until it is set again, and each setter replaces the whole list.
 */
#include "WireTypeDef.h"

// An empty view name adds no reference, which leaves the list empty instead of holding one empty
// string.
WireTypeDef::WireTypeDef(const QString& typeName, const QString& viewName) : typeName_(typeName)
{
    if (!viewName.isEmpty())
        viewRefs_.append(viewName);
}

QString WireTypeDef::getTypeName() const
{
    return typeName_;
}

void WireTypeDef::setTypeName(const QString& typeName)
{
    typeName_ = typeName;
}

bool WireTypeDef::isConstrained() const
{
    return constrained_;
}

void WireTypeDef::setConstrained(bool constrained)
{
    constrained_ = constrained;
}

bool WireTypeDef::isUnconstrainedStated() const
{
    return unconstrainedStated_;
}

void WireTypeDef::setUnconstrainedStated(bool stated)
{
    unconstrainedStated_ = stated;
}

QStringList WireTypeDef::getTypeDefinitions() const
{
    return typeDefinitions_;
}

void WireTypeDef::setTypeDefinitions(const QStringList& typeDefinitions)
{
    typeDefinitions_ = typeDefinitions;
}

QStringList WireTypeDef::getViewRefs() const
{
    return viewRefs_;
}

void WireTypeDef::setViewRefs(const QStringList& viewRefs)
{
    viewRefs_ = viewRefs;
}

// An entry without view references therefore matches the empty name only.
bool WireTypeDef::hasView(const QString& viewName) const
{
    return viewName.isEmpty() || viewRefs_.contains(viewName);
}

RetainedElements& WireTypeDef::getRetainedElements()
{
    return retained_;
}

const RetainedElements& WireTypeDef::getRetainedElements() const
{
    return retained_;
}
