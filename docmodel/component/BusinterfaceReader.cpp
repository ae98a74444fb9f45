/*
 * Builds a BusInterface model from one bus interface DOM element. The public method creates the
 * object and hands it through a run of parse methods, which fill it in place and build nested
 * objects such as abstraction types, port maps and the data of the interface mode. Many setters
 * are called only when their element is present, which otherwise leaves the constructor's values
 * standing. Content without a field in the model goes into retained-element stores, and lists of
 * known names decide which children count as unknown.
 */
#include "BusinterfaceReader.h"

#include "AbstractionType.h"
#include "MasterInterface.h"
#include "MirroredSlaveInterface.h"
#include "PortMap.h"
#include "SlaveInterface.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomNamedNodeMap>

namespace
{
// Used for names and groups, where stray white space must not become part of an identifier.
// Expressions such as range bounds and isPresent skip this step and go through childText or
// elementText alone.
QString normalisedChildText(const QDomNode& node, const QString& childName)
{
    return XmlUtils::removeWhiteSpace(childText(node, childName));
}

// The port map's invert, of no type in the schema: the word true and the digit 1 are true.
bool booleanFrom(const QString& text)
{
    // Both comparisons are exact and case-sensitive, so "TRUE" and an empty string come out as
    // false.
    return text == QLatin1String("true") || text == QLatin1String("1");
}

// Children of the bus interface that count as known when the unknown ones are retained. The list
// has to stay in step with the parse methods: an element that gains its own parsing belongs here
// too, or it would be both parsed and retained as unknown. The names carry the ipxact prefix
// because the lookups in this reader use the prefixed tag names as well.
const QStringList KNOWN_CHILDREN = {
    QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"), QStringLiteral("ipxact:description"),
    QStringLiteral("ipxact:isPresent"), QStringLiteral("ipxact:busType"), QStringLiteral("ipxact:abstractionTypes"),
    QStringLiteral("ipxact:master"), QStringLiteral("ipxact:slave"), QStringLiteral("ipxact:system"),
    QStringLiteral("ipxact:mirroredMaster"), QStringLiteral("ipxact:mirroredSlave"),
    QStringLiteral("ipxact:mirroredSystem"), QStringLiteral("ipxact:monitor"),
    QStringLiteral("ipxact:connectionRequired"), QStringLiteral("ipxact:bitsInLau"),
    QStringLiteral("ipxact:bitSteering"), QStringLiteral("ipxact:endianness"), QStringLiteral("ipxact:parameters"),
    QStringLiteral("ipxact:vendorExtensions")
};
}

BusinterfaceReader::BusinterfaceReader(QObject* parent) : CommonItemsReader(parent)
{
}

BusinterfaceReader::~BusinterfaceReader() = default;

// Returns a new object on each call, never a null pointer, even when the node has few or none of
// the expected children.
QSharedPointer<BusInterface> BusinterfaceReader::createbusinterfaceFrom(const QDomNode& busInterfaceNode) const
{
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    const QDomElement busInterfaceElement = busInterfaceNode.toElement();
    // As a named local this lives until the method returns and so spans the parse calls below; an
    // unnamed temporary would end at its own semicolon. The model is declared before it and is
    // therefore destroyed after it, which keeps the referenced store alive for the whole scope.
    // The nested readers follow the same order: object first, then retention, then children.
    const RetentionScope retention(busInterfaceElement, busInterface->getRetainedElements());

    busInterface->setAttributes(XmlUtils::parseAttributes(busInterfaceNode));
    parseNameGroup(busInterfaceNode, busInterface);
    parseIsPresent(busInterfaceNode, busInterface);
    parseBusType(busInterfaceNode, busInterface);
    // The container is looked up here and may be null; the parse method receives it without a
    // check.
    parseAbstractionTypes(busInterfaceNode.firstChildElement(QStringLiteral("ipxact:abstractionTypes")),
                          busInterface);
    parseInterfaceMode(busInterfaceElement, busInterface);
    parseConnectionRequired(busInterfaceElement, busInterface);
    parseBitsInLau(busInterfaceElement, busInterface);
    parseBitSteering(busInterfaceElement, busInterface);
    parseEndianness(busInterfaceElement, busInterface);
    parseParameters(busInterfaceNode, busInterface);
    readBusInterfaceExtensions(busInterfaceNode, busInterface);
    // Works from names alone: a child listed in KNOWN_CHILDREN is not unknown, whether or not its
    // parse method found a usable value in it.
    busInterface->getRetainedElements().retainUnknownChildren(busInterfaceNode, KNOWN_CHILDREN);
    return busInterface;
}

