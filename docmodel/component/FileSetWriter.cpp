#include <docmodel/component/FileSetWriter.h>

#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileWriter.h>
#include <docmodel/component/FunctionArgument.h>

#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/FileBuilderWriter.h>
#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/XmlUtils.h>

FileSetWriter::FileSetWriter(QObject* parent) :
    CommonItemsWriter(parent)
{
}

FileSetWriter::~FileSetWriter() = default;

void FileSetWriter::writeFileSet(QXmlStreamWriter& writer, QSharedPointer<FileSet> fileSet) const
{
    if (!fileSet)
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:fileSet"));
    fileSet->getRetainedElements().attachTo(writer);

    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, fileSet);

    writeGroups(writer, fileSet->getGroups());
    writeFiles(writer, fileSet->getFiles());
    writeDefaultFileBuilders(writer, fileSet->getDefaultFileBuilders());
    writeDependencies(writer, fileSet->getDependencies());
    writeFunctions(writer, fileSet->getFunctions());
    writeVendorExtensions(writer, fileSet);

    writer.writeEndElement();
}

void FileSetWriter::writeGroups(QXmlStreamWriter& writer, QSharedPointer<QStringList> groups) const
{
    for (const QString& group : *groups)
    {
        writer.writeTextElement(QStringLiteral("ipxact:group"), group);
    }
}

void FileSetWriter::writeFiles(QXmlStreamWriter& writer, QSharedPointer<QList<QSharedPointer<File> > > files) const
{
    FileWriter fileWriter;
    for (const QSharedPointer<File>& file : *files)
    {
        fileWriter.writeFile(writer, file);
    }
}

void FileSetWriter::writeDefaultFileBuilders(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<FileBuilder> > > builders) const
{
    FileBuilderWriter builderWriter;
    for (const QSharedPointer<FileBuilder>& builder : *builders)
    {
        if (builder)
        {
            builderWriter.writeDefaultFileBuilder(writer, builder);
        }
    }
}

void FileSetWriter::writeDependencies(QXmlStreamWriter& writer, QSharedPointer<QStringList> dependencies) const
{
    for (const QString& dependency : *dependencies)
    {
        writer.writeTextElement(QStringLiteral("ipxact:dependency"), dependency);
    }
}

void FileSetWriter::writeFunctions(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<Function> > > functions) const
{
    for (const QSharedPointer<Function>& function : *functions)
    {
        if (!function)
        {
            continue;
        }

        writer.writeStartElement(QStringLiteral("ipxact:function"));
        XmlUtils::writeFlagAttribute(writer, QStringLiteral("replicate"), function->getReplicate(),
            function->isReplicateStated());
        function->getRetainedElements().attachTo(writer);

        writeFunctionEntryPoint(writer, function);
        writer.writeTextElement(QStringLiteral("ipxact:fileRef"), function->getFileRef());
        writeFunctionReturnType(writer, function);
        writeFunctionArguments(writer, function->getArguments());
        writeFunctionDisabledValue(writer, function);
        writeFunctionSourceFiles(writer, function->getSourceFiles());
        writer.writeEndElement();
    }
}

void FileSetWriter::writeFunctionEntryPoint(QXmlStreamWriter& writer, QSharedPointer<Function> function) const
{
    if (!function->getEntryPoint().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:entryPoint"), function->getEntryPoint());
    }
}

void FileSetWriter::writeFunctionReturnType(QXmlStreamWriter& writer, QSharedPointer<Function> function) const
{
    if (!function->getReturnType().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:returnType"), function->getReturnType());
    }
}

void FileSetWriter::writeFunctionArguments(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<NameValuePair> > > arguments) const
{
    FileWriter pairWriter;
    for (const QSharedPointer<NameValuePair>& argument : *arguments)
    {
        if (!argument)
        {
            continue;
        }

        QSharedPointer<FunctionArgument> withAttributes = argument.dynamicCast<FunctionArgument>();
        pairWriter.writeNameValuePair(writer, QStringLiteral("ipxact:argument"), argument,
            withAttributes ? withAttributes->getAttributes() : QMap<QString, QString>());
    }
}

void FileSetWriter::writeFunctionDisabledValue(QXmlStreamWriter& writer, QSharedPointer<Function> function) const
{
    if (function->getDisabled().isEmpty())
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:disabled"));
    XmlUtils::writeAttributes(writer, function->getDisabledAttributes());
    writer.writeCharacters(function->getDisabled());
    writer.writeEndElement();
}

void FileSetWriter::writeFunctionSourceFiles(QXmlStreamWriter& writer,
    QSharedPointer<QList<QSharedPointer<Function::SourceFile> > > sourceFiles) const
{
    for (const QSharedPointer<Function::SourceFile>& sourceFile : *sourceFiles)
    {
        if (!sourceFile)
        {
            continue;
        }

        writer.writeStartElement(QStringLiteral("ipxact:sourceFile"));
        sourceFile->retained.attachTo(writer);
        writer.writeTextElement(QStringLiteral("ipxact:sourceName"), sourceFile->sourceName);
        FileWriter::writeFileType(writer, sourceFile->fileType);
        writer.writeEndElement();
    }
}
