/*
 * Builds a ComponentInstance from its XML element: first the component reference and the plain
 * texts, then the diagram data from the vendor extensions. The data are passed through the
 * instance's own setters, so their rules apply to reading too; for example, a position of (0, 0)
 * is not stored. Missing elements travel through the code as null QDomElements, which the separate
 * steps turn into no change. The general extension parsing of the base class comes last.
 */
#include "ComponentInstanceReader.h"

#include "ComponentInstance.h"
#include "CoordinateText.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

ComponentInstanceReader::ComponentInstanceReader(QObject* parent) : CommonItemsReader(parent) {}

QSharedPointer<ComponentInstance> ComponentInstanceReader::createComponentInstanceFrom(
    const QDomNode& instanceNode) const
{
    // A named local, so that it lives until the function returns and spans the reading of the
    // children both before and after setRetained.
    RetentionScope retention(instanceNode.toElement());
    const QSharedPointer<ConfigurableVLNVReference> reference = parseConfigurableVLNVReference(
        instanceNode.firstChildElement(QStringLiteral("ipxact:componentRef")), VLNV::COMPONENT);

    // This constructor makes no identifier, so one exists afterwards only if the element supplies
    // it.
    QSharedPointer<ComponentInstance> instance(
        new ComponentInstance(childText(instanceNode, QStringLiteral("ipxact:instanceName")), reference));
    retention.setRetained(instance->getRetainedElements());
    instance->setIsPresent(childText(instanceNode, QStringLiteral("ipxact:isPresent")));
    instance->setDisplayName(childText(instanceNode, QStringLiteral("ipxact:displayName")));
    instance->setDescription(childText(instanceNode, QStringLiteral("ipxact:description")));

    parseExtensions(instanceNode, instance);
    return instance;
}

void ComponentInstanceReader::parseExtensions(const QDomNode& instanceNode,
    QSharedPointer<ComponentInstance> instance) const
{
    // If there is no such element this is null, and firstChildElement on a null element gives null
    // again. The steps below then change nothing, so no check is needed here.
    const QDomElement extensions = instanceNode.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));

    const QDomElement uuid = extensions.firstChildElement(QStringLiteral("corvena:uuid"));
    // Without this check setUuid would add an empty identifier entry to instances that have none
    // in the document.
    if (!uuid.isNull())
    {
        instance->setUuid(elementText(uuid));
    }
    // The setters append to the extension list, so the order of these calls, not the order in the
    // document, decides how the entries are arranged.
    parseDraft(extensions.firstChildElement(QStringLiteral("corvena:draft")), instance);
    parsePosition(extensions.firstChildElement(QStringLiteral("corvena:position")), instance);
    parseImport(extensions.firstChildElement(QStringLiteral("corvena:imported")), instance);
    parsePortPositions(extensions.firstChildElement(QStringLiteral("corvena:portPositions")), instance);
    parseAdHocVisibilities(extensions.firstChildElement(QStringLiteral("corvena:adHocVisibilities")), instance);
    parseApiInterfacePositions(extensions.firstChildElement(QStringLiteral("corvena:apiInterfacePositions")),
        instance);
    parseComInterfacePositions(extensions.firstChildElement(QStringLiteral("corvena:comInterfacePositions")),
        instance);
    parsePropertyValues(extensions.firstChildElement(QStringLiteral("corvena:propertyValues")), instance);

    // Takes the whole instance node, not the extensions element used above, and runs after the
    // known entries are stored.
    parseVendorExtensions(instanceNode, instance);
}

void ComponentInstanceReader::parseDraft(const QDomElement& draftElement,
    QSharedPointer<ComponentInstance> instance) const
{
    // Presence is enough: neither text nor attributes of the element are read.
    if (!draftElement.isNull())
    {
        instance->setDraft(true);
    }
}

void ComponentInstanceReader::parsePosition(const QDomElement& positionElement,
    QSharedPointer<ComponentInstance> instance) const
{
    if (!positionElement.isNull())
    {
        instance->setPosition(CoordinateText::parsePoint(positionElement));
    }
}

