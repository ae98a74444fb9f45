/*
 * Turns a bus interface object into an ipxact:busInterface element, written straight into the
 * caller's XML stream. One entry point fixes the order of the children and hands each part to a
 * helper; the helpers go on down into abstraction types, port maps and the record of the current
 * interface mode. The methods are const and share only the stream, so a helper must close each
 * element it opens, or later parts end up nested inside it. Between the parts, the elements
 * retained by the object are written, keyed by the name of the element they belong with.
 */
#include "BusInterfaceWriter.h"

#include "AbstractionType.h"
#include "MasterInterface.h"
#include "MirroredSlaveInterface.h"
#include "SlaveInterface.h"

#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/XmlUtils.h>

namespace
{
// Names of the elements that can describe an interface mode. An interface has one mode at a time,
// so at most one of them is written by writeInterfaceMode, but retained content may be filed under
// another.
const QStringList MODE_ELEMENTS = {
    QStringLiteral("ipxact:master"), QStringLiteral("ipxact:slave"), QStringLiteral("ipxact:system"),
    QStringLiteral("ipxact:mirroredMaster"), QStringLiteral("ipxact:mirroredSlave"),
    QStringLiteral("ipxact:mirroredSystem"), QStringLiteral("ipxact:monitor")
};

// Bounds are written as the text they are held in, without evaluation, so an expression survives
// unchanged. Left 7 and right 0 give a range element with left 7 followed by right 0.
void writeRange(QXmlStreamWriter& writer, const QString& left, const QString& right)
{
    writer.writeStartElement(QStringLiteral("ipxact:range"));
    writer.writeTextElement(QStringLiteral("ipxact:left"), left);
    writer.writeTextElement(QStringLiteral("ipxact:right"), right);
    writer.writeEndElement();
}

// The text of the flag decides, not its truth value: the text false is still written, and only an
// empty text leaves the element out.
void writeFlag(QXmlStreamWriter& writer, const QString& elementName, const BooleanValue& flag)
{
    if (!flag.toString().isEmpty()) {
        writer.writeTextElement(elementName, flag.toString());
    }
}
}

BusInterfaceWriter::BusInterfaceWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

BusInterfaceWriter::~BusInterfaceWriter() = default;

