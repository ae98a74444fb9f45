/*
 * Serialises registers and register files to XML through a QXmlStreamWriter. writeRegisterData
 * picks the element by the runtime type of the entry, and a register file calls it again for its
 * contents, so nested files are handled by recursion. IP-XACT fixes the sequence of child
 * elements, so the order of the calls is part of the format and must be kept. Values are not
 * validated here: some optional texts are left out when empty, while others, such as size and
 * range, are written as they stand.
 */
#include "RegisterWriter.h"

#include "FieldWriter.h"

#include <docmodel/common/NameGroupWriter.h>

RegisterWriter::RegisterWriter(QObject* parent)
    : CommonItemsWriter(parent)
{
}

RegisterWriter::~RegisterWriter() = default;

void RegisterWriter::writeRegisterData(QXmlStreamWriter& writer,
                                       QSharedPointer<RegisterBase> registerData) const
{
    // dynamicCast on a null pointer gives null again, so null entries need no test of their own,
    // neither here nor in the loop over a register file.
    if (QSharedPointer<Register> target = registerData.dynamicCast<Register>())
        writeRegister(writer, target);
    else if (QSharedPointer<RegisterFile> file = registerData.dynamicCast<RegisterFile>())
        writeRegisterFile(writer, file);
}

void RegisterWriter::writeRegister(QXmlStreamWriter& writer, QSharedPointer<Register> target) const
{
    writer.writeStartElement(QStringLiteral("ipxact:register"));
    // Stays directly behind the start element: until the first child is written, QXmlStreamWriter
    // still accepts attributes for this tag.
    target->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, target);
    writeIsPresent(writer, target->getIsPresent());
    writeDimension(writer, target->getDimension(), target->getRetainedElements());
    writeAddressOffset(writer, target->getAddressOffset());
    writeTypeIdentifier(writer, target);
    // Written without a test for empty text, unlike volatile and access, because IP-XACT requires
    // a size in each register.
    writer.writeTextElement(QStringLiteral("ipxact:size"), target->getSize());
    writeVolatile(writer, target);
    writeAccess(writer, target);
    writeFields(writer, target);
    writeAlternateRegisters(writer, target);
    writeParameters(writer, target->getParameters());
    writeVendorExtensions(writer, target);
    writer.writeEndElement();
}

void RegisterWriter::writeRegisterFile(QXmlStreamWriter& writer,
                                       QSharedPointer<RegisterFile> target) const
{
    writer.writeStartElement(QStringLiteral("ipxact:registerFile"));
    target->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, target);
    writeIsPresent(writer, target->getIsPresent());
    writeDimension(writer, target->getDimension(), target->getRetainedElements());
    writeAddressOffset(writer, target->getAddressOffset());
    writeTypeIdentifier(writer, target);
    // Takes the place that size has in a register and is likewise written without a test.
    writer.writeTextElement(QStringLiteral("ipxact:range"), target->getRange());
    writeRegisterFileRegisterData(writer, target);
    writeParameters(writer, target->getParameters());
    writeVendorExtensions(writer, target);
    writer.writeEndElement();
}

void RegisterWriter::writeRegisterFileRegisterData(QXmlStreamWriter& writer,
                                                   QSharedPointer<RegisterFile> target) const
{
    // Closes the recursion: each entry goes back through writeRegisterData, so registers and
    // nested register files come out in list order, between the range and the parameters.
    for (const QSharedPointer<RegisterBase>& entry : *target->getRegisterData())
        writeRegisterData(writer, entry);
}

void RegisterWriter::writeAlternateRegisters(QXmlStreamWriter& writer,
                                             QSharedPointer<Register> target) const
{
    // Returns before the start element, so a register without alternates gets no empty wrapper.
    if (target->getAlternateRegisters()->isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:alternateRegisters"));
    for (const QSharedPointer<AlternateRegister>& alternate : *target->getAlternateRegisters())
    {
        if (alternate)
            writeSingleAlternateRegister(writer, alternate);
    }
    writer.writeEndElement();
}

void RegisterWriter::writeSingleAlternateRegister(QXmlStreamWriter& writer,
                                                  QSharedPointer<AlternateRegister> alternate) const
{
    // No dimension, address offset or size is written, as these belong to the enclosing register.
    // The groups have to stand before the type identifier.
    writer.writeStartElement(QStringLiteral("ipxact:alternateRegister"));
    alternate->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, alternate);
    writeIsPresent(writer, alternate->getIsPresent());
    writeAlternateGroups(writer, alternate);
    writeTypeIdentifier(writer, alternate);
    writeVolatile(writer, alternate);
    writeAccess(writer, alternate);
    writeFields(writer, alternate);
    writeParameters(writer, alternate->getParameters());
    writeVendorExtensions(writer, alternate);
    writer.writeEndElement();
}

void RegisterWriter::writeAlternateGroups(QXmlStreamWriter& writer,
                                          QSharedPointer<AlternateRegister> alternate) const
{
    writer.writeStartElement(QStringLiteral("ipxact:alternateGroups"));
    for (const QString& group : *alternate->getAlternateGroups())
        writer.writeTextElement(QStringLiteral("ipxact:alternateGroup"), group);
    writer.writeEndElement();
}

void RegisterWriter::writeFields(QXmlStreamWriter& writer,
                                 QSharedPointer<RegisterDefinition> target) const
{
    // One FieldWriter serves the whole list. The fields go straight into the element that is open,
    // without a wrapper like the one around alternate registers.
    FieldWriter fieldWriter;
    for (const QSharedPointer<Field>& field : *target->getFields())
    {
        if (field)
            fieldWriter.writeField(writer, field);
    }
}

void RegisterWriter::writeNameGroup(QXmlStreamWriter& writer,
                                    QSharedPointer<RegisterBase> target) const
{
    NameGroupWriter().writeNameGroup(writer, target);
}

void RegisterWriter::writeTypeIdentifier(QXmlStreamWriter& writer,
                                         QSharedPointer<RegisterBase> target) const
{
    if (!target->getTypeIdentifier().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:typeIdentifier"), target->getTypeIdentifier());
}

void RegisterWriter::writeVolatile(QXmlStreamWriter& writer,
                                   QSharedPointer<RegisterDefinition> target) const
{
    // Volatile is kept as text, so "not set" stays distinct from "false": empty text writes no
    // element, while "false" is written out.
    if (!target->getVolatile().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:volatile"), target->getVolatile());
}

void RegisterWriter::writeAccess(QXmlStreamWriter& writer,
                                 QSharedPointer<RegisterDefinition> target) const
{
    const QString text = AccessTypes::access2Str(target->getAccess());
    // The test is on the text, so an access value that converts to an empty string leaves the
    // element out.
    if (!text.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:access"), text);
}

void RegisterWriter::writeDimension(QXmlStreamWriter& writer, const QString& dimension,
                                    const RetainedElements& retained) const
{
    if (!dimension.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:dim"), dimension);
    // Independent of the test above: the retained elements are asked for ipxact:dim even when the
    // dimension is empty. The call comes right after the dimension so that elements of that name
    // stay together.
    retained.write(writer, QStringLiteral("ipxact:dim"));
}

void RegisterWriter::writeAddressOffset(QXmlStreamWriter& writer, const QString& offset) const
{
    // Written even for empty text, since an address offset is mandatory in both registers and
    // register files.
    writer.writeTextElement(QStringLiteral("ipxact:addressOffset"), offset);
}