void BusinterfaceReader::parseNameGroup(const QDomNode& busInterfaceNode,
                                        QSharedPointer<BusInterface> busInterface) const
{
    NameGroupReader nameReader;
    nameReader.parseNameGroup(busInterfaceNode, busInterface);
}

void BusinterfaceReader::parseIsPresent(const QDomNode& busInterfaceNode,
                                        QSharedPointer<BusInterface> busInterface) const
{
    const QString isPresent = childText(busInterfaceNode, QStringLiteral("ipxact:isPresent"));
    // An empty element is treated like a missing one, and the setter is not called. Port maps
    // differ: they test for the element itself, so an empty isPresent is still set there.
    if (!isPresent.isEmpty()) {
        busInterface->setIsPresent(isPresent);
    }
}

void BusinterfaceReader::parseBusType(const QDomNode& busInterfaceNode, QSharedPointer<BusInterface> busInterface) const
{
    const QDomElement busTypeElement = busInterfaceNode.firstChildElement(QStringLiteral("ipxact:busType"));
    // The kind of document referred to is supplied by this call as a bus definition; the
    // abstraction reference passes its own kind in the same way. The setter takes the reference
    // object, not the shared pointer.
    QSharedPointer<ConfigurableVLNVReference> busType =
        parseConfigurableVLNVReference(busTypeElement, VLNV::BUSDEFINITION);
    busInterface->setBusType(*busType);
}

void BusinterfaceReader::parseAbstractionTypes(const QDomElement& abstractionTypesElement,
                                               QSharedPointer<BusInterface> busInterface) const
{
    const QString itemName = QStringLiteral("ipxact:abstractionType");
    for (const QDomElement& element : ItemElements::find(abstractionTypesElement, itemName)) {
        busInterface->getAbstractionTypes()->append(readAbstractionType(element));
    }
}

// Builds one abstraction type with its view reference, abstraction reference and port maps. The
// caller appends the result, so nothing is added to the bus interface here.
QSharedPointer<AbstractionType> BusinterfaceReader::readAbstractionType(const QDomElement& abstractionTypeElement) const
{
    QSharedPointer<AbstractionType> abstractionType(new AbstractionType());
    const RetentionScope retention(abstractionTypeElement, abstractionType->getRetainedElements());

    const QString viewRefName = QStringLiteral("ipxact:viewRef");
    QDomElement viewRefElement = abstractionTypeElement.firstChildElement(viewRefName);
    if (!viewRefElement.isNull()) {
        abstractionType->setViewRef(XmlUtils::removeWhiteSpace(elementText(viewRefElement)));
        // The model holds one view reference; further ones are kept as they were read.
        for (QDomElement further = viewRefElement.nextSiblingElement(viewRefName); !further.isNull();
             further = further.nextSiblingElement(viewRefName)) {
            // With view references a, b and c, a has been set above, and b and c arrive here. The
            // list at the end of this method names viewRef as known, so the further ones would not
            // count as unknown there and have to be retained explicitly. Searching siblings by
            // name skips other elements that stand between them.
            abstractionType->getRetainedElements().retain(further, viewRefName);
        }
    }

    // Set without a presence test: if abstractionRef is missing, the helper receives a null
    // element and its result is stored all the same.
    abstractionType->setAbstractionRef(parseConfigurableVLNVReference(
        abstractionTypeElement.firstChildElement(QStringLiteral("ipxact:abstractionRef")),
        VLNV::ABSTRACTIONDEFINITION));

    const QDomElement portMapsElement = abstractionTypeElement.firstChildElement(QStringLiteral("ipxact:portMaps"));
    if (!portMapsElement.isNull()) {
        readPortMaps(portMapsElement, abstractionType);
    }

    // These names are the children handled above. A child that gets its own parsing in this method
    // must be added, or it would be retained as unknown as well.
    abstractionType->getRetainedElements().retainUnknownChildren(abstractionTypeElement,
        { viewRefName, QStringLiteral("ipxact:abstractionRef"), QStringLiteral("ipxact:portMaps") });
    return abstractionType;
}

