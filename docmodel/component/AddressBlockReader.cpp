/*
 * Turns one ipxact:addressBlock DOM element into a filled AddressBlock. createAddressBlockFrom
 * makes an empty block and passes it to a series of parse steps, which store what they find
 * through the block's setters. Simple properties are looked up as direct children by their
 * prefixed tag name, while registers and register files go through RegisterReader into one common
 * list. The class keeps no data of its own between calls and reports no errors; judging the values
 * is the work of AddressBlockValidator.
 */
#include "AddressBlockReader.h"

#include "MemoryXml.h"
#include "RegisterReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/common/XmlUtils.h>

AddressBlockReader::AddressBlockReader(QObject* parent)
    : CommonItemsReader(parent)
{
}

AddressBlockReader::~AddressBlockReader() = default;

// Returns a block even when the node is not an element: toElement then gives a null element and
// the child lookups find nothing. The pointer is never null, so a caller cannot use it to tell
// whether the read found anything.
QSharedPointer<AddressBlock> AddressBlockReader::createAddressBlockFrom(
    const QDomNode& addressBlockNode) const
{
    const QDomElement element = addressBlockNode.toElement();
    QSharedPointer<AddressBlock> block(new AddressBlock());
    // Lives until the function returns and so spans all the parse steps below; an unnamed
    // temporary would already be destroyed at the end of this statement.
    const RetentionScope retention(element, block->getRetainedElements());

    parseNameGroup(addressBlockNode, block);
    parsePresence(element, block);
    parseBaseAddress(element, block);
    parseTypeIdentifier(element, block);
    parseRange(element, block);
    parseWidth(element, block);
    parseUsage(element, block);
    parseVolatile(element, block);
    parseAccess(element, block);
    parseParameters(element, block);
    parseRegisterData(element, block);
    parseVendorExtensions(addressBlockNode, block);
    return block;
}

void AddressBlockReader::parseNameGroup(const QDomNode& node, QSharedPointer<AddressBlock> block) const
{
    NameGroupReader().parseNameGroup(node, block);
}

void AddressBlockReader::parsePresence(const QDomElement& element,
                                       QSharedPointer<AddressBlock> block) const
{
    const QDomElement presence = element.firstChildElement(QStringLiteral("ipxact:isPresent"));
    if (!presence.isNull())
        block->setIsPresent(parseIsPresent(presence));
}

void AddressBlockReader::parseBaseAddress(const QDomElement& element,
                                          QSharedPointer<AddressBlock> block) const
{
    block->setBaseAddress(childText(element, QStringLiteral("ipxact:baseAddress")));
}

void AddressBlockReader::parseTypeIdentifier(const QDomElement& element,
                                             QSharedPointer<AddressBlock> block) const
{
    const QDomElement identifier = element.firstChildElement(QStringLiteral("ipxact:typeIdentifier"));
    if (!identifier.isNull())
        block->setTypeIdentifier(elementText(identifier));
}

void AddressBlockReader::parseRange(const QDomElement& element,
                                    QSharedPointer<AddressBlock> block) const
{
    const QDomElement range = element.firstChildElement(QStringLiteral("ipxact:range"));
    // Runs even when the element is missing: text and attributes are then both taken from a null
    // element, unlike the optional properties, whose setters are skipped.
    block->setRange(elementText(range));
    block->setRangeAttributes(XmlUtils::parseAttributes(range));
}

void AddressBlockReader::parseWidth(const QDomElement& element,
                                    QSharedPointer<AddressBlock> block) const
{
    const QDomElement width = element.firstChildElement(QStringLiteral("ipxact:width"));
    block->setWidth(elementText(width));
    block->setWidthAttributes(XmlUtils::parseAttributes(width));
}

void AddressBlockReader::parseUsage(const QDomElement& element,
                                    QSharedPointer<AddressBlock> block) const
{
    const QDomElement usage = element.firstChildElement(QStringLiteral("ipxact:usage"));
    if (!usage.isNull())
        block->setUsage(General::str2Usage(elementWord(usage), General::USAGE_COUNT));
}

// Keeps true, false and not given apart. setVolatile can only store true or false, so it must not
// be called for a missing element: a stored false makes AddressBlockValidator refuse volatile
// registers, while not given allows them.
void AddressBlockReader::parseVolatile(const QDomElement& element,
                                       QSharedPointer<AddressBlock> block) const
{
    const QDomElement volatileElement = element.firstChildElement(QStringLiteral("ipxact:volatile"));
    if (volatileElement.isNull())
        return;

    // Any other text leaves it not given.
    const XmlBoolean flag = XmlBoolean::of(volatileElement);
    if (flag.isStated())
        block->setVolatile(flag.isTrue());
}

void AddressBlockReader::parseAccess(const QDomElement& element,
                                     QSharedPointer<AddressBlock> block) const
{
    const QDomElement access = element.firstChildElement(QStringLiteral("ipxact:access"));
    if (!access.isNull())
    {
        block->setAccess(AccessTypes::str2Access(elementWord(access),
                                                 AccessTypes::ACCESS_COUNT));
    }
}

void AddressBlockReader::parseParameters(const QDomElement& element,
                                         QSharedPointer<AddressBlock> block) const
{
    const QSharedPointer<QList<QSharedPointer<Parameter> > > parameters =
        parseAndCreateParameters(element);
    // An empty result leaves the list that the block already holds in place.
    if (!parameters->isEmpty())
        block->setParameters(parameters);
}

void AddressBlockReader::parseRegisterData(const QDomElement& element,
                                           QSharedPointer<AddressBlock> block) const
{
    // Relies on getRegisterData handing out the block's own list, since no setter is called
    // afterwards. Entries keep document order, so register A, register file F, register B are
    // stored as A, F, B; other child elements are passed over.
    RegisterReader registerReader;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        if (child.nodeName() == QLatin1String("ipxact:register"))
            block->getRegisterData()->append(registerReader.createRegisterfrom(child));
        else if (child.nodeName() == QLatin1String("ipxact:registerFile"))
            block->getRegisterData()->append(registerReader.createRegisterFileFrom(child));
    }
}
