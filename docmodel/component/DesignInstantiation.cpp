/*
 * Keeps a shared pointer to the design reference beside the name group and the extensions. Copy
 * construction and assignment both go through copyReference, so two instantiations do not end up
 * sharing one reference object, while the setter does share what it is given.
 */
#include "DesignInstantiation.h"

namespace
{
// A copy of the reference with its own value list; a null reference stays null.
QSharedPointer<ConfigurableVLNVReference> copyReference(const QSharedPointer<ConfigurableVLNVReference>& reference)
{
    return reference ? QSharedPointer<ConfigurableVLNVReference>::create(*reference)
                     : QSharedPointer<ConfigurableVLNVReference>();
}
}

DesignInstantiation::DesignInstantiation(const QString& name, const QString& displayName,
                                         const QString& description) :
    NameGroup(name, displayName, description),
    Extendable()
{
}

DesignInstantiation::DesignInstantiation(const DesignInstantiation& other) :
    NameGroup(other),
    Extendable(other),
    designReference_(copyReference(other.designReference_))
{
}

DesignInstantiation& DesignInstantiation::operator=(const DesignInstantiation& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        // The old object is released, not overwritten, so pointers to it handed out earlier keep
        // the former value.
        designReference_ = copyReference(other.designReference_);
    }
    return *this;
}

QSharedPointer<ConfigurableVLNVReference> DesignInstantiation::getDesignReference() const
{
    return designReference_;
}

// No copy is made, and null is stored as it is.
void DesignInstantiation::setDesignReference(QSharedPointer<ConfigurableVLNVReference> reference)
{
    designReference_ = reference;
}

