/*
 * Turns a DOM node into a new MemoryMap; the inherited base reader handles what maps and remaps
 * have in common, and the private methods add the rest.
 */
#pragma once

#include "MemoryMap.h"
#include "MemoryMapBaseReader.h"

#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Reads an ipxact:memoryMap element with its blocks and remaps.
class DOCMODEL_EXPORT MemoryMapReader : public MemoryMapBaseReader
{
    Q_OBJECT

public:
    explicit MemoryMapReader(QObject* parent = nullptr);
    ~MemoryMapReader() override;

    // The node should be the map element itself, since the children are looked up directly beneath
    // it.
    QSharedPointer<MemoryMap> createMemoryMapFrom(const QDomNode& memoryMapNode) const;

private:
    void parseMemoryRemaps(const QDomNode& memoryMapNode, QSharedPointer<MemoryMap> target) const;
    QSharedPointer<MemoryRemap> createSingleMemoryRemap(const QDomElement& remapElement) const;
    void parseAddressUnitBits(const QDomNode& memoryMapNode, QSharedPointer<MemoryMap> target) const;
    void parseShared(const QDomNode& memoryMapNode, QSharedPointer<MemoryMap> target) const;
};
