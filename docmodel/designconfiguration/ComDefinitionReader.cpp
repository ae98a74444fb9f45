#include "ComDefinitionReader.h"

#include "ComDefinition.h"
#include "ComProperty.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>
#include <QDomNamedNodeMap>

ComDefinitionReader::ComDefinitionReader(QObject* parent) : DocumentReader(parent) {}

QSharedPointer<ComDefinition> ComDefinitionReader::createComDefinitionFrom(const QDomNode& document) const
{
    QSharedPointer<ComDefinition> definition(new ComDefinition());
    parseTopComments(document, definition);
    parseXMLProcessingInstructions(document, definition);

    const QDomElement root = document.firstChildElement();
    const RetentionScope retention(root, definition->getRetainedElements());
    parseNamespaceDeclarations(root, definition);
    definition->setVlnv(createVLNVFrom(root, VLNV::COMDEFINITION));

    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        const QString name = child.nodeName();
        if (child.isComment())
        {
            continue;
        }
        if (name == QLatin1String("ipxact:description"))
        {
            definition->setDescription(elementText(child));
        }
        else if (name == QLatin1String("corvena:transferTypes"))
        {
            parseTransferTypes(child, definition);
        }
        else if (name == QLatin1String("corvena:properties"))
        {
            parseProperties(child, definition);
        }
    }

    parseCorvenaAndVendorExtensions(root, definition);
    return definition;
}

void ComDefinitionReader::parseTransferTypes(const QDomNode& transferTypesElement,
    QSharedPointer<ComDefinition> definition) const
{
    for (QDomNode child = transferTypesElement.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:transferType"))
        {
            definition->getTransferTypes()->append(
                child.attributes().namedItem(QStringLiteral("name")).nodeValue());
        }
    }
}

void ComDefinitionReader::parseProperties(const QDomNode& propertiesElement,
    QSharedPointer<ComDefinition> definition) const
{
    for (QDomNode child = propertiesElement.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:property"))
        {
            definition->addProperty(QSharedPointer<ComProperty>(new ComProperty(child)));
        }
    }
}
