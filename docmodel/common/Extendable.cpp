/*
 * Gives each element its own list of vendor extensions and copies it deeply, so no two elements
 * share an extension object. Both kinds of copy go through copyVendorExtensions, which needs an
 * existing list to append to. The getter hands out the shared list, so changes made through it
 * change the element.
 */
#include "Extendable.h"

#include "CorvenaGroup.h"
#include "VendorExtension.h"

Extendable::Extendable() : vendorExtensions_(QSharedPointer<QList<QSharedPointer<VendorExtension>>>::create()) {}

Extendable::Extendable(const Extendable& other) : Extendable()
{
    // The delegated default constructor has already created the empty list that this appends to.
    copyVendorExtensions(other);
    retained_ = other.retained_;
}

Extendable& Extendable::operator=(const Extendable& other)
{
    if (this != &other)
    {
        // The list is emptied, not replaced, so holders of its pointer see the new contents.
        vendorExtensions_->clear();
        copyVendorExtensions(other);
        retained_ = other.retained_;
    }
    return *this;
}

Extendable::~Extendable() = default;

QSharedPointer<QList<QSharedPointer<VendorExtension>>> Extendable::getVendorExtensions() const
{
    return vendorExtensions_;
}

RetainedElements& Extendable::getRetainedElements() { return retained_; }

const RetainedElements& Extendable::getRetainedElements() const { return retained_; }

void Extendable::copyVendorExtensions(const Extendable& other)
{
    // A copy of the list first, so that copying from oneself terminates.
    const QList<QSharedPointer<VendorExtension>> source = *other.vendorExtensions_;
    for (const QSharedPointer<VendorExtension>& extension : source)
    {
        // Null entries are dropped, so a copy can be shorter than its source.
        if (extension)
        {
            vendorExtensions_->append(QSharedPointer<VendorExtension>(extension->clone()));
        }
    }
}

QList<QSharedPointer<VendorExtension>> Extendable::getGroupedExtensionsByType(const QString& groupType,
    const QString& extensionType) const
{
    for (const QSharedPointer<VendorExtension>& extension : *vendorExtensions_)
    {
        if (extension && extension->type() == groupType)
        {
            const auto group = extension.dynamicCast<CorvenaGroup>();
            // The first type match ends the search, even when it is no group or holds nothing
            // suitable.
            return group ? group->getByType(extensionType) : QList<QSharedPointer<VendorExtension>>();
        }
    }
    return {};
}
