/*
 * Builds a MemoryMap from its DOM element: createMemoryMapFrom() makes the target, and the parse
 * methods fill it one kind of child at a time. Remaps are read through the same
 * readMemoryMapBase() as the map itself. A missing addressUnitBits or shared element leaves that
 * part of the target as constructed.
 */
#include "MemoryMapReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/RetentionScope.h>


MemoryMapReader::MemoryMapReader(QObject* parent)
    : MemoryMapBaseReader(parent)
{
}

MemoryMapReader::~MemoryMapReader() = default;

QSharedPointer<MemoryMap> MemoryMapReader::createMemoryMapFrom(const QDomNode& memoryMapNode) const
{
    QSharedPointer<MemoryMap> target(new MemoryMap());
    // Opened before any child is read and kept until the return, so it spans all the parsing
    // below.
    const RetentionScope retention(memoryMapNode.toElement(), target->getRetainedElements());

    readMemoryMapBase(memoryMapNode, target);
    parseMemoryRemaps(memoryMapNode, target);
    parseAddressUnitBits(memoryMapNode, target);
    parseShared(memoryMapNode, target);
    parseVendorExtensions(memoryMapNode, target);
    return target;
}

void MemoryMapReader::parseMemoryRemaps(const QDomNode& memoryMapNode,
                                        QSharedPointer<MemoryMap> target) const
{
    for (const QDomElement& remapElement : ItemElements::find(memoryMapNode, QStringLiteral("ipxact:memoryRemap")))
        target->getMemoryRemaps()->append(createSingleMemoryRemap(remapElement));
}

QSharedPointer<MemoryRemap> MemoryMapReader::createSingleMemoryRemap(
    const QDomElement& remapElement) const
{
    QSharedPointer<MemoryRemap> remap(new MemoryRemap());
    // The remap has retained elements of its own, apart from those of the map around it.
    const RetentionScope retention(remapElement, remap->getRetainedElements());
    remap->setRemapState(remapElement.attribute(QStringLiteral("state")));

    readMemoryMapBase(remapElement, remap);
    return remap;
}

void MemoryMapReader::parseAddressUnitBits(const QDomNode& memoryMapNode,
                                           QSharedPointer<MemoryMap> target) const
{
    const QDomElement bits = memoryMapNode.firstChildElement(QStringLiteral("ipxact:addressUnitBits"));
    // No 8 is filled in for a missing element; MemoryValues::addressUnitBitsOf() supplies it when
    // the map is judged.
    if (!bits.isNull())
        target->setAddressUnitBits(elementText(bits));
}

void MemoryMapReader::parseShared(const QDomNode& memoryMapNode,
                                  QSharedPointer<MemoryMap> target) const
{
    const QString text = childWord(memoryMapNode, QStringLiteral("ipxact:shared"));
    // Other text, or a missing element, changes nothing, so absence is not read as no.
    if (text == QLatin1String("yes"))
        target->setShared(true);
    else if (text == QLatin1String("no"))
        target->setShared(false);
}
