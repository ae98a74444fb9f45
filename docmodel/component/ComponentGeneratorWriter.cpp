/*
 * Writes one generator as XML, leaving out each optional part that was not given, so that what
 * ComponentGeneratorReader reads as absent is not added on saving. Attributes, child elements and
 * the closing tag go to the same stream writer, so the order of the calls is the order of the
 * output. IP-XACT fixes the sequence of the child elements, and the calls must keep to it.
 */
#include "ComponentGeneratorWriter.h"

#include "ComponentGenerator.h"

#include <docmodel/common/NameGroupWriter.h>

#include <QXmlStreamWriter>

ComponentGeneratorWriter::ComponentGeneratorWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

ComponentGeneratorWriter::~ComponentGeneratorWriter() = default;

void ComponentGeneratorWriter::writeComponentGenerator(QXmlStreamWriter& writer,
    QSharedPointer<ComponentGenerator> generator) const
{
    writer.writeStartElement(QStringLiteral("ipxact:componentGenerator"));
    // Must come directly after the start tag: QXmlStreamWriter accepts attributes only until other
    // content is written.
    writeAttributes(writer, generator);
    // Attached after the element's own attributes and before its first child element.
    generator->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, generator);

    if (!generator->getPhase().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:phase"), generator->getPhase());
    }

    writeParameters(writer, generator->getParameters());
    writeApiType(writer, generator);
    writeTransportMethods(writer, generator);

    if (!generator->getGeneratorExe().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:generatorExe"), generator->getGeneratorExe());
    }

    writeVendorExtensions(writer, generator);

    // Each group gets an element of its own without a wrapper, and the groups stand after the
    // vendor extensions because the format puts them last.
    for (const QString& group : generator->getGroups())
    {
        writer.writeTextElement(QStringLiteral("ipxact:group"), group);
    }
    writer.writeEndElement();
}

void ComponentGeneratorWriter::writeAttributes(QXmlStreamWriter& writer,
    QSharedPointer<ComponentGenerator> generator) const
{
    const QString hidden = generator->getHidden().toString();
    // A hidden value without a text means that the attribute is left out.
    if (!hidden.isEmpty())
    {
        writer.writeAttribute(QStringLiteral("hidden"), hidden);
    }

    // NO_SCOPE matches neither branch, so no scope attribute is written for it.
    if (generator->getScope() == ComponentGenerator::ENTITY)
    {
        writer.writeAttribute(QStringLiteral("scope"), QStringLiteral("entity"));
    }
    else if (generator->getScope() == ComponentGenerator::INSTANCE)
    {
        writer.writeAttribute(QStringLiteral("scope"), QStringLiteral("instance"));
    }
}

void ComponentGeneratorWriter::writeApiType(QXmlStreamWriter& writer,
    QSharedPointer<ComponentGenerator> generator) const
{
    // The base interface is the standard's default, but a file that states it keeps it.
    QString text;
    switch (generator->getApiType())
    {
    case ComponentGenerator::TGI_2014_BASE:
        text = QStringLiteral("TGI_2014_BASE");
        break;
    case ComponentGenerator::TGI_2014_EXTENDED:
        text = QStringLiteral("TGI_2014_EXTENDED");
        break;
    case ComponentGenerator::TGI_2009:
        text = QStringLiteral("TGI_2009");
        break;
    case ComponentGenerator::EMPTY_API_TYPE:
        text = QStringLiteral("none");
        break;
    // Covers NO_API_TYPE and leaves the function before the element is written. A new ApiType
    // value without a case would also end here and be left out of the output.
    default:
        return;
    }
    writer.writeTextElement(QStringLiteral("ipxact:apiType"), text);
}

void ComponentGeneratorWriter::writeTransportMethods(QXmlStreamWriter& writer,
    QSharedPointer<ComponentGenerator> generator) const
{
    const QStringList methods = generator->getTransportMethods();
    // Without this test an empty list would still produce an empty wrapper element.
    if (methods.isEmpty())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:transportMethods"));
    for (const QString& method : methods)
    {
        writer.writeTextElement(QStringLiteral("ipxact:transportMethod"), method);
    }
    writer.writeEndElement();
}
