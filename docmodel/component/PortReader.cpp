/*
 * Builds a Port from its XML element, splitting the content between modelled values and retained
 * elements that a writer can put back. createPortFrom drives the work: it picks the constructor by
 * the body found, hands the wire, transactional, array and extension children to their own parse
 * methods, and finishes by retaining the children it does not know. Wire and transactional bodies
 * share one path for type definitions, steered by the entry and attribute names passed in. Lookups
 * go by element name, so the order of children in the document does not affect which value lands
 * where.
 */
#include "PortReader.h"

#include "ComponentXml.h"

#include <docmodel/common/ChildElements.h>
#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/ProtocolReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>


namespace
{
// Names the children that createPortFrom handles itself. The retain step at its end uses this list
// to tell known children from unknown ones, so a child that gains its own parsing must be added
// here too, or it would be both modelled and retained.
const QStringList PORT_CHILDREN = {
    QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"), QStringLiteral("ipxact:description"),
    QStringLiteral("ipxact:isPresent"), QStringLiteral("ipxact:wire"), QStringLiteral("ipxact:transactional"),
    QStringLiteral("ipxact:arrays"), QStringLiteral("ipxact:vendorExtensions")};

// Vectors and drivers are listed although the wire models only one of each: the surplus entries go
// to separate stores on the wire, not to its general retained elements.
const QStringList WIRE_CHILDREN = {
    QStringLiteral("ipxact:direction"), QStringLiteral("ipxact:vectors"), QStringLiteral("ipxact:wireTypeDefs"),
    QStringLiteral("ipxact:drivers")};

const QStringList TRANSACTIONAL_CHILDREN = {
    QStringLiteral("ipxact:initiative"), QStringLiteral("ipxact:kind"), QStringLiteral("ipxact:busWidth"),
    QStringLiteral("ipxact:protocol"), QStringLiteral("ipxact:transTypeDefs"), QStringLiteral("ipxact:connection")};

// Serves wire and transactional entries alike, since both go through parseTypeDefinitions with the
// same three child names.
const QStringList TYPE_DEFINITION_CHILDREN = {
    QStringLiteral("ipxact:typeName"), QStringLiteral("ipxact:typeDefinition"), QStringLiteral("ipxact:viewRef")};

// A flag attribute counts as set when it has a value, unless the value is the XML false.
bool attributeFlag(const QDomElement& element, const QString& attribute)
{
    // A missing attribute reads as an empty string, so the fallback is false. A text that is no
    // XML boolean, such as "yes", is not empty and therefore falls back to true.
    return XmlBoolean::of(element, attribute).toBool(!element.attribute(attribute).isEmpty());
}

// A driver that holds nothing but one default value is what the wire models.
bool isPlainDriver(const QDomElement& driver)
{
    // The wire has room for the value alone, so a driver with an attribute has to be retained
    // whole or that attribute would be lost.
    if (driver.attributes().count() != 0)
        return false;
    const QDomElement first = driver.firstChildElement();
    // An empty driver yields a null first child with an empty tag name and so is not plain. A
    // second child of whatever name also rules the driver out.
    return first.tagName() == QLatin1String("ipxact:defaultValue") && first.nextSiblingElement().isNull();
}
}

PortReader::PortReader(QObject* parent) : CommonItemsReader(parent)
{
}

QSharedPointer<Port> PortReader::createPortFrom(const QDomNode& portNode) const
{
    const ChildElements children(portNode);

    // A port with a body of its own gets no default wire, only to replace it.
    const QDomElement wireElement = children.first(QStringLiteral("ipxact:wire"));
    const QDomElement transactionalElement = children.first(QStringLiteral("ipxact:transactional"));
    // With neither body present the default constructor decides what the port starts with.
    // Otherwise a null wire is passed in, so a port with just a transactional element ends up
    // without a wire.
    const QSharedPointer<Port> port = wireElement.isNull() && transactionalElement.isNull()
        ? QSharedPointer<Port>::create() : QSharedPointer<Port>::create(QSharedPointer<Wire>());
    // Lives until the function returns, so the scope spans all the parsing below.
    const RetentionScope retention(portNode.toElement(), port->getRetainedElements());
    if (!wireElement.isNull())
        port->setWire(createWireFrom(wireElement));

    NameGroupReader nameReader;
    nameReader.parseNameGroup(children, port);

    port->setIsPresent(parseIsPresent(children.first(QStringLiteral("ipxact:isPresent"))));

    if (!transactionalElement.isNull())
        parseTransactional(transactionalElement, port);

    parseArrays(children.first(QStringLiteral("ipxact:arrays")), port);
    parsePortExtensions(children.first(QStringLiteral("ipxact:vendorExtensions")), port);
    port->getRetainedElements().retainUnknownChildren(children, PORT_CHILDREN);
    return port;
}

