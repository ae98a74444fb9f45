/*
 * Writes a view to an XML stream as one element with its children in a fixed order: name group,
 * presence, environment identifiers, then instantiation references. Empty texts and null
 * identifiers produce no element, so optional parts simply stay out.
 */
#include "ViewWriter.h"

#include <docmodel/common/NameGroupWriter.h>

namespace
{
void writeIfNotEmpty(QXmlStreamWriter& writer, const QString& elementName, const QString& text)
{
    if (!text.isEmpty())
        writer.writeTextElement(elementName, text);
}
}

ViewWriter::ViewWriter(QObject* parent) : QObject(parent)
{
}

void ViewWriter::writeView(QXmlStreamWriter& writer, QSharedPointer<View> view) const
{
    writer.writeStartElement(QStringLiteral("ipxact:view"));
    // Attached while the view element is open and before its first child is written.
    view->getRetainedElements().attachTo(writer);
    writeNameGroup(writer, view);
    writeIsPresent(writer, view);
    writeEnvIdentifiers(writer, view);
    writeInstantiationReferences(writer, view);
    writer.writeEndElement();
}

void ViewWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<View> view) const
{
    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, view);
}

void ViewWriter::writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<View> view) const
{
    writeIfNotEmpty(writer, QStringLiteral("ipxact:isPresent"), view->getIsPresent());
}

void ViewWriter::writeEnvIdentifiers(QXmlStreamWriter& writer, QSharedPointer<View> view) const
{
    for (const auto& identifier : *view->getEnvIdentifiers())
    {
        // toString keeps both colons, so a language of "VHDL" alone is written as "VHDL::", which
        // ViewReader splits back into the same three parts.
        if (identifier)
            writer.writeTextElement(QStringLiteral("ipxact:envIdentifier"), identifier->toString());
    }
}

void ViewWriter::writeInstantiationReferences(QXmlStreamWriter& writer, QSharedPointer<View> view) const
{
    writeIfNotEmpty(writer, QStringLiteral("ipxact:componentInstantiationRef"), view->getComponentInstantiationRef());
    writeIfNotEmpty(writer, QStringLiteral("ipxact:designInstantiationRef"), view->getDesignInstantiationRef());
    writeIfNotEmpty(writer, QStringLiteral("ipxact:designConfigurationInstantiationRef"),
                    view->getDesignConfigurationInstantiationRef());
}