void BusinterfaceReader::readPortMaps(const QDomElement& portMapsElement,
                                      QSharedPointer<AbstractionType> abstractionType) const
{
    for (const QDomElement& element : ItemElements::find(portMapsElement, QStringLiteral("ipxact:portMap"))) {
        abstractionType->getPortMaps()->append(readPortMap(element));
    }
}

// Builds one port map from an attribute and its child elements. Physical port and tie-off are
// tested independently, so if both are present, both are stored.
QSharedPointer<PortMap> BusinterfaceReader::readPortMap(const QDomElement& portMapElement) const
{
    QSharedPointer<PortMap> portMap(new PortMap());
    const RetentionScope retention(portMapElement, portMap->getRetainedElements());

    // The test separates "not given" from "false". For invert="1" the setter gets true and for
    // invert="false" it gets false; without the attribute it is not called and the constructor's
    // value stays.
    if (portMapElement.hasAttribute(QStringLiteral("invert"))) {
        portMap->setInvert(booleanFrom(portMapElement.attribute(QStringLiteral("invert"))));
    }

    const QDomElement isPresentElement = portMapElement.firstChildElement(QStringLiteral("ipxact:isPresent"));
    if (!isPresentElement.isNull()) {
        portMap->setIsPresent(elementText(isPresentElement));
    }

    // Called without a null check, unlike the physical port below, because the logical port is
    // created in either case.
    readLogicalPort(portMapElement.firstChildElement(QStringLiteral("ipxact:logicalPort")), portMap);

    const QDomElement physicalPortElement = portMapElement.firstChildElement(QStringLiteral("ipxact:physicalPort"));
    if (!physicalPortElement.isNull()) {
        readPhysicalPort(physicalPortElement, portMap);
    }

    const QDomElement tieOffElement = portMapElement.firstChildElement(QStringLiteral("ipxact:logicalTieOff"));
    if (!tieOffElement.isNull()) {
        portMap->setLogicalTieOff(elementText(tieOffElement));
    }

    const QDomElement informativeElement = portMapElement.firstChildElement(QStringLiteral("ipxact:isInformative"));
    if (!informativeElement.isNull()) {
        // The false passed to toBool matters only once the element exists. When the element is
        // absent, the setter is skipped altogether.
        portMap->setIsInformative(XmlBoolean::of(informativeElement).toBool(false));
    }
    return portMap;
}

// A port map always gets a logical port, with an empty name when the element is missing.
void BusinterfaceReader::readLogicalPort(const QDomElement& logicalPortElement, QSharedPointer<PortMap> portMap) const
{
    QSharedPointer<PortMap::LogicalPort> logicalPort(
        new PortMap::LogicalPort(normalisedChildText(logicalPortElement, QStringLiteral("ipxact:name"))));

    // The range is optional; without the element, the field stays as the LogicalPort constructor
    // left it. The bounds are handed over as text, so a left bound such as WIDTH-1 is not
    // evaluated here.
    const QDomElement rangeElement = logicalPortElement.firstChildElement(QStringLiteral("ipxact:range"));
    if (!rangeElement.isNull()) {
        logicalPort->range = QSharedPointer<Range>(new Range(childText(rangeElement, QStringLiteral("ipxact:left")),
                                                             childText(rangeElement, QStringLiteral("ipxact:right"))));
    }
    portMap->setLogicalPort(logicalPort);
}

// Runs only when the element exists, so a port map without a physical port keeps what its
// constructor set. The part select is built completely before it is attached to the port.
void BusinterfaceReader::readPhysicalPort(const QDomElement& physicalPortElement, QSharedPointer<PortMap> portMap) const
{
    QSharedPointer<PortMap::PhysicalPort> physicalPort(
        new PortMap::PhysicalPort(normalisedChildText(physicalPortElement, QStringLiteral("ipxact:name"))));

    const QDomElement partSelectElement = physicalPortElement.firstChildElement(QStringLiteral("ipxact:partSelect"));
    if (!partSelectElement.isNull()) {
        // The range is looked up without a check, so a part select holding just indices still gets
        // a PartSelect object, with bounds taken from a null element.
        const QDomElement rangeElement = partSelectElement.firstChildElement(QStringLiteral("ipxact:range"));
        QSharedPointer<PartSelect> partSelect(new PartSelect(childText(rangeElement, QStringLiteral("ipxact:left")),
                                                             childText(rangeElement, QStringLiteral("ipxact:right"))));

        const QDomElement indicesElement = partSelectElement.firstChildElement(QStringLiteral("ipxact:indices"));
        for (const QDomElement& index : ItemElements::find(indicesElement, QStringLiteral("ipxact:index"))) {
            // One entry is added per index element, as text. For indices 2 and 0 with a range from
            // 7 to 0, the part select has the bounds "7" and "0" and the index list "2", "0".
            partSelect->getIndices()->append(elementText(index));
        }
        physicalPort->partSelect = partSelect;
    }
    portMap->setPhysicalPort(physicalPort);
}

