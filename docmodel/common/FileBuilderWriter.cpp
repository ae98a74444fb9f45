/*
 * Writes a builder's fields as child elements in a fixed order, with vendor extensions last. Empty
 * optional fields are left out, except a command the source file stated.
 */
#include "FileBuilderWriter.h"

#include "FileTypes.h"

#include <QXmlStreamWriter>

FileBuilderWriter::FileBuilderWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

void FileBuilderWriter::writeDefaultFileBuilder(QXmlStreamWriter& writer,
    QSharedPointer<FileBuilder> fileBuilder) const
{
    if (!fileBuilder)
    {
        // A null builder writes nothing, not even an empty element.
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:defaultFileBuilder"));
    fileBuilder->getRetainedElements().attachTo(writer);

    writer.writeStartElement(QStringLiteral("ipxact:fileType"));
    if (!FileTypes::isIpXactFileType(fileBuilder->getFileType()))
    {
        // The attribute has to precede the text, since the stream writer accepts attributes only
        // directly after a start element.
        writer.writeAttribute(QStringLiteral("user"), fileBuilder->getUserFileType());
    }
    writer.writeCharacters(fileBuilder->getFileType());
    writer.writeEndElement();

    // A stated but empty command is written too, so reading and writing again keeps the element.
    if (!fileBuilder->getCommand().isEmpty() || fileBuilder->isCommandStated())
    {
        writer.writeTextElement(QStringLiteral("ipxact:command"), fileBuilder->getCommand());
    }
    if (!fileBuilder->getFlags().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:flags"), fileBuilder->getFlags());
    }
    if (!fileBuilder->getReplaceDefaultFlags().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:replaceDefaultFlags"),
            fileBuilder->getReplaceDefaultFlags());
    }

    writeVendorExtensions(writer, fileBuilder);
    writer.writeEndElement();
}