// The interface must not be null, as it is used at once. The IP-XACT schema defines these children
// as a sequence, so moving a call changes the document's validity and not just its looks. A
// retained write follows each part under that part's name, and it runs even when the part itself
// wrote nothing, so content kept beside an absent element is not lost.
void BusInterfaceWriter::writebusinterface(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    const RetainedElements& retained = busInterface->getRetainedElements();

    writer.writeStartElement(QStringLiteral("ipxact:busInterface"));
    // Attributes can be added only while the start tag is open, so this has to come before any
    // child element or text.
    XmlUtils::writeAttributes(writer, busInterface->getAttributes());
    retained.attachTo(writer);
    retained.write(writer, QString());
    writeNameGroup(writer, busInterface);
    writeIsPresent(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:isPresent"));
    writeBusType(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:busType"));
    writeAbstractionTypes(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:abstractionTypes"));
    writeInterfaceMode(writer, busInterface);
    // Each mode name is tried, not just the current one, because retained content may be filed
    // under an element that the present mode does not write.
    for (const QString& modeElement : MODE_ELEMENTS) {
        retained.write(writer, modeElement);
    }
    writeConnectionRequired(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:connectionRequired"));
    writeBitsInLau(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:bitsInLau"));
    writeBitSteering(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:bitSteering"));
    writeEndianness(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:endianness"));
    writeParameters(writer, busInterface->getParameters());
    retained.write(writer, QStringLiteral("ipxact:parameters"));
    writeVendorExtensions(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));
    writer.writeEndElement();
}

// NameGroupWriter writes the whole group in one call, so what is retained for its three elements
// can only follow the group as a unit, in the order name, displayName, description.
void BusInterfaceWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    const RetainedElements& retained = busInterface->getRetainedElements();
    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, busInterface);
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:displayName"));
    retained.write(writer, QStringLiteral("ipxact:description"));
}

void BusInterfaceWriter::writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    // The qualified call selects the base class version, which takes the expression text; this
    // class has a function of the same name that takes the interface.
    CommonItemsWriter::writeIsPresent(writer, busInterface->getIsPresent());
}

// Written unconditionally, unlike most of the other parts, so a bus type that was never set still
// yields the element. The attributes must precede the configurable values, which are content of
// the element.
void BusInterfaceWriter::writeBusType(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    const ConfigurableVLNVReference busType = busInterface->getBusType();
    writer.writeStartElement(QStringLiteral("ipxact:busType"));
    writeVLNVAttributes(writer, busType);
    writeConfigurableElementValues(writer, busType);
    writer.writeEndElement();
}

void BusInterfaceWriter::writeAbstractionTypes(QXmlStreamWriter& writer,
                                               QSharedPointer<BusInterface> busInterface) const
{
    QSharedPointer<QList<QSharedPointer<AbstractionType> > > abstractionTypes = busInterface->getAbstractionTypes();
    // Without this return an interface that has no abstraction types would get an empty container
    // element. The list pointer itself is used unchecked and must not be null.
    if (abstractionTypes->isEmpty()) {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:abstractionTypes"));
    for (const QSharedPointer<AbstractionType>& abstractionType : *abstractionTypes) {
        // Null entries are passed over, so one of them does not end the loop or leave a blank
        // element.
        if (abstractionType) {
            writeAbstractionType(writer, abstractionType);
        }
    }
    writer.writeEndElement();
}

// Writes the view reference, the abstraction reference and the port maps in that order, each
// followed by the retained content filed under its name.
void BusInterfaceWriter::writeAbstractionType(QXmlStreamWriter& writer,
                                              QSharedPointer<AbstractionType> abstractionType) const
{
    const RetainedElements& retained = abstractionType->getRetainedElements();

    writer.writeStartElement(QStringLiteral("ipxact:abstractionType"));
    retained.attachTo(writer);
    retained.write(writer, QString());
    if (!abstractionType->getViewRef().isEmpty()) {
        writer.writeTextElement(QStringLiteral("ipxact:viewRef"), abstractionType->getViewRef());
    }
    retained.write(writer, QStringLiteral("ipxact:viewRef"));

    // The reference is required; one that was never set is written empty.
    writer.writeStartElement(QStringLiteral("ipxact:abstractionRef"));
    QSharedPointer<ConfigurableVLNVReference> abstractionRef = abstractionType->getAbstractionRef();
    // Both branches are made plain VLNV values because the conditional operator needs a common
    // type. The configurable values are not part of that value, so they are written separately and
    // only when a reference exists.
    writeVLNVAttributes(writer, abstractionRef ? VLNV(*abstractionRef) : VLNV());
    if (abstractionRef) {
        writeConfigurableElementValues(writer, *abstractionRef);
    }
    writer.writeEndElement();
    retained.write(writer, QStringLiteral("ipxact:abstractionRef"));

    writePortMaps(writer, abstractionType);
    retained.write(writer, QStringLiteral("ipxact:portMaps"));
    writer.writeEndElement();
}

// Follows the same pattern as the abstraction types: no container for an empty list, and null
// entries skipped.
void BusInterfaceWriter::writePortMaps(QXmlStreamWriter& writer, QSharedPointer<AbstractionType> abstractionType) const
{
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps = abstractionType->getPortMaps();
    if (portMaps->isEmpty()) {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:portMaps"));
    for (const QSharedPointer<PortMap>& portMap : *portMaps) {
        if (portMap) {
            writePortMap(writer, portMap);
        }
    }
    writer.writeEndElement();
}

// Writes the optional parts in a fixed order: presence, logical port, physical port, tie-off,
// informative flag. Each is tested by itself, so a map with just a logical port and a tie-off
// gives those two children.
void BusInterfaceWriter::writePortMap(QXmlStreamWriter& writer, QSharedPointer<PortMap> portMap) const
{
    writer.writeStartElement(QStringLiteral("ipxact:portMap"));
    // The invert setting is an attribute, so it must be written before the first child; writeFlag
    // cannot serve here because it writes elements.
    if (!portMap->getInvert().toString().isEmpty()) {
        writer.writeAttribute(QStringLiteral("invert"), portMap->getInvert().toString());
    }
    portMap->getRetainedElements().attachTo(writer);
    CommonItemsWriter::writeIsPresent(writer, portMap->getIsPresent());
    if (portMap->getLogicalPort()) {
        writeLogicalPort(writer, portMap->getLogicalPort());
    }
    if (portMap->getPhysicalPort()) {
        writePhysicalPort(writer, portMap->getPhysicalPort());
    }
    if (!portMap->getLogicalTieOff().isEmpty()) {
        writer.writeTextElement(QStringLiteral("ipxact:logicalTieOff"), portMap->getLogicalTieOff());
    }
    writeFlag(writer, QStringLiteral("ipxact:isInformative"), portMap->getIsInformative());
    writer.writeEndElement();
}

void BusInterfaceWriter::writeLogicalPort(QXmlStreamWriter& writer,
                                          QSharedPointer<PortMap::LogicalPort> logicalPort) const
{
    writer.writeStartElement(QStringLiteral("ipxact:logicalPort"));
    writer.writeTextElement(QStringLiteral("ipxact:name"), logicalPort->name);
    // No range means that the map names the logical port as a whole, so the element then holds
    // just the name.
    if (logicalPort->range) {
        writeRange(writer, logicalPort->range->getLeft(), logicalPort->range->getRight());
    }
    writer.writeEndElement();
}

// A port without a part select is written by name alone, which refers to the whole port.
void BusInterfaceWriter::writePhysicalPort(QXmlStreamWriter& writer,
                                           QSharedPointer<PortMap::PhysicalPort> physicalPort) const
{
    writer.writeStartElement(QStringLiteral("ipxact:physicalPort"));
    writer.writeTextElement(QStringLiteral("ipxact:name"), physicalPort->name);

    QSharedPointer<PartSelect> partSelect = physicalPort->partSelect;
    if (partSelect) {
        // The standard puts the indices first; with indices the range is optional.
        writer.writeStartElement(QStringLiteral("ipxact:partSelect"));
        // An empty indices element is avoided by testing first; the indices pointer itself must
        // not be null.
        const bool hasIndices = !partSelect->getIndices()->isEmpty();
        if (hasIndices) {
            writer.writeStartElement(QStringLiteral("ipxact:indices"));
            for (const QString& index : *partSelect->getIndices()) {
                writer.writeTextElement(QStringLiteral("ipxact:index"), index);
            }
            writer.writeEndElement();
        }
        // Index 2 with empty bounds gives indices only; index 2 with bounds 7 and 0 gives both;
        // without indices the range is written even if its bounds are empty, so the part select is
        // never left without content. One filled bound is enough to bring in the range.
        if (!hasIndices || !partSelect->getLeftRange().isEmpty() || !partSelect->getRightRange().isEmpty()) {
            writeRange(writer, partSelect->getLeftRange(), partSelect->getRightRange());
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// The current mode alone decides which record is read, so data left in the object from another
// mode does not reach the document. A mode outside the listed cases writes no element.
void BusInterfaceWriter::writeInterfaceMode(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    switch (busInterface->getInterfaceMode()) {
    case General::MASTER:
        writeMasterInterface(writer, busInterface->getMaster(), false);
        break;
    case General::SLAVE:
        writeSlaveInterface(writer, busInterface->getSlave());
        break;
    case General::SYSTEM:
        writeSystemInterface(writer, QStringLiteral("ipxact:system"), busInterface->getSystem());
        break;
    case General::MIRROREDMASTER:
        writer.writeEmptyElement(QStringLiteral("ipxact:mirroredMaster"));
        break;
    case General::MIRROREDSLAVE:
        writeMirroredSlaveInterface(writer, busInterface->getMirroredSlave());
        break;
    case General::MIRROREDSYSTEM:
        writeSystemInterface(writer, QStringLiteral("ipxact:mirroredSystem"), busInterface->getSystem());
        break;
    case General::MONITOR:
        writeMonitorInterface(writer, busInterface);
        break;
    default:
        break;
    }
}

void BusInterfaceWriter::writeMasterInterface(QXmlStreamWriter& writer, QSharedPointer<MasterInterface> master,
                                              bool asMirroredMaster) const
{
    // A missing record is tolerated here and in the slave, mirrored slave and monitor writers: the
    // mode then simply has no element in the output.
    if (!master) {
        return;
    }

    writer.writeStartElement(asMirroredMaster ? QStringLiteral("ipxact:mirroredMaster")
                                              : QStringLiteral("ipxact:master"));
    const QString reference = master->getAddressSpaceRef();
    const QString baseAddress = master->getBaseAddress();
    // The base address and the presence are children of the address space reference, so that
    // element is needed as soon as either the reference or the base address is set. A base address
    // of 0x100 without a reference gives the element without its attribute but with the address
    // inside.
    if (!reference.isEmpty() || !baseAddress.isEmpty()) {
        writer.writeStartElement(QStringLiteral("ipxact:addressSpaceRef"));
        if (!reference.isEmpty()) {
            writer.writeAttribute(QStringLiteral("addressSpaceRef"), reference);
        }
        CommonItemsWriter::writeIsPresent(writer, master->getIsPresent());
        if (!baseAddress.isEmpty()) {
            writer.writeStartElement(QStringLiteral("ipxact:baseAddress"));
            QMap<QString, QString> attributes = master->getBaseAttributes();
            // Taking the prompt out of the map keeps it from being written a second time with the
            // remaining attributes, since XML forbids the same attribute twice in one tag. The map
            // is a local copy, so the master keeps its prompt.
            const QString prompt = attributes.take(QStringLiteral("ipxact:prompt"));
            if (!prompt.isEmpty()) {
                writer.writeAttribute(QStringLiteral("ipxact:prompt"), prompt);
            }
            XmlUtils::writeAttributes(writer, attributes);
            writer.writeCharacters(baseAddress);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// The schema's order is memory map reference, bridges, then file set groups. A slave with none of
// these still gets its empty element, which is what records the mode.
void BusInterfaceWriter::writeSlaveInterface(QXmlStreamWriter& writer, QSharedPointer<SlaveInterface> slave) const
{
    if (!slave) {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:slave"));
    if (!slave->getMemoryMapRef().isEmpty()) {
        // QXmlStreamWriter keeps the tag of an empty element open until the next write, so the
        // attribute has to follow directly. No end call belongs here: it would close the slave
        // element instead.
        writer.writeEmptyElement(QStringLiteral("ipxact:memoryMapRef"));
        writer.writeAttribute(QStringLiteral("memoryMapRef"), slave->getMemoryMapRef());
    }

    for (const QSharedPointer<SlaveInterface::Bridge>& bridge : *slave->getBridges()) {
        if (!bridge) {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:transparentBridge"));
        // The master reference is written even when empty, and ahead of the presence, because
        // attributes must come before children.
        writer.writeAttribute(QStringLiteral("masterRef"), bridge->masterRef);
        bridge->retained.attachTo(writer);
        CommonItemsWriter::writeIsPresent(writer, bridge->isPresent);
        writer.writeEndElement();
    }

    for (const QSharedPointer<SlaveInterface::FileSetRefGroup>& group : *slave->getFileSetRefGroup()) {
        if (!group) {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:fileSetRefGroup"));
        group->retained.attachTo(writer);
        // The group is optional and must be a name when present.
        if (!group->group.isEmpty()) {
            writer.writeTextElement(QStringLiteral("ipxact:group"), group->group);
        }
        // Each name gets a fileSetRef element of its own, with the name in a localName child.
        // Names a and b therefore give two sibling references, in list order.
        for (const QString& reference : group->fileSetRefs) {
            writer.writeStartElement(QStringLiteral("ipxact:fileSetRef"));
            writer.writeTextElement(QStringLiteral("ipxact:localName"), reference);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// Shared by system and mirrored system, which differ only in the element name. An empty group
// writes nothing at all, not an empty element.
void BusInterfaceWriter::writeSystemInterface(QXmlStreamWriter& writer, const QString& elementName,
                                              const QString& group) const
{
    if (group.isEmpty()) {
        return;
    }
    writer.writeStartElement(elementName);
    writer.writeTextElement(QStringLiteral("ipxact:group"), group);
    writer.writeEndElement();
}

void BusInterfaceWriter::writeMirroredSlaveInterface(QXmlStreamWriter& writer,
                                                     QSharedPointer<MirroredSlaveInterface> mirroredSlave) const
{
    if (!mirroredSlave) {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:mirroredSlave"));
    const QString range = mirroredSlave->getRange();
    // The container appears if there is either a remap address or a range. With a range of 4096
    // and no addresses it holds the range alone; with neither, the mirrored slave element stays
    // empty.
    if (!mirroredSlave->getRemapAddresses()->isEmpty() || !range.isEmpty()) {
        writer.writeStartElement(QStringLiteral("ipxact:baseAddresses"));
        for (const QSharedPointer<MirroredSlaveInterface::RemapAddress>& address : *mirroredSlave->getRemapAddresses()) {
            if (!address) {
                continue;
            }
            writer.writeStartElement(QStringLiteral("ipxact:remapAddress"));
            // State and the other attributes go into the open tag, and the address follows as its
            // text. Writing the characters closes the tag, so an attribute added after them would
            // come too late.
            if (!address->state.isEmpty()) {
                writer.writeAttribute(QStringLiteral("state"), address->state);
            }
            XmlUtils::writeAttributes(writer, address->remapAttributes);
            address->retained.attachTo(writer);
            writer.writeCharacters(address->remapAddress);
            writer.writeEndElement();
        }
        // The range applies to the remap addresses together, so it is written once, after the
        // loop.
        if (!range.isEmpty()) {
            writer.writeTextElement(QStringLiteral("ipxact:range"), range);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// Takes the whole interface and fetches the monitor record itself. The mode written here is the
// one being monitored, stored in that record, and not the interface's own mode, which is monitor.
void BusInterfaceWriter::writeMonitorInterface(QXmlStreamWriter& writer,
                                               QSharedPointer<BusInterface> busInterface) const
{
    QSharedPointer<BusInterface::MonitorInterface> monitor = busInterface->getMonitor();
    if (!monitor) {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:monitor"));
    writer.writeAttribute(QStringLiteral("interfaceMode"), General::interfaceMode2Str(monitor->interfaceMode));
    if (!monitor->group.isEmpty()) {
        writer.writeTextElement(QStringLiteral("ipxact:group"), monitor->group);
    }
    writer.writeEndElement();
}

void BusInterfaceWriter::writeConnectionRequired(QXmlStreamWriter& writer,
                                                 QSharedPointer<BusInterface> busInterface) const
{
    // An empty text means that nothing was specified, and leaving the element out keeps that
    // distinct from an explicit false.
    if (!busInterface->getConnectionRequired().isEmpty()) {
        writer.writeTextElement(QStringLiteral("ipxact:connectionRequired"), busInterface->getConnectionRequired());
    }
}

void BusInterfaceWriter::writeBitsInLau(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    // The expression is written as stored, not as a computed number, so a reference to a parameter
    // stays a reference.
    if (!busInterface->getBitsInLau().isEmpty()) {
        writer.writeTextElement(QStringLiteral("ipxact:bitsInLau"), busInterface->getBitsInLau());
    }
}

// Has three outcomes: on, off, or unspecified. The stored attributes belong to a stated value and
// are written only with on or off.
void BusInterfaceWriter::writeBitSteering(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    const BusInterface::BitSteering bitSteering = busInterface->getBitSteering();
    if (bitSteering == BusInterface::BITSTEERING_UNSPECIFIED) {
        // With no recognised value set, the element kept separately for bit steering is written in
        // its place. The return is needed so that a second bitSteering element does not follow it.
        busInterface->getRetainedBitSteering().write(writer, QStringLiteral("ipxact:bitSteering"));
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:bitSteering"));
    XmlUtils::writeAttributes(writer, busInterface->getBitSteeringAttributes());
    writer.writeCharacters(bitSteering == BusInterface::BITSTEERING_ON ? QStringLiteral("on") : QStringLiteral("off"));
    writer.writeEndElement();
}

// Only little and big produce an element. With any other setting it is left out, so the document
// does not claim a byte order that was not chosen.
void BusInterfaceWriter::writeEndianness(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const
{
    const BusInterface::Endianness endianness = busInterface->getEndianness();
    if (endianness == BusInterface::LITTLE) {
        writer.writeTextElement(QStringLiteral("ipxact:endianness"), QStringLiteral("little"));
    } else if (endianness == BusInterface::BIG) {
        writer.writeTextElement(QStringLiteral("ipxact:endianness"), QStringLiteral("big"));
    }
}
