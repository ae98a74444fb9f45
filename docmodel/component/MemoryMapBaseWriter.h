#pragma once

#include "MemoryMapBase.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes the content that memory maps, remaps and local memory maps share, without an
// enclosing element.
class DOCMODEL_EXPORT MemoryMapBaseWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit MemoryMapBaseWriter(QObject* parent = nullptr);
    ~MemoryMapBaseWriter() override;

    void writeMemoryMapBase(QXmlStreamWriter& writer, QSharedPointer<MemoryMapBase> memoryMap) const;

protected:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<MemoryMapBase> memoryMap) const;
    void writeMemoryBlocks(QXmlStreamWriter& writer, QSharedPointer<MemoryMapBase> memoryMap) const;
};