// The first mode element in this fixed order decides, wherever the others stand.
void BusinterfaceReader::parseInterfaceMode(const QDomElement& busInterfaceElement,
                                            QSharedPointer<BusInterface> busInterface) const
{
    // Each branch before the last returns once it has matched, so at most one mode and its data
    // are set. If ipxact:monitor is written first and ipxact:slave after it, the slave test
    // matches and the monitor test is not reached.
    QDomElement modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:master"));
    if (!modeElement.isNull()) {
        QSharedPointer<MasterInterface> master(new MasterInterface());
        readMasterInterface(modeElement, master);
        busInterface->setInterfaceMode(General::MASTER);
        busInterface->setMaster(master);
        return;
    }

    modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:slave"));
    if (!modeElement.isNull()) {
        QSharedPointer<SlaveInterface> slave(new SlaveInterface());
        readSlaveInterface(modeElement, slave);
        busInterface->setInterfaceMode(General::SLAVE);
        busInterface->setSlave(slave);
        return;
    }

    modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:system"));
    if (!modeElement.isNull()) {
        busInterface->setInterfaceMode(General::SYSTEM);
        // System and mirrored system put their group into the same field, so the interface mode is
        // what tells the two apart.
        busInterface->setSystem(childText(modeElement, QStringLiteral("ipxact:group")));
        return;
    }

    modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:mirroredMaster"));
    if (!modeElement.isNull()) {
        // Nothing is read from inside this element: the mode is recorded and no MasterInterface is
        // created.
        busInterface->setInterfaceMode(General::MIRROREDMASTER);
        return;
    }

    modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:mirroredSlave"));
    if (!modeElement.isNull()) {
        QSharedPointer<MirroredSlaveInterface> mirroredSlave(new MirroredSlaveInterface());
        parseMirroredSlaveInterface(modeElement, mirroredSlave);
        busInterface->setInterfaceMode(General::MIRROREDSLAVE);
        busInterface->setMirroredSlave(mirroredSlave);
        return;
    }

    modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:mirroredSystem"));
    if (!modeElement.isNull()) {
        busInterface->setInterfaceMode(General::MIRROREDSYSTEM);
        busInterface->setSystem(childText(modeElement, QStringLiteral("ipxact:group")));
        return;
    }

    // This is the last test. If it fails too, no mode has been set and the model keeps the one it
    // was constructed with.
    modeElement = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:monitor"));
    if (!modeElement.isNull()) {
        QSharedPointer<BusInterface::MonitorInterface> monitor(new BusInterface::MonitorInterface());
        parseMonitorInterface(modeElement, monitor);
        busInterface->setInterfaceMode(General::MONITOR);
        busInterface->setMonitor(monitor);
    }
}

// Fills the object that the caller has created. The optional isPresent and baseAddress are
// children of addressSpaceRef, not of the master element, so without that reference there is
// nothing further to read. The caller still stores the master and its mode after the early return.
void BusinterfaceReader::readMasterInterface(const QDomElement& masterElement,
                                             QSharedPointer<MasterInterface> master) const
{
    const QDomElement referenceElement = masterElement.firstChildElement(QStringLiteral("ipxact:addressSpaceRef"));
    if (referenceElement.isNull()) {
        return;
    }

    // The standard names the attribute without prefix; the prefixed form is accepted too.
    QString reference = referenceElement.attribute(QStringLiteral("addressSpaceRef"));
    // Tests for the attribute's presence, not for empty text: an unprefixed attribute that is
    // present but empty still wins over the prefixed one.
    if (!referenceElement.hasAttribute(QStringLiteral("addressSpaceRef"))) {
        reference = referenceElement.attribute(QStringLiteral("ipxact:addressSpaceRef"));
    }
    master->setAddressSpaceRef(XmlUtils::removeWhiteSpace(reference));

    const QDomElement isPresentElement = referenceElement.firstChildElement(QStringLiteral("ipxact:isPresent"));
    if (!isPresentElement.isNull()) {
        master->setIsPresent(elementText(isPresentElement));
    }

    const QDomElement baseElement = referenceElement.firstChildElement(QStringLiteral("ipxact:baseAddress"));
    if (!baseElement.isNull()) {
        master->setBaseAddress(elementText(baseElement));
        // The attributes of baseAddress are stored next to its text, since the text alone would
        // lose them.
        master->setBaseAttributes(XmlUtils::parseAttributes(baseElement));
    }
}

