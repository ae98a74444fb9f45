/*
 * Writes a Cpu as one XML element, the counterpart of CPUReader. The public method opens the
 * element, lets the helpers write the children in a fixed order and closes it again. Optional
 * parts that are empty are left out, so they do not come back as empty elements.
 */
#include "CPUWriter.h"

#include "Cpu.h"

#include <docmodel/common/NameGroupWriter.h>

#include <QXmlStreamWriter>

CPUWriter::CPUWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

CPUWriter::~CPUWriter() = default;

void CPUWriter::writeCPU(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const
{
    writer.writeStartElement(QStringLiteral("ipxact:cpu"));
    // Attached while the cpu element is open and before any child is written.
    cpu->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, cpu);
    writeIsPresent(writer, cpu);
    writeAddressSpaceRefs(writer, cpu);
    writeParameters(writer, cpu->getParameters());
    writeVendorExtensions(writer, cpu);
    writer.writeEndElement();
}

void CPUWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const
{
    NameGroupWriter().writeNameGroup(writer, cpu);
}

void CPUWriter::writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const
{
    if (!cpu->getIsPresent().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:isPresent"), cpu->getIsPresent());
    }
}

void CPUWriter::writeAddressSpaceRefs(QXmlStreamWriter& writer, QSharedPointer<Cpu> cpu) const
{
    for (const QSharedPointer<Cpu::AddressSpaceRef>& reference : *cpu->getAddressSpaceReferences())
    {
        // A null entry writes nothing, not even an empty reference element.
        if (!reference)
        {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:addressSpaceRef"));
        // Has to come straight after the start element: QXmlStreamWriter accepts attributes only
        // until the first content of an element is written.
        writer.writeAttribute(QStringLiteral("addressSpaceRef"), reference->addressSpaceRef_);
        reference->retained_.attachTo(writer);
        if (!reference->isPresent_.isEmpty())
        {
            writer.writeTextElement(QStringLiteral("ipxact:isPresent"), reference->isPresent_);
        }
        writer.writeEndElement();
    }
}
