/*
 * Builds a definition from an XML document tree: comments and processing instructions come from
 * the document node, the rest from the root element. Each step stores what it finds straight into
 * the definition, and a port is put together in full before it joins the port list. Ports are not
 * judged here; duplicate names, or a port with both a wire and a transactional part, are kept for
 * the validator to report.
 */
#include "AbstractionDefinitionReader.h"

#include <docmodel/common/ChildElements.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/definitions/TransactionalAbstractionReader.h>
#include <docmodel/definitions/WireAbstractionReader.h>

#include <QDomElement>

AbstractionDefinitionReader::AbstractionDefinitionReader(QObject* parent):
    DocumentReader(parent)
{
}

QSharedPointer<AbstractionDefinition> AbstractionDefinitionReader::createAbstractionDefinitionFrom(
    const QDomNode& document) const
{
    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    parseTopComments(document, definition);
    parseXMLProcessingInstructions(document, definition);

    // The tag is matched as written, prefix included. A document without such a child gives a null
    // element, in which further lookups find nothing.
    const QDomElement root = document.firstChildElement(QStringLiteral("ipxact:abstractionDefinition"));
    // The scope is a named local so that it lives until the return and spans all the parse calls
    // below; a temporary would end at once.
    const RetentionScope retention(root, definition->getRetainedElements());
    parseNamespaceDeclarations(root, definition);
    parseVLNVElements(root, definition, VLNV::ABSTRACTIONDEFINITION);
    parseBusType(root, definition);
    parseExtends(root, definition);
    parsePorts(root, definition);
    parseDescription(root, definition);
    parseParameters(root, definition);
    parseAssertions(root, definition);
    parseCorvenaAndVendorExtensions(root, definition);
    return definition;
}

void AbstractionDefinitionReader::parseBusType(const QDomElement& root,
    QSharedPointer<AbstractionDefinition> definition) const
{
    definition->setBusType(parseVLNVAttributes(root.firstChildElement(QStringLiteral("ipxact:busType")),
        VLNV::BUSDEFINITION));
}

void AbstractionDefinitionReader::parseExtends(const QDomElement& root,
    QSharedPointer<AbstractionDefinition> definition) const
{
    const QDomElement extendsElement = root.firstChildElement(QStringLiteral("ipxact:extends"));
    // When the element is missing the setter is not called at all, whereas parseBusType passes on
    // even a null element.
    if (!extendsElement.isNull())
    {
        definition->setExtends(parseVLNVAttributes(extendsElement, VLNV::ABSTRACTIONDEFINITION));
    }
}

void AbstractionDefinitionReader::parsePorts(const QDomElement& root,
    QSharedPointer<AbstractionDefinition> definition) const
{
    const QDomElement portsElement = root.firstChildElement(QStringLiteral("ipxact:ports"));
    for (const QDomElement& portElement : ItemElements::find(portsElement, QStringLiteral("ipxact:port")))
    {
        // The list belongs to the definition, so appending here is all it takes to add the port.
        definition->getLogicalPorts()->append(parsePort(portElement));
    }
}

QSharedPointer<PortAbstraction> AbstractionDefinitionReader::parsePort(const QDomElement& portElement) const
{
    const ChildElements children(portElement);
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    const RetentionScope retention(portElement, port->getRetainedElements());
    port->setIsPresent(children.text(QStringLiteral("ipxact:isPresent")));
    port->setLogicalName(children.text(QStringLiteral("ipxact:logicalName")));
    port->setDisplayName(children.text(QStringLiteral("ipxact:displayName")));
    port->setDescription(children.text(QStringLiteral("ipxact:description")));

    // The wire and the transactional part are looked up independently, so a port may end up with
    // one, both or neither.
    const QDomElement wireElement = children.first(QStringLiteral("ipxact:wire"));
    if (!wireElement.isNull())
    {
        WireAbstractionReader wireReader;
        port->setWire(wireReader.createWireAbstractionFrom(wireElement));
    }

    const QDomElement transactionalElement = children.first(QStringLiteral("ipxact:transactional"));
    if (!transactionalElement.isNull())
    {
        TransactionalAbstractionReader transactionalReader;
        port->setTransactional(transactionalReader.createTransactionalAbstractionFrom(transactionalElement));
    }

    readVendorExtensions(children.first(QStringLiteral("ipxact:vendorExtensions")), port);
    return port;
}
