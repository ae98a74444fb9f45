#pragma once

#include "MemoryVisualizationItem.h"

class MemoryMap;
class MemoryMapBase;

// The top-level item of a memory map or remap: it spans its address blocks.
class MemoryMapGraphItem : public MemoryVisualizationItem
{
    Q_OBJECT

public:
    MemoryMapGraphItem(QSharedPointer<MemoryMap> parentMemoryMap, QSharedPointer<MemoryMapBase> memoryMap,
        QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~MemoryMapGraphItem() override = default;

    void refresh() override;
    void updateDisplay() override;
    quint64 getOffset() const override;
    quint64 getLastAddress() const override;
    qint64 getBitWidth() const override;
    unsigned int getAddressUnitSize() const override;
    bool isPresent() const override;

protected:
    QSharedPointer<MemoryMapBase> memoryMap() const { return memoryMap_; }

    // The tool tip of a map of the given name and address unit bits.
    QString mapToolTip(const QString& name, unsigned int addressUnitBits, quint64 first, quint64 last) const;

private:
    QSharedPointer<MemoryMapBase> memoryMap_;
    QSharedPointer<MemoryMap> parentMemoryMap_;
};
