#include "FileBuilderReader.h"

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
    QString fileType = typeElement.firstChild().nodeValue();
    if (fileType == QLatin1String("user"))
    {
        fileType = typeElement.attribute(QStringLiteral("user"));
    }
    fileBuilder->setFileType(fileType);

    const QDomElement command = element.firstChildElement(QStringLiteral("ipxact:command"));
    fileBuilder->setCommand(command.firstChild().nodeValue());
    fileBuilder->setCommandStated(!command.isNull());
    fileBuilder->setFlags(
        element.firstChildElement(QStringLiteral("ipxact:flags")).firstChild().nodeValue());
    fileBuilder->setReplaceDefaultFlags(element.firstChildElement(
        QStringLiteral("ipxact:replaceDefaultFlags")).firstChild().nodeValue());

    parseVendorExtensions(fileBuilderNode, fileBuilder);
    return fileBuilder;
}
