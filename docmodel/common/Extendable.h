#pragma once

#include "DocmodelExport.h"
#include "RetainedElements.h"

#include <QList>
#include <QSharedPointer>

class VendorExtension;

// An element that carries vendor extensions, in the order they are written, and the standard
// content its model has no field for.
class DOCMODEL_EXPORT Extendable
{
public:
    virtual ~Extendable();

    // The live list itself.
    QSharedPointer<QList<QSharedPointer<VendorExtension>>> getVendorExtensions() const;

    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

protected:
    Extendable();
    // Copies clone every extension.
    Extendable(const Extendable& other);
    // Keeps this list object, refilled with clones of the source's extensions.
    Extendable& operator=(const Extendable& other);

    // Appends clones of the source's extensions.
    void copyVendorExtensions(const Extendable& other);

    // The members of the given type of the first extension of the group type, when that is a
    // group; an empty list otherwise.
    QList<QSharedPointer<VendorExtension>> getGroupedExtensionsByType(const QString& groupType,
        const QString& extensionType) const;

private:
    QSharedPointer<QList<QSharedPointer<VendorExtension>>> vendorExtensions_;
    RetainedElements retained_;
};
