/*
 * Turns a parsed XML tree into a new DesignConfiguration. One public method runs the parse steps
 * in a fixed order, and the private steps write into the configuration through its setters or
 * append finished entries to its live lists. Top-level entries are collected through ItemElements,
 * while the parts inside an interconnection entry are taken from direct children. A RetentionScope
 * is open while the root or an entry is being read, tied to the retained elements of the object
 * built from it. Per-instance values and view overrides come from the vendor extensions and are
 * handed over as complete maps.
 */
#include "DesignConfigurationReader.h"

#include "AbstractorInstance.h"
#include "DesignConfiguration.h"
#include "InterconnectionConfiguration.h"
#include "MultipleAbstractorInstances.h"
#include "ViewConfiguration.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomDocument>
#include <QDomElement>

namespace
{
// An absent attribute and a null node both give an empty string, because each call in the chain
// accepts a null node. Callers can therefore pass on the result of a failed element lookup without
// checking it.
QString attributeValue(const QDomNode& node, const QString& name)
{
    return node.attributes().namedItem(name).nodeValue();
}

}

DesignConfigurationReader::DesignConfigurationReader(QObject* parent) : DocumentReader(parent) {}

DesignConfigurationReader::~DesignConfigurationReader() = default;

QSharedPointer<DesignConfiguration> DesignConfigurationReader::createDesignConfigurationFrom(
    const QDomDocument& document) const
{
    QSharedPointer<DesignConfiguration> configuration(new DesignConfiguration());
    // These two steps take the document and not the root, since comments and processing
    // instructions can stand ahead of the root element.
    parseTopComments(document, configuration);
    parseXMLProcessingInstructions(document, configuration);

    // Skips anything before the first element. For an empty document the root is null, and a
    // configuration is still returned.
    const QDomElement root = document.firstChildElement();
    // Has to be a named local: it then stays open across all the steps below, whereas a temporary
    // would be destroyed before the first of them.
    const RetentionScope retention(root, configuration->getRetainedElements());
    parseNamespaceDeclarations(root, configuration);
    parseVLNVElements(root, configuration, VLNV::DESIGNCONFIGURATION);
    parseDesignReference(root, configuration);
    parseGeneratorChainConfigurations(root, configuration);
    parseInterconnectionConfigurations(root, configuration);
    parseViewConfigurations(root, configuration);
    parseDescription(root, configuration);
    parseParameters(root, configuration);
    parseAssertions(root, configuration);
    parseDesignConfigurationExtensions(root, configuration);
    return configuration;
}

void DesignConfigurationReader::parseDesignReference(const QDomNode& root,
    QSharedPointer<DesignConfiguration> configuration) const
{
    // The type is supplied here, not read from the element. DesignConfigurationValidator accepts a
    // non-empty design reference only when it has this type.
    configuration->setDesignRef(
        parseVLNVAttributes(root.firstChildElement(QStringLiteral("ipxact:designRef")), VLNV::DESIGN));
}

void DesignConfigurationReader::parseGeneratorChainConfigurations(const QDomElement& root,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QDomElement& chainNode : ItemElements::find(root, QStringLiteral("ipxact:generatorChainConfiguration")))
    {
        parseSingleGeneratorChainConfiguration(chainNode, configuration);
    }
}

void DesignConfigurationReader::parseSingleGeneratorChainConfiguration(const QDomNode& chainNode,
    QSharedPointer<DesignConfiguration> configuration) const
{
    // Opened on the element alone, because the chain that owns the retained elements exists only
    // after the parse in the next statement. The other entries are created empty first and can
    // pass theirs to the constructor.
    RetentionScope retention(chainNode.toElement());
    const QSharedPointer<ConfigurableVLNVReference> chain =
        parseConfigurableVLNVReference(chainNode, VLNV::GENERATORCHAIN);
    // Must happen before the method returns and the scope closes, which is why this scope is not
    // const like the others.
    retention.setRetained(chain->getRetainedElements());
    // The getter returns the live list, so appending is enough and no setter call follows.
    configuration->getGeneratorChainConfs()->append(chain);
}

