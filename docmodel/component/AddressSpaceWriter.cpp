/*
 * Turns an address space into XML on a stream that the caller has opened and positioned.
 * writeAddressSpace opens the element, calls one helper for each part in a fixed order and closes
 * the element again, so the order of the calls is the order of the elements in the document.
 * Optional parts are tested in their own helpers, which write nothing when the part is absent. The
 * writer keeps no state of its own between calls; all progress lives in the stream.
 */
#include "AddressSpaceWriter.h"

#include "MemoryMapBaseWriter.h"

#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/XmlUtils.h>

// A parent given here owns the writer and deletes it, as with any QObject.
AddressSpaceWriter::AddressSpaceWriter(QObject* parent)
    : CommonItemsWriter(parent)
{
}

AddressSpaceWriter::~AddressSpaceWriter() = default;

// The space must not be null. Each start element opened here or in a helper needs its own end
// call, because writeEndElement closes whichever element was opened last.
void AddressSpaceWriter::writeAddressSpace(QXmlStreamWriter& writer,
                                           QSharedPointer<AddressSpace> space) const
{
    writer.writeStartElement(QStringLiteral("ipxact:addressSpace"));
    space->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, space);
    writeIsPresent(writer, space->getIsPresent());
    writeBlockSize(writer, space);
    writeSegments(writer, space);
    writeAddressUnitBits(writer, space);
    writeExecutableImages(writer, space);
    writeLocalMemoryMap(writer, space);
    writeParameters(writer, space->getParameters());
    writeVendorExtensions(writer, space);
    writer.writeEndElement();
}

void AddressSpaceWriter::writeBlockSize(QXmlStreamWriter& writer,
                                        QSharedPointer<AddressSpace> space) const
{
    // Range and width are written even when empty, which gives an empty element; a segment leaves
    // out its empty offset or range instead.
    writer.writeTextElement(QStringLiteral("ipxact:range"), space->getRange());
    writer.writeTextElement(QStringLiteral("ipxact:width"), space->getWidth());
}

void AddressSpaceWriter::writeSegments(QXmlStreamWriter& writer,
                                       QSharedPointer<AddressSpace> space) const
{
    // Without segments the enclosing element is left out altogether rather than written empty.
    if (space->getSegments()->isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:segments"));
    for (const QSharedPointer<Segment>& segment : *space->getSegments())
    {
        if (segment)
            writeSingleSegment(writer, segment);
    }
    writer.writeEndElement();
}

void AddressSpaceWriter::writeSingleSegment(QXmlStreamWriter& writer,
                                            QSharedPointer<Segment> segment) const
{
    writer.writeStartElement(QStringLiteral("ipxact:segment"));
    segment->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, segment);
    writeIsPresent(writer, segment->getIsPresent());

    if (!segment->getAddressOffset().isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:addressOffset"));
        // Attributes have to come between the start tag and the text: QXmlStreamWriter accepts
        // them only directly after writeStartElement.
        writeAttributeMap(writer, segment->getOffsetAttributes());
        writer.writeCharacters(segment->getAddressOffset());
        writer.writeEndElement();
    }
    if (!segment->getRange().isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:range"));
        writeAttributeMap(writer, segment->getRangeAttributes());
        writer.writeCharacters(segment->getRange());
        writer.writeEndElement();
    }

    writeVendorExtensions(writer, segment);
    writer.writeEndElement();
}

void AddressSpaceWriter::writeAttributeMap(QXmlStreamWriter& writer,
                                           const QMap<QString, QString>& attributes) const
{
    XmlUtils::writeAttributes(writer, attributes);
}

void AddressSpaceWriter::writeAddressUnitBits(QXmlStreamWriter& writer,
                                              QSharedPointer<AddressSpace> space) const
{
    if (!space->getAddressUnitBits().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:addressUnitBits"), space->getAddressUnitBits());
}

// The kept executable images go to their own place after the address unit bits, whatever
// preceded them when read.
void AddressSpaceWriter::writeExecutableImages(QXmlStreamWriter& writer,
                                               QSharedPointer<AddressSpace> space) const
{
    const RetainedElements& retained = space->getRetainedElements();
    // Each anchor names the element after which something was kept. An image read right after
    // ipxact:name is found under that anchor and still written here. Images from different anchors
    // come out in the order of this list.
    for (const QString& anchor :
         {QString(), QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"),
          QStringLiteral("ipxact:description"), QStringLiteral("ipxact:isPresent"),
          QStringLiteral("ipxact:range"), QStringLiteral("ipxact:width"),
          QStringLiteral("ipxact:segments"), QStringLiteral("ipxact:addressUnitBits")})
    {
        retained.write(writer, anchor);
    }
}

void AddressSpaceWriter::writeLocalMemoryMap(QXmlStreamWriter& writer,
                                             QSharedPointer<AddressSpace> space) const
{
    // This test also protects the lines below, which use the local memory map without checking it.
    if (!space->hasLocalMemoryMap())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:localMemoryMap"));
    space->getLocalMemoryMap()->getRetainedElements().attachTo(writer);
    // The base writer fills in the content; the enclosing element and its retained elements are
    // handled here.
    MemoryMapBaseWriter().writeMemoryMapBase(writer, space->getLocalMemoryMap());
    writer.writeEndElement();
}
