#include "DocumentWriter.h"

#include "Assertion.h"
#include "Document.h"
#include "NameGroupWriter.h"
#include "XmlUtils.h"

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

DocumentWriter::DocumentWriter(QObject* parent) : CommonItemsWriter(parent) {}

void DocumentWriter::writeTopComments(QXmlStreamWriter& writer, QSharedPointer<Document> document) const
{
    for (const QString& comment : document->getTopComments())
    {
        XmlUtils::writeComment(writer, comment);
    }
}

void DocumentWriter::writeXMLProcessingInstructions(QXmlStreamWriter& writer, QSharedPointer<Document> document) const
{
    for (const auto& instruction : document->getXmlProcessingInstructions())
    {
        XmlUtils::writeProcessingInstruction(writer, instruction.first, instruction.second);
    }
}

void DocumentWriter::writeNamespaceDeclarations(QXmlStreamWriter& writer, QSharedPointer<Document> document) const
{
    for (const auto& nameSpace : document->getXmlNameSpaces())
    {
        // An empty prefix would make no declaration, only a malformed attribute name.
        if (!nameSpace.first.isEmpty())
        {
            writer.writeAttribute(QStringLiteral("xmlns:") + nameSpace.first, nameSpace.second);
        }
    }
    writer.writeAttribute(QStringLiteral("xsi:schemaLocation"),
        QStringLiteral("http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
                       "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd"));
    document->getRetainedElements().attachTo(writer);
}

void DocumentWriter::writeDescription(QXmlStreamWriter& writer, QSharedPointer<Document> document) const
{
    if (!document->getDescription().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), document->getDescription());
    }
}

void DocumentWriter::writeParameters(QXmlStreamWriter& writer, QSharedPointer<Document> document) const
{
    writeParameters(writer, document->getParameters());
}

void DocumentWriter::writeAssertions(QXmlStreamWriter& writer, QSharedPointer<Document> document) const
{
    const auto assertions = document->getAssertions();
    if (!hasEntries(*assertions))
    {
        return;
    }
    const NameGroupWriter nameWriter;
    writer.writeStartElement(QStringLiteral("ipxact:assertions"));
    for (const QSharedPointer<Assertion>& assertion : *assertions)
    {
        if (assertion)
        {
            writer.writeStartElement(QStringLiteral("ipxact:assertion"));
            assertion->getRetainedElements().attachTo(writer);
            nameWriter.writeNameGroup(writer, assertion);
            writer.writeTextElement(QStringLiteral("ipxact:assert"), assertion->getAssert());
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
}
