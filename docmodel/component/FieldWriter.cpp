/*
 * Turns a field into one ipxact:field element on an XML stream. writeField opens the element,
 * calls one helper for most of the properties and closes the element again, so the order of its
 * calls is the order of the output. The helpers keep no state: they pass the same stream along,
 * and each closes what it opens. Optional properties are left out when their text is empty,
 * whereas the bit offset and bit width are written in any case.
 */
#include "FieldWriter.h"

#include "EnumeratedValueWriter.h"

#include <docmodel/common/NameGroupWriter.h>

FieldWriter::FieldWriter(QObject* parent)
    : CommonItemsWriter(parent)
{
}

FieldWriter::~FieldWriter() = default;

// The field must not be null, as it is dereferenced without a check. Moving a call here moves the
// element in the document, which matters to readers that expect a fixed sequence.
void FieldWriter::writeField(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    writer.writeStartElement(QStringLiteral("ipxact:field"));
    // The ID is an attribute, and QXmlStreamWriter accepts attributes only between a start element
    // and its first content, so this has to come before the name group.
    writeID(writer, field->getId());
    field->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, field);
    writeIsPresent(writer, field->getIsPresent());
    // Written without a test, so an empty offset still gives an empty element. The bit width below
    // behaves alike.
    writer.writeTextElement(QStringLiteral("ipxact:bitOffset"), field->getBitOffset());
    writeResets(writer, field);
    writeTypeIdentifier(writer, field);
    writer.writeTextElement(QStringLiteral("ipxact:bitWidth"), field->getBitWidth());
    writeVolatile(writer, field);
    writeAccess(writer, field);
    writeEnumerations(writer, field);
    writeModifiedWriteValue(writer, field);
    writeWriteValueConstraint(writer, field->getStatedWriteConstraint());
    writeReadAction(writer, field);
    writeTestable(writer, field);
    writeReserved(writer, field);
    writeParameters(writer, field->getParameters());
    writeVendorExtensions(writer, field);
    writer.writeEndElement();
}

void FieldWriter::writeID(QXmlStreamWriter& writer, const QString& id) const
{
    if (!id.isEmpty())
        writer.writeAttribute(QStringLiteral("fieldID"), id);
}

void FieldWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    NameGroupWriter().writeNameGroup(writer, field);
}