void ComponentInstanceReader::parseImport(const QDomElement& importElement,
    QSharedPointer<ComponentInstance> instance) const
{
    // This check is essential: a null element also returns an empty attribute, which would mark
    // each instance without the element as imported.
    if (importElement.isNull())
    {
        return;
    }
    const QString importRef = importElement.attribute(QStringLiteral("importRef"));
    if (importRef.isEmpty())
    {
        instance->setImported(true);
    }
    else
    {
        instance->setImportRef(importRef);
    }
}

// A missing group gives an empty map, so the loop makes no call and no group is created. The items
// are added in the order of their names, since QMap sorts its keys, and one without a busRef is
// dropped by updatePositionsMap.
void ComponentInstanceReader::parsePortPositions(const QDomElement& groupElement,
    QSharedPointer<ComponentInstance> instance) const
{
    const auto positions = createMappedPositions(groupElement, QStringLiteral("corvena:portPosition"),
        QStringLiteral("busRef"));
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        instance->updateBusInterfacePosition(it.key(), it.value());
    }
}

// Being listed is what makes a port visible, so ports without an item stay hidden.
void ComponentInstanceReader::parseAdHocVisibilities(const QDomElement& groupElement,
    QSharedPointer<ComponentInstance> instance) const
{
    const auto positions = createMappedPositions(groupElement, QStringLiteral("corvena:adHocVisible"),
        QStringLiteral("portName"));
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        instance->updateAdHocPortPosition(it.key(), it.value());
    }
}

void ComponentInstanceReader::parseApiInterfacePositions(const QDomElement& groupElement,
    QSharedPointer<ComponentInstance> instance) const
{
    const auto positions = createMappedPositions(groupElement, QStringLiteral("corvena:apiInterfacePosition"),
        QStringLiteral("apiRef"));
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        instance->updateApiInterfacePosition(it.key(), it.value());
    }
}

void ComponentInstanceReader::parseComInterfacePositions(const QDomElement& groupElement,
    QSharedPointer<ComponentInstance> instance) const
{
    const auto positions = createMappedPositions(groupElement, QStringLiteral("corvena:comInterfacePosition"),
        QStringLiteral("comRef"));
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        instance->updateComInterfacePosition(it.key(), it.value());
    }
}

// The values are collected first and set in one call, because setPropertyValues replaces the whole
// group; calling it for each item would leave only the last value.
void ComponentInstanceReader::parsePropertyValues(const QDomElement& groupElement,
    QSharedPointer<ComponentInstance> instance) const
{
    if (groupElement.isNull())
    {
        return;
    }
    QMap<QString, QString> values;
    for (const QDomElement& item : ItemElements::find(groupElement, QStringLiteral("corvena:propertyValue")))
    {
        // A repeated name keeps the value of its last item, and items without a name attribute
        // share the empty key.
        values.insert(item.attribute(QStringLiteral("name")), item.attribute(QStringLiteral("value")));
    }
    instance->setPropertyValues(values);
}

// Shared by the four kinds of positions, which differ only in item name and reference attribute.
// The points are returned unfiltered; leaving out (0, 0) or an empty name is up to the instance's
// update methods.
QMap<QString, QPointF> ComponentInstanceReader::createMappedPositions(const QDomElement& groupElement,
    const QString& itemName, const QString& referenceAttribute) const
{
    QMap<QString, QPointF> positions;
    if (groupElement.isNull())
    {
        return positions;
    }
    for (const QDomElement& item : ItemElements::find(groupElement, itemName))
    {
        // An older layout nests the point in a child element.
        const QDomElement pointElement = item.hasAttribute(QStringLiteral("x"))
            ? item : item.firstChildElement(QStringLiteral("corvena:position"));
        // The name is read from the item in both layouts, even when the point comes from the child
        // element.
        positions.insert(item.attribute(referenceAttribute), CoordinateText::parsePoint(pointElement));
    }
    return positions;
}
