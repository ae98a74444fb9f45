/*
 * Builds an ApiDefinition from a parsed DOM document. Top comments and processing instructions are
 * read from the document node, the rest from its first element. One pass over the root's children
 * picks known elements by name, in whatever order they stand, and the two list helpers append to
 * the definition's live lists. Duplicates are not filtered here; ApiDefinitionValidator looks for
 * them.
 */
#include "ApiDefinitionReader.h"

#include "ApiDefinition.h"
#include "ApiFunction.h"
#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>
#include <QDomNamedNodeMap>

ApiDefinitionReader::ApiDefinitionReader(QObject* parent) : DocumentReader(parent) {}

QSharedPointer<ApiDefinition> ApiDefinitionReader::createApiDefinitionFrom(const QDomNode& document) const
{
    QSharedPointer<ApiDefinition> definition(new ApiDefinition());
    parseTopComments(document, definition);
    parseXMLProcessingInstructions(document, definition);

    const QDomElement root = document.firstChildElement();
    // Has to be a named variable: it then lives until the function returns and spans all parsing
    // of the root, where an unnamed temporary would end at once.
    const RetentionScope retention(root, definition->getRetainedElements());
    parseNamespaceDeclarations(root, definition);
    definition->setVlnv(createVLNVFrom(root, VLNV::APIDEFINITION));

    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        // The name includes the prefix as written, so an element under another prefix matches no
        // branch, even if that prefix is bound to the same namespace.
        const QString name = child.nodeName();
        if (child.isComment())
        {
            continue;
        }
        if (name == QLatin1String("ipxact:description"))
        {
            definition->setDescription(elementText(child));
        }
        else if (name == QLatin1String("corvena:language"))
        {
            // A second language element overwrites the first, while a second data type or function
            // list adds to the entries already read.
            definition->setLanguage(elementText(child));
        }
        else if (name == QLatin1String("corvena:comDefinitionRef"))
        {
            definition->setComDefinitionRef(RecordXml::readVlnvAttributes(child, VLNV::COMDEFINITION));
        }
        else if (name == QLatin1String("corvena:dataTypes"))
        {
            parseDataTypes(child, definition);
        }
        else if (name == QLatin1String("corvena:functions"))
        {
            parseFunctions(child, definition);
        }
    }

    parseCorvenaAndVendorExtensions(root, definition);
    return definition;
}

void ApiDefinitionReader::parseDataTypes(const QDomNode& dataTypesElement,
    QSharedPointer<ApiDefinition> definition) const
{
    for (QDomNode child = dataTypesElement.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:dataType"))
        {
            // Appended directly, not through addDataType, so a type listed twice stays twice and
            // can be reported. If the name attribute is absent, namedItem gives a null node and an
            // empty text is added.
            definition->getDataTypes()->append(child.attributes().namedItem(QStringLiteral("name")).nodeValue());
        }
    }
}

void ApiDefinitionReader::parseFunctions(const QDomNode& functionsElement,
    QSharedPointer<ApiDefinition> definition) const
{
    for (QDomNode child = functionsElement.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:function"))
        {
            definition->getFunctions()->append(QSharedPointer<ApiFunction>(new ApiFunction(child)));
        }
    }
}
