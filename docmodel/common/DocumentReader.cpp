#include "DocumentReader.h"

#include "Assertion.h"
#include "Document.h"
#include "NameGroupReader.h"
#include "Parameter.h"
#include "RetentionScope.h"
#include "XmlParser.h"
#include "XmlUtils.h"

#include <docmodel/common/ChildText.h>

#include <QDomElement>
#include <QDomProcessingInstruction>
#include <QHash>
#include <QVector>

#include <algorithm>

namespace
{
// The prolog: what stands before the root element.
QList<QDomNode> prologNodes(const QDomNode& documentNode)
{
    QList<QDomNode> nodes;
    for (QDomNode child = documentNode.firstChild(); !child.isNull() && !child.isElement();
         child = child.nextSibling())
    {
        nodes.append(child);
    }
    return nodes;
}
}

DocumentReader::DocumentReader(QObject* parent) : CommonItemsReader(parent) {}

void DocumentReader::parseTopComments(const QDomNode& documentNode, QSharedPointer<Document> document) const
{
    QStringList comments;
    for (const QDomNode& node : prologNodes(documentNode))
    {
        if (node.isComment())
        {
            comments.append(node.nodeValue());
        }
    }
    document->setTopComments(comments);
}

void DocumentReader::parseXMLProcessingInstructions(const QDomNode& documentNode,
    QSharedPointer<Document> document) const
{
    // Only the XML declaration is left out; the writer writes it anew.
    for (const QDomNode& node : prologNodes(documentNode))
    {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        if (!instruction.isNull() && instruction.target() != QLatin1String("xml"))
        {
            document->addXmlProcessingInstructions(instruction.target(), instruction.data());
        }
    }
}

void DocumentReader::parseNamespaceDeclarations(const QDomNode& root, QSharedPointer<Document> document) const
{
    // The DOM keeps no attribute order: the parser noted the file's, and without it the
    // declarations beyond the defaults follow by prefix.
    QVector<QPair<QString, QString>> declarations;
    for (const auto& attribute : XmlUtils::attributesOf(root))
    {
        if (attribute.first.startsWith(QLatin1String("xmlns:")))
        {
            declarations.append({attribute.first.mid(6), attribute.second});
        }
    }
    std::sort(declarations.begin(), declarations.end());
    for (const auto& declaration : qAsConst(declarations))
    {
        document->addXmlNameSpace(declaration.first, declaration.second);
    }
    document->setXmlNameSpaceOrder(XmlParser::declaredPrefixes(root.toElement()));
}

void DocumentReader::parseVLNVElements(const QDomNode& root, QSharedPointer<Document> document,
    VLNV::IPXactType type) const
{
    document->setVlnv(createVLNVFrom(root, type));
}

void DocumentReader::parseDescription(const QDomNode& root, QSharedPointer<Document> document) const
{
    document->setDescription(childText(root, QStringLiteral("ipxact:description")));
}

void DocumentReader::parseParameters(const QDomNode& root, QSharedPointer<Document> document) const
{
    document->getParameters()->append(*parseAndCreateParameters(root));
}

void DocumentReader::parseAssertions(const QDomNode& root, QSharedPointer<Document> document) const
{
    // Only elements are assertions: a comment must not come back as an empty one.
    const QDomElement list = root.firstChildElement(QStringLiteral("ipxact:assertions"));
    const NameGroupReader nameReader;
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        QSharedPointer<Assertion> assertion(new Assertion());
        const RetentionScope retention(child, assertion->getRetainedElements());
        assertion->setName(nameReader.parseName(child));
        assertion->setDisplayName(nameReader.parseDisplayName(child));
        assertion->setDescription(nameReader.parseDescription(child));
        assertion->setAssert(childText(child, QStringLiteral("ipxact:assert")));
        document->getAssertions()->append(assertion);
    }
}

void DocumentReader::parseCorvenaAttributes(const QDomNode& attributesNode, QSharedPointer<Document> document) const
{
    const QDomElement hierarchy = attributesNode.firstChildElement(QStringLiteral("corvena:cvn_productHier"));
    if (!hierarchy.isNull())
    {
        document->setHierarchy(CorvenaAttribute::hierarchyFrom(elementWord(hierarchy)));
    }
    const QDomElement implementation = attributesNode.firstChildElement(QStringLiteral("corvena:cvn_implementation"));
    if (!implementation.isNull())
    {
        document->setImplementation(CorvenaAttribute::implementationFrom(elementWord(implementation)));
    }
    const QDomElement firmness = attributesNode.firstChildElement(QStringLiteral("corvena:cvn_firmness"));
    if (!firmness.isNull())
    {
        document->setFirmness(CorvenaAttribute::firmnessFrom(elementWord(firmness)));
    }
}

void DocumentReader::parseCorvenaAndVendorExtensions(const QDomNode& root, QSharedPointer<Document> document) const
{
    const QDomElement extensions = root.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));

    const QDomElement version = extensions.firstChildElement(QStringLiteral("corvena:version"));
    if (!version.isNull())
    {
        document->setVersion(elementText(version));
    }
    const QDomElement attributes = extensions.firstChildElement(QStringLiteral("corvena:cvn_attributes"));
    if (!attributes.isNull())
    {
        parseCorvenaAttributes(attributes, document);
    }
    const QDomElement license = extensions.firstChildElement(QStringLiteral("corvena:license"));
    if (!license.isNull())
    {
        document->setLicense(elementText(license));
    }

    parseVendorExtensions(root, document);
    orderAsRead(extensions, *document->getVendorExtensions());
}

void DocumentReader::orderAsRead(const QDomElement& extensions, QList<QSharedPointer<VendorExtension>>& list)
{
    // Where each name's occurrences stood among the children.
    QHash<QString, QVector<int>> positions;
    int position = 0;
    for (QDomNode child = extensions.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        positions[child.nodeName()].append(position++);
    }
    if (positions.isEmpty())
    {
        return;
    }

    QHash<QString, int> occurrences;
    QVector<QPair<int, QSharedPointer<VendorExtension>>> placed;
    for (const QSharedPointer<VendorExtension>& extension : qAsConst(list))
    {
        // Each extension is the element its type names, except the document attributes' record.
        QString type = extension ? extension->type() : QString();
        if (type == QLatin1String("corvena:extensions"))
        {
            type = QStringLiteral("corvena:cvn_attributes");
        }
        const int occurrence = occurrences[type]++;
        const QVector<int> standing = positions.value(type);
        placed.append({occurrence < standing.size() ? standing.at(occurrence) : position, extension});
    }
    std::stable_sort(placed.begin(), placed.end(),
        [](const auto& first, const auto& second) { return first.first < second.first; });
    for (int i = 0; i < placed.size(); ++i)
    {
        list[i] = placed.at(i).second;
    }
}
