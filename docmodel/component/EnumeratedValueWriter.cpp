/*
 * Writes an enumerated value as one XML element, with its usage as an attribute and the rest as
 * content. The steps write straight to the stream, so their order in writeEnumeratedValue is part
 * of the format.
 */
#include "EnumeratedValueWriter.h"

#include <docmodel/common/NameGroupWriter.h>

EnumeratedValueWriter::EnumeratedValueWriter(QObject* parent)
    : CommonItemsWriter(parent)
{
}

EnumeratedValueWriter::~EnumeratedValueWriter() = default;

void EnumeratedValueWriter::writeEnumeratedValue(QXmlStreamWriter& writer,
                                                 QSharedPointer<EnumeratedValue> value) const
{
    writer.writeStartElement(QStringLiteral("ipxact:enumeratedValue"));
    // Must directly follow the start tag: QXmlStreamWriter takes attributes only before any
    // content of the element.
    writeUsage(writer, value);
    value->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, value);
    writeValue(writer, value);
    writeVendorExtensions(writer, value);
    writer.writeEndElement();
}

void EnumeratedValueWriter::writeUsage(QXmlStreamWriter& writer,
                                       QSharedPointer<EnumeratedValue> value) const
{
    // Without this test an unset usage would be written as an empty attribute.
    if (value->getUsage() != EnumeratedValue::USAGE_UNSET)
        writer.writeAttribute(QStringLiteral("usage"), EnumeratedValue::usage2Str(value->getUsage()));
}

void EnumeratedValueWriter::writeNameGroup(QXmlStreamWriter& writer,
                                           QSharedPointer<EnumeratedValue> value) const
{
    NameGroupWriter().writeNameGroup(writer, value);
}

void EnumeratedValueWriter::writeValue(QXmlStreamWriter& writer,
                                       QSharedPointer<EnumeratedValue> value) const
{
    // Written even when the value is empty, so the element is present in any case.
    writer.writeTextElement(QStringLiteral("ipxact:value"), value->getValue());
}