void BusinterfaceReader::readSlaveInterface(const QDomElement& slaveElement, QSharedPointer<SlaveInterface> slave) const
{
    const QDomElement memoryMapElement = slaveElement.firstChildElement(QStringLiteral("ipxact:memoryMapRef"));
    // No presence check is needed for the lookup: attribute() on a null element returns an empty
    // string, which is what a slave without a memory map reference passes on.
    slave->setMemoryMapRef(XmlUtils::removeWhiteSpace(memoryMapElement.attribute(QStringLiteral("memoryMapRef"))));

    const QString bridgeName = QStringLiteral("ipxact:transparentBridge");
    // Bridges and file set groups stand directly under the slave element with no container around
    // them, so the search starts at the slave itself.
    for (const QDomElement& bridgeElement : ItemElements::find(slaveElement, bridgeName)) {
        QSharedPointer<SlaveInterface::Bridge> bridge(new SlaveInterface::Bridge());
        // Declared inside the loop, so each bridge has its own retention, which ends with that
        // iteration. The file set groups below and the remap addresses of a mirrored slave work
        // the same way.
        const RetentionScope retention(bridgeElement, bridge->retained);
        bridge->masterRef = XmlUtils::removeWhiteSpace(bridgeElement.attribute(QStringLiteral("masterRef")));
        bridge->isPresent = childText(bridgeElement, QStringLiteral("ipxact:isPresent"));
        slave->getBridges()->append(bridge);
    }

    for (const QDomElement& groupElement : ItemElements::find(slaveElement, QStringLiteral("ipxact:fileSetRefGroup"))) {
        QSharedPointer<SlaveInterface::FileSetRefGroup> group(new SlaveInterface::FileSetRefGroup());
        const RetentionScope retention(groupElement, group->retained);
        group->group = normalisedChildText(groupElement, QStringLiteral("ipxact:group"));
        for (const QDomElement& reference : ItemElements::find(groupElement, QStringLiteral("ipxact:fileSetRef"))) {
            // The names are gathered in one list per group: a group with the file set references
            // rtl and sim becomes one FileSetRefGroup with two entries, not two groups.
            group->fileSetRefs.append(childText(reference, QStringLiteral("ipxact:localName")));
        }
        slave->getFileSetRefGroup()->append(group);
    }
}

void BusinterfaceReader::parseMirroredSlaveInterface(const QDomElement& mirroredSlaveElement,
                                                     QSharedPointer<MirroredSlaveInterface> mirroredSlave) const
{
    const QDomElement baseAddresses = mirroredSlaveElement.firstChildElement(QStringLiteral("ipxact:baseAddresses"));
    // Both the remap addresses and the range lie inside baseAddresses, so without it the object
    // stays as created. The caller sets the mirrored slave mode regardless.
    if (baseAddresses.isNull()) {
        return;
    }

    for (const QDomElement& element : ItemElements::find(baseAddresses, QStringLiteral("ipxact:remapAddress"))) {
        QSharedPointer<MirroredSlaveInterface::RemapAddress> remapAddress(
            new MirroredSlaveInterface::RemapAddress(elementText(element)));
        const RetentionScope retention(element, remapAddress->retained);
        QMap<QString, QString> attributes = XmlUtils::parseAttributes(element);
        // take() returns the value and also removes it from the map, so it must run before the
        // remaining attributes are stored. From state="boot" and id="r1", state becomes "boot" and
        // remapAttributes holds just id; a plain lookup would leave the state in both places. If
        // the attribute is missing, take() gives an empty string.
        remapAddress->state = attributes.take(QStringLiteral("state"));
        remapAddress->remapAttributes = attributes;
        mirroredSlave->getRemapAddresses()->append(remapAddress);
    }
    // One range is stored for the mirrored slave as a whole, not one per remap address, which is
    // why this stands after the loop.
    mirroredSlave->setRange(childText(baseAddresses, QStringLiteral("ipxact:range")));
}

