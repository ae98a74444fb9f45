/*
 * Fills an existing memory map object from an XML node: name group first, then presence, address
 * blocks and finally the block kinds that the model has no class for. Address blocks become model
 * objects in the map's list, while banks and subspace maps go to its retained elements. Values are
 * added to the target and nothing is reset, so it should be a newly made map.
 */
#include "MemoryMapBaseReader.h"

#include "AddressBlockReader.h"
#include "MemoryXml.h"

#include <docmodel/common/NameGroupReader.h>

#include <QDomElement>

MemoryMapBaseReader::MemoryMapBaseReader(QObject* parent)
    : CommonItemsReader(parent)
{
}

MemoryMapBaseReader::~MemoryMapBaseReader() = default;

void MemoryMapBaseReader::readMemoryMapBase(const QDomNode& node,
                                            QSharedPointer<MemoryMapBase> target) const
{
    NameGroupReader().parseNameGroup(node, target);
    parsePresence(node, target);
    parseMemoryBlocks(node, target);
    retainUnmodelledBlocks(node, target);
}

void MemoryMapBaseReader::parsePresence(const QDomNode& node,
                                        QSharedPointer<MemoryMapBase> target) const
{
    const QDomElement presence = node.firstChildElement(QStringLiteral("ipxact:isPresent"));
    // Without the element the target keeps the presence it already has.
    if (!presence.isNull())
        target->setIsPresent(parseIsPresent(presence));
}

void MemoryMapBaseReader::parseMemoryBlocks(const QDomNode& node,
                                            QSharedPointer<MemoryMapBase> target) const
{
    AddressBlockReader blockReader;
    // Looks at direct children only and steps over other elements between the blocks, so the list
    // follows document order.
    for (QDomElement block = node.firstChildElement(QStringLiteral("ipxact:addressBlock"));
         !block.isNull(); block = block.nextSiblingElement(QStringLiteral("ipxact:addressBlock")))
    {
        target->getMemoryBlocks()->append(blockReader.createAddressBlockFrom(block));
    }
}

void MemoryMapBaseReader::retainUnmodelledBlocks(const QDomNode& node,
                                                 QSharedPointer<MemoryMapBase> target) const
{
    // A kind that gains its own parser must move from this list to the anchors; otherwise it would
    // be both parsed and retained.
    static const QStringList unmodelled = {QStringLiteral("ipxact:bank"),
                                           QStringLiteral("ipxact:subspaceMap")};
    // Whatever follows the blocks in a map is no place for a block, so only the names before
    // them and the blocks themselves anchor what is kept.
    static const QStringList anchors = {QStringLiteral("ipxact:name"),
                                        QStringLiteral("ipxact:displayName"),
                                        QStringLiteral("ipxact:description"),
                                        QStringLiteral("ipxact:isPresent"),
                                        QStringLiteral("ipxact:addressBlock")};
    // A map with nothing but a bank ends up with an empty block list, so hasMemoryBlocks() is
    // false although content was kept.
    MemoryXml::retainChildren(node, unmodelled, anchors, target->getRetainedElements());
}
