/*
 * Turns one ipxact:file element into a File object. createFileFrom makes the File from the
 * element's name, opens a RetentionScope on it and then passes the same element and File through a
 * row of parse methods, which read one part of the element each and store it in the File. The
 * reader keeps no state between calls; the File carries the result, and for a build command a
 * BuildCommand is filled first and then attached. parseFileType and parseNameValuePair also serve
 * FileSetReader, so a change to them reaches function arguments and source files too.
 */
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/ChildText.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/component/FileReader.h>

#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>

#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/NameValuePair.h>
#include <docmodel/common/XmlUtils.h>

namespace
{
    // The texts of every element of the name at any depth below the element, in document order,
    // but none from inside what is kept whole.
    QStringList textsAtAnyDepth(const QDomElement& element, const QString& name)
    {
        QStringList texts;
        for (const QDomElement& item : ItemElements::find(element, name))
        {
            // An element with empty text still adds an entry, so the list has one text per element
            // found.
            texts.append(elementText(item));
        }
        return texts;
    }
}

FileReader::FileReader(QObject* parent) :
    CommonItemsReader(parent)
{
}

FileReader::~FileReader() = default;

// A node that is not an element becomes a null QDomElement, on which lookups find nothing, so the
// result is then a File with little more than its defaults.
QSharedPointer<File> FileReader::createFileFrom(const QDomNode& fileNode) const
{
    const QDomElement fileElement = fileNode.toElement();
    QSharedPointer<File> file(new File(childText(fileElement, QStringLiteral("ipxact:name"))));
    // The File must exist before this line because the scope takes its list of retained elements.
    // The scope has to stay a named local: it then lasts until the method returns and spans the
    // parse calls below.
    const RetentionScope retention(fileElement, file->getRetainedElements());

    parseFileAttributes(fileElement, file);
    file->setIsPresent(parseIsPresent(fileElement.firstChildElement(QStringLiteral("ipxact:isPresent"))));
    parseFileTypes(fileElement, file);
    parseIsStructural(fileElement, file);
    parseIsIncludeFile(fileElement, file);
    parseLogicalName(fileElement, file);
    parseExportedNames(fileElement, file);
    parseBuildCommand(fileElement, file);
    parseDependencies(fileElement, file);
    parseDefines(fileElement, file);
    parseImageTypes(fileElement, file);
    parseDescription(fileElement, file);
    parseFileExtensions(fileElement, file);
    return file;
}

// The comparison is exact, so a text such as "User" is returned as it stands. When the text is
// "user" but the attribute is missing, the result is an empty string.
QString FileReader::parseFileType(const QDomElement& fileTypeElement)
{
    const QString fileType = elementText(fileTypeElement);
    if (fileType == QLatin1String("user"))
    {
        return fileTypeElement.attribute(QStringLiteral("user"));
    }
    return fileType;
}

// Opens a scope of the pair's own inside the caller's, so the pair has its own list of retained
// elements, apart from that of the file or function around it. The pair may be of a derived type:
// FileSetReader passes a FunctionArgument.
void FileReader::parseNameValuePair(const QDomElement& element, QSharedPointer<NameValuePair> pair) const
{
    const RetentionScope retention(element, pair->getRetainedElements());
    NameGroupReader nameReader;
    nameReader.parseNameGroup(element, pair);
    pair->setValue(childText(element, QStringLiteral("ipxact:value")));
    parseVendorExtensions(element, pair);
}

// Splits the attributes in two: the id gets its own setter and the rest are stored as a map. With
// fileId="f1" and x="1", the file gets the id f1 and a map that holds only x.
void FileReader::parseFileAttributes(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    QMap<QString, QString> attributes = XmlUtils::parseAttributes(fileElement);
    if (attributes.contains(QStringLiteral("fileId")))
    {
        // take() also removes the entry, which keeps the id out of the map stored below. If the id
        // was the only attribute, the map is now empty and setAttributes is not called.
        file->setFileId(attributes.take(QStringLiteral("fileId")));
    }

    if (!attributes.isEmpty())
    {
        file->setAttributes(attributes);
    }
}

void FileReader::parseFileTypes(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    for (const QDomElement& typeElement : ItemElements::find(fileElement, QStringLiteral("ipxact:fileType")))
    {
        file->getFileTypes()->append(parseFileType(typeElement));
    }
}

// A missing element leaves both the value and its stated flag as the File was created. The stated
// flag is raised for an explicit false, which can thus be told from an element that is absent:
// "false" gives value false and stated true, "true" gives value true and stated false.
void FileReader::parseIsStructural(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    const QDomElement structural = fileElement.firstChildElement(QStringLiteral("ipxact:isStructural"));
    if (!structural.isNull())
    {
        const XmlBoolean flag = XmlBoolean::of(structural);
        file->setStructural(flag.toBool(true));
        file->setStructuralStated(flag.isFalse());
    }
}