// Creates and fills the wire but does not attach it; createPortFrom does that with the result.
QSharedPointer<Wire> PortReader::createWireFrom(const QDomElement& wireElement) const
{
    const ChildElements children(wireElement);

    auto wire = QSharedPointer<Wire>::create();
    wire->setAllLogicalDirectionsAllowed(attributeFlag(wireElement, QStringLiteral("allLogicalDirectionsAllowed")));
    // Remembers that a false was spelled out, which the flag alone cannot show. With "false" the
    // flag is false and this is true; with no attribute both are false; with "true" only the flag
    // is set. The writer is given both values.
    wire->setAllLogicalDirectionsAllowedStated(
        XmlBoolean::fromText(wireElement.attribute(QStringLiteral("allLogicalDirectionsAllowed"))).isFalse());
    // IN is handed over as the fallback direction.
    wire->setDirection(DirectionTypes::str2Direction(
        elementWord(children.first(QStringLiteral("ipxact:direction"))), DirectionTypes::IN));

    parseWireVectors(children.first(QStringLiteral("ipxact:vectors")), wire);

    const QDomElement typeDefsElement = children.first(QStringLiteral("ipxact:wireTypeDefs"));
    // Without the element the wire keeps its initial list, whereas an element with no entries
    // replaces that list with an empty one.
    if (!typeDefsElement.isNull())
    {
        wire->setWireTypeDefs(parseWireTypeDefinitions(typeDefsElement, QStringLiteral("ipxact:wireTypeDef"),
                                                       QStringLiteral("constrained")));
    }

    parseWireDefaultValue(children.first(QStringLiteral("ipxact:drivers")), wire);
    wire->getRetainedElements().retainUnknownChildren(children, WIRE_CHILDREN);
    return wire;
}

// Models the first vector and retains the others. With three vectors, the one at index 0 supplies
// the bounds, while 1 and 2 are kept as elements and written back after it.
void PortReader::parseWireVectors(const QDomElement& vectorsElement, QSharedPointer<Wire> wire) const
{
    if (vectorsElement.isNull())
        return;
    const QList<QDomElement> vectors = ItemElements::find(vectorsElement, QStringLiteral("ipxact:vector"));
    const int count = vectors.count();
    // An element without vectors leaves the bounds untouched; at(0) below needs at least one
    // entry.
    if (count == 0)
        return;

    const ChildElements bounds(vectors.at(0));
    wire->setVectorLeftBound(elementText(bounds.first(QStringLiteral("ipxact:left"))));
    wire->setVectorRightBound(elementText(bounds.first(QStringLiteral("ipxact:right"))));

    // Filed under the vector name, the key PortWriter::writeVector asks for once it has written
    // the modelled vector.
    for (int i = 1; i < count; ++i)
        wire->getRetainedVectors().retain(vectors.at(i), QStringLiteral("ipxact:vector"));
}

// Returns a list that is never null, though it may be empty. Wires pass "constrained" as the flag
// attribute and transactional ports pass "exact"; both end up in the same field of the entry.
QSharedPointer<QList<QSharedPointer<WireTypeDef>>> PortReader::parseWireTypeDefinitions(
    const QDomElement& listElement, const QString& entryName, const QString& flagAttribute) const
{
    auto typeDefs = QSharedPointer<QList<QSharedPointer<WireTypeDef>>>::create();
    for (const QDomElement& entry : ItemElements::find(listElement, entryName))
        typeDefs->append(parseTypeDefinitions(entry, flagAttribute));
    return typeDefs;
}

