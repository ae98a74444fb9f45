#include <docmodel/component/FileWriter.h>

#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>

#include <docmodel/common/FileTypes.h>
#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/NameValuePair.h>
#include <docmodel/common/XmlUtils.h>

FileWriter::FileWriter(QObject* parent) :
    CommonItemsWriter(parent)
{
}

FileWriter::~FileWriter() = default;

void FileWriter::writeFile(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    if (!file)
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:file"));
    writeAttributes(writer, file);
    file->getRetainedElements().attachTo(writer);
    writer.writeTextElement(QStringLiteral("ipxact:name"), file->name());
    writeIsPresent(writer, file->getIsPresent());
    writeFileTypes(writer, file);
    writeIsStructural(writer, file);
    writeIsIncludeFile(writer, file);
    writeLogicalName(writer, file);
    writeExportedNames(writer, file);
    writeBuildCommand(writer, file);
    writeDependencies(writer, file);
    writeDefines(writer, file);
    writeImageTypes(writer, file);
    writeDescription(writer, file);
    writeFileExtensions(writer, file);
    writer.writeEndElement();
}

void FileWriter::writeFileType(QXmlStreamWriter& writer, const QString& fileType)
{
    writer.writeStartElement(QStringLiteral("ipxact:fileType"));
    if (FileTypes::isIpXactFileType(fileType))
    {
        writer.writeCharacters(fileType);
    }
    else
    {
        writer.writeAttribute(QStringLiteral("user"), fileType);
        writer.writeCharacters(QStringLiteral("user"));
    }
    writer.writeEndElement();
}

void FileWriter::writeNameValuePair(QXmlStreamWriter& writer, const QString& elementName,
    QSharedPointer<NameValuePair> pair, const QMap<QString, QString>& attributes) const
{
    writer.writeStartElement(elementName);
    XmlUtils::writeAttributes(writer, attributes);
    pair->getRetainedElements().attachTo(writer);

    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, pair);
    writer.writeTextElement(QStringLiteral("ipxact:value"), pair->getValue());
    writeVendorExtensions(writer, pair);
    writer.writeEndElement();
}

void FileWriter::writeAttributes(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    if (!file->getFileId().isEmpty())
    {
        writer.writeAttribute(QStringLiteral("fileId"), file->getFileId());
    }

    QMap<QString, QString> attributes = file->getAttributes();
    attributes.remove(QStringLiteral("fileId"));
    XmlUtils::writeAttributes(writer, attributes);
}

void FileWriter::writeFileTypes(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    for (const QString& fileType : *file->getFileTypes())
    {
        writeFileType(writer, fileType);
    }
}

void FileWriter::writeIsStructural(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    if (file->isStructural() || file->isStructuralStated())
    {
        writer.writeTextElement(QStringLiteral("ipxact:isStructural"),
            file->isStructural() ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

void FileWriter::writeIsIncludeFile(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    if (!file->isIncludeFile() && !file->isIncludeFileStated())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:isIncludeFile"));
    XmlUtils::writeFlagAttribute(writer, QStringLiteral("externalDeclarations"), file->hasExternalDeclarations(),
        file->isExternalDeclarationsStated());
    writer.writeCharacters(file->isIncludeFile() ? QStringLiteral("true") : QStringLiteral("false"));
    writer.writeEndElement();
}

void FileWriter::writeLogicalName(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    if (file->getLogicalName().isEmpty())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:logicalName"));
    XmlUtils::writeFlagAttribute(writer, QStringLiteral("default"), file->isLogicalNameDefault(),
        file->isLogicalNameDefaultStated());
    writer.writeCharacters(file->getLogicalName());
    writer.writeEndElement();
}

void FileWriter::writeExportedNames(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    writeTextElements(writer, QStringLiteral("ipxact:exportedName"), *file->getExportedNames());
}

void FileWriter::writeBuildCommand(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    QSharedPointer<BuildCommand> command = file->getBuildCommand();
    if (!command)
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:buildCommand"));
    writeNonEmpty(writer, QStringLiteral("ipxact:command"), command->getCommand());
    if (!command->getFlags().isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:flags"));
        if (!command->getFlagsAppend().isEmpty())
        {
            writer.writeAttribute(QStringLiteral("append"), command->getFlagsAppend());
        }
        writer.writeCharacters(command->getFlags());
        writer.writeEndElement();
    }
    writeNonEmpty(writer, QStringLiteral("ipxact:replaceDefaultFlags"), command->getReplaceDefaultFlags());
    writeNonEmpty(writer, QStringLiteral("ipxact:targetName"), command->getTargetName());
    writer.writeEndElement();
}

void FileWriter::writeDependencies(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    writeTextElements(writer, QStringLiteral("ipxact:dependency"), *file->getDependencies());
}

void FileWriter::writeDefines(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    for (const QSharedPointer<NameValuePair>& define : *file->getDefines())
    {
        if (define)
        {
            writeNameValuePair(writer, QStringLiteral("ipxact:define"), define);
        }
    }
}

void FileWriter::writeImageTypes(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    writeTextElements(writer, QStringLiteral("ipxact:imageType"), *file->getImageTypes());
}

void FileWriter::writeDescription(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    writeNonEmpty(writer, QStringLiteral("ipxact:description"), file->getDescription());
}

void FileWriter::writeFileExtensions(QXmlStreamWriter& writer, QSharedPointer<File> file) const
{
    if (!file->getPendingHash().isEmpty())
    {
        file->setLastHash(file->getPendingHash());
    }
    writeVendorExtensions(writer, file);
}

void FileWriter::writeTextElements(QXmlStreamWriter& writer, const QString& elementName, const QStringList& texts)
{
    for (const QString& text : texts)
    {
        writer.writeTextElement(elementName, text);
    }
}

void FileWriter::writeNonEmpty(QXmlStreamWriter& writer, const QString& elementName, const QString& text)
{
    if (!text.isEmpty())
    {
        writer.writeTextElement(elementName, text);
    }
}