void FileReader::parseIsIncludeFile(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    const QDomElement include = fileElement.firstChildElement(QStringLiteral("ipxact:isIncludeFile"));
    if (include.isNull())
    {
        return;
    }

    const XmlBoolean flag = XmlBoolean::of(include);
    file->setIncludeFile(flag.toBool(true));
    file->setIncludeFileStated(flag.isFalse());
    // This attribute belongs to the isIncludeFile element, so it is read only once that element is
    // known to exist. It has a value and a stated flag of its own, separate from those of the
    // element.
    if (include.hasAttribute(QStringLiteral("externalDeclarations")))
    {
        const XmlBoolean external = XmlBoolean::of(include, QStringLiteral("externalDeclarations"));
        file->setExternalDeclarations(external.toBool(true));
        file->setExternalDeclarationsStated(external.isFalse());
    }
}

void FileReader::parseLogicalName(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    const QDomElement logicalName = fileElement.firstChildElement(QStringLiteral("ipxact:logicalName"));
    // Runs without a null check, so the logical name is set even when there is no such element.
    // The attribute test below is false for a null element, which leaves the default flag alone in
    // that case.
    file->setLogicalName(elementText(logicalName));
    if (logicalName.hasAttribute(QStringLiteral("default")))
    {
        const XmlBoolean flag = XmlBoolean::of(logicalName, QStringLiteral("default"));
        file->setLogicalNameDefault(flag.toBool(true));
        file->setLogicalNameDefaultStated(flag.isFalse());
    }
}

void FileReader::parseExportedNames(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    file->getExportedNames()->append(textsAtAnyDepth(fileElement, QStringLiteral("ipxact:exportedName")));
}

// A file without the element gets no BuildCommand from here, while an empty element still gives it
// one. The two cases therefore stay distinct for whoever reads the File.
void FileReader::parseBuildCommand(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    const QDomElement commandElement = fileElement.firstChildElement(QStringLiteral("ipxact:buildCommand"));
    if (commandElement.isNull())
    {
        return;
    }

    QSharedPointer<BuildCommand> command(new BuildCommand());
    parseBuildCommandCommand(commandElement, command);
    parseBuildCommandFlags(commandElement, command);
    parseBuildCommandReplaceFlags(commandElement, command);
    parseBuildCommandTarget(commandElement, command);
    // The command is attached after its four parts are read, so the File never holds a half-filled
    // one.
    file->setBuildcommand(command);
}

void FileReader::parseBuildCommandCommand(const QDomElement& commandElement,
    QSharedPointer<BuildCommand> command) const
{
    command->setCommand(childText(commandElement, QStringLiteral("ipxact:command")));
}

void FileReader::parseBuildCommandFlags(const QDomElement& commandElement,
    QSharedPointer<BuildCommand> command) const
{
    const QDomElement flags = commandElement.firstChildElement(QStringLiteral("ipxact:flags"));
    command->setFlags(elementText(flags));
    // Without the attribute the append setting keeps the value the BuildCommand was created with.
    // Unlike the other flags read here, this one passes false to toBool and records no stated
    // flag.
    if (flags.hasAttribute(QStringLiteral("append")))
    {
        command->setFlagsAppend(XmlBoolean::of(flags, QStringLiteral("append")).toBool(false));
    }
}

void FileReader::parseBuildCommandReplaceFlags(const QDomElement& commandElement,
    QSharedPointer<BuildCommand> command) const
{
    command->setReplaceDefaultFlags(childText(commandElement, QStringLiteral("ipxact:replaceDefaultFlags")));
}

void FileReader::parseBuildCommandTarget(const QDomElement& commandElement,
    QSharedPointer<BuildCommand> command) const
{
    command->setTargetName(childText(commandElement, QStringLiteral("ipxact:targetName")));
}

void FileReader::parseDependencies(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    file->getDependencies()->append(textsAtAnyDepth(fileElement, QStringLiteral("ipxact:dependency")));
}

void FileReader::parseDefines(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    for (const QDomElement& defineElement : ItemElements::find(fileElement, QStringLiteral("ipxact:define")))
    {
        // The pair starts with an empty name and value because parseNameValuePair fills in both
        // from the element.
        QSharedPointer<NameValuePair> define(new NameValuePair(QString(), QString()));
        parseNameValuePair(defineElement, define);
        file->getDefines()->append(define);
    }
}

void FileReader::parseImageTypes(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    file->getImageTypes()->append(textsAtAnyDepth(fileElement, QStringLiteral("ipxact:imageType")));
}

void FileReader::parseDescription(const QDomElement& fileElement, QSharedPointer<File> file) const
{
    const QDomElement description = fileElement.firstChildElement(QStringLiteral("ipxact:description"));
    // Without the element the setter is not called, so the File keeps the description it was
    // created with.
    if (!description.isNull())
    {
        file->setDescription(elementText(description));
    }
}

void FileReader::parseFileExtensions(const QDomNode& fileNode, QSharedPointer<File> file) const
{
    const QDomElement extensions = fileNode.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    // Needs no check of the extensions element: a null element returns a null child, and the hash
    // is then left unset.
    const QDomElement hash = extensions.firstChildElement(QStringLiteral("corvena:hash"));
    if (!hash.isNull())
    {
        file->setLastHash(elementText(hash));
    }

    // Runs whether or not a hash was found, since the other extensions do not depend on it.
    parseVendorExtensions(fileNode, file);
}
