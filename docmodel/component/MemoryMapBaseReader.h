#pragma once

#include "MemoryMapBase.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

// Reads what memory maps, remaps and local memory maps share: name group, presence and blocks.
class DOCMODEL_EXPORT MemoryMapBaseReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit MemoryMapBaseReader(QObject* parent = nullptr);
    ~MemoryMapBaseReader() override;

    void readMemoryMapBase(const QDomNode& node, QSharedPointer<MemoryMapBase> target) const;

protected:
    void parsePresence(const QDomNode& node, QSharedPointer<MemoryMapBase> target) const;
    void parseMemoryBlocks(const QDomNode& node, QSharedPointer<MemoryMapBase> target) const;
    // Keeps the banks and subspace maps, which the model does not hold, as read.
    void retainUnmodelledBlocks(const QDomNode& node, QSharedPointer<MemoryMapBase> target) const;
};