// Builds a small tree: an interconnection holds groups, and a group holds interface references and
// abstractor instances. Groups are looked up among direct children, so each one stays with the
// interconnection that encloses it.
void DesignConfigurationReader::parseInterconnectionConfigurations(const QDomElement& root,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QDomElement& node : ItemElements::find(root, QStringLiteral("ipxact:interconnectionConfiguration")))
    {
        QSharedPointer<InterconnectionConfiguration> interconnection(new InterconnectionConfiguration());
        const RetentionScope retention(node, interconnection->getRetainedElements());
        // The names are those of the children read below. A child element that is read in future
        // belongs in this list too, or it would also count as unknown.
        interconnection->getRetainedElements().retainUnknownChildren(node, {QStringLiteral("ipxact:isPresent"),
            QStringLiteral("ipxact:interconnectionRef"), QStringLiteral("ipxact:abstractorInstances")});
        interconnection->setIsPresent(childText(node, QStringLiteral("ipxact:isPresent")));
        interconnection->setInterconnectionReference(childText(node, QStringLiteral("ipxact:interconnectionRef")));
        for (const QDomNode& groupNode : getNamedChildNodes(node, QStringLiteral("ipxact:abstractorInstances")))
        {
            interconnection->getAbstractorInstances()->append(parseMultipleAbstractors(groupNode));
        }
        configuration->getInterconnectionConfs()->append(interconnection);
    }
}

// Returns a filled group that belongs to no interconnection yet; the caller appends it.
QSharedPointer<MultipleAbstractorInstances> DesignConfigurationReader::parseMultipleAbstractors(
    const QDomNode& groupNode) const
{
    QSharedPointer<MultipleAbstractorInstances> group(new MultipleAbstractorInstances());
    const RetentionScope retention(groupNode.toElement(), group->getRetainedElements());
    group->getRetainedElements().retainUnknownChildren(groupNode, {QStringLiteral("ipxact:isPresent"),
        QStringLiteral("ipxact:interfaceRef"), QStringLiteral("ipxact:abstractorInstance")});
    group->setIsPresent(childText(groupNode, QStringLiteral("ipxact:isPresent")));
    parseInterfaceReferences(groupNode, group);
    parseAbstractorInstances(groupNode, group);
    return group;
}

void DesignConfigurationReader::parseInterfaceReferences(const QDomNode& groupNode,
    QSharedPointer<MultipleAbstractorInstances> group) const
{
    for (const QDomNode& node : getNamedChildNodes(groupNode, QStringLiteral("ipxact:interfaceRef")))
    {
        // The reference takes its names and presence through the constructor, so they are read
        // before the scope can be opened on its retained elements.
        QSharedPointer<InterfaceRef> reference(new InterfaceRef(attributeValue(node, QStringLiteral("componentRef")),
            attributeValue(node, QStringLiteral("busRef")), childText(node, QStringLiteral("ipxact:isPresent"))));
        const RetentionScope retention(node.toElement(), reference->getRetainedElements());
        group->getInterfaceReferences()->append(reference);
    }
}

void DesignConfigurationReader::parseAbstractorInstances(const QDomNode& groupNode,
    QSharedPointer<MultipleAbstractorInstances> group) const
{
    for (const QDomNode& node : getNamedChildNodes(groupNode, QStringLiteral("ipxact:abstractorInstance")))
    {
        QSharedPointer<AbstractorInstance> instance(new AbstractorInstance());
        const RetentionScope retention(node.toElement(), instance->getRetainedElements());
        instance->setInstanceName(childText(node, QStringLiteral("ipxact:instanceName")));
        instance->setDisplayName(childText(node, QStringLiteral("ipxact:displayName")));
        instance->setDescription(childText(node, QStringLiteral("ipxact:description")));
        // Without an abstractorRef element a null element is passed on; the instance is appended
        // in either case.
        instance->setAbstractorRef(parseConfigurableVLNVReference(
            node.firstChildElement(QStringLiteral("ipxact:abstractorRef")), VLNV::ABSTRACTOR));
        instance->setViewName(childText(node, QStringLiteral("ipxact:viewName")));
        group->getAbstractorInstances()->append(instance);
    }
}

