/*
 * Writes a protocol as XML in the form ProtocolReader takes back: the protocol type, then the
 * payload if it has a type. Output goes straight to the caller's stream, so each started element
 * has to be ended here before control returns. Empty optional parts are left out rather than
 * written as empty elements.
 */
#include "ProtocolWriter.h"

#include "CommonItemsWriter.h"
#include "XmlUtils.h"

#include <QXmlStreamWriter>

namespace
{
// Opens the shared vendor extension writing to this writer, which is no common items writer.
class PayloadExtensionWriter : public CommonItemsWriter
{
public:
    using CommonItemsWriter::writeVendorExtensions;
};
}

ProtocolWriter::ProtocolWriter(QObject* parent) : QObject(parent)
{
}

void ProtocolWriter::writeProtocol(QXmlStreamWriter& writer,
    QSharedPointer<Protocol> protocol) const
{
    if (!protocol)
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:protocol"));
    // A payload with a name or an extension but no type loses these, and its vendor extensions, on
    // writing.
    writeProtocolType(writer, protocol);
    // A payload without a type would not be valid, so none is written.
    if (!protocol->getPayloadType().isEmpty())
    {
        writePayload(writer, protocol);
    }
    writer.writeEndElement();
}

void ProtocolWriter::writeProtocolType(QXmlStreamWriter& writer,
    QSharedPointer<Protocol> protocol) const
{
    if (protocol->getProtocolType() == QLatin1String("tlm"))
    {
        writer.writeTextElement(QStringLiteral("ipxact:protocolType"), QStringLiteral("tlm"));
        return;
    }

    // Reached for every type but "tlm", a type not set included. The name goes into the attribute
    // and the text is the fixed word "custom", which is what sends the reader to the attribute.
    writer.writeStartElement(QStringLiteral("ipxact:protocolType"));
    writer.writeAttribute(QStringLiteral("custom"), protocol->getCustomProtocolType());
    writer.writeCharacters(QStringLiteral("custom"));
    writer.writeEndElement();
}

void ProtocolWriter::writePayload(QXmlStreamWriter& writer, QSharedPointer<Protocol> protocol) const
{
    writer.writeStartElement(QStringLiteral("ipxact:payload"));
    if (!protocol->getPayloadName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:name"), protocol->getPayloadName());
    }
    writer.writeTextElement(QStringLiteral("ipxact:type"), protocol->getPayloadType());
    // The mandatory flag belongs to this element, so it is written only along with an extension
    // text.
    if (!protocol->getPayloadExtension().isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:extension"));
        // The stream takes attributes only until the element gets content, so the flag has to come
        // before the text.
        XmlUtils::writeFlagAttribute(writer, QStringLiteral("mandatory"), protocol->hasMandatoryPayloadExtension(),
            protocol->isPayloadExtensionMandatoryStated());
        writer.writeCharacters(protocol->getPayloadExtension());
        writer.writeEndElement();
    }
    PayloadExtensionWriter().writeVendorExtensions(writer, protocol);
    writer.writeEndElement();
}
