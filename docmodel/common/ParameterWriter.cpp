/*
 * Streams a parameter as XML into the caller's QXmlStreamWriter. writeParameter opens and closes
 * the element, and writeParameterContent fills it by calling the steps in turn; since the stream
 * cannot go back, call order is the order in the output. Containers without a non-null entry are
 * left out, but the value element is written even when its text is empty. The steps add no state
 * of their own.
 */
#include "ParameterWriter.h"

#include "Array.h"
#include "NameGroupWriter.h"
#include "Parameter.h"
#include "Vector.h"
#include "VendorExtension.h"

#include <QXmlStreamWriter>

namespace
{
// The schema allows attributes of other namespaces only: the count of references goes in the
// program's own.
const QString USAGE_COUNT = QStringLiteral("usageCount");
// The prefix is written as it stands, so an enclosing element has to declare its namespace.
const QString WRITTEN_USAGE_COUNT = QStringLiteral("corvena:usageCount");

// Null entries are skipped, so a list holding only those writes no container either.
template <typename T>
bool hasEntries(const QList<QSharedPointer<T>>& list)
{
    // Counts the null pointers: one null and one real entry give 1 < 2, true; two nulls give 2 < 2
    // and an empty list 0 < 0, both false.
    return list.count(QSharedPointer<T>()) < list.size();
}

// Bounds can be any type with getLeft and getRight, which lets vectors and arrays share this code.
template <typename Bounds>
void writeBounds(QXmlStreamWriter& writer, const QString& listName, const QString& itemName,
    const QList<QSharedPointer<Bounds>>& list)
{
    if (!hasEntries(list))
    {
        return;
    }
    writer.writeStartElement(listName);
    for (const QSharedPointer<Bounds>& bounds : list)
    {
        if (bounds)
        {
            writer.writeStartElement(itemName);
            writer.writeTextElement(QStringLiteral("ipxact:left"), bounds->getLeft());
            writer.writeTextElement(QStringLiteral("ipxact:right"), bounds->getRight());
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
}
}

ParameterWriter::ParameterWriter(QObject* parent) : QObject(parent) {}

void ParameterWriter::writeParameter(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    if (!parameter)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:parameter"));
    writeParameterContent(writer, parameter);
    writer.writeEndElement();
}

// Expects a non-null parameter and an element already opened by the caller, who also closes it.
void ParameterWriter::writeParameterContent(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    // Must come first: the stream writer accepts attributes only straight after a start element,
    // before any content.
    writeAttributes(writer, parameter);
    parameter->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, parameter);
    writeVectors(writer, parameter);
    writeArrays(writer, parameter);
    writeValue(writer, parameter);
    writeVendorExtensions(writer, parameter);
}

void ParameterWriter::writeAttributes(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    for (const QString& name : parameter->getAttributeNames())
    {
        // Only the written name changes; the lookup still uses the name the parameter stores.
        writer.writeAttribute(name == USAGE_COUNT ? WRITTEN_USAGE_COUNT : name, parameter->getAttribute(name));
    }
}

void ParameterWriter::writeVectors(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    // The list is dereferenced unchecked, so it may be empty but not null.
    writeBounds(writer, QStringLiteral("ipxact:vectors"), QStringLiteral("ipxact:vector"), *parameter->getVectors());
}

void ParameterWriter::writeArrays(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    writeBounds(writer, QStringLiteral("ipxact:arrays"), QStringLiteral("ipxact:array"), *parameter->getArrays());
}

void ParameterWriter::writeValue(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    writer.writeStartElement(QStringLiteral("ipxact:value"));
    for (const QString& name : parameter->getValueAttributeNames())
    {
        writer.writeAttribute(name, parameter->getValueAttribute(name));
    }
    // Special characters such as an ampersand are escaped here, so the value goes in raw.
    writer.writeCharacters(parameter->getValue());
    writer.writeEndElement();
}

void ParameterWriter::writeVendorExtensions(QXmlStreamWriter& writer, QSharedPointer<Parameter> parameter) const
{
    const auto extensions = parameter->getVendorExtensions();
    if (!hasEntries(*extensions))
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:vendorExtensions"));
    for (const QSharedPointer<VendorExtension>& extension : *extensions)
    {
        if (extension)
        {
            // An extension must close every element it opens, or the end element below would close
            // the wrong one.
            extension->write(writer);
        }
    }
    writer.writeEndElement();
}
