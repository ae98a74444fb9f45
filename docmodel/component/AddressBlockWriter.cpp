/*
 * Streams one address block as an ipxact:addressBlock element. writeAddressBlock opens the
 * element, calls one helper or writer call per child in a fixed order, and closes it again, all on
 * the stream the caller passes in. Type identifier, usage, volatile and access are left out when
 * their text is empty, while base address, range and width are written in any case. Registers and
 * other register data go to a RegisterWriter.
 */
#include "AddressBlockWriter.h"

#include "RegisterWriter.h"

#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/XmlUtils.h>

AddressBlockWriter::AddressBlockWriter(QObject* parent)
    : CommonItemsWriter(parent)
{
}

AddressBlockWriter::~AddressBlockWriter() = default;

// The IP-XACT schema defines the children as a sequence, so moving one of these calls gives a
// document that no longer validates. A new child has to be put in at its schema position.
void AddressBlockWriter::writeAddressBlock(QXmlStreamWriter& writer,
                                           QSharedPointer<AddressBlock> block) const
{
    writer.writeStartElement(QStringLiteral("ipxact:addressBlock"));
    // Comes before the first child, so the attachment is in place for everything written below.
    block->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, block);
    writeIsPresent(writer, block->getIsPresent());
    writer.writeTextElement(QStringLiteral("ipxact:baseAddress"), block->getBaseAddress());
    writeTypeIdentifier(writer, block);
    writeWithAttributes(writer, QStringLiteral("ipxact:range"), block->getRange(),
                        block->getRangeAttributes());
    writeWithAttributes(writer, QStringLiteral("ipxact:width"), block->getWidth(),
                        block->getWidthAttributes());
    writeUsage(writer, block);
    writeVolatile(writer, block);
    writeAccess(writer, block);
    writeParameters(writer, block->getParameters());
    writeRegisterData(writer, block);
    writeVendorExtensions(writer, block);
    writer.writeEndElement();
}

void AddressBlockWriter::writeNameGroup(QXmlStreamWriter& writer,
                                        QSharedPointer<AddressBlock> block) const
{
    NameGroupWriter().writeNameGroup(writer, block);
}

void AddressBlockWriter::writeTypeIdentifier(QXmlStreamWriter& writer,
                                             QSharedPointer<AddressBlock> block) const
{
    if (!block->getTypeIdentifier().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:typeIdentifier"), block->getTypeIdentifier());
}

void AddressBlockWriter::writeWithAttributes(QXmlStreamWriter& writer, const QString& elementName,
                                             const QString& text,
                                             const QMap<QString, QString>& attributes) const
{
    // The attributes have to follow the start tag directly, because QXmlStreamWriter takes them
    // only before any content. This is also why writeTextElement, which has no room for
    // attributes, is not used here.
    writer.writeStartElement(elementName);
    XmlUtils::writeAttributes(writer, attributes);
    writer.writeCharacters(text);
    writer.writeEndElement();
}

void AddressBlockWriter::writeUsage(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const
{
    const QString text = General::usage2Str(block->getUsage());
    if (!text.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:usage"), text);
}

void AddressBlockWriter::writeVolatile(QXmlStreamWriter& writer,
                                       QSharedPointer<AddressBlock> block) const
{
    // The value is kept as text, so unset and false stay apart: an empty text writes nothing, but
    // "false" is written out.
    if (!block->getVolatile().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:volatile"), block->getVolatile());
}

void AddressBlockWriter::writeAccess(QXmlStreamWriter& writer, QSharedPointer<AddressBlock> block) const
{
    const QString text = AccessTypes::access2Str(block->getAccess());
    if (!text.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:access"), text);
}

void AddressBlockWriter::writeRegisterData(QXmlStreamWriter& writer,
                                           QSharedPointer<AddressBlock> block) const
{
    // One writer serves all entries, which come out in list order. The list pointer is
    // dereferenced directly, so the block must hold a list, though it may be empty.
    RegisterWriter registerWriter;
    for (const QSharedPointer<RegisterBase>& entry : *block->getRegisterData())
        registerWriter.writeRegisterData(writer, entry);
}