void DesignConfigurationReader::parseViewConfigurations(const QDomElement& root,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QDomElement& node : ItemElements::find(root, QStringLiteral("ipxact:viewConfiguration")))
    {
        QSharedPointer<ViewConfiguration> view(new ViewConfiguration(childText(node, QStringLiteral("ipxact:instanceName"))));
        const RetentionScope retention(node, view->getRetainedElements());
        view->setIsPresent(childText(node, QStringLiteral("ipxact:isPresent")));

        // The view name and the values hang below this element, not directly below the entry. When
        // it is absent, the view reference becomes empty and the lookup of the values yields a
        // null element.
        const QDomElement viewElement = node.firstChildElement(QStringLiteral("ipxact:view"));
        view->setViewReference(attributeValue(viewElement, QStringLiteral("viewRef")));

        // The retained elements belong to the entry, but the values sit two levels below it, so
        // the path from the entry is passed along.
        parseConfigurableElementValues(viewElement.firstChildElement(QStringLiteral("ipxact:configurableElementValues")),
            *view->getViewConfigurableElements(), view->getRetainedElements(),
            QStringLiteral("ipxact:view/ipxact:configurableElementValues"));
        configuration->getViewConfigurations()->append(view);
    }
}

// Both setters reached from here store into the vendor extensions. Values go first, and the
// overrides are then rebuilt at the end, behind the value groups.
void DesignConfigurationReader::parseDesignConfigurationExtensions(const QDomNode& root,
    QSharedPointer<DesignConfiguration> configuration) const
{
    const QDomElement extensions = root.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));

    const QDomElement values = extensions.firstChildElement(QStringLiteral("corvena:configurableElementValues"));
    if (!values.isNull())
    {
        parseInstanceConfigurableElementValues(values, configuration);
    }
    const QDomElement overrides = extensions.firstChildElement(QStringLiteral("corvena:viewOverrides"));
    if (!overrides.isNull())
    {
        parseViewOverrides(overrides, configuration);
    }
    // Takes the root, not the element found above, and runs even when neither group is present.
    parseCorvenaAndVendorExtensions(root, configuration);
}

void DesignConfigurationReader::parseInstanceConfigurableElementValues(const QDomNode& valuesNode,
    QSharedPointer<DesignConfiguration> configuration) const
{
    for (const QDomElement& instance : ItemElements::find(valuesNode, QStringLiteral("corvena:componentInstance")))
    {
        // The setter removes stored entries that are not in the map, so the values of an instance
        // are gathered first and passed in one call. Passing them singly would keep just the last
        // one.
        QMap<QString, QString> values;
        const QString entryName = QStringLiteral("corvena:configurableElementValue");
        for (const QDomElement& entry : ItemElements::find(instance, entryName))
        {
            // A repeated reference id keeps its last value: a=1, b=2, a=3 ends as a=3, b=2.
            values.insert(attributeValue(entry, QStringLiteral("referenceId")),
                attributeValue(entry, QStringLiteral("value")));
        }
        configuration->setConfigurableElementValues(childText(instance, QStringLiteral("corvena:uuid")), values);
    }
}

void DesignConfigurationReader::parseViewOverrides(const QDomNode& overridesNode,
    QSharedPointer<DesignConfiguration> configuration) const
{
    // Collected in full before the single setter call, because each call rebuilds the stored
    // overrides. If an id occurs twice, the later view name wins.
    QMap<QString, QString> overrides;
    for (const QDomElement& entry : ItemElements::find(overridesNode, QStringLiteral("corvena:instanceView")))
    {
        overrides.insert(attributeValue(entry, QStringLiteral("id")), attributeValue(entry, QStringLiteral("viewName")));
    }
    configuration->setCorvenaViewOverrides(overrides);
}

QList<QDomNode> DesignConfigurationReader::getNamedChildNodes(const QDomNode& node, const QString& name) const
{
    QList<QDomNode> children;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        // Compares the whole name with its prefix and case. Text and comment nodes carry names
        // such as #text and drop out here.
        if (child.nodeName() == name)
        {
            children.append(child);
        }
    }
    return children;
}
