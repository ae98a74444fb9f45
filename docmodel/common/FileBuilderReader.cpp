/*
 * Turns the XML element into a new FileBuilder, with a retention scope open on the builder's
 * retained elements while the children are read. Vendor extensions are parsed last, into the same
 * builder.
 */
#include "FileBuilderReader.h"

#include "ChildText.h"
#include "RetentionScope.h"

#include <QDomElement>

FileBuilderReader::FileBuilderReader(QObject* parent) : CommonItemsReader(parent)
{
}

QSharedPointer<FileBuilder> FileBuilderReader::createDefaultFileBuilderFrom(
    const QDomNode& fileBuilderNode) const
{
    QSharedPointer<FileBuilder> fileBuilder(new FileBuilder());
    const QDomElement element = fileBuilderNode.toElement();
    const RetentionScope retention(element, fileBuilder->getRetainedElements());

    const QDomElement typeElement = element.firstChildElement(QStringLiteral("ipxact:fileType"));
    QString fileType = elementText(typeElement);
    if (fileType == QLatin1String("user"))
    {
        // The custom name stands in the attribute: user="myType" with the text "user" passes
        // "myType" on, and setFileType restores the pair.
        fileType = typeElement.attribute(QStringLiteral("user"));
    }
    fileBuilder->setFileType(fileType);

    const QDomElement command = element.firstChildElement(QStringLiteral("ipxact:command"));
    fileBuilder->setCommand(elementText(command));
    // An absent command gives a null element, an empty one does not; the text alone could not tell
    // them apart.
    fileBuilder->setCommandStated(!command.isNull());
    fileBuilder->setFlags(childText(element, QStringLiteral("ipxact:flags")));
    fileBuilder->setReplaceDefaultFlags(childText(element, QStringLiteral("ipxact:replaceDefaultFlags")));

    parseVendorExtensions(fileBuilderNode, fileBuilder);
    return fileBuilder;
}
