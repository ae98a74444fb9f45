/*
 * Adds the enclosing element and the map's own parts to the shared content that
 * MemoryMapBaseWriter produces.
 */
#pragma once

#include "MemoryMap.h"
#include "MemoryMapBaseWriter.h"

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes an ipxact:memoryMap element.
class DOCMODEL_EXPORT MemoryMapWriter : public MemoryMapBaseWriter
{
    Q_OBJECT

public:
    explicit MemoryMapWriter(QObject* parent = nullptr);
    ~MemoryMapWriter() override;

    // The map must not be null; null remaps in its list are skipped.
    void writeMemoryMap(QXmlStreamWriter& writer, QSharedPointer<MemoryMap> memoryMap) const;

private:
    void writeMemoryRemaps(QXmlStreamWriter& writer, QSharedPointer<MemoryMap> memoryMap) const;
    void writeAddressUnitBits(QXmlStreamWriter& writer, QSharedPointer<MemoryMap> memoryMap) const;
    void writeShared(QXmlStreamWriter& writer, QSharedPointer<MemoryMap> memoryMap) const;
};