QSharedPointer<WireTypeDef> PortReader::parseTypeDefinitions(const QDomElement& entryElement,
                                                            const QString& flagAttribute) const
{
    // May be null when the entry has no type name. Its attributes then read as empty strings, so
    // the flag and its stated mark both come out false.
    const QDomElement typeNameElement = entryElement.firstChildElement(QStringLiteral("ipxact:typeName"));
    auto entry = QSharedPointer<WireTypeDef>::create(elementText(typeNameElement));
    const RetentionScope retention(entryElement, entry->getRetainedElements());

    entry->setConstrained(attributeFlag(typeNameElement, flagAttribute));
    entry->setUnconstrainedStated(XmlBoolean::fromText(typeNameElement.attribute(flagAttribute)).isFalse());

    // Only the entry's own definitions: those of its type parameters stay in the kept element.
    const QStringList definitions = ComponentXml::childTexts(entryElement, QStringLiteral("ipxact:typeDefinition"));
    // An entry without definitions keeps the list it was created with.
    if (!definitions.isEmpty())
        entry->setTypeDefinitions(definitions);

    parseViewReferences(entryElement, entry);
    entry->getRetainedElements().retainUnknownChildren(entryElement, TYPE_DEFINITION_CHILDREN);
    return entry;
}

void PortReader::parseViewReferences(const QDomElement& entryElement, QSharedPointer<WireTypeDef> entry) const
{
    const QStringList viewRefs = ComponentXml::childTexts(entryElement, QStringLiteral("ipxact:viewRef"));
    if (!viewRefs.isEmpty())
        entry->setViewRefs(viewRefs);
}

// Chooses one driver for the model and sorts the rest around it by key. For the drivers plain,
// attributed, plain, attributed, index 2 becomes the default value, 0 and 1 are retained under the
// empty key, and 3 under the driver name. The writer emits the empty key first, then the modelled
// driver, then the named key, which restores the order.
void PortReader::parseWireDefaultValue(const QDomElement& driversElement, QSharedPointer<Wire> wire) const
{
    if (driversElement.isNull())
        return;

    const QList<QDomElement> drivers = ItemElements::find(driversElement, QStringLiteral("ipxact:driver"));
    // Stays -1 when no driver is plain. No index is below -1, so every driver is then retained
    // under the driver name and the default value is not set.
    int modelled = -1;
    for (int i = 0; i < drivers.count(); ++i)
    {
        // No early exit: a later match has to overwrite an earlier one.
        if (isPlainDriver(drivers.at(i)))
            modelled = i;
    }

    // The last plain driver gives the default value; the others are kept in their place.
    for (int i = 0; i < drivers.count(); ++i)
    {
        const QDomElement& driver = drivers.at(i);
        if (i == modelled)
            wire->setDefaultDriverValue(childText(driver, QStringLiteral("ipxact:defaultValue")));
        else
            wire->getRetainedDrivers().retain(driver, i < modelled ? QString() : QStringLiteral("ipxact:driver"));
    }
}

// Fills a new transactional part and attaches it to the port as the last step. Optional children
// are tested for null first, so an absent one leaves the initial value in place.
void PortReader::parseTransactional(const QDomElement& transactionalElement, QSharedPointer<Port> port) const
{
    auto transactional = QSharedPointer<Transactional>::create();
    transactional->setAllLogicalInitiativesAllowed(
        attributeFlag(transactionalElement, QStringLiteral("allLogicalInitiativesAllowed")));
    // Same scheme as on the wire: set only for a false written out in the document.
    transactional->setAllLogicalInitiativesAllowedStated(
        XmlBoolean::fromText(transactionalElement.attribute(QStringLiteral("allLogicalInitiativesAllowed")))
            .isFalse());
    transactional->setInitiative(childText(transactionalElement, QStringLiteral("ipxact:initiative")));

    const QDomElement kindElement = transactionalElement.firstChildElement(QStringLiteral("ipxact:kind"));
    if (!kindElement.isNull())
        parseTransactionalKind(kindElement, transactional);

    const QDomElement busWidthElement = transactionalElement.firstChildElement(QStringLiteral("ipxact:busWidth"));
    if (!busWidthElement.isNull())
        transactional->setBusWidth(elementText(busWidthElement));

    const QDomElement protocolElement = transactionalElement.firstChildElement(QStringLiteral("ipxact:protocol"));
    if (!protocolElement.isNull())
        parseTransactionalProtocol(protocolElement, transactional);

    const QDomElement typeDefsElement = transactionalElement.firstChildElement(QStringLiteral("ipxact:transTypeDefs"));
    if (!typeDefsElement.isNull())
    {
        // Reuses the wire's type definition path; only the entry name and the flag attribute
        // differ.
        transactional->setTransTypeDefs(parseWireTypeDefinitions(typeDefsElement, QStringLiteral("ipxact:transTypeDef"),
                                                                 QStringLiteral("exact")));
    }

    const QDomElement connectionElement = transactionalElement.firstChildElement(QStringLiteral("ipxact:connection"));
    if (!connectionElement.isNull())
        parseTransactionalConnectionsMinMax(connectionElement, transactional);

    transactional->getRetainedElements().retainUnknownChildren(transactionalElement, TRANSACTIONAL_CHILDREN);
    port->setTransactional(transactional);
}

