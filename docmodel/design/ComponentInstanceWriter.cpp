/*
 * Writes a component instance as XML with its children in a fixed order, from the instance name to
 * the vendor extensions. Display name and description are left out when empty, while the name and
 * the component reference are written in any case. The caller supplies the stream writer,
 * positioned where the element belongs.
 */
#include "ComponentInstanceWriter.h"

#include "ComponentInstance.h"

#include <docmodel/common/ConfigurableVLNVReference.h>

#include <QXmlStreamWriter>

namespace
{
void writeTextIfNotEmpty(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    if (!text.isEmpty())
    {
        writer.writeTextElement(name, text);
    }
}
}

ComponentInstanceWriter::ComponentInstanceWriter(QObject* parent) : CommonItemsWriter(parent) {}

void ComponentInstanceWriter::writeComponentInstance(QXmlStreamWriter& writer,
    QSharedPointer<ComponentInstance> instance) const
{
    if (!instance)
    {
        // Null writes nothing at all, not even an empty element.
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:componentInstance"));
    instance->getRetainedElements().attachTo(writer);
    writer.writeTextElement(QStringLiteral("ipxact:instanceName"), instance->getInstanceName());
    writeTextIfNotEmpty(writer, QStringLiteral("ipxact:displayName"), instance->getDisplayName());
    writeTextIfNotEmpty(writer, QStringLiteral("ipxact:description"), instance->getDescription());
    writeIsPresent(writer, instance->getIsPresent());
    writeConfigurableVLNVReference(writer, instance->getComponentRef(), QStringLiteral("ipxact:componentRef"));
    writeVendorExtensions(writer, instance);
    // Closes the instance element; the reference element was already closed by the method that
    // opened it, so starts and ends stay paired.
    writer.writeEndElement();
}

void ComponentInstanceWriter::writeConfigurableVLNVReference(QXmlStreamWriter& writer,
    QSharedPointer<ConfigurableVLNVReference> reference, const QString& elementName) const
{
    writer.writeStartElement(elementName);
    if (reference)
    {
        // QXmlStreamWriter takes attributes only directly after the start element, so they must
        // come before the element values.
        writeVLNVAttributes(writer, *reference);
        // Every attribute of a value goes back, not the reference id alone.
        writeConfigurableElementValues(writer, *reference);
    }
    else
    {
        writeVLNVAttributes(writer, VLNV());
    }
    writer.writeEndElement();
}
