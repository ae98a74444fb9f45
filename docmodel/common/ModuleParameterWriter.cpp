/*
 * Writes one element from start tag to end tag, with the content from ParameterWriter between them
 * and the presence after it. A null parameter writes nothing, and an empty presence leaves its
 * element out, which ModuleParameterReader reads back as an empty presence.
 */
#include "ModuleParameterWriter.h"

#include "ModuleParameter.h"

#include <QXmlStreamWriter>

ModuleParameterWriter::ModuleParameterWriter(QObject* parent) : ParameterWriter(parent) {}

void ModuleParameterWriter::writeModuleParameter(QXmlStreamWriter& writer,
    QSharedPointer<ModuleParameter> moduleParameter) const
{
    if (!moduleParameter)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:moduleParameter"));
    writeParameterContent(writer, moduleParameter);
    writeIsPresent(writer, moduleParameter);
    writer.writeEndElement();
}

void ModuleParameterWriter::writeIsPresent(QXmlStreamWriter& writer,
    QSharedPointer<ModuleParameter> moduleParameter) const
{
    if (!moduleParameter->getIsPresent().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:isPresent"), moduleParameter->getIsPresent());
    }
}
