#include <docmodel/component/FileSetReader.h>

#include <docmodel/component/File.h>
#include <docmodel/component/FileReader.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Function.h>
#include <docmodel/component/FunctionArgument.h>

#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/FileBuilderReader.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomNodeList>

FileSetReader::FileSetReader(QObject* parent) :
    CommonItemsReader(parent)
{
}

FileSetReader::~FileSetReader() = default;

QSharedPointer<FileSet> FileSetReader::createFileSetFrom(const QDomNode& fileSetNode) const
{
    const QDomElement fileSetElement = fileSetNode.toElement();
    QSharedPointer<FileSet> fileSet(new FileSet());

    NameGroupReader nameReader;
    nameReader.parseNameGroup(fileSetElement, fileSet);

    parseGroups(fileSetElement, fileSet);
    parseFiles(fileSetElement, fileSet);
    parseDefaultFileBuilders(fileSetElement, fileSet);
    parseDependencies(fileSetElement, fileSet);
    parseFunctions(fileSetElement, fileSet);
    parseFileSetExtensions(fileSetElement, fileSet);
    return fileSet;
}

void FileSetReader::parseGroups(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    const QDomNodeList groupNodes = fileSetElement.elementsByTagName(QStringLiteral("ipxact:group"));
    for (int i = 0; i < groupNodes.count(); ++i)
    {
        fileSet->getGroups()->append(FileReader::textOf(groupNodes.item(i).toElement()));
    }
}

void FileSetReader::parseFiles(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    const QDomNodeList fileNodes = fileSetElement.elementsByTagName(QStringLiteral("ipxact:file"));
    if (fileNodes.isEmpty())
    {
        return;
    }

    FileReader fileReader;
    for (int i = 0; i < fileNodes.count(); ++i)
    {
        fileSet->getFiles()->append(fileReader.createFileFrom(fileNodes.item(i)));
    }
}

void FileSetReader::parseDefaultFileBuilders(const QDomElement& fileSetElement,
    QSharedPointer<FileSet> fileSet) const
{
    const QDomNodeList builderNodes = fileSetElement.elementsByTagName(QStringLiteral("ipxact:defaultFileBuilder"));
    if (builderNodes.isEmpty())
    {
        return;
    }

    FileBuilderReader builderReader;
    for (int i = 0; i < builderNodes.count(); ++i)
    {
        fileSet->getDefaultFileBuilders()->append(builderReader.createDefaultFileBuilderFrom(builderNodes.item(i)));
    }
}

void FileSetReader::parseDependencies(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    const QString dependencyName = QStringLiteral("ipxact:dependency");
    for (QDomElement dependency = fileSetElement.firstChildElement(dependencyName); !dependency.isNull();
         dependency = dependency.nextSiblingElement(dependencyName))
    {
        fileSet->addDependency(FileReader::textOf(dependency));
    }
}

void FileSetReader::parseFunctions(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    const QDomNodeList functionNodes = fileSetElement.elementsByTagName(QStringLiteral("ipxact:function"));
    for (int i = 0; i < functionNodes.count(); ++i)
    {
        const QDomElement functionElement = functionNodes.item(i).toElement();
        QSharedPointer<Function> function(
            new Function(FileReader::textOf(functionElement.firstChildElement(QStringLiteral("ipxact:fileRef")))));

        if (functionElement.hasAttribute(QStringLiteral("replicate")))
        {
            function->setReplicate(
                FileReader::parseBoolean(functionElement.attribute(QStringLiteral("replicate")), true));
        }

        parseFunctionEntryPoint(functionElement, function);
        parseFunctionReturnType(functionElement, function);
        parseFunctionArguments(functionElement, function);
        parseFunctionDisabled(functionElement, function);
        parseFunctionSourceFiles(functionElement, function);
        fileSet->getFunctions()->append(function);
    }
}

void FileSetReader::parseFileSetExtensions(const QDomElement& fileSetElement,
    QSharedPointer<FileSet> fileSet) const
{
    const QDomElement extensions = fileSetElement.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    const QDomElement id = extensions.firstChildElement(QStringLiteral("corvena:fileSetId"));
    if (!id.isNull())
    {
        fileSet->setFileSetId(FileReader::textOf(id));
    }

    parseVendorExtensions(fileSetElement, fileSet);
}

void FileSetReader::parseFunctionEntryPoint(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomElement entryPoint = functionElement.firstChildElement(QStringLiteral("ipxact:entryPoint"));
    if (!entryPoint.isNull())
    {
        function->setEntryPoint(FileReader::textOf(entryPoint));
    }
}

void FileSetReader::parseFunctionReturnType(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomElement returnType = functionElement.firstChildElement(QStringLiteral("ipxact:returnType"));
    if (!returnType.isNull())
    {
        function->setReturnType(FileReader::textOf(returnType));
    }
}

void FileSetReader::parseFunctionArguments(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomNodeList argumentNodes = functionElement.elementsByTagName(QStringLiteral("ipxact:argument"));
    if (argumentNodes.isEmpty())
    {
        return;
    }

    FileReader pairReader;
    for (int i = 0; i < argumentNodes.count(); ++i)
    {
        const QDomElement argumentElement = argumentNodes.item(i).toElement();
        QSharedPointer<FunctionArgument> argument(new FunctionArgument());
        pairReader.parseNameValuePair(argumentElement, argument);
        argument->setAttributes(XmlUtils::parseAttributes(argumentElement));
        function->getArguments()->append(argument);
    }
}

void FileSetReader::parseFunctionDisabled(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomElement disabled = functionElement.firstChildElement(QStringLiteral("ipxact:disabled"));
    if (!disabled.isNull())
    {
        function->setDisabled(FileReader::textOf(disabled));
        function->setDisabledAttributes(XmlUtils::parseAttributes(disabled));
    }
}

void FileSetReader::parseFunctionSourceFiles(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomNodeList sourceNodes = functionElement.elementsByTagName(QStringLiteral("ipxact:sourceFile"));
    for (int i = 0; i < sourceNodes.count(); ++i)
    {
        const QDomElement sourceElement = sourceNodes.item(i).toElement();
        function->getSourceFiles()->append(QSharedPointer<Function::SourceFile>(new Function::SourceFile(
            FileReader::textOf(sourceElement.firstChildElement(QStringLiteral("ipxact:sourceName"))),
            FileReader::parseFileType(sourceElement.firstChildElement(QStringLiteral("ipxact:fileType"))))));
    }
}
