#include "MemoryMapReader.h"

#include <docmodel/common/NameGroupReader.h>

#include <QDomNodeList>

namespace
{
const QStringList MAP_NAMES = {QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"),
                               QStringLiteral("ipxact:description"),
                               QStringLiteral("ipxact:isPresent"),
                               QStringLiteral("ipxact:addressBlock"),
                               QStringLiteral("ipxact:memoryRemap"),
                               QStringLiteral("ipxact:addressUnitBits"),
                               QStringLiteral("ipxact:shared"),
                               QStringLiteral("ipxact:vendorExtensions")};

const QStringList REMAP_NAMES = {QStringLiteral("ipxact:name"),
                                 QStringLiteral("ipxact:displayName"),
                                 QStringLiteral("ipxact:description"),
                                 QStringLiteral("ipxact:isPresent"),
                                 QStringLiteral("ipxact:addressBlock")};
}

MemoryMapReader::MemoryMapReader(QObject* parent)
    : MemoryMapBaseReader(parent)
{
}

MemoryMapReader::~MemoryMapReader() = default;

QSharedPointer<MemoryMap> MemoryMapReader::createMemoryMapFrom(const QDomNode& memoryMapNode) const
{
    QSharedPointer<MemoryMap> target(new MemoryMap());

    NameGroupReader().parseNameGroup(memoryMapNode, target);
    parsePresence(memoryMapNode, target);
    parseMemoryBlocks(memoryMapNode, target);
    retainUnmodelledBlocks(memoryMapNode, MAP_NAMES, target);
    parseMemoryRemaps(memoryMapNode, target);
    parseAddressUnitBits(memoryMapNode, target);
    parseShared(memoryMapNode, target);
    parseVendorExtensions(memoryMapNode, target);
    return target;
}

void MemoryMapReader::parseMemoryRemaps(const QDomNode& memoryMapNode,
                                        QSharedPointer<MemoryMap> target) const
{
    const QDomNodeList remapNodes =
        memoryMapNode.toElement().elementsByTagName(QStringLiteral("ipxact:memoryRemap"));
    for (int i = 0; i < remapNodes.count(); ++i)
        target->getMemoryRemaps()->append(createSingleMemoryRemap(remapNodes.at(i).toElement()));
}

QSharedPointer<MemoryRemap> MemoryMapReader::createSingleMemoryRemap(
    const QDomElement& remapElement) const
{
    QSharedPointer<MemoryRemap> remap(new MemoryRemap());
    remap->setRemapState(remapElement.attribute(QStringLiteral("state")));

    NameGroupReader().parseNameGroup(remapElement, remap);
    parsePresence(remapElement, remap);
    parseMemoryBlocks(remapElement, remap);
    retainUnmodelledBlocks(remapElement, REMAP_NAMES, remap);
    return remap;
}

void MemoryMapReader::parseAddressUnitBits(const QDomNode& memoryMapNode,
                                           QSharedPointer<MemoryMap> target) const
{
    const QDomElement bits = memoryMapNode.firstChildElement(QStringLiteral("ipxact:addressUnitBits"));
    if (!bits.isNull())
        target->setAddressUnitBits(bits.firstChild().nodeValue());
}

void MemoryMapReader::parseShared(const QDomNode& memoryMapNode,
                                  QSharedPointer<MemoryMap> target) const
{
    const QString text =
        memoryMapNode.firstChildElement(QStringLiteral("ipxact:shared")).firstChild().nodeValue();
    if (text == QLatin1String("yes"))
        target->setShared(true);
    else if (text == QLatin1String("no"))
        target->setShared(false);
}
