#pragma once

#include "VLNV.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class ConfigurableElementValue;
class ConfigurableVLNVReference;
class Extendable;
class Parameter;
class QDomElement;
class RetainedElements;
class QDomNode;

// The base of element readers: the XML forms that recur in all kinds of elements.
class DOCMODEL_EXPORT CommonItemsReader : public QObject
{
    Q_OBJECT
public:
    explicit CommonItemsReader(QObject* parent = nullptr);

protected:
    // From the child elements "ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version".
    VLNV createVLNVFrom(const QDomNode& node, VLNV::IPXactType type) const;
    // From the attributes vendor, library, name and version.
    VLNV parseVLNVAttributes(const QDomNode& node, VLNV::IPXactType type) const;

    QSharedPointer<ConfigurableVLNVReference> parseConfigurableVLNVReference(const QDomNode& node,
        VLNV::IPXactType type) const;
    QSharedPointer<ConfigurableElementValue> parseConfigurableElementValue(const QDomNode& node) const;
    // The "ipxact:configurableElementValue" children of the element as values; its children of
    // other kinds are kept in the record, in the list at listPath.
    void parseConfigurableElementValues(const QDomElement& valuesElement,
        QList<QSharedPointer<ConfigurableElementValue>>& values, RetainedElements& retained,
        const QString& listPath) const;

    QString parseIsPresent(const QDomElement& isPresentElement) const;

    // Always a new list, empty when there is no "ipxact:parameters".
    QSharedPointer<QList<QSharedPointer<Parameter>>> parseAndCreateParameters(const QDomNode& node) const;

    // Foreign extensions become generic ones; the system's own are left to the element's reader.
    void parseVendorExtensions(const QDomNode& node, QSharedPointer<Extendable> element) const;
    // The same, from the "ipxact:vendorExtensions" element found already.
    void readVendorExtensions(const QDomElement& extensions, QSharedPointer<Extendable> element) const;
};
