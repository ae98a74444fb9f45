#include "CommonItemsWriter.h"

#include "ConfigurableElementValue.h"
#include "ConfigurableVLNVReference.h"
#include "Extendable.h"
#include "Parameter.h"
#include "ParameterWriter.h"
#include "RetainedList.h"
#include "VLNV.h"
#include "VendorExtension.h"

#include <QXmlStreamWriter>

namespace
{
// Null entries are skipped, so a list holding only those writes no container either.
template <typename T>
bool hasEntries(const QList<QSharedPointer<T>>& list)
{
    return list.count(QSharedPointer<T>()) < list.size();
}
}

CommonItemsWriter::CommonItemsWriter(QObject* parent) : QObject(parent) {}

void CommonItemsWriter::writeVLNVElements(QXmlStreamWriter& writer, const VLNV& vlnv) const
{
    writer.writeTextElement(QStringLiteral("ipxact:vendor"), vlnv.getVendor());
    writer.writeTextElement(QStringLiteral("ipxact:library"), vlnv.getLibrary());
    writer.writeTextElement(QStringLiteral("ipxact:name"), vlnv.getName());
    writer.writeTextElement(QStringLiteral("ipxact:version"), vlnv.getVersion());
}

void CommonItemsWriter::writeVLNVAttributes(QXmlStreamWriter& writer, const VLNV& vlnv) const
{
    writer.writeAttribute(QStringLiteral("vendor"), vlnv.getVendor());
    writer.writeAttribute(QStringLiteral("library"), vlnv.getLibrary());
    writer.writeAttribute(QStringLiteral("name"), vlnv.getName());
    writer.writeAttribute(QStringLiteral("version"), vlnv.getVersion());
}

void CommonItemsWriter::writeIsPresent(QXmlStreamWriter& writer, const QString& isPresent) const
{
    if (!isPresent.isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:isPresent"), isPresent);
    }
}

void CommonItemsWriter::writeParameters(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters) const
{
    if (!parameters || !hasEntries(*parameters))
    {
        return;
    }
    const ParameterWriter parameterWriter;
    writer.writeStartElement(QStringLiteral("ipxact:parameters"));
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        parameterWriter.writeParameter(writer, parameter);
    }
    writer.writeEndElement();
}

void CommonItemsWriter::writeConfigurableElementValues(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values, const RetainedElements& retained,
    const QString& listPath) const
{
    const QList<QSharedPointer<ConfigurableElementValue>> entries =
        values ? *values : QList<QSharedPointer<ConfigurableElementValue>>();
    RetainedList list(writer, retained, listPath);
    if (!list.start(hasEntries(entries)))
    {
        return;
    }
    for (const QSharedPointer<ConfigurableElementValue>& value : entries)
    {
        if (!value)
        {
            continue;
        }
        writer.writeStartElement(QStringLiteral("ipxact:configurableElementValue"));
        const QMap<QString, QString> attributes = value->getAttributes();
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        {
            writer.writeAttribute(it.key(), it.value());
        }
        value->getRetainedElements().attachTo(writer);
        writer.writeCharacters(value->getConfigurableValue());
        writer.writeEndElement();
        list.itemWritten(QStringLiteral("ipxact:configurableElementValue"));
    }
    list.end();
}

void CommonItemsWriter::writeConfigurableElementValues(QXmlStreamWriter& writer,
    const ConfigurableVLNVReference& reference) const
{
    writeConfigurableElementValues(writer, reference.getConfigurableElementValues(), reference.getRetainedElements(),
        QStringLiteral("ipxact:configurableElementValues"));
}

void CommonItemsWriter::writeVendorExtensions(QXmlStreamWriter& writer, QSharedPointer<Extendable> element) const
{
    if (!element || !hasEntries(*element->getVendorExtensions()))
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:vendorExtensions"));
    for (const QSharedPointer<VendorExtension>& extension : *element->getVendorExtensions())
    {
        if (extension)
        {
            extension->write(writer);
        }
    }
    writer.writeEndElement();
}
