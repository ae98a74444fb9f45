/*
 * Turns the DOM tree of a bus definition into a BusDefinition. createBusDefinitionFrom() makes the
 * object, then passes it with the root element through a row of parse steps, the common ones
 * inherited from DocumentReader and the rest defined here. The steps defined here find their
 * element by name among the root's direct children, so its position there does not matter.
 * Depending on the step, a missing element reads as false, leaves the field as constructed or
 * gives an empty list.
 */
#include "BusDefinitionReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>

#include <QDomElement>

namespace
{
// True exactly when the element exists and states true; a missing element reads as false.
bool isTrue(const QDomNode& root, const QString& elementName)
{
    return XmlBoolean::of(root.firstChildElement(elementName)).isTrue();
}
}

BusDefinitionReader::BusDefinitionReader(QObject* parent):
    DocumentReader(parent)
{
}

QSharedPointer<BusDefinition> BusDefinitionReader::createBusDefinitionFrom(const QDomNode& document) const
{
    QSharedPointer<BusDefinition> busDefinition(new BusDefinition());
    // Comments and processing instructions can stand outside the root element, so these two steps
    // take the document node while the later ones take the root.
    parseTopComments(document, busDefinition);
    parseXMLProcessingInstructions(document, busDefinition);

    const QDomElement root = document.firstChildElement();
    // The scope object has a name so that it lives until the function returns and spans the parse
    // steps below; an unnamed temporary would be destroyed at the end of this statement.
    const RetentionScope retention(root, busDefinition->getRetainedElements());
    parseNamespaceDeclarations(root, busDefinition);
    parseVLNVElements(root, busDefinition, VLNV::BUSDEFINITION);
    parseDirectConnection(root, busDefinition);
    parseBroadcast(root, busDefinition);
    parseIsAddressable(root, busDefinition);
    parseExtends(root, busDefinition);
    parseMaximumMasters(root, busDefinition);
    parseMaximumSlaves(root, busDefinition);
    parseSystemGroupNames(root, busDefinition);
    parseDescription(root, busDefinition);
    parseParameters(root, busDefinition);
    parseAssertions(root, busDefinition);
    parseCorvenaAndVendorExtensions(root, busDefinition);
    return busDefinition;
}

void BusDefinitionReader::parseDirectConnection(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    // Set whether or not the element exists, so the default of true in a new BusDefinition gives
    // way to false when the element is missing.
    busDefinition->setDirectConnection(isTrue(root, QStringLiteral("ipxact:directConnection")));
}

void BusDefinitionReader::parseBroadcast(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    // isTrue() gives false both for a missing element and for a stated false. Testing for the
    // element first keeps the two apart.
    if (!root.firstChildElement(QStringLiteral("ipxact:broadcast")).isNull())
    {
        busDefinition->setBroadcast(isTrue(root, QStringLiteral("ipxact:broadcast")));
    }
}

void BusDefinitionReader::parseIsAddressable(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    busDefinition->setIsAddressable(isTrue(root, QStringLiteral("ipxact:isAddressable")));
}

void BusDefinitionReader::parseExtends(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    const QDomElement extendsElement = root.firstChildElement(QStringLiteral("ipxact:extends"));
    if (!extendsElement.isNull())
    {
        busDefinition->setExtends(parseVLNVAttributes(extendsElement, VLNV::BUSDEFINITION));
    }
}

void BusDefinitionReader::parseMaximumMasters(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    const QDomElement element = root.firstChildElement(QStringLiteral("ipxact:maxMasters"));
    if (!element.isNull())
    {
        busDefinition->setMaxMasters(elementText(element));
    }
}

void BusDefinitionReader::parseMaximumSlaves(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    const QDomElement element = root.firstChildElement(QStringLiteral("ipxact:maxSlaves"));
    if (!element.isNull())
    {
        busDefinition->setMaxSlaves(elementText(element));
    }
}

void BusDefinitionReader::parseSystemGroupNames(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const
{
    // Comments and other nodes between the names give no name.
    QStringList names;
    // Without this element the lookup gives a null element, which has no children, so the loop is
    // skipped and an empty list is stored. Child elements are taken whatever their tag, and order
    // and duplicates are kept: children reading clk, rst, clk give three names.
    const QDomElement namesElement = root.firstChildElement(QStringLiteral("ipxact:systemGroupNames"));
    for (QDomElement nameElement = namesElement.firstChildElement(); !nameElement.isNull();
         nameElement = nameElement.nextSiblingElement())
    {
        names.append(elementText(nameElement));
    }
    busDefinition->setSystemGroupNames(names);
}
