#include "RemapStateWriter.h"

#include "RemapState.h"

#include <docmodel/common/NameGroupWriter.h>

#include <QXmlStreamWriter>

RemapStateWriter::RemapStateWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

RemapStateWriter::~RemapStateWriter() = default;

void RemapStateWriter::writeRemapState(QXmlStreamWriter& writer, QSharedPointer<RemapState> remapState) const
{
    writer.writeStartElement(QStringLiteral("ipxact:remapState"));
    remapState->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, remapState);
    writeRemapPorts(writer, remapState);
    writeVendorExtensions(writer, remapState);
    writer.writeEndElement();
}

void RemapStateWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<RemapState> remapState) const
{
    NameGroupWriter().writeNameGroup(writer, remapState);
}

void RemapStateWriter::writeRemapPorts(QXmlStreamWriter& writer, QSharedPointer<RemapState> remapState) const
{
    if (remapState->getRemapPorts()->isEmpty())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:remapPorts"));
    for (const QSharedPointer<RemapPort>& remapPort : *remapState->getRemapPorts())
    {
        if (remapPort)
        {
            writeSingleRemapPort(writer, remapPort);
        }
    }
    writer.writeEndElement();
}

void RemapStateWriter::writeSingleRemapPort(QXmlStreamWriter& writer, QSharedPointer<RemapPort> remapPort) const
{
    writer.writeStartElement(QStringLiteral("ipxact:remapPort"));
    writer.writeAttribute(QStringLiteral("portRef"), remapPort->getPortNameRef());
    remapPort->getRetainedElements().attachTo(writer);
    if (!remapPort->getPortIndex().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:portIndex"), remapPort->getPortIndex());
    }
    writer.writeTextElement(QStringLiteral("ipxact:value"), remapPort->getValue());
    writer.writeEndElement();
}