void BusinterfaceReader::parseMonitorInterface(const QDomElement& monitorElement,
                                               QSharedPointer<BusInterface::MonitorInterface> monitor) const
{
    const QString mode = XmlUtils::removeWhiteSpace(monitorElement.attribute(QStringLiteral("interfaceMode")));
    // This is the mode named in the monitor's attribute, kept apart from the bus interface's own
    // mode, which the caller sets to MONITOR.
    monitor->interfaceMode = General::str2Interfacemode(mode, General::MONITOR);
    monitor->group = childText(monitorElement, QStringLiteral("ipxact:group"));
}

void BusinterfaceReader::parseConnectionRequired(const QDomElement& busInterfaceElement,
                                                 QSharedPointer<BusInterface> busInterface) const
{
    const QDomElement element = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:connectionRequired"));
    if (!element.isNull()) {
        busInterface->setConnectionRequired(XmlBoolean::of(element).toBool(false));
    }
}

void BusinterfaceReader::parseBitsInLau(const QDomElement& busInterfaceElement,
                                        QSharedPointer<BusInterface> busInterface) const
{
    const QDomElement element = busInterfaceElement.firstChildElement(QStringLiteral("ipxact:bitsInLau"));
    // The presence of the element decides, not its content, so an empty bitsInLau still reaches
    // the setter. The value stays text and is not converted to a number.
    if (!element.isNull()) {
        busInterface->setBitsInLau(elementText(element));
    }
}

// Sorts the element's text into on, off, or something else that is neither. The first two become
// enum values, other non-blank text keeps the whole element, and blank text sets no value.
void BusinterfaceReader::parseBitSteering(const QDomElement& busInterfaceElement,
                                          QSharedPointer<BusInterface> busInterface) const
{
    const QString elementName = QStringLiteral("ipxact:bitSteering");
    const QDomElement element = busInterfaceElement.firstChildElement(elementName);
    if (element.isNull()) {
        return;
    }

    // Stored before the text is examined, so the attributes are kept in each of the cases below.
    busInterface->setBitSteeringAttributes(XmlUtils::parseAttributes(element));
    const QString value = elementText(element);
    if (value == QLatin1String("on")) {
        busInterface->setBitSteering(BusInterface::BITSTEERING_ON);
    } else if (value == QLatin1String("off")) {
        busInterface->setBitSteering(BusInterface::BITSTEERING_OFF);
    } else if (!value.trimmed().isEmpty()) {
        // A bit steering expression has no field of its own: it is written back as read.
        busInterface->getRetainedBitSteering().retain(element, elementName);
    }
}

void BusinterfaceReader::parseEndianness(const QDomElement& busInterfaceElement,
                                         QSharedPointer<BusInterface> busInterface) const
{
    // The comparison is case-sensitive. Text other than "little" or "big" calls no setter, so the
    // endianness stays as constructed.
    const QString value = childText(busInterfaceElement, QStringLiteral("ipxact:endianness"));
    if (value == QLatin1String("little")) {
        busInterface->setEndianness(BusInterface::LITTLE);
    } else if (value == QLatin1String("big")) {
        busInterface->setEndianness(BusInterface::BIG);
    }
}

void BusinterfaceReader::parseParameters(const QDomNode& busInterfaceNode,
                                         QSharedPointer<BusInterface> busInterface) const
{
    // Adds the entries of the freshly parsed list to the interface's existing list. The list
    // object itself is not replaced, so a pointer to it obtained earlier sees the new entries.
    busInterface->getParameters()->append(*parseAndCreateParameters(busInterfaceNode));
}

// The position goes first, then the extensions of other tools; other own extensions are dropped.
void BusinterfaceReader::readBusInterfaceExtensions(const QDomNode& busInterfaceNode,
                                                    QSharedPointer<BusInterface> busInterface) const
{
    const QDomElement extensions = busInterfaceNode.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    // If vendorExtensions is missing, this search runs on a null element and gives a null element
    // again, so the one check below covers both a missing container and a missing position.
    const QDomElement position = extensions.firstChildElement(QStringLiteral("corvena:position"));
    if (!position.isNull()) {
        busInterface->setDefaultPos(XmlUtils::parsePoint(position));
    }
    // Receives the bus interface node, not the extensions element found above, and runs whether or
    // not a position was given.
    parseVendorExtensions(busInterfaceNode, busInterface);
}
