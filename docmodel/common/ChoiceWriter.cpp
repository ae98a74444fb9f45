/*
 * Writes a choice as one element, the name first and then the enumerations in list order. The
 * stream's position is shared by the methods, so each closes the element it started before it
 * returns.
 */
#include "ChoiceWriter.h"

#include <QXmlStreamWriter>

ChoiceWriter::ChoiceWriter(QObject* parent) : QObject(parent)
{
}

void ChoiceWriter::writeChoice(QXmlStreamWriter& writer, QSharedPointer<Choice> choice) const
{
    if (!choice)
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:choice"));
    choice->getRetainedElements().attachTo(writer);
    writer.writeTextElement(QStringLiteral("ipxact:name"), choice->name());
    for (const QSharedPointer<Enumeration>& enumeration : *choice->enumerations())
    {
        writeEnumeration(writer, enumeration);
    }
    writer.writeEndElement();
}

void ChoiceWriter::writeEnumeration(QXmlStreamWriter& writer,
    QSharedPointer<Enumeration> enumeration) const
{
    writer.writeStartElement(QStringLiteral("ipxact:enumeration"));
    // An empty text or help is left out instead of written as an empty attribute. Both must
    // precede the value, since QXmlStreamWriter takes attributes only directly after a start
    // element.
    if (!enumeration->getText().isEmpty())
    {
        writer.writeAttribute(QStringLiteral("text"), enumeration->getText());
    }
    if (!enumeration->getHelp().isEmpty())
    {
        writer.writeAttribute(QStringLiteral("help"), enumeration->getHelp());
    }
    enumeration->getRetainedElements().attachTo(writer);
    writer.writeCharacters(enumeration->getValue());
    writer.writeEndElement();
}
