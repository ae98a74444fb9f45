/*
 * Keeps a deep copy of a foreign XML node and writes it back from that copy.
 */
#include "GenericVendorExtension.h"

#include "DomNodeWriter.h"
#include "RetentionScope.h"

GenericVendorExtension::GenericVendorExtension(const QDomNode& node)
{
    // A null node leaves the copy null and the type name empty.
    if (!node.isNull())
    {
        RetentionScope::keepWhole(node);
        node_ = document_.importNode(node, true);
    }
}

QDomNode GenericVendorExtension::node() const { return node_; }

// The caller takes ownership of the returned object.
VendorExtension* GenericVendorExtension::clone() const { return new GenericVendorExtension(*this); }

QString GenericVendorExtension::type() const { return node_.nodeName(); }

void GenericVendorExtension::write(QXmlStreamWriter& writer) const
{
    DomNodeWriter::write(writer, node_);
}