void PortReader::parseTransactionalKind(const QDomElement& kindElement,
                                        QSharedPointer<Transactional> transactional) const
{
    QString kind = elementText(kindElement);
    // Folds the custom form into one string: the text "custom" with a custom attribute of "stream"
    // gives the kind "stream". Without the attribute the text itself is kept.
    // PortWriter::writeTransactionalKind does the reverse.
    if (kind == QLatin1String("custom") && kindElement.hasAttribute(QStringLiteral("custom")))
        kind = kindElement.attribute(QStringLiteral("custom"));
    transactional->setKind(kind);
}

void PortReader::parseTransactionalProtocol(const QDomElement& protocolElement,
                                            QSharedPointer<Transactional> transactional) const
{
    ProtocolReader protocolReader;
    transactional->setProtocol(protocolReader.createProtocolFrom(protocolElement));
}

// The two limits are independent, so either may be given without the other.
void PortReader::parseTransactionalConnectionsMinMax(const QDomElement& connectionElement,
                                                     QSharedPointer<Transactional> transactional) const
{
    const QDomElement maxElement = connectionElement.firstChildElement(QStringLiteral("ipxact:maxConnections"));
    if (!maxElement.isNull())
        transactional->setMaxConnections(elementText(maxElement));

    const QDomElement minElement = connectionElement.firstChildElement(QStringLiteral("ipxact:minConnections"));
    if (!minElement.isNull())
        transactional->setMinConnections(elementText(minElement));
}

void PortReader::parseArrays(const QDomElement& arraysElement, QSharedPointer<Port> port) const
{
    if (arraysElement.isNull())
        return;
    for (const QDomElement& array : ItemElements::find(arraysElement, QStringLiteral("ipxact:array")))
    {
        const ChildElements bounds(array);
        // Appends to the list the port already owns, which must not be null. Bounds are kept as
        // text, because they may be expressions that are evaluated only in validation.
        port->getArrays()->append(QSharedPointer<Array>::create(
            elementText(bounds.first(QStringLiteral("ipxact:left"))),
            elementText(bounds.first(QStringLiteral("ipxact:right")))));
    }
}

// Picks out the extensions that have a field on the port, then passes the whole element on to the
// common extension reader.
void PortReader::parsePortExtensions(const QDomElement& extensions, QSharedPointer<Port> port) const
{
    if (extensions.isNull())
        return;

    const ChildElements children(extensions);
    // Presence alone switches this on; the content of the element is not looked at.
    if (!children.first(QStringLiteral("corvena:adHocVisible")).isNull())
        port->setAdHocVisible(true);

    const QDomElement position = children.first(QStringLiteral("corvena:position"));
    if (!position.isNull())
        port->setDefaultPos(parsePosition(position));

    const QDomElement tags = children.first(QStringLiteral("corvena:portTags"));
    if (!tags.isNull())
        port->setPortTags(elementText(tags));

    readVendorExtensions(extensions, port);
}

// Reads whole numbers only: x of "40" and y of "-8" give the point (40, -8). A coordinate that is
// missing or is not an integer becomes 0.
QPointF PortReader::parsePosition(const QDomElement& positionElement) const
{
    return QPointF(positionElement.attribute(QStringLiteral("x")).toInt(),
                   positionElement.attribute(QStringLiteral("y")).toInt());
}
