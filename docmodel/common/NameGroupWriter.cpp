/*
 * Writes the texts in a fixed order into whatever element the caller has open, without opening one
 * itself. A null group writes nothing, while an empty name still gives an empty ipxact:name
 * element.
 */
#include "NameGroupWriter.h"

#include "NameGroup.h"

#include <QXmlStreamWriter>

NameGroupWriter::NameGroupWriter(QObject* parent) : QObject(parent) {}

void NameGroupWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<NameGroup> nameGroup) const
{
    if (!nameGroup)
    {
        return;
    }
    writer.writeTextElement(QStringLiteral("ipxact:name"), nameGroup->name());
    if (!nameGroup->displayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:displayName"), nameGroup->displayName());
    }
    if (!nameGroup->description().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), nameGroup->description());
    }
}
