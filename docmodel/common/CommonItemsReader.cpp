/*
 * Reads the pieces that different document elements share: identifiers, configurable values,
 * presence expressions, parameters and vendor extensions. The methods work from the node they are
 * given and either return a new object or append to one the caller owns. Missing elements lead to
 * empty texts or lists, so callers can pass on the result of a child lookup without testing it
 * first.
 */
#include "CommonItemsReader.h"

#include "ConfigurableElementValue.h"
#include "ConfigurableVLNVReference.h"
#include "Extendable.h"
#include "GenericVendorExtension.h"
#include "Parameter.h"
#include "RetainedElements.h"
#include "ParameterReader.h"
#include "RetentionScope.h"
#include "XmlUtils.h"

#include <docmodel/common/ChildText.h>

#include <QDomElement>

namespace
{
// A missing attribute gives a null node, whose value is the empty text.
QString attributeValue(const QDomNode& node, const QString& name)
{
    return node.attributes().namedItem(name).nodeValue();
}
}

CommonItemsReader::CommonItemsReader(QObject* parent) : QObject(parent) {}

// Reads the four parts from child elements, whereas parseVLNVAttributes takes them from attributes
// of the node itself. A missing part stays empty.
VLNV CommonItemsReader::createVLNVFrom(const QDomNode& node, VLNV::IPXactType type) const
{
    return VLNV(type, childText(node, QStringLiteral("ipxact:vendor")),
        childText(node, QStringLiteral("ipxact:library")), childText(node, QStringLiteral("ipxact:name")),
        childText(node, QStringLiteral("ipxact:version")));
}

VLNV CommonItemsReader::parseVLNVAttributes(const QDomNode& node, VLNV::IPXactType type) const
{
    return VLNV(type, attributeValue(node, QStringLiteral("vendor")),
        attributeValue(node, QStringLiteral("library")), attributeValue(node, QStringLiteral("name")),
        attributeValue(node, QStringLiteral("version")));
}

QSharedPointer<ConfigurableVLNVReference> CommonItemsReader::parseConfigurableVLNVReference(
    const QDomNode& node, VLNV::IPXactType type) const
{
    QSharedPointer<ConfigurableVLNVReference> reference(
        new ConfigurableVLNVReference(parseVLNVAttributes(node, type)));

    // The list element has no object of its own, so the reference holds what is retained from it,
    // under the path given last.
    parseConfigurableElementValues(node.firstChildElement(QStringLiteral("ipxact:configurableElementValues")),
        *reference->getConfigurableElementValues(), reference->getRetainedElements(),
        QStringLiteral("ipxact:configurableElementValues"));
    return reference;
}

// Appends to the values without clearing them, so what the caller already has in the list stays in
// front.
void CommonItemsReader::parseConfigurableElementValues(const QDomElement& valuesElement,
    QList<QSharedPointer<ConfigurableElementValue>>& values, RetainedElements& retained,
    const QString& listPath) const
{
    if (valuesElement.isNull())
    {
        return;
    }
    const QString valueName = QStringLiteral("ipxact:configurableElementValue");
    // The name passed here must be the one the loop below looks for, so that the elements read as
    // values are the ones named as known.
    retained.retainStrangers(valuesElement, listPath, {valueName});
    for (QDomElement value = valuesElement.firstChildElement(valueName); !value.isNull();
         value = value.nextSiblingElement(valueName))
    {
        values.append(parseConfigurableElementValue(value));
    }
}

QSharedPointer<ConfigurableElementValue> CommonItemsReader::parseConfigurableElementValue(
    const QDomNode& node) const
{
    QSharedPointer<ConfigurableElementValue> value(new ConfigurableElementValue());
    const RetentionScope retention(node.toElement(), value->getRetainedElements());
    value->setConfigurableValue(elementText(node));

    RetentionScope::keepAttributes(node);

    // No attribute name is singled out; each pair delivered is inserted as it comes.
    for (const auto& attribute : XmlUtils::attributesOf(node))
    {
        value->insertAttribute(attribute.first, attribute.second);
    }
    return value;
}

// A null element gives an empty text, the same as an element without text.
QString CommonItemsReader::parseIsPresent(const QDomElement& isPresentElement) const
{
    return isPresentElement.isNull() ? QString() : elementText(isPresentElement);
}

QSharedPointer<QList<QSharedPointer<Parameter>>> CommonItemsReader::parseAndCreateParameters(
    const QDomNode& node) const
{
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters(new QList<QSharedPointer<Parameter>>());

    // Only elements are parameters: the standard's own samples hold comments among them.
    const ParameterReader reader;
    // Without this element the list is null and has no children, so the caller gets an empty list,
    // not a null pointer.
    const QDomElement list = node.firstChildElement(QStringLiteral("ipxact:parameters"));
    // Tag names are not compared: every child element is read as a parameter.
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        parameters->append(reader.createParameterFrom(child));
    }
    return parameters;
}

// Looks up the extensions element under the node and leaves the rest to readVendorExtensions,
// which a caller that already has that element can use directly.
void CommonItemsReader::parseVendorExtensions(const QDomNode& node, QSharedPointer<Extendable> element) const
{
    if (!element)
    {
        return;
    }
    readVendorExtensions(node.firstChildElement(QStringLiteral("ipxact:vendorExtensions")), element);
}

void CommonItemsReader::readVendorExtensions(const QDomElement& extensions, QSharedPointer<Extendable> element) const
{
    if (!element)
    {
        return;
    }
    // Walks nodes of all kinds, not just elements, so a comment, whose node name is "#comment",
    // becomes an extension too and keeps its place in the order.
    for (QDomNode child = extensions.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        // Nodes with this prefix are passed over, so a caller that needs them has to read them
        // from the element itself.
        if (!child.nodeName().startsWith(QLatin1String("corvena:")))
        {
            element->getVendorExtensions()->append(
                QSharedPointer<VendorExtension>(new GenericVendorExtension(child)));
        }
    }
}
