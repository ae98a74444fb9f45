/*
 * Builds an AddressSpace from its XML element. createAddressSpaceFrom makes an empty space and
 * lets each helper fill in one part of it, so a part that is absent from the document mostly keeps
 * the state the constructor gave it. Segments and the local memory map become objects of their
 * own, each with its own retained elements. Content that the model has no field for is kept with
 * the object it belongs to.
 */
#include "AddressSpaceReader.h"

#include "MemoryMapBaseReader.h"
#include "MemoryXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomElement>

AddressSpaceReader::AddressSpaceReader(QObject* parent)
    : CommonItemsReader(parent)
{
}

AddressSpaceReader::~AddressSpaceReader() = default;

QSharedPointer<AddressSpace> AddressSpaceReader::createAddressSpaceFrom(
    const QDomNode& addressSpaceNode) const
{
    QSharedPointer<AddressSpace> space(new AddressSpace());
    // Has to be a named local made before the reading starts: it then lasts until the function
    // returns and spans all the steps below.
    const RetentionScope retention(addressSpaceNode.toElement(), space->getRetainedElements());

    parseNameGroup(addressSpaceNode, space);
    space->setIsPresent(parseIsPresent(
        addressSpaceNode.firstChildElement(QStringLiteral("ipxact:isPresent"))));
    readBlockSize(addressSpaceNode, space);
    readSegments(addressSpaceNode, space);
    parseAddressUnitBits(addressSpaceNode, space);
    parseLocalMemoryMap(addressSpaceNode, space);
    readParameters(addressSpaceNode, space);
    parseVendorExtensions(addressSpaceNode, space);

    // Executable images stand after the address unit bits, so only what precedes them anchors.
    static const QStringList anchors = {
        QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"),
        QStringLiteral("ipxact:description"), QStringLiteral("ipxact:isPresent"),
        QStringLiteral("ipxact:range"), QStringLiteral("ipxact:width"),
        QStringLiteral("ipxact:segments"), QStringLiteral("ipxact:addressUnitBits")};
    // AddressSpace has no field for executable images, so they are kept among the retained
    // elements instead of being dropped.
    MemoryXml::retainChildren(addressSpaceNode, {QStringLiteral("ipxact:executableImage")},
                              anchors, space->getRetainedElements());
    return space;
}

void AddressSpaceReader::parseNameGroup(const QDomNode& node, QSharedPointer<AddressSpace> space) const
{
    NameGroupReader().parseNameGroup(node, space);
}

void AddressSpaceReader::readBlockSize(const QDomNode& node, QSharedPointer<AddressSpace> space) const
{
    space->setRange(childText(node, QStringLiteral("ipxact:range")));
    space->setWidth(childText(node, QStringLiteral("ipxact:width")));
}

void AddressSpaceReader::readSegments(const QDomNode& node, QSharedPointer<AddressSpace> space) const
{
    const QDomElement segmentsElement = node.firstChildElement(QStringLiteral("ipxact:segments"));
    // Without a segments element the space keeps the empty list from its constructor, the same
    // result as for an element with no segments in it.
    if (segmentsElement.isNull())
        return;

    for (const QDomElement& segmentElement : ItemElements::find(segmentsElement, QStringLiteral("ipxact:segment")))
        space->getSegments()->append(createSegmentFrom(segmentElement));
}

QSharedPointer<Segment> AddressSpaceReader::createSegmentFrom(const QDomNode& segmentNode) const
{
    QSharedPointer<Segment> segment(new Segment());
    // Each segment gets its own scope, so what is retained here is stored with the segment and not
    // with the address space around it.
    const RetentionScope retention(segmentNode.toElement(), segment->getRetainedElements());
    NameGroupReader().parseNameGroup(segmentNode, segment);
    segment->setIsPresent(
        parseIsPresent(segmentNode.firstChildElement(QStringLiteral("ipxact:isPresent"))));
    parseAddressOffset(segmentNode, segment);
    parseRange(segmentNode, segment);
    parseVendorExtensions(segmentNode, segment);
    return segment;
}

void AddressSpaceReader::parseAddressOffset(const QDomNode& segmentNode,
                                            QSharedPointer<Segment> segment) const
{
    const QDomElement offset = segmentNode.firstChildElement(QStringLiteral("ipxact:addressOffset"));
    segment->setOffset(elementText(offset));
    // An absent element is a null QDomElement, which has no attributes, so the segment's
    // attributes are then left as they were. The attributes are kept apart from the text because a
    // text value alone could not restore them.
    if (offset.hasAttributes())
        segment->setOffsetAttributes(XmlUtils::parseAttributes(offset));
}

void AddressSpaceReader::parseRange(const QDomNode& segmentNode, QSharedPointer<Segment> segment) const
{
    const QDomElement range = segmentNode.firstChildElement(QStringLiteral("ipxact:range"));
    segment->setRange(elementText(range));
    // Handled like the address offset: the text is set in any case, the attributes only when the
    // element carries some.
    if (range.hasAttributes())
        segment->setRangeAttributes(XmlUtils::parseAttributes(range));
}

void AddressSpaceReader::parseAddressUnitBits(const QDomNode& node,
                                              QSharedPointer<AddressSpace> space) const
{
    const QDomElement bits = node.firstChildElement(QStringLiteral("ipxact:addressUnitBits"));
    // When the element is missing the text stays empty, and AddressSpaceValidator accepts an empty
    // value as valid.
    if (!bits.isNull())
        space->setAddressUnitBits(elementText(bits));
}

void AddressSpaceReader::parseLocalMemoryMap(const QDomNode& node,
                                             QSharedPointer<AddressSpace> space) const
{
    const QDomElement mapElement = node.firstChildElement(QStringLiteral("ipxact:localMemoryMap"));
    // Leaves the map null. An element that is present but empty still creates a map below, so the
    // two cases stay distinct for hasLocalMemoryMap.
    if (mapElement.isNull())
        return;

    QSharedPointer<MemoryMapBase> localMap(new MemoryMapBase());
    // Bound to the map's own retained elements and opened before the map is read, so its leftovers
    // do not end up with the address space.
    const RetentionScope retention(mapElement, localMap->getRetainedElements());
    MemoryMapBaseReader().readMemoryMapBase(mapElement, localMap);
    space->setLocalMemoryMap(localMap);
}

void AddressSpaceReader::readParameters(const QDomNode& node, QSharedPointer<AddressSpace> space) const
{
    const QSharedPointer<QList<QSharedPointer<Parameter> > > parameters =
        parseAndCreateParameters(node);
    // The list of the new space is replaced only when something was found; otherwise the empty one
    // from the constructor stays in use.
    if (!parameters->isEmpty())
        space->setParameters(parameters);
}