// Null and empty resets are filtered out first, so that a field with nothing but such resets gets
// no ipxact:resets wrapper at all. With three resets of which one is empty, the wrapper holds two.
void FieldWriter::writeResets(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    QList<QSharedPointer<FieldReset> > resets;
    for (const QSharedPointer<FieldReset>& reset : *field->getResets())
    {
        if (reset && !reset->isEmpty())
            resets.append(reset);
    }
    if (resets.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:resets"));
    for (const QSharedPointer<FieldReset>& reset : resets)
        writeReset(writer, reset);
    writer.writeEndElement();
}

void FieldWriter::writeReset(QXmlStreamWriter& writer, QSharedPointer<FieldReset> reset) const
{
    writer.writeStartElement(QStringLiteral("ipxact:reset"));
    // The type reference has to be written while the start tag is still open, thus before the
    // value.
    if (!reset->getResetTypeReference().isEmpty())
        writer.writeAttribute(QStringLiteral("resetTypeRef"), reset->getResetTypeReference());
    reset->getRetainedElements().attachTo(writer);
    // The value is written even when it is empty, so a reset with only a mask gives an empty value
    // followed by the mask. An empty mask is left out.
    writer.writeTextElement(QStringLiteral("ipxact:value"), reset->getResetValue());
    if (!reset->getResetMask().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:mask"), reset->getResetMask());
    writer.writeEndElement();
}

void FieldWriter::writeTypeIdentifier(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    if (!field->getTypeIdentifier().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:typeIdentifier"), field->getTypeIdentifier());
}

void FieldWriter::writeVolatile(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    // The text form decides: empty text means no element, while any other text, a "false"
    // included, is written as it stands.
    const QString text = field->getVolatile().toString();
    if (!text.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:volatile"), text);
}

void FieldWriter::writeAccess(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    const QString text = AccessTypes::access2Str(field->getAccess());
    if (!text.isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:access"), text);
}

void FieldWriter::writeEnumerations(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    if (field->getEnumeratedValues()->isEmpty())
        return;

    EnumeratedValueWriter valueWriter;
    writer.writeStartElement(QStringLiteral("ipxact:enumeratedValues"));
    for (const QSharedPointer<EnumeratedValue>& value : *field->getEnumeratedValues())
    {
        // Null entries are passed over, as the value writer is handed only real values.
        if (value)
            valueWriter.writeEnumeratedValue(writer, value);
    }
    writer.writeEndElement();
}

// The element depends on the text of the modified write value alone. A modify text without it is
// not written, since there is no element to carry the attribute.
void FieldWriter::writeModifiedWriteValue(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    const QString text = General::modifiedWrite2Str(field->getModifiedWrite());
    if (text.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:modifiedWriteValue"));
    // The attribute must precede writeCharacters, which closes the start tag.
    if (!field->getModifiedWriteModify().isEmpty())
        writer.writeAttribute(QStringLiteral("modify"), field->getModifiedWriteModify());
    writer.writeCharacters(text);
    writer.writeEndElement();
}

// A null constraint writes nothing. Otherwise the type picks the content: a flag element for
// write-as-read or enumerated values, or a pair of bounds. A write-as-read constraint with the
// flag word "false" gives ipxact:writeAsRead with the text "false"; with no flag word the text is
// "true".
void FieldWriter::writeWriteValueConstraint(QXmlStreamWriter& writer,
                                            QSharedPointer<WriteValueConstraint> constraint) const
{
    if (!constraint)
        return;

    // A flag keeps the word its document gave it, a false one too.
    const QString flagWord =
        constraint->getFlagWord().isEmpty() ? QStringLiteral("true") : constraint->getFlagWord();
    writer.writeStartElement(QStringLiteral("ipxact:writeValueConstraint"));
    switch (constraint->getType())
    {
    case WriteValueConstraint::WRITE_AS_READ:
        writer.writeTextElement(QStringLiteral("ipxact:writeAsRead"), flagWord);
        break;
    case WriteValueConstraint::USE_ENUMERATED_VALUES:
        writer.writeTextElement(QStringLiteral("ipxact:useEnumeratedValues"), flagWord);
        break;
    case WriteValueConstraint::MINIMUM_MAXIMUM:
        // Both bounds are written together, even if one of them is empty.
        writer.writeTextElement(QStringLiteral("ipxact:minimum"), constraint->getMinimum());
        writer.writeTextElement(QStringLiteral("ipxact:maximum"), constraint->getMaximum());
        break;
    // An unset type still yields the surrounding element, only without content.
    case WriteValueConstraint::TYPE_UNSET:
        break;
    }
    writer.writeEndElement();
}

// Follows the pattern of writeModifiedWriteValue: no action text means no element, and the modify
// attribute goes in before the text.
void FieldWriter::writeReadAction(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    const QString text = General::readAction2Str(field->getReadAction());
    if (text.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:readAction"));
    if (!field->getReadActionModify().isEmpty())
        writer.writeAttribute(QStringLiteral("modify"), field->getReadActionModify());
    writer.writeCharacters(text);
    writer.writeEndElement();
}

// The test constraint is an attribute of ipxact:testable, so it is dropped when the testable text
// is empty. If the constraint itself has no text, the element is written without the attribute.
void FieldWriter::writeTestable(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    const QString text = field->getTestable().toString();
    if (text.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:testable"));
    // The standard's word is "unconstrained", whatever the text form the editors show.
    const QString constraint = field->getTestConstraint() == General::TEST_UNCONSTRAINED
        ? QStringLiteral("unconstrained") : General::testConstraint2Str(field->getTestConstraint());
    if (!constraint.isEmpty())
        writer.writeAttribute(QStringLiteral("testConstraint"), constraint);
    writer.writeCharacters(text);
    writer.writeEndElement();
}

void FieldWriter::writeReserved(QXmlStreamWriter& writer, QSharedPointer<Field> field) const
{
    if (!field->getReserved().isEmpty())
        writer.writeTextElement(QStringLiteral("ipxact:reserved"), field->getReserved());
}
