/*
 * Writes a map as one complete element, from start tag to end tag. writeMemoryMap() lays down the
 * children in a fixed order: shared content, remaps, address unit bits, sharing and vendor
 * extensions. A remap is a nested element whose content comes from the same base class method as
 * the map's own.
 */
#include "MemoryMapWriter.h"

MemoryMapWriter::MemoryMapWriter(QObject* parent)
    : MemoryMapBaseWriter(parent)
{
}

MemoryMapWriter::~MemoryMapWriter() = default;

void MemoryMapWriter::writeMemoryMap(QXmlStreamWriter& writer,
                                     QSharedPointer<MemoryMap> memoryMap) const
{
    writer.writeStartElement(QStringLiteral("ipxact:memoryMap"));
    memoryMap->getRetainedElements().attachTo(writer);
    writeMemoryMapBase(writer, memoryMap);
    writeMemoryRemaps(writer, memoryMap);
    writeAddressUnitBits(writer, memoryMap);
    writeShared(writer, memoryMap);
    writeVendorExtensions(writer, memoryMap);
    writer.writeEndElement();
}

void MemoryMapWriter::writeMemoryRemaps(QXmlStreamWriter& writer,
                                        QSharedPointer<MemoryMap> memoryMap) const
{
    for (const QSharedPointer<MemoryRemap>& remap : *memoryMap->getMemoryRemaps())
    {
        if (!remap)
            continue;
        writer.writeStartElement(QStringLiteral("ipxact:memoryRemap"));
        // Must come before any child, because QXmlStreamWriter takes attributes only right after a
        // start tag. It is written even when the state is empty.
        writer.writeAttribute(QStringLiteral("state"), remap->getRemapState());
        remap->getRetainedElements().attachTo(writer);
        writeMemoryMapBase(writer, remap);
        writer.writeEndElement();
    }
}

void MemoryMapWriter::writeAddressUnitBits(QXmlStreamWriter& writer,
                                           QSharedPointer<MemoryMap> memoryMap) const
{
    // An empty value writes nothing, so the default of 8 does not slip into the document.
    if (!memoryMap->getAddressUnitBits().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:addressUnitBits"),
                                memoryMap->getAddressUnitBits());
    }
}

void MemoryMapWriter::writeShared(QXmlStreamWriter& writer, QSharedPointer<MemoryMap> memoryMap) const
{
    // A value that is neither true nor false writes no element, so an unstated choice does not
    // turn into a no.
    const QString shared = memoryMap->getShared();
    if (shared == QLatin1String("true"))
        writer.writeTextElement(QStringLiteral("ipxact:shared"), QStringLiteral("yes"));
    else if (shared == QLatin1String("false"))
        writer.writeTextElement(QStringLiteral("ipxact:shared"), QStringLiteral("no"));
}
