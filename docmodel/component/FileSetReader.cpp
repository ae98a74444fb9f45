/*
 * Builds a FileSet from a file set element, including the files, builders and functions nested in
 * it. createFileSetFrom creates the set, opens a RetentionScope and lets the parse methods append
 * to the set's own lists in document order. Files are delegated to a FileReader and default
 * builders to a FileBuilderReader, whereas functions are assembled here from small helpers that
 * share one Function. Function arguments and source file types reuse FileReader's parsing, so they
 * follow the same rules as defines and file types.
 */
#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>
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

FileSetReader::FileSetReader(QObject* parent) :
    CommonItemsReader(parent)
{
}

FileSetReader::~FileSetReader() = default;

QSharedPointer<FileSet> FileSetReader::createFileSetFrom(const QDomNode& fileSetNode) const
{
    const QDomElement fileSetElement = fileSetNode.toElement();
    QSharedPointer<FileSet> fileSet(new FileSet());
    // Must come before the parse calls and stay a named local, so that it spans them all. The
    // files and functions read below open scopes of their own inside it, each with its own list of
    // retained elements.
    const RetentionScope retention(fileSetElement, fileSet->getRetainedElements());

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
    for (const QDomElement& groupElement : ItemElements::find(fileSetElement, QStringLiteral("ipxact:group")))
    {
        // getGroups returns the set's own list, so this append changes the file set. Repeated
        // group names are kept.
        fileSet->getGroups()->append(elementText(groupElement));
    }
}

void FileSetReader::parseFiles(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    // One reader serves all the files, as it carries nothing over from one to the next.
    FileReader fileReader;
    for (const QDomElement& fileElement : ItemElements::find(fileSetElement, QStringLiteral("ipxact:file")))
    {
        fileSet->getFiles()->append(fileReader.createFileFrom(fileElement));
    }
}

void FileSetReader::parseDefaultFileBuilders(const QDomElement& fileSetElement,
    QSharedPointer<FileSet> fileSet) const
{
    FileBuilderReader builderReader;
    for (const QDomElement& builderElement :
         ItemElements::find(fileSetElement, QStringLiteral("ipxact:defaultFileBuilder")))
    {
        fileSet->getDefaultFileBuilders()->append(builderReader.createDefaultFileBuilderFrom(builderElement));
    }
}

void FileSetReader::parseDependencies(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    const QString dependencyName = QStringLiteral("ipxact:dependency");
    // Steps through direct children only, unlike the other lists here. An ipxact:file element can
    // contain ipxact:dependency elements too, which FileReader reads into that File; a deeper
    // search would mix the files' dependencies with those of the set.
    for (QDomElement dependency = fileSetElement.firstChildElement(dependencyName); !dependency.isNull();
         dependency = dependency.nextSiblingElement(dependencyName))
    {
        fileSet->addDependency(elementText(dependency));
    }
}

void FileSetReader::parseFunctions(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const
{
    for (const QDomElement& functionElement : ItemElements::find(fileSetElement, QStringLiteral("ipxact:function")))
    {
        QSharedPointer<Function> function(
            new Function(childText(functionElement, QStringLiteral("ipxact:fileRef"))));
        // Lives for one pass of the loop, so it ends before the next function is read. It is
        // declared after the function whose list it uses and is thus destroyed before that
        // pointer.
        const RetentionScope retention(functionElement, function->getRetainedElements());

        // Without the attribute the function keeps its defaults. As with the flags of a file, the
        // stated flag is raised only for an explicit false: replicate="false" gives value false
        // and stated true.
        if (functionElement.hasAttribute(QStringLiteral("replicate")))
        {
            const XmlBoolean replicate = XmlBoolean::of(functionElement, QStringLiteral("replicate"));
            function->setReplicate(replicate.toBool(true));
            function->setReplicateStated(replicate.isFalse());
        }

        parseFunctionEntryPoint(functionElement, function);
        parseFunctionReturnType(functionElement, function);
        parseFunctionArguments(functionElement, function);
        parseFunctionDisabled(functionElement, function);
        parseFunctionSourceFiles(functionElement, function);
        // Appended last, so the set receives a function whose parts have all been read.
        fileSet->getFunctions()->append(function);
    }
}

void FileSetReader::parseFileSetExtensions(const QDomElement& fileSetElement,
    QSharedPointer<FileSet> fileSet) const
{
    const QDomElement extensions = fileSetElement.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    const QDomElement id = extensions.firstChildElement(QStringLiteral("corvena:fileSetId"));
    // The id goes through setFileSetId, which drops an earlier id, and an element with empty text
    // leaves the set without one. With no such element the setter is not called. The lookup on a
    // null extensions element simply gives a null element.
    if (!id.isNull())
    {
        fileSet->setFileSetId(elementText(id));
    }

    parseVendorExtensions(fileSetElement, fileSet);
}

void FileSetReader::parseFunctionEntryPoint(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomElement entryPoint = functionElement.firstChildElement(QStringLiteral("ipxact:entryPoint"));
    // Without the element the function keeps the entry point it was created with; an element that
    // is present but empty still overwrites it.
    if (!entryPoint.isNull())
    {
        function->setEntryPoint(elementText(entryPoint));
    }
}

void FileSetReader::parseFunctionReturnType(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomElement returnType = functionElement.firstChildElement(QStringLiteral("ipxact:returnType"));
    if (!returnType.isNull())
    {
        function->setReturnType(elementText(returnType));
    }
}

void FileSetReader::parseFunctionArguments(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    FileReader pairReader;
    for (const QDomElement& argumentElement : ItemElements::find(functionElement, QStringLiteral("ipxact:argument")))
    {
        QSharedPointer<FunctionArgument> argument(new FunctionArgument());
        // Fills the part that an argument shares with a define: name group, value and vendor
        // extensions. The element's attributes are not covered by that call and are stored
        // separately below.
        pairReader.parseNameValuePair(argumentElement, argument);
        argument->setAttributes(XmlUtils::parseAttributes(argumentElement));
        function->getArguments()->append(argument);
    }
}

void FileSetReader::parseFunctionDisabled(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    const QDomElement disabled = functionElement.firstChildElement(QStringLiteral("ipxact:disabled"));
    // Text and attributes are taken together or not at all, so the attributes never belong to a
    // different element than the text.
    if (!disabled.isNull())
    {
        function->setDisabled(elementText(disabled));
        function->setDisabledAttributes(XmlUtils::parseAttributes(disabled));
    }
}

void FileSetReader::parseFunctionSourceFiles(const QDomElement& functionElement,
    QSharedPointer<Function> function) const
{
    for (const QDomElement& sourceElement : ItemElements::find(functionElement, QStringLiteral("ipxact:sourceFile")))
    {
        // Going through parseFileType means that a source file of type "user" gets the text of its
        // "user" attribute, just as a file does.
        QSharedPointer<Function::SourceFile> sourceFile(new Function::SourceFile(
            childText(sourceElement, QStringLiteral("ipxact:sourceName")),
            FileReader::parseFileType(sourceElement.firstChildElement(QStringLiteral("ipxact:fileType")))));
        // Needs the source file's own list, so it can open only after the object is built; name
        // and type are read before it.
        const RetentionScope retention(sourceElement, sourceFile->retained);
        function->getSourceFiles()->append(sourceFile);
    }
}
