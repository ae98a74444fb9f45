#pragma once

#include "VendorExtension.h"

#include <QDomDocument>
#include <QDomNode>

// A vendor extension of another tool, held as XML and written back unchanged.
//
// The node is copied into a small document of its own, so that the extension does not keep
// the whole parsed file alive; clones share that copy, which is never changed.
class DOCMODEL_EXPORT GenericVendorExtension : public VendorExtension
{
public:
    explicit GenericVendorExtension(const QDomNode& node);
    GenericVendorExtension(const GenericVendorExtension& other) = default;
    GenericVendorExtension& operator=(const GenericVendorExtension& other) = delete;

    // The kept copy of the node.
    QDomNode node() const;

    VendorExtension* clone() const override;
    // The node's name as read, prefix included.
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

private:
    // Declared first: the node must go before the document that owns it.
    QDomDocument document_;
    QDomNode node_;
};
