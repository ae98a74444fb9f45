#pragma once

#include "DocmodelExport.h"

#include <QString>

class QXmlStreamWriter;

// An XML element that the standard leaves to tools, held by the element that carries it.
class DOCMODEL_EXPORT VendorExtension
{
public:
    virtual ~VendorExtension();

    // A new object equal to this one, owned by the caller.
    virtual VendorExtension* clone() const = 0;

    // The qualified name of the element the extension writes.
    virtual QString type() const = 0;

    virtual void write(QXmlStreamWriter& writer) const = 0;

protected:
    VendorExtension() = default;
    VendorExtension(const VendorExtension&) = default;
    VendorExtension& operator=(const VendorExtension&) = default;
};
